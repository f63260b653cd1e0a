// What a terminal shows: the program's own colours as colours, the service's
// control and bidirectional characters escaped (in tables, detail views and
// the debug dumps; --json's escapes are in json_output_test.cpp), while a
// pipe gets every byte as it is.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/colour_text.h"
#include "tests/e2e/plugin_harness.h"
#include "tests/e2e/raw_service.h"

namespace wi::tests::e2e {
namespace {

using support::RunResult;

TEST(TerminalColoursTest, NotLoggedInShowsTheLoginCommandInItsColourInEveryLocaleTried) {
  const struct {
    std::string host_config;
    std::string expected;
  } cases[] = {
      {"{}", Red("FAILED") + "\nNot logged in. Use '" + Yellow("ruziruzidare login") + "' to log in.\n\n"},
      {R"({"Locale": "de_DE"})", Red("FEHLGESCHLAGEN") + "\nNicht angemeldet. Melden Sie sich mit '" +
                                     Yellow("ruziruzidare login") + "' an.\n\n"},
  };
  PluginHarness harness;
  for (const auto& c : cases) {
    harness.WriteHostConfig(c.host_config);
    support::RunSpec spec = harness.Spec({"instances"});
    spec.stdout_terminal = true;
    const RunResult r = support::RunProgram(spec);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(Visible(r.out), Visible(c.expected));
  }
}

// A name that a right-to-left override would show as "evilexe.txt".
const std::string kReversed = "evil\u202etxt.exe";
const std::string kInstances = "/wcloud/v1/cloud-instances/ci-1/wvm-instances";

class BidiNameTest : public testing::Test {
 protected:
  void SetUp() override {
    harness_.RouteTenant();
    harness_.Service().Route("GET", kInstances,
                             support::Reply::Json(200, R"({"wvmInstances":[{"wvmInstanceID":"vm-1"}]})"));
    // Every bidirectional control the terminal rule names, as JSON escapes.
    harness_.Service().Route(
        "GET", kInstances + "/vm-1",
        support::Reply::Json(200, R"({"wvmInstanceID":"vm-1","serverName":"evil\u202etxt.exe","status":")"
                                  R"(\u061c\u200e\u200f\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069"})"));
  }

  RunResult Run(const std::vector<std::string>& args, bool on_terminal) const {
    support::RunSpec spec = harness_.Spec(args);
    spec.stdout_terminal = on_terminal;
    return support::RunProgram(spec);
  }

  PluginHarness harness_;
};

TEST_F(BidiNameTest, TableAndDetailViewShowTheControlsEscapedOnATerminalAndExactInAPipe) {
  const std::string escaped_status = "\\u061c\\u200e\\u200f\\u202a\\u202b\\u202c\\u202d\\u2066\\u2067\\u2068\\u2069";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"instances"}, std::vector<std::string>{"instance", "vm-1"}}) {
    SCOPED_TRACE(args[0]);
    const RunResult shown = Run(args, true);
    const RunResult piped = Run(args, false);
    EXPECT_EQ(shown.exit_code, 0) << shown.out;
    EXPECT_EQ(piped.exit_code, 0) << piped.out;
    EXPECT_NE(shown.out.find("evil\\u202etxt.exe"), std::string::npos) << shown.out;
    EXPECT_EQ(shown.out.find("\u202e"), std::string::npos) << shown.out;
    EXPECT_NE(piped.out.find(kReversed), std::string::npos) << piped.out;
    if (args[0] == "instance") {
      // The detail view's status row holds all eleven controls.
      EXPECT_NE(shown.out.find(escaped_status), std::string::npos) << shown.out;
      EXPECT_NE(piped.out.find("\u061c\u200e\u200f\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069"), std::string::npos)
          << piped.out;
    }
  }
}

// The debug dumps of a reply whose header and body carry escape sequences.
// The body's raw ESC is no valid JSON string, so both runs fail the read the
// same way (status 1) after the dumps are written.
TEST_F(RawServiceTest, DebugDumpsShowControlsEscapedOnATerminalAndExactInAPipe) {
  const std::string title = "a\x1b]0;PWNED\x07";
  const std::string body = "{\"serverName\":\"b\x1b[2J\u202e\"}";
  Serve("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nX-Evil: " + title +
        "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
  for (const char* variable : {"DEBUG", "SWAGGER_DEBUG"}) {
    SCOPED_TRACE(variable);
    harness_.Env()[variable] = "1";
    support::RunSpec spec = harness_.Spec({"instance", "vm-1"});
    spec.stderr_terminal = true;
    const RunResult shown = support::RunProgram(spec);
    spec.stderr_terminal = false;
    const RunResult piped = support::RunProgram(spec);
    harness_.Env().erase(variable);

    for (const RunResult* run : {&shown, &piped}) {
      EXPECT_EQ(run->exit_code, 1) << run->out;
      EXPECT_NE(run->out.find("FAILED\ninvalid JSON at line 1, column 17: "), std::string::npos) << run->out;
    }
    EXPECT_NE(shown.err.find("X-Evil: a\\x1b]0;PWNED\\x07\r\n"), std::string::npos) << shown.err;
    EXPECT_NE(shown.err.find("b\\x1b[2J\\u202e"), std::string::npos) << shown.err;
    EXPECT_EQ(shown.err.find('\x1b'), std::string::npos) << shown.err;
    EXPECT_EQ(shown.err.find('\x07'), std::string::npos) << shown.err;
    // The request dump's lines keep their CR LF on the terminal too.
    EXPECT_NE(shown.err.find("GET /wcloud/v1/cloud-instances/ci-1/wvm-instances/vm-1 HTTP/1.1\r\n"), std::string::npos)
        << shown.err;
    EXPECT_NE(piped.err.find("X-Evil: " + title + "\r\n"), std::string::npos) << piped.err;
    EXPECT_NE(piped.err.find(body), std::string::npos) << piped.err;
  }
}

}  // namespace
}  // namespace wi::tests::e2e
