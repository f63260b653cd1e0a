// What --json writes: on a terminal the controls it would act on (DEL, the
// C1 and the bidirectional controls) are escaped (still JSON, the same text
// decoded), into a pipe every byte is the service's; and standard output
// holds only the JSON, a list's warning for an unreadable item going to
// standard error.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/reader.h"
#include "tests/e2e/colour_text.h"
#include "tests/e2e/plugin_harness.h"

namespace wi::tests::e2e {
namespace {

using support::Reply;
using support::RunResult;

const std::string kInstance = "/wcloud/v1/cloud-instances/ci-1";

// A text of the service with controls a terminal would act on: its key in
// the JSON, its placeholder in the cases' JSON below, the text itself (what a
// pipe gets) and its JSON escapes (what the service sends and a terminal is
// shown).
struct ServiceControlText {
  std::string key;
  std::string placeholder;
  std::string raw;
  std::string escaped;
};

// A volume name with DEL, NEL, the C1 CSI, a right-to-left override and an
// isolate; an instance name that a right-to-left override would show as
// "evilexe.txt", and its status with every other bidirectional control.
const ServiceControlText kControlTexts[] = {
    {"name", "@NAME@", "ev\x7fil\u0085x\u009b31my\u202edrow\u2066z", R"(ev\u007fil\u0085x\u009b31my\u202edrow\u2066z)"},
    {"serverName", "@SERVER_NAME@", "evil\u202etxt.exe", R"(evil\u202etxt.exe)"},
    {"status", "@STATUS@", "\u061c\u200e\u200f\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069",
     R"(\u061c\u200e\u200f\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069)"},
};

// The text with each placeholder replaced by its text, raw or escaped.
std::string WithControlTexts(std::string text, bool escaped) {
  for (const ServiceControlText& control : kControlTexts) {
    for (std::size_t at = 0; (at = text.find(control.placeholder, at)) != std::string::npos;) {
      const std::string& filler = escaped ? control.escaped : control.raw;
      text.replace(at, control.placeholder.size(), filler);
      at += filler.size();
    }
  }
  return text;
}

// A JSON object as the single item of a list, indented as --json indents it.
std::string AsOnlyItem(const std::string& object) {
  std::string indented = "[\n    ";
  for (char c : object) {
    indented += c;
    if (c == '\n') indented += "    ";
  }
  return indented + "\n]";
}

const std::string kVolumeJson =
    "{\n"
    "    \"creationDate\": null,\n"
    "    \"lastUpdateDate\": null,\n"
    "    \"name\": \"@NAME@\",\n"
    "    \"size\": null,\n"
    "    \"volumeID\": \"v-1\"\n"
    "}";
const std::string kInstanceJson =
    "{\n"
    "    \"addresses\": null,\n"
    "    \"creationDate\": \"0001-01-01T00:00:00.000Z\",\n"
    "    \"diskSize\": null,\n"
    "    \"imageID\": null,\n"
    "    \"memory\": null,\n"
    "    \"networkIDs\": null,\n"
    "    \"procType\": null,\n"
    "    \"processors\": null,\n"
    "    \"wvmInstanceID\": \"vm-1\",\n"
    "    \"serverName\": \"@SERVER_NAME@\",\n"
    "    \"status\": \"@STATUS@\",\n"
    "    \"updatedDate\": \"0001-01-01T00:00:00.000Z\",\n"
    "    \"volumeIDs\": null\n"
    "}";

// The object and list commands of volumes and instances, their service texts
// holding DEL, C1 and every bidirectional control: a terminal is shown each
// control as its JSON escape, a pipe gets the service's bytes, and both are
// JSON that decodes to the service's text.
TEST(JsonOnATerminalTest, HiddenControlsAreEscapedAndDecodeToTheServiceText) {
  PluginHarness harness;
  harness.RouteTenant();
  const std::string instances = kInstance + "/wvm-instances";
  harness.Service().Route("GET", kInstance + "/volumes", Reply::Json(200, R"({"volumes":[{"volumeID":"v-1"}]})"));
  harness.Service().Route("GET", kInstance + "/volumes/v-1",
                          Reply::Json(200, WithControlTexts(R"({"volumeID":"v-1","name":"@NAME@"})", true)));
  harness.Service().Route("GET", instances, Reply::Json(200, R"({"wvmInstances":[{"wvmInstanceID":"vm-1"}]})"));
  harness.Service().Route(
      "GET", instances + "/vm-1",
      Reply::Json(
          200, WithControlTexts(R"({"wvmInstanceID":"vm-1","serverName":"@SERVER_NAME@","status":"@STATUS@"})", true)));
  const struct {
    std::vector<std::string> args;
    std::string json;  // with the placeholders of kControlTexts
  } cases[] = {
      {{"volume", "v-1", "--json"}, kVolumeJson},
      {{"volumes", "--json"}, AsOnlyItem(kVolumeJson)},
      {{"instance", "vm-1", "--json"}, kInstanceJson},
      {{"instances", "--json"}, AsOnlyItem(kInstanceJson)},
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
    EXPECT_EQ(shown.out, WithControlTexts(c.json, true));
    EXPECT_EQ(piped.out, WithControlTexts(c.json, false)) << "a pipe gets the service's bytes";

    // Both are JSON, and both decode to the service's text.
    for (const RunResult* run : {&shown, &piped}) {
      const Result<platform::json::Value> decoded = platform::json::Parse(run->out);
      ASSERT_TRUE(decoded.has_value()) << run->out;
      const bool list = c.args[0].ends_with("s");
      const platform::json::Value& object = list ? decoded->Items().at(0) : *decoded;
      for (const ServiceControlText& control : kControlTexts) {
        if (c.json.find(control.placeholder) == std::string::npos) continue;
        ASSERT_NE(object.Find(control.key), nullptr) << run->out;
        EXPECT_EQ(object.Find(control.key)->Text(), control.raw) << control.key;
      }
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
