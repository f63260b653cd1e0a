/*
 * Checks the exact bytes the writer produces, from number layout and escaping to indentation,
 * misuse, batching and very deep values. Some cases compare with literal text; others compare two
 * routes that must agree, such as a key with Quote of the same text, or a streamed document with a
 * kept one. Parse serves as a counterpart that must turn escaped controls back into the original
 * text. Sample supplies the nested value that the compact and indented tests share.
 */
#include "platform/json/writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/json/reader.h"

namespace wi::platform::json {
namespace {

// The rows lie on both sides of each switch in notation: 1e20 stays plain and 1e21 does not,
// 0.000001 stays plain and 0.0000001 does not. 5e-324 and 1.7976931348623157e308 are the smallest
// and largest positive doubles.
TEST(FormatNumberTest, ShortestRoundTripInGoForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {4, "4"},
      {0.5, "0.5"},
      {2.25, "2.25"},
      {1e21, "1e+21"},
      {0.0000001, "1e-7"},
      {0.000001, "0.000001"},
      {1e20, "100000000000000000000"},
      {123456789e12, "123456789000000000000"},
      {1.5e-7, "1.5e-7"},
      {1e-100, "1e-100"},
      {-1e22, "-1e+22"},
      {0.1, "0.1"},
      {0, "0"},
      {-0.0, "-0"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {5e-324, "5e-324"},
      {-2.5, "-2.5"},
  };
  // The left side is a std::string, so this compares contents and not addresses.
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;
}

TEST(WriterTest, NonFiniteNumbersFailTheWrite) {
  for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
    Writer w;
    w.BeginObject();
    w.Key("n");
    w.Number(bad);
    // The object still closes properly after the bad number, so the number is the only thing left
    // to fail.
    w.EndObject();
    auto result = std::move(w).Finish();
    ASSERT_FALSE(result.has_value());
    // Looks at the message because an unbalanced container would make Finish fail too.
    EXPECT_NE(result.error()->Error().find("unsupported value"), std::string::npos);
  }
  // Both values are built without an error; their texts "NaN" and "12abc" are refused only when
  // written.
  EXPECT_FALSE(Marshal(Value::Number(std::nan(""))).has_value());
  EXPECT_FALSE(Marshal(Value::NumberText("12abc")).has_value());
}

// The malformed rows cover a stray byte (FF), a lead byte cut off by the end of the text (C3) and
// an encoded surrogate (ED A0 80), which gives one replacement per byte. DEL stays raw because
// Quote does not escape controls.
TEST(QuoteTest, EscapesAsGoDoes) {
  struct Case {
    // A std::string, since one row begins with a NUL byte and has to be built with its explicit
    // length of 6.
    std::string in;
    bool html;
    std::string out;
  } cases[] = {
      {"plain", false, "\"plain\""},
      {"a\"b\\c", false, R"("a\"b\\c")"},
      {"\n\r\t", false, R"("\n\r\t")"},
      {std::string("\x00\x01\x08\x0c\x1f\x7f", 6), false, "\"\\u0000\\u0001\\u0008\\u000c\\u001f\x7f\""},
      {"<a&b>", true, R"("\u003ca\u0026b\u003e")"},
      {"<a&b>", false, R"("<a&b>")"},
      {"\xE2\x80\xA8\xE2\x80\xA9", false, R"("\u2028\u2029")"},
      {"ok\xFFok\xC3", false, R"("ok\ufffdok\ufffd")"},
      {"\xED\xA0\x80", false, R"("\ufffd\ufffd\ufffd")"},
      {"caf\xC3\xA9 \xF0\x9F\x98\x80", false, "\"caf\xC3\xA9 \xF0\x9F\x98\x80\""},
  };
  for (const auto& c : cases) EXPECT_EQ(Quote(c.in, c.html), c.out) << c.out;
}

// Mixes filled containers with empty ones, both as member values and as an array item, because
// empty ones must stay on one line in indented output.
Value Sample() {
  return Value::Object({
      {"a", Value::NumberText("1")},
      {"b", Value::Array({Value::Bool(true), Value::Null(), Value::String("x")})},
      {"c", Value::Object()},
      {"d", Value::Array()},
      {"e", Value::Object({{"f", Value::Array({Value::Object()})}})},
  });
}

// Runs of plain bytes are tested eight at a time: every byte, at every offset
// of a long run of plain ones, must come out as it does alone.
TEST(QuoteTest, EveryByteAtEveryOffsetOfARunAsAlone) {
  for (bool html : {false, true}) {
    for (int b = 0; b < 256; ++b) {
      const std::string alone = Quote(std::string(1, static_cast<char>(b)), html);
      // Strips the surrounding quotes and leaves just the form the byte takes. A byte from 0x80 up
      // is malformed on its own and stays so between letters, so the same replacement is expected
      // in both places.
      const std::string inner = alone.substr(1, alone.size() - 2);
      // Offsets 0 and 18 put the byte at either end, where no plain run comes before or after it.
      for (std::size_t at = 0; at < 19; ++at) {
        std::string text(19, 'a');
        text[at] = static_cast<char>(b);
        const std::string expected = "\"" + std::string(at, 'a') + inner + std::string(18 - at, 'a') + "\"";
        ASSERT_EQ(Quote(text, html), expected) << "byte " << b << " at " << at << (html ? " (html)" : "");
      }
    }
  }
  // Three escapes in a row right after sixteen plain bytes: the run must be written out first and
  // none started between the escapes.
  EXPECT_EQ(Quote("0123456789abcdef<&>", true), R"("0123456789abcdef\u003c\u0026\u003e")");
  EXPECT_EQ(Quote("0123456789abcdef<&>", false), R"("0123456789abcdef<&>")");
}

// For a terminal: DEL, the C1 controls and the bidirectional controls as \u
// escapes too, in keys and values, and the same text once decoded; their
// neighbours stay as they are. Without the option they go out as they are.
TEST(WriterTest, ControlEscapingWritesTheHiddenControlsAsEscapes) {
  const struct {
    // Some literals are split after \x9b because a hex escape takes in all hex digits that follow,
    // and the 31 would join it. The row with a NUL passes its length, 12.
    std::string in;
    std::string escaped;  // the string's contents with control escaping
    std::string plain;    // and without
  } cases[] = {
      {"ev\x7fil", R"(ev\u007fil)", "ev\x7fil"},
      {"\xc2\x80\xc2\x85\xc2\x9b"
       "31m\xc2\x9f",
       R"(\u0080\u0085\u009b31m\u009f)",
       "\xc2\x80\xc2\x85\xc2\x9b"
       "31m\xc2\x9f"},
      {"my\u202edrow\u2066z", R"(my\u202edrow\u2066z)", "my\u202edrow\u2066z"},
      {"\u061c\u200e\u200f\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069",
       R"(\u061c\u200e\u200f\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069)",
       "\u061c\u200e\u200f\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069"},
      // What JSON escapes anyway is escaped as before.
      {std::string("nul\0esc\x1b<&>\t", 12), R"(nul\u0000esc\u001b\u003c\u0026\u003e\t)",
       R"(nul\u0000esc\u001b\u003c\u0026\u003e\t)"},
      // No-break space, zero-width joiner, word joiner, narrow no-break space, Arabic letters, letters.
      {"\u00a0\u200d\u2060\u202f\u061b\u061d\u00e9 \u6771", "\u00a0\u200d\u2060\u202f\u061b\u061d\u00e9 \u6771",
       "\u00a0\u200d\u2060\u202f\u061b\u061d\u00e9 \u6771"},
  };
  for (const auto& c : cases) {
    for (bool as_key : {false, true}) {
      // With as_key the same text also passes through Key, whose short path must turn these
      // characters away and leave them to the general one.
      const std::string key = as_key ? c.in : "k";
      for (bool controls : {true, false}) {
        Writer writer({.indent = "", .escape_html = true, .escape_controls = controls});
        writer.BeginObject();
        writer.Key(key);
        writer.String(c.in);
        writer.EndObject();
        const std::string text = std::move(writer).Finish().value();
        const std::string contents = controls ? c.escaped : c.plain;
        EXPECT_EQ(text, "{\"" + (as_key ? contents : "k") + "\":\"" + contents + "\"}") << c.in;

        // An escape is only another spelling, so both outputs must decode to the same key and
        // value.
        const Result<Value> decoded = Parse(text);
        // Stops the test on failure, since the lines below dereference the result.
        ASSERT_TRUE(decoded.has_value()) << text;
        ASSERT_EQ(decoded->Members().size(), 1u);
        EXPECT_EQ(decoded->Members()[0].first, key) << text;
        EXPECT_EQ(decoded->Members()[0].second.Text(), c.in) << text;
      }
    }
  }
}

TEST(WriterTest, CompactForm) {
  EXPECT_EQ(Marshal(Sample()).value(), R"({"a":1,"b":[true,null,"x"],"c":{},"d":[],"e":{"f":[{}]}})");
}

TEST(WriterTest, IndentedFormLikeMarshalIndent) {
  EXPECT_EQ(Marshal(Sample(), {.indent = "    "}).value(),
            "{\n"
            "    \"a\": 1,\n"
            "    \"b\": [\n"
            "        true,\n"
            "        null,\n"
            "        \"x\"\n"
            "    ],\n"
            "    \"c\": {},\n"
            "    \"d\": [],\n"
            "    \"e\": {\n"
            "        \"f\": [\n"
            "            {}\n"
            "        ]\n"
            "    }\n"
            "}");
  // An empty root or a lone string opens no inner line, so the indent leaves no trace.
  EXPECT_EQ(Marshal(Value::Array(), {.indent = "  "}).value(), "[]");
  EXPECT_EQ(Marshal(Value::String("s"), {.indent = "  "}).value(), "\"s\"");
}

TEST(WriterTest, KeysAreEscapedAndHtmlEscapingIsOptional) {
  const Value v = Value::Object({{"<k>", Value::String("a&b")}});
  EXPECT_EQ(Marshal(v).value(), R"({"<k>":"a&b"})");
  EXPECT_EQ(Marshal(v, {.escape_html = true}).value(), R"({"\u003ck\u003e":"a\u0026b"})");
}

// Short plain keys take a shorter way out; every key must come out as the
// string of the same text does, after a comma from the second member on.
TEST(WriterTest, EveryKeyIsWrittenAsTheStringOfItsText) {
  // Longer than kShortKey (32), so this key skips the stack buffer.
  const std::string long_key(40, 'k');
  for (bool html : {false, true}) {
    // The keys of 32 and 33 x lie on either side of the buffer's limit. "<k>" and "a&b" leave the
    // short path even without HTML escaping, since it accepts only bytes that are plain in the
    // strictest mode.
    for (std::string key :
         {std::string(), std::string("Name"), std::string("a b"), std::string("<k>"), std::string("a&b"),
          std::string("q\"uote"), std::string("back\\slash"), std::string("tab\t"), std::string("\xc3\xa9t\xc3\xa9"),
          std::string("\xff"), std::string(32, 'x'), std::string(33, 'x'), long_key + "<"}) {
      Writer w({.indent = "", .escape_html = html});
      w.BeginObject();
      w.Key(key);
      w.Int(1);
      // The writer does not reject duplicate keys, so the same key can be checked again where it
      // needs a comma.
      w.Key(key);
      w.Int(2);
      w.EndObject();
      const std::string quoted = Quote(key, html);
      EXPECT_EQ(std::move(w).Finish().value(), "{" + quoted + ":1," + quoted + ":2}") << key;
    }
  }
}

TEST(WriterTest, StreamingCallsAndMisuse) {
  Writer w;
  w.BeginArray();
  w.Int(-42);
  // Goes out exactly as given and is not reformatted to 1500.
  w.NumberText("1.5e3");
  w.Number(0.25);
  w.EndArray();
  EXPECT_EQ(std::move(w).Finish().value(), "[-42,1.5e3,0.25]");

  Writer unclosed;
  unclosed.BeginObject();
  // Misuse does not interrupt the calls; it shows up here, as a result without a value.
  EXPECT_FALSE(std::move(unclosed).Finish().has_value());

  Writer no_key;
  no_key.BeginObject();
  // The failure is recorded at this call. The object is closed correctly afterwards, so the
  // missing key alone makes Finish fail.
  no_key.Bool(true);
  no_key.EndObject();
  EXPECT_FALSE(std::move(no_key).Finish().has_value());
}

// The text written through a sink is the text a writer keeps, in batches.
TEST(WriterTest, ThroughASinkTheSameBytesGoOutInBatches) {
  const auto write = [](Writer& w) {
    w.BeginArray();
    for (int i = 0; i < 3000; ++i) {
      w.BeginObject();
      w.Key("name <" + std::to_string(i) + ">");
      w.String("a&b\n\"c\"");
      w.Key("items");
      w.BeginArray();
      // Eighths are exact in binary, so the texts are short and vary between whole numbers and
      // fractions: 1 gives 0.125, 8 gives 1.
      w.Number(i / 8.0);
      w.BeginObject();
      w.EndObject();
      w.EndArray();
      w.EndObject();
    }
    w.EndArray();
  };
  const WriterOptions options{.indent = "    ", .escape_html = true};
  Writer kept(options);
  write(kept);
  const std::string whole = std::move(kept).Finish().value();

  // Stores every call's bytes as a separate string, so the batch sizes can be checked as well as
  // the joined text.
  struct Batches final : io::Writer {
    std::vector<std::string> writes;
    error Write(std::string_view bytes) override {
      writes.emplace_back(bytes);
      return nullptr;
    }
  } batches;
  io::BatchedOutput sink(batches);
  Writer streamed(options, sink);
  write(streamed);
  // Has to come before batches is read, because it writes out what is still pending.
  ASSERT_EQ(streamed.End(), nullptr);
  std::string joined;
  for (const std::string& batch : batches.writes) {
    // A batch may run past kBatch by what is written between two chances to hand it over, here
    // just short tokens and their indentation.
    EXPECT_LT(batch.size(), io::BatchedOutput::kBatch + 200);
    joined += batch;
  }
  EXPECT_GT(batches.writes.size(), whole.size() / io::BatchedOutput::kBatch);
  // Compares inside EXPECT_TRUE so that a mismatch prints two sizes and not two whole documents.
  EXPECT_TRUE(joined == whole) << joined.size() << " bytes streamed, " << whole.size() << " kept";
}

TEST(WriterTest, SortedMembersForMaps) {
  // Sorted by first byte these are 0x42, 0x61, 0x62 and 0xC3. Compared as signed characters the
  // last would come first.
  std::vector<Value::Member> members{
      {"b", Value::Null()}, {"B", Value::Null()}, {"a", Value::Null()}, {"\xC3\xA9", Value::Null()}};
  SortMembersByKey(members);
  EXPECT_EQ(Marshal(Value::Object(std::move(members))).value(), "{\"B\":null,\"a\":null,\"b\":null,\"\xC3\xA9\":null}");
}

TEST(WriterTest, WritesVeryDeepValuesWithoutRecursion) {
  // Far beyond kMaxNesting, which limits Parse but not values built in code.
  constexpr int kDepth = 200000;
  Value v = Value::Array();
  for (int i = 0; i < kDepth; ++i) {
    Value outer = Value::Array();
    // Moving keeps each step cheap; a copy would walk the whole depth built so far.
    outer.Items().push_back(std::move(v));
    v = std::move(outer);
  }
  const auto text = Marshal(v);
  ASSERT_TRUE(text.has_value());
  // The innermost empty array plus kDepth wrappers give kDepth + 1 pairs of brackets and no other
  // bytes.
  EXPECT_EQ(text->size(), 2u * (kDepth + 1));
  // Copying, comparing and the two destructions at the end of the test also go through the full
  // depth.
  Value copy = v;
  EXPECT_TRUE(copy == v);
}

}  // namespace
}  // namespace wi::platform::json
