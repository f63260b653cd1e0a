/*
 * Checks the command table through both of its readers: the records made for the host CLI and the
 * parser that takes a typed command line. The fixture builds the table once for its suite; its
 * tests on commands then make their own records with GetPluginCommands and pick single ones by
 * name through Record. The last test stands outside the fixture, so it builds the table itself and
 * walks the entries directly. No test here sets a locale, and the expected texts are the English
 * ones.
 */
#include "plugin/metadata/command_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "plugin/metadata/plugin_commands.h"
#include "sdk/plugin/plugin_metadata.h"

namespace wi::plugin::metadata {
namespace {

class CommandTableTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { InitCommandTable(); }

  // The result refers into records, so the caller's vector has to outlive it; the tests keep
  // theirs in a local for that reason.
  static const sdk::plugin::Command& Record(const std::vector<sdk::plugin::Command>& records, const std::string& name) {
    auto found = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.Name == name; });
    EXPECT_NE(found, records.end()) << name;
    return *found;
  }
};

TEST_F(CommandTableTest, EveryCommandInByteOrderUnderOneNamespace) {
  const std::vector<sdk::plugin::Command> records = GetPluginCommands();
  // Fatal on a mismatch, because front() and back() below need a list that is not empty.
  ASSERT_EQ(records.size(), kCommandCount);
  EXPECT_EQ(records.front().Name, "image");
  // Byte order: "-" sorts before "s".
  const auto position = [&records](const std::string& name) {
    return std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.Name == name; }) -
           records.begin();
  };
  // The names agree in the eight letters of "instance" and differ at the ninth byte, 0x2D against
  // 0x73. The + 1 also shows that no other name falls between them.
  EXPECT_EQ(position("instance-volumes") + 1, position("instances"));
  EXPECT_EQ(records.back().Name, "volumes");
  // is_sorted accepts equal neighbours, so this line proves the order and not that the names
  // differ.
  EXPECT_TRUE(
      std::is_sorted(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; }));
  for (const auto& record : records) {
    EXPECT_EQ(record.Namespace, "wi");
    EXPECT_FALSE(record.Aliases.has_value());
    ASSERT_TRUE(record.Flags.has_value()) << record.Name << ": flag lists are never null";
  }
  // A command without aliases has an empty text here, not an absent value.
  EXPECT_EQ(Record(records, "key").Alias, "");
  EXPECT_EQ(Record(records, "keys").Alias, "");
  EXPECT_EQ(Record(records, "instance-get-console").Alias, "in-get-console");
}

TEST_F(CommandTableTest, UsageCarriesThePrefixAndTheArgumentHelp) {
  const std::vector<sdk::plugin::Command> records = GetPluginCommands();
  // The expected text is the usage line joined to the argument help, with the placeholder still
  // unreplaced, since filling it in is left to the help printer.
  EXPECT_EQ(Record(records, "image").Usage,
            "${COMMAND_NAME} wi image IMAGE_ID [--json]\n\n   IMAGE_ID: The unique identifier of the image");
  // A command without arguments has no help text to add, so the usage ends with its line.
  EXPECT_EQ(Record(records, "images").Usage, "${COMMAND_NAME} wi images [--json]");
  EXPECT_NE(Record(records, "network-create").Usage.find("--cidr-block CIDR  --ip-range"), std::string::npos);
  EXPECT_EQ(Record(records, "volume-attach").Usage,
            "${COMMAND_NAME} wi volume VOLUME_ID --instance INSTANCE_ID [--json]\n\n   VOLUME_ID: The unique ID of "
            "the volume, INSTANCE_ID: The unique ID of the instance");
}

TEST_F(CommandTableTest, FlagsKeepTheirOrderAndValueKinds) {
  const std::vector<sdk::plugin::Command> records = GetPluginCommands();
  const auto& create = *Record(records, "instance-create").Flags;
  // Stops the test before the indexing below; 8 is the last valid index of nine flags.
  ASSERT_EQ(create.size(), 9u);
  EXPECT_EQ(create[1].Name, "memory");
  EXPECT_TRUE(create[1].HasValue);
  EXPECT_TRUE(create[3].HasValue) << "processors";
  EXPECT_EQ(create[8].Name, "json");
  EXPECT_FALSE(create[8].HasValue);
  const auto& volume_create = *Record(records, "volume-create").Flags;
  ASSERT_EQ(volume_create.size(), 4u);
  EXPECT_FALSE(volume_create[2].HasValue) << "shareable is a switch";
  // The arrow needs a list to be present, so this expects an empty list and not an absent one.
  EXPECT_TRUE(Record(records, "image-delete").Flags->empty());
  EXPECT_EQ((*Record(records, "key-update").Flags)[0].Description, "SSH RSA key string");
}

