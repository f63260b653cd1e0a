// What --json writes: on a terminal the controls it would act on are escaped
// (still JSON, the same text decoded), into a pipe every byte is the
// service's; and standard output holds only the JSON, a list's warning for an
// unreadable item going to standard error.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/reader.h"
#include "tests/e2e/colour_text.h"
#include "tests/e2e/plugin_harness.h"

namespace wi::tests::e2e {
namespace {

using support::Reply;
using support::RunResult;

const std::string kInstance = "/wcloud/v1/cloud-instances/ci-1";

// Where the text holds a DEL, a C1 control or a bidirectional control as it
// is (its UTF-8 bytes), or npos.
std::size_t FindRawControl(std::string_view text) {
  static const std::string kBidi[] = {"\u061c", "\u200e", "\u200f", "\u202a", "\u202b", "\u202c",
                                      "\u202d", "\u202e", "\u2066", "\u2067", "\u2068", "\u2069"};
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == 0x7f) return at;
    if (byte == 0xc2 && at + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[at + 1]);
      if (next >= 0x80 && next <= 0x9f) return at;
    }
    for (const std::string& bidi : kBidi) {
      if (text.substr(at).starts_with(bidi)) return at;
    }
  }
  return std::string_view::npos;
}

// A volume name with DEL, NEL, the C1 CSI, a right-to-left override and an
// isolate, as the service sends it and as a terminal is shown it in JSON.
const std::string kName = "ev\x7fil\u0085x\u009b31my\u202edrow\u2066z";
const std::string kEscapedName = R"(ev\u007fil\u0085x\u009b31my\u202edrow\u2066z)";

