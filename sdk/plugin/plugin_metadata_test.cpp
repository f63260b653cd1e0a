/*
 * Pins the exact JSON text of the metadata answer, then the name lists and version texts of the
 * records. The JSON tests compare literal text, so a change in field order, spacing, escaping or
 * null handling makes them fail.
 */
#include "sdk/plugin/plugin_metadata.h"

#include <gtest/gtest.h>

#include "sdk/ostrix/version_type.h"

namespace wi::sdk::plugin {
namespace {

TEST(MarshalMetadata, EveryFieldInOrderNullsForAbsentListsEmptyArraysAndHTMLEscapes) {
  PluginMetadata metadata;
  metadata.Name = "demo";
  metadata.Version = {1, 10, 3};
  metadata.MinCliVersion = {0, 0, 1};
  // The first namespace has no alias list and must give null; the second has an empty one and must
  // give []. Its description mixes a quote, a backslash, a newline, a tab and a control character
  // to cover the text escapes.
  metadata.Namespaces = std::vector<Namespace>{{"", "wi", std::nullopt, "Tools <&> more"},
                                               {"wi", "sub", std::vector<std::string>{}, "a\"b\\c\n\t\x01"}};
  Command command;
  command.Namespace = "wi";
  command.Name = "list";
  command.Alias = "ls";
  command.Description = "Lists <things>";
  command.Usage = "ruziruzidare wi list [--json] & more";
  command.Flags = std::vector<Flag>{{"json", "JSON output", false, false}, {"id", "The id", true, true}};
  command.Hidden = true;
  // Leaves Flags unset, so the output shows null there, next to the filled list of the other
  // command.
  Command bare;
  bare.Name = "bare";
  bare.Aliases = std::vector<std::string>{"b", "ba"};
  metadata.Commands = std::vector<Command>{command, bare};
  metadata.SDKVersion = {0, 2, 0};

  auto text = MarshalMetadata(metadata);
  ASSERT_TRUE(text) << text.error()->Error();
  EXPECT_EQ(
      *text,
      R"({"Name":"demo","Aliases":null,"Version":{"Major":1,"Minor":10,"Build":3},)"
      R"("MinCliVersion":{"Major":0,"Minor":0,"Build":1},)"
      R"("Namespaces":[{"ParentName":"","Name":"wi","Aliases":null,"Description":"Tools \u003c\u0026\u003e more"},)"
      R"({"ParentName":"wi","Name":"sub","Aliases":[],"Description":"a\"b\\c\n\t\u0001"}],)"
      R"("Commands":[{"Namespace":"wi","Name":"list","Alias":"ls","Aliases":null,)"
      R"("Description":"Lists \u003cthings\u003e","Usage":"ruziruzidare wi list [--json] \u0026 more",)"
      R"("Flags":[{"Name":"json","Description":"JSON output","HasValue":false,"Hidden":false},)"
      R"({"Name":"id","Description":"The id","HasValue":true,"Hidden":true}],"Hidden":true},)"
      R"({"Namespace":"","Name":"bare","Alias":"","Aliases":["b","ba"],"Description":"","Usage":"",)"
      R"("Flags":null,"Hidden":false}],)"
      R"("SDKVersion":{"Major":0,"Minor":2,"Build":0}})");
}

// A default record must still write all its keys, with zero versions as full objects.
TEST(MarshalMetadata, AnEmptyRecordStillWritesEveryField) {
  auto text = MarshalMetadata({});
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, R"({"Name":"","Aliases":null,"Version":{"Major":0,"Minor":0,"Build":0},)"
                   R"("MinCliVersion":{"Major":0,"Minor":0,"Build":0},"Namespaces":null,"Commands":null,)"
                   R"("SDKVersion":{"Major":0,"Minor":0,"Build":0}})");
}

TEST(MarshalMetadata, SpecialCharactersAndInvalidUTF8) {
  PluginMetadata metadata;
  // The literal is split after \xff because the following d is a hex digit and would otherwise be
  // read as part of the escape.
  metadata.Name =
      "a\u2028b\u2029c\xff"
      "d\r";
  auto text = MarshalMetadata(metadata);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->substr(0, 37), R"({"Name":"a\u2028b\u2029c\ufffdd\r","A)");
}

// One command is changed step by step: no alias, a single Alias, an empty Aliases that still lets
// Alias count, and a filled Aliases that replaces it.
TEST(NameAndAliases, CommandPrefersAliasesOverAlias) {
  Command c;
  c.Name = "n";
  EXPECT_EQ(c.NameAndAliases(), (std::vector<std::string>{"n"}));
  c.Alias = "a";
  EXPECT_EQ(c.NameAndAliases(), (std::vector<std::string>{"n", "a"}));
  c.Aliases = std::vector<std::string>{};
  EXPECT_EQ(c.NameAndAliases(), (std::vector<std::string>{"n", "a"})) << "an empty list does not count";
  c.Aliases = std::vector<std::string>{"x", "y"};
  EXPECT_EQ(c.NameAndAliases(), (std::vector<std::string>{"n", "x", "y"}));
}

TEST(NameAndAliases, NamespaceAndMetadata) {
  Namespace n{"", "wi", std::vector<std::string>{"w"}, ""};
  EXPECT_EQ(n.NameAndAliases(), (std::vector<std::string>{"wi", "w"}));
  PluginMetadata m;
  m.Name = "p";
  EXPECT_EQ(m.NameAndAliases(), (std::vector<std::string>{"p"}));
}

// The two version types differ only for 0.0.0, which the SDK's own type prints as an empty text.
TEST(VersionType, BothStringForms) {
  EXPECT_EQ((VersionType{0, 0, 0}).String(), "0.0.0");
  EXPECT_EQ((ostrix::VersionType{0, 0, 0}).String(), "");
  EXPECT_EQ((VersionType{1, 10, 3}).String(), "1.10.3");
  EXPECT_EQ((ostrix::VersionType{1, 10, 3}).String(), "1.10.3");
}

// The negative number shows that values are copied without a range check. A zero version prints as
// "0.0.0" once converted, since the result uses the plug-in type's text form.
TEST(VersionType, ConvertsFieldByField) {
  const VersionType converted = ToPluginVersion(ostrix::VersionType{4, -5, 6});
  EXPECT_EQ(converted.Major, 4);
  EXPECT_EQ(converted.Minor, -5);
  EXPECT_EQ(converted.Build, 6);
  EXPECT_EQ(ToPluginVersion(ostrix::VersionType{}).String(), "0.0.0");
}

}  // namespace
}  // namespace wi::sdk::plugin