TEST_F(CommandTableTest, HelpTemplateHasTheTranslatedHeadings) {
  // The whole text is compared, blank lines included. The OPTIONS heading is inside the "with"
  // block, so a command without visible flags shows no empty section.
  EXPECT_EQ(commandHelpTemplate(),
            "NAME:\n{{.Name}}{{with .Aliases}}{{range .}}, {{.}}{{end}}{{end}} - {{.Description}}\n\nUSAGE:\n"
            "{{.Usage}}\n{{with .VisibleFlags}}\nOPTIONS:\n{{range .}}   {{.}}\n{{end}}{{end}}\n");
  const auto namespaces = pluginNamespaces();
  ASSERT_EQ(namespaces.size(), 1u);
  EXPECT_EQ(namespaces[0].Name, "wi");
  EXPECT_EQ(namespaces[0].Description, "Plug-in for the Veltrom Cloud Wendric Virtual Server Service.");
}

}  // namespace
}  // namespace wi::plugin::metadata

namespace wi::plugin::metadata {
namespace {

// Every flag of every command, given through the real parser in each form its
// kind has: a string and a decimal after a blank and after "=", a bool alone
// and as --flag=false.
TEST(CommandTableFlagsTest, EveryFlagOfEveryCommandParsesAsItsKind) {
  // The fixture's set-up does not run for this test, for example when it is selected alone.
  InitCommandTable();
  std::size_t flags_seen = 0;
  for (const platform::cli::Command& command : commandTable()) {
    for (const platform::cli::Flag& flag : command.Flags) {
      SCOPED_TRACE(command.Name + " --" + flag.Name);
      ++flags_seen;
      const std::string name = "--" + flag.Name;
      auto parse = [&command](std::vector<std::string> words) {
        // One positional argument goes before the flag, and it alone must come back from Args().
        // With the words ARG, --name, "a b", a flag that failed to take its value would leave "a
        // b" as a second argument.
        words.insert(words.begin(), "ARG");
        platform::cli::CommandLineParse parsed = platform::cli::ParseCommandLine(command, words);
        EXPECT_EQ(parsed.parse_error, nullptr);
        EXPECT_EQ(parsed.twice, nullptr);
        EXPECT_EQ(parsed.line.Args(), std::vector<std::string>{"ARG"});
        // line is a member of a local, which a plain return would copy.
        return std::move(parsed.line);
      };
      switch (flag.Kind) {
        case platform::cli::FlagKind::String:
          EXPECT_EQ(parse({name, "a b"}).String(flag.Name), "a b");
          // Only the first "=" ends the flag's name, so "=x=y" gives the value "x=y".
          EXPECT_EQ(parse({name + "=x=y"}).String(flag.Name), "x=y");
          EXPECT_FALSE(parse({}).IsSet(flag.Name));
          break;
        case platform::cli::FlagKind::Decimal:
          EXPECT_DOUBLE_EQ(parse({name, "2.5"}).Decimal(flag.Name), 2.5);
          // Covers sign and exponent at once: -1e3 is -1 times 1000.
          EXPECT_DOUBLE_EQ(parse({name + "=-1e3"}).Decimal(flag.Name), -1000);
          EXPECT_DOUBLE_EQ(parse({}).Decimal(flag.Name), 0);
          break;
        case platform::cli::FlagKind::Bool: {
          EXPECT_TRUE(parse({name}).Bool(flag.Name));
          const platform::cli::ParsedCommandLine off = parse({name + "=false"});
          EXPECT_FALSE(off.Bool(flag.Name));
          // A switch given as false still counts as set, which tells it apart from one left out,
          // as the next line shows.
          EXPECT_TRUE(off.IsSet(flag.Name));
          EXPECT_FALSE(parse({}).IsSet(flag.Name));
          break;
        }
      }
    }
  }
  // The loops check only what they meet, so an empty table would pass without this count.
  EXPECT_EQ(flags_seen, kFlagCount);
}

}  // namespace
}  // namespace wi::plugin::metadata