TEST(JsonOnATerminalTest, HiddenControlsAreEscapedAndDecodeToTheServiceText) {
  PluginHarness harness;
  harness.RouteTenant();
  harness.Service().Route("GET", kInstance + "/volumes", Reply::Json(200, R"({"volumes":[{"volumeID":"v-1"}]})"));
  harness.Service().Route(
      "GET", kInstance + "/volumes/v-1",
      Reply::Json(200, R"({"volumeID":"v-1","name":"ev\u007fil\u0085x\u009b31my\u202edrow\u2066z"})"));
  const std::string object =
      "{\n"
      "    \"creationDate\": null,\n"
      "    \"lastUpdateDate\": null,\n"
      "    \"name\": \"NAME\",\n"
      "    \"size\": null,\n"
      "    \"volumeID\": \"v-1\"\n"
      "}";
  const auto with_name = [](std::string text, const std::string& name) {
    return text.replace(text.find("NAME"), 4, name);
  };
  const auto in_list = [](const std::string& text) {
    std::string indented = "[\n    ";
    for (char c : text) {
      indented += c;
      if (c == '\n') indented += "    ";
    }
    return indented + "\n]";
  };
  const struct {
    std::vector<std::string> args;
    std::string piped;
    std::string shown;
  } cases[] = {
      {{"volume", "v-1", "--json"}, with_name(object, kName), with_name(object, kEscapedName)},
      {{"volumes", "--json"}, in_list(with_name(object, kName)), in_list(with_name(object, kEscapedName))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    support::RunSpec spec = harness.Spec(c.args);
    spec.stdout_terminal = true;
    const RunResult shown = support::RunProgram(spec);
    spec.stdout_terminal = false;
    const RunResult piped = support::RunProgram(spec);

    EXPECT_EQ(shown.exit_code, 0) << shown.err;
    EXPECT_EQ(piped.exit_code, 0) << piped.err;
    EXPECT_EQ(shown.out, c.shown);
    EXPECT_EQ(FindRawControl(shown.out), std::string::npos) << shown.out;
    EXPECT_EQ(piped.out, c.piped) << "a pipe gets the service's bytes";

    // Both are JSON, and both decode to the service's text.
    for (const RunResult* run : {&shown, &piped}) {
      const Result<platform::json::Value> decoded = platform::json::Parse(run->out);
      ASSERT_TRUE(decoded.has_value()) << run->out;
      const platform::json::Value& volume = c.args[0] == "volumes" ? decoded->Items().at(0) : *decoded;
      ASSERT_NE(volume.Find("name"), nullptr) << run->out;
      EXPECT_EQ(volume.Find("name")->Text(), kName);
    }
  }
}

// A list whose second entry cannot be read (the service fails its read).
struct ListCase {
  std::vector<std::string> args;
  std::string list_path;
  std::string list_key;
  std::string id_key;
  std::string kind;  // as the warning names it
};

const std::vector<ListCase> kLists = {
    {{"volumes"}, kInstance + "/volumes", "volumes", "volumeID", "volume"},
    {{"images"}, kInstance + "/images", "images", "imageID", "image"},
    {{"image-list-catalog"}, "/wcloud/v1/images", "images", "imageID", "image"},
    {{"networks"}, kInstance + "/networks", "networks", "networkID", "network"},
    {{"instances"}, kInstance + "/wvm-instances", "wvmInstances", "wvmInstanceID", "instance"},
};

std::string ListOf(const ListCase& list, const std::vector<std::string>& ids) {
  std::string body = "{\"" + list.list_key + "\":[";
  for (const std::string& id : ids) body += (body.ends_with("[") ? "{\"" : ",{\"") + list.id_key + "\":\"" + id + "\"}";
  return body + "]}";
}

std::vector<std::string> WithJson(std::vector<std::string> args) {
  args.push_back("--json");
  return args;
}

TEST(JsonListWarningTest, UnderJsonTheWarningGoesToStandardErrorAndTheOutputIsTheJsonAlone) {
  for (const ListCase& list : kLists) {
    SCOPED_TRACE(list.args[0]);
    PluginHarness harness;
    harness.RouteTenant();
    harness.Service().Route("GET", list.list_path + "/good-1",
                            Reply::Json(200, "{\"" + list.id_key + "\":\"good-1\"}"));
    harness.Service().Route("GET", list.list_path + "/bad-1", Reply::Json(500, R"({"description":"down"})"));
    const std::string warning = "Unable to fetch details for " + list.kind + " bad-1\n";

    // The JSON of the list that holds only the readable item.
    harness.Service().Route("GET", list.list_path, Reply::Json(200, ListOf(list, {"good-1"})));
    const RunResult alone = harness.Run(WithJson(list.args));
    ASSERT_EQ(alone.exit_code, 0) << alone.err;
    ASSERT_EQ(alone.err, "");

    harness.Service().Route("GET", list.list_path, Reply::Json(200, ListOf(list, {"good-1", "bad-1"})));
    const RunResult json = harness.Run(WithJson(list.args));
    EXPECT_EQ(json.exit_code, 0) << json.err;
    EXPECT_EQ(json.out, alone.out);
    EXPECT_EQ(json.err, warning);
    const Result<platform::json::Value> decoded = platform::json::Parse(json.out);
    ASSERT_TRUE(decoded.has_value()) << json.out;
    EXPECT_EQ(decoded->Items().size(), 1u) << json.out;

    // Without --json the warning stays on standard output, before the table.
    const RunResult table = harness.Run(list.args);
    EXPECT_EQ(table.exit_code, 0) << table.err;
    EXPECT_EQ(table.err, "");
    EXPECT_NE(table.out.find(kProgress + warning), std::string::npos) << table.out;
  }
}

// On standard error the warning keeps its colours, and the service's id in
// it is escaped when standard error is a terminal and exact when it is not.
TEST(JsonListWarningTest, TheWarningOnStandardErrorIsColouredAndEscapedThere) {
  const ListCase& list = kLists.front();
  PluginHarness harness;
  harness.RouteTenant();
  harness.Service().Route("GET", list.list_path, Reply::Json(200, ListOf(list, {"v-\\u001b[2J"})));

  const RunResult coloured = [&] {
    support::RunSpec spec = harness.Spec(WithJson(list.args));
    spec.env.push_back("ZIVADAZURODE_RERUV=true");
    return support::RunProgram(spec);
  }();
  EXPECT_EQ(coloured.exit_code, 0) << coloured.err;
  EXPECT_EQ(coloured.out, "[]");
  EXPECT_EQ(Visible(coloured.err), Visible(Magenta("Unable to fetch details for volume " + Cyan("v-\x1b[2J")) + "\n"));

  support::RunSpec spec = harness.Spec(WithJson(list.args));
  spec.stderr_terminal = true;
  const RunResult shown = support::RunProgram(spec);
  EXPECT_EQ(shown.exit_code, 0) << shown.err;
  EXPECT_EQ(shown.out, "[]");
  EXPECT_EQ(Visible(shown.err), "Unable to fetch details for volume v-\\x1b[2J\n");
}

}  // namespace
}  // namespace wi::tests::e2e
