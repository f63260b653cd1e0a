/*
 * Checks the template engine and its value type, mostly by comparing exact output or exact error
 * text. Two parameterized suites run tables of short sources against the one map that Command
 * builds. Single tests cover reuse of a parsed template, map entries, printing and the format of
 * decimals. The last test feeds random mixes of template pieces to Render and accepts either
 * output or an error with the usual prefix.
 */
#include "platform/text/template/template.h"

#include <gtest/gtest.h>

namespace wi::platform::text::templating {
namespace {

// Besides ordinary entries the map holds values that count as false (an empty list, 0, false and
// an empty text), so that the tables can reach the else branches. Changing an entry changes the
// expected texts in both tables.
Value Command() {
  return Value::Map({
      {"Name", "image"},
      {"Aliases", Value::Strings({"img", "i"})},
      {"NoAliases", Value::List()},
      {"Description", "View details of an image"},
      {"Flags", Value::Strings({"--json\tFormat output in JSON", "--all"})},
      {"Nested", Value::Map({{"Inner", Value::Map({{"Leaf", "deep"}})}})},
      {"Count", Value::Integer(0)},
      {"Ratio", Value::Decimal(0.25)},
      {"On", Value::Bool(true)},
      {"Off", Value::Bool(false)},
      {"Empty", ""},
  });
}

struct RenderCase {
  // Becomes part of the test's name, so it must be unique within its table and free of blanks and
  // punctuation.
  const char* name;
  const char* text;
  const char* want;
};

class RenderTest : public testing::TestWithParam<RenderCase> {};

TEST_P(RenderTest, ProducesExactText) {
  const auto& c = GetParam();
  auto out = Render("t", c.text, Command());
  // An ASSERT, not an EXPECT, because the next line reads *out, which holds a value only on
  // success.
  ASSERT_TRUE(out.has_value()) << out.error()->Error();
  EXPECT_EQ(*out, c.want);
}

// Two cases that need a second look: in with_range_joins_aliases the range writes ", " before each
// alias, so "image" grows by ", img" and ", i". In minus_without_blank_is_no_trim the first "}}"
// closes the action, and the " -}}" after it is plain text.
INSTANTIATE_TEST_SUITE_P(
    Constructs, RenderTest,
    testing::Values(
        RenderCase{"plain_text", "no actions at all", "no actions at all"},
        RenderCase{"field", "{{.Name}} - {{.Description}}", "image - View details of an image"},
        RenderCase{"blanks_inside_braces", "{{ .Name }}", "image"},
        RenderCase{"field_path", "{{.Nested.Inner.Leaf}}", "deep"},
        RenderCase{"missing_key_prints_no_value", "[{{.Nope}}]", "[<no value>]"},
        RenderCase{"field_of_missing_is_missing", "[{{.Nope.Deeper}}]", "[<no value>]"},
        RenderCase{"with_range_joins_aliases", "{{.Name}}{{with .Aliases}}{{range .}}, {{.}}{{end}}{{end}}",
                   "image, img, i"},
        RenderCase{"with_on_empty_list_is_skipped", "x{{with .NoAliases}}{{range .}}, {{.}}{{end}}{{end}}y", "xy"},
        RenderCase{"with_on_missing_is_skipped", "x{{with .Nope}}never{{end}}y", "xy"},
        RenderCase{"with_else", "{{with .Empty}}A{{else}}B{{.Name}}{{end}}", "Bimage"},
        RenderCase{"range_lines", "{{range .Flags}}   {{.}}\n{{end}}", "   --json\tFormat output in JSON\n   --all\n"},
        RenderCase{"range_else_on_empty", "{{range .NoAliases}}x{{else}}none{{end}}", "none"},
        RenderCase{"range_over_missing_runs_else", "{{range .Nope}}x{{else}}none{{end}}", "none"},
        RenderCase{"range_over_map_in_key_order", "{{range .Nested.Inner}}{{.}}{{end}}", "deep"},
        RenderCase{"if_true_false", "{{if .On}}on{{end}}{{if .Off}}off{{else}}not off{{end}}", "onnot off"},
        RenderCase{"if_zero_and_empty_are_false", "{{if .Count}}a{{end}}{{if .Empty}}b{{end}}{{if .Ratio}}c{{end}}",
                   "c"},
        RenderCase{"print_kinds", "{{.Count}} {{.Ratio}} {{.On}} {{.Aliases}}", "0 0.25 true [img i]"},
        RenderCase{"dot_is_whole_value", "{{with .Nested}}{{.}}{{end}}", "map[Inner:map[Leaf:deep]]"},
        RenderCase{"trim_left", "a  \n {{- .Name}}", "aimage"},
        RenderCase{"trim_right", "{{.Name -}} \n\t b", "imageb"},
        RenderCase{"minus_without_blank_is_no_trim", "a {{.Name}} -}}", "a image -}}"},
        RenderCase{"nested_blocks", "{{range .Flags}}{{if .}}<{{.}}>{{end}}{{end}}",
                   "<--json\tFormat output in JSON><--all>"},
        RenderCase{"single_braces_are_text", "{ .Name } }}", "{ .Name } }}"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
  const char* name;
  const char* text;
  // The full error text, including the template name "help" that the test passes to Render.
  const char* want;
};

class ErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorTest, ReportsError) {
  const auto& c = GetParam();
  auto out = Render("help", c.text, Command());
  // The message is built only when the assertion fails, which is just when *out has a value to
  // show.
  ASSERT_FALSE(out.has_value()) << "rendered: " << *out;
  EXPECT_EQ(out.error()->Error(), c.want);
}

// Parse errors carry the line alone, execution errors line and column. In "{{range .Name}}" the
// path starts at offset 8, hence 1:9 in the last case.
INSTANTIATE_TEST_SUITE_P(
    Faults, ErrorTest,
    testing::Values(
        ErrorCase{"unclosed_action", "a\n{{.Name", "template: help:2: unclosed action"},
        ErrorCase{"missing_end", "{{range .Flags}}x", "template: help:1: unexpected EOF"},
        ErrorCase{"stray_end", "x\n{{end}}", "template: help:2: unexpected {{end}}"},
        ErrorCase{"stray_else", "{{else}}", "template: help:1: unexpected {{else}}"},
        ErrorCase{"two_else", "{{if .On}}a{{else}}b{{else}}c{{end}}", "template: help:1: expected end; found {{else}}"},
        ErrorCase{"unknown_function", "{{join .Aliases}}", "template: help:1: unexpected \".Aliases\" in operand"},
        ErrorCase{"unknown_function_alone", "{{join}}", "template: help:1: function \"join\" not defined"},
        ErrorCase{"empty_action", "{{ }}", "template: help:1: missing value for command"},
        ErrorCase{"if_without_value", "{{if}}x{{end}}", "template: help:1: missing value for if"},
        ErrorCase{"bad_path", "{{.Name..X}}", "template: help:1: bad field path \".Name..X\""},
        ErrorCase{
            "field_of_text", "line\n  {{.Name.Length}}",
            "template: help:2:5: executing \"help\" at <.Name.Length>: can't evaluate field Length in type string"},
        ErrorCase{"range_over_text", "{{range .Name}}x{{end}}",
                  "template: help:1:9: executing \"help\" at <.Name>: range can't iterate over image"}),
    [](const auto& info) { return std::string(info.param.name); });

// One parse serves several runs. The second run lacks Count and shows that an absent key prints a
// marker and does not fail.
TEST(TemplateTest, ParsedTemplateRunsOnManyValues) {
  auto parsed = Template::Parse("msg", "Hello {{.User}}, {{.Count}} new");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->Name(), "msg");
  EXPECT_EQ(*parsed->Execute(Value::Map({{"User", "ann"}, {"Count", Value::Integer(3)}})), "Hello ann, 3 new");
  EXPECT_EQ(*parsed->Execute(Value::Map({{"User", "bo"}})), "Hello bo, <no value> new");
  // Dot that is not a map: fields of a text are an error, not a silent blank.
  EXPECT_FALSE(parsed->Execute(Value("plain")).has_value());
}

// Printed values go straight to the output and are not parsed again, so the braces inside A stay
// text and B is not looked up.
TEST(TemplateTest, ValueTextIsNeverReadAsTemplate) {
  auto out = Render("t", "{{.A}}", Value::Map({{"A", "{{.B}}"}, {"B", "leak"}}));
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(*out, "{{.B}}");
}

// Value::Map passes its entries through Set, so the repeated key overwrites the first value and
// the size stays 1.
TEST(ValueTest, LaterMapEntryReplacesEarlier) {
  Value v = Value::Map({{"K", "first"}, {"K", "second"}});
  ASSERT_EQ(v.Entries().size(), 1u);
  EXPECT_EQ(v.Find("K")->Text(), "second");
  v.Set("K", "third");
  EXPECT_EQ(Print(v), "map[K:third]");
}

// The same missing value prints differently by depth: <nil> inside a list or map, <no value> on
// its own.
TEST(ValueTest, PrintsNestedMissingAsNil) {
  EXPECT_EQ(Print(Value::List({Value("a"), Value()})), "[a <nil>]");
  EXPECT_EQ(Print(Value()), "<no value>");
}

TEST(FormatDecimalTest, MatchesGoPercentV) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},           {4, "4"},           {0.5, "0.5"},    {0.25, "0.25"},
      {-2.5, "-2.5"},     {123456, "123456"}, {1e6, "1e+06"},  {1234567, "1.234567e+06"},
      {0.0001, "0.0001"}, {0.00001, "1e-05"}, {1e21, "1e+21"}, {1.5e-300, "1.5e-300"},
      {0.1, "0.1"},       {100, "100"},       {-0.0, "-0"},
  };
  for (const auto& [d, want] : cases) EXPECT_EQ(FormatDecimal(d), want) << d;
  EXPECT_EQ(FormatDecimal(1.0 / 0.0), "+Inf");
  EXPECT_EQ(FormatDecimal(-1.0 / 0.0), "-Inf");
}

}  // namespace
}  // namespace wi::platform::text::templating

