#include "plugin/metadata/command_table.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "plugin/metadata/plugin_commands.h"
#include "sdk/plugin/plugin_metadata.h"

namespace wi::plugin::metadata {
namespace {

class CommandTableTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { InitCommandTable(); }

  static const sdk::plugin::Command& Record(const std::vector<sdk::plugin::Command>& records,
                                            const std::string& name) {
    auto found = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.Name == name; });
    EXPECT_NE(found, records.end()) << name;
    return *found;
  }
};

TEST_F(CommandTableTest, ThirtyThreeCommandsInByteOrderUnderOneNamespace) {
  const std::vector<sdk::plugin::Command> records = GetPluginCommands();
  ASSERT_EQ(records.size(), 33u);
  EXPECT_EQ(records.front().Name, "image");
  EXPECT_EQ(records[14].Name, "instance-volumes");
  EXPECT_EQ(records[15].Name, "instances");
  EXPECT_EQ(records.back().Name, "volumes");
  EXPECT_TRUE(std::is_sorted(records.begin(), records.end(),
                             [](const auto& a, const auto& b) { return a.Name < b.Name; }));
  for (const auto& record : records) {
    EXPECT_EQ(record.Namespace, "wi");
    EXPECT_FALSE(record.Aliases.has_value());
    ASSERT_TRUE(record.Flags.has_value()) << record.Name << ": flag lists are never null";
  }
  EXPECT_EQ(Record(records, "key").Alias, "");
  EXPECT_EQ(Record(records, "keys").Alias, "");
  EXPECT_EQ(Record(records, "instance-get-console").Alias, "in-get-console");
}

TEST_F(CommandTableTest, UsageCarriesThePrefixAndTheArgumentHelp) {
  const std::vector<sdk::plugin::Command> records = GetPluginCommands();
  EXPECT_EQ(Record(records, "image").Usage,
            "${COMMAND_NAME} wi image IMAGE_ID [--json]\n\n   IMAGE_ID: The unique identifier of the image");
  EXPECT_EQ(Record(records, "images").Usage, "${COMMAND_NAME} wi images [--json]");
  EXPECT_NE(Record(records, "network-create").Usage.find("--cidr-block CIDR  --ip-range"), std::string::npos);
  EXPECT_EQ(Record(records, "volume-attach").Usage,
            "${COMMAND_NAME} wi volume VOLUME_ID --instance INSTANCE_ID [--json]\n\n   VOLUME_ID: The unique ID of "
            "the volume, INSTANCE_ID: The unique ID of the instance");
}

TEST_F(CommandTableTest, FlagsKeepTheirOrderAndValueKinds) {
  const std::vector<sdk::plugin::Command> records = GetPluginCommands();
  const auto& create = *Record(records, "instance-create").Flags;
  ASSERT_EQ(create.size(), 9u);
  EXPECT_EQ(create[1].Name, "memory");
  EXPECT_TRUE(create[1].HasValue);
  EXPECT_TRUE(create[3].HasValue) << "processors";
  EXPECT_EQ(create[8].Name, "json");
  EXPECT_FALSE(create[8].HasValue);
  const auto& volume_create = *Record(records, "volume-create").Flags;
  ASSERT_EQ(volume_create.size(), 4u);
  EXPECT_FALSE(volume_create[2].HasValue) << "shareable is a switch";
  EXPECT_TRUE(Record(records, "image-delete").Flags->empty());
  EXPECT_EQ((*Record(records, "key-update").Flags)[0].Description, "SSH RSA key string");
}

TEST_F(CommandTableTest, HelpTemplateHasTheTranslatedHeadings) {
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