namespace wi::platform::text::templating {
namespace {

// Random sources built from template pieces either fail to parse, fail to
// run, or render; none may crash or loop.
TEST(TemplateTest, RandomSourcesNeverCrash) {
  const char* pieces[] = {"{{",  "}}",   "{{- ", " -}}", ".",  ".Name", ".Aliases", ".Nope.X", "range ", "with ",
                          "if ", "else", "end",  " ",    "\n", "text",  "-",        "{",       "}",      "join"};
  // A fixed start gives the same sources on every run, so a failure can be repeated.
  unsigned state = 777;
  // Unsigned arithmetic wraps, so the overflow is well defined. The shift drops the low bits,
  // which are the least random in such a generator, and the mask leaves 0 to 32767.
  auto next = [&state] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7fff; };
  int rendered = 0;
  for (int round = 0; round < 5000; ++round) {
    std::string source;
    // Gives 0 to 11 pieces, so the empty source is tried as well.
    const unsigned count = next() % 12;
    for (unsigned i = 0; i < count; ++i) source += pieces[next() % std::size(pieces)];
    auto out = Render("r", source, Command());
    if (out) {
      ++rendered;
    } else {
      // Searching backwards from position 0 can match only at the start, so a result of 0 means
      // that the text has this prefix.
      EXPECT_EQ(out.error()->Error().rfind("template: r:", 0), 0u) << source;
    }
  }
  // Without this the test would also pass if every source were refused.
  EXPECT_GT(rendered, 0);
}

}  // namespace
}  // namespace wi::platform::text::templating
