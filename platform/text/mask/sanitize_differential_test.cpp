// Sanitize against the masking rules as regular expressions under RE2
// (sanitize_with_expressions.h): the same bytes on random and structured
// dumps, on the fuzz corpus and its mutations; and time that grows with the
// size alone on inputs made to trip a rescanning step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/mask/sanitize.h"
#include "platform/text/mask/sanitize_with_expressions.h"
#include "tests/support/thread_seconds.h"

namespace wi::platform::text::mask {
namespace {

using reference::SanitizeWithExpressions;

void ExpectSameAsExpressions(const std::string& dump) {
  ASSERT_EQ(Sanitize(dump), SanitizeWithExpressions(dump)) << "dump: " << ::testing::PrintToString(dump);
}

std::string Pick(std::mt19937& random, const std::vector<std::string>& choices) {
  return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

bool Chance(std::mt19937& random, int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; }

// The text as the content of a JSON string: one more level of nesting.
std::string EscapedOnce(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out;
}

// Pieces the rules look at, for dumps of random mixtures.
const std::vector<std::string>& Pieces() {
  static const std::vector<std::string> pieces = {
      "\"",
      "\"",
      "\"",
      "\"",
      ":",
      ": ",
      " : ",
      ",",
      ",",
      "\\",
      "\\",
      "\\\\",
      "\\\"",
      "\\\\\\\"",
      "\n",
      "\r\n",
      " ",
      "\t",
      "\f",
      "\v",
      "&",
      "=",
      "_",
      "a",
      "Zq",
      "{",
      "}",
      "[",
      "]",
      "\\u",
      "\\u0074",
      "\\u005f",
      "\\u00",
      "\\uZZZZ",
      "\\n",
      "\\\n",
      "password",
      "PassWord",
      "token",
      "TOKEN",
      "Token",
      "apikey",
      "ApiKey",
      "APIKEY",
      "passcode",
      "PASSCODE",
      "pass",
      "tok",
      "api",
      "\xff",
      "\xc3\xa9",
      std::string("\0", 1),
      "\xe2\x80\xa8",
      "Authorization: ",
      "Authorization:",
      "Authorization",
      "authorization: ",
      "X-Auth",
      "X-Auth-Token: ",
      "X-AUTH: ",
      "x-auth-token: ",
      "X-Auth:x: ",
      "X-Auth\t: ",
      "\nX-Auth",
      "\nAuthorization: ",
      "\nProxy-Authorization: ",
      "\nproxy-AUTHORIZATION: ",
      "\nSet-Cookie: ",
      "\nSET-COOKIE: ",
      "\nset-cookie:",
      "\nWWW-Authenticate: ",
      "\nWww-Authenticate: ",
      "\nwww-authenticate : ",
      "Set-Cookie: ",
      "\"token\":",
      "\"token\" :",
      "\"token\"\n:\t",
      "\"my_token\": \"",
      "\"password_hint\":\"",
      "\"apikey\"  :  \"",
      "\"\\u0074oken\":\"",
      "\"access_\\u0074oken\" : \"",
      "\"\\u0074oken_type\":\"",
      "\\\"token\\\":\\\"",
      "\\\\\\\"password\\\\\\\":\\\\\\\"",
      "{\\\"a\\\":\\\"",
      "token=",
      "?apikey=",
      "&password=",
      "passcode=",
      "Password=x&",
      "token=token=",
  };
  return pieces;
}

std::string RandomMixture(std::mt19937& random, int max_pieces) {
  std::string dump;
  for (int n = std::uniform_int_distribution<int>(0, max_pieces)(random); n > 0; --n) dump += Pick(random, Pieces());
  return dump;
}

// A header line of one of the masked names (or a near miss) in some letter case.
std::string RandomHeaderLine(std::mt19937& random) {
  std::string name = Pick(random, {"Authorization", "X-Auth", "X-Auth-Token", "X-Auth-Refresh-Token",
                                   "X-Auth:", "X-Authx", "Proxy-Authorization", "Set-Cookie", "WWW-Authenticate",
                                   "Www-Authenticate", "X-Set-Cookie", "Via", "Host", "Authorizationx"});
  const int letters = std::uniform_int_distribution<int>(0, 3)(random);
  for (char& c : name) {
    if (letters == 1 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (letters == 2 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (letters == 3 && Chance(random, 30)) c = static_cast<char>(c ^ 0x20);
  }
  const std::string separator = Pick(random, {": ", ": ", ":", " : ", ":\t", ":  "});
  const std::string value = Pick(random, {"Bearer abc.def", "", "s=1; Path=/", "Basic dTpw", "a: b", "x\ry", "\xff"});
  const std::string end = Pick(random, {"\r\n", "\n", "", "\r"});
  return name + separator + value + end;
}

std::string RandomKey(std::mt19937& random) {
  return Pick(random, {"token",
                       "access_token",
                       "refresh_token",
                       "token_type",
                       "accessToken",
                       "userPassword",
                       "password_hint",
                       "my_password",
                       "apikey",
                       "ApiKey",
                       "APIKEY_",
                       "x_apikey_y",
                       "name",
                       "body",
                       "\\u0074oken",
                       "access\\u005ftoken",
                       "\\u0074oken_type",
                       "\\u0041PIKEY",
                       "pass\\u0077ord",
                       "\\uZZZZtoken",
                       "tok\\\"en",
                       "token\\\\",
                       "a,token",
                       "to ken",
                       "t\xc3\xa9token",
                       ""});
}

std::string RandomStringContent(std::mt19937& random) {
  std::string content;
  for (int n = std::uniform_int_distribution<int>(0, 6)(random); n > 0; --n) {
    content += Pick(random, {"abc", "se,cret", "\\\"", "\\\\", "\\n", "\\u0041", "\\", "\\\n", ",", "\"", " ",
                             "token=x", "&", "\xff\xfe", "\xc3\xa9", "}", "{"});
  }
  return content;
}

std::string RandomJsonValue(std::mt19937& random, int depth);

// A JSON object with secrets among ordinary members, in the forms
// pretty-printers write (blanks before and after the colon).
std::string RandomJsonObject(std::mt19937& random, int depth) {
  std::string out = "{";
  const std::string newline = Chance(random, 30) ? "\n  " : "";
  for (int n = std::uniform_int_distribution<int>(0, 4)(random); n > 0; --n) {
    out += newline + "\"" + RandomKey(random) + "\"" + Pick(random, {"", " ", "\t", "\n", "\r\n ", "\f", "\v"}) + ":" +
           Pick(random, {"", " ", "  ", "\n", "\t"}) + RandomJsonValue(random, depth);
    if (n > 1) out += Pick(random, {",", ", ", ",\n", " ,", ""});
  }
  return out + newline + "}";
}

std::string RandomJsonValue(std::mt19937& random, int depth) {
  const int kind = std::uniform_int_distribution<int>(0, 9)(random);
  if (kind <= 4) return "\"" + RandomStringContent(random) + "\"";
  if (kind == 5) return Pick(random, {"12", "true", "null", "[\"a\",\"b\"]", "-1.5e3"});
  if (kind == 6 && depth < 3) return RandomJsonObject(random, depth + 1);
  if (depth < 3) {
    // JSON text held inside a string, escaped once more at every level.
    return "\"" + EscapedOnce(RandomJsonObject(random, depth + 1)) + "\"";
  }
  return "\"" + RandomStringContent(random) + "\"";
}

std::string RandomForm(std::mt19937& random) {
  std::string out = Pick(random, {"", "GET /?", "POST /token?", "grant_type=x&"});
  for (int n = std::uniform_int_distribution<int>(1, 4)(random); n > 0; --n) {
    out += Pick(random, {"password", "Password", "PASSCODE", "apikey", "access_token", "tokens_left", "user", "token"});
    out += Pick(random, {"=", "=", "==", ""}) + Pick(random, {"abc", "", "a b", "x=y", "\xff", "%40"});
    if (n > 1) out += Pick(random, {"&", "&", "&&", ""});
  }
  return out + Pick(random, {"", " HTTP/1.1\r\n", "\r\n\r\n"});
}

// A trace dump of requests and replies: header lines, forms, JSON bodies
// (nested to several depths), maybe cut off anywhere.
std::string RandomDump(std::mt19937& random) {
  std::string dump;
  for (int part = std::uniform_int_distribution<int>(1, 6)(random); part > 0; --part) {
    switch (std::uniform_int_distribution<int>(0, 4)(random)) {
      case 0: dump += RandomHeaderLine(random); break;
      case 1: dump += RandomForm(random); break;
      case 2: dump += RandomJsonObject(random, 0); break;
      case 3: {
        std::string nested = RandomJsonObject(random, 1);
        for (int level = std::uniform_int_distribution<int>(1, 3)(random); level > 0; --level) {
          nested = "{\"body\":\"" + EscapedOnce(nested) + "\"}";
        }
        dump += nested;
        break;
      }
      default: dump += RandomMixture(random, 8); break;
    }
    if (Chance(random, 50)) dump += Pick(random, {"\r\n", "\n", "\r\n\r\n", " ", ","});
  }
  if (Chance(random, 25)) dump.resize(std::uniform_int_distribution<std::size_t>(0, dump.size())(random));
  return dump;
}

// Small random edits: bytes the rules look at put in, taken out or replaced.
std::string Mutated(std::mt19937& random, std::string dump) {
  static const std::string kBytes = "\"\\:,&=_\n\r \t{}u0tTpPaA\xff";
  for (int n = std::uniform_int_distribution<int>(1, 4)(random); n > 0; --n) {
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, dump.size())(random);
    const char byte = kBytes[std::uniform_int_distribution<std::size_t>(0, kBytes.size() - 1)(random)];
    switch (std::uniform_int_distribution<int>(0, 2)(random)) {
      case 0: dump.insert(dump.begin() + static_cast<std::ptrdiff_t>(at), byte); break;
      case 1:
        if (at < dump.size()) dump.erase(at, 1);
        break;
      default:
        if (at < dump.size()) dump[at] = byte;
        break;
    }
  }
  return dump;
}

TEST(SanitizeAgainstExpressions, RandomMixturesOfThePiecesTheRulesLookAt) {
  std::mt19937 random(20261216);
  for (int round = 0; round < 20000; ++round) {
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsExpressions(RandomMixture(random, 40)));
  }
}

// Few pieces, so that quotation marks, keywords, colons and backslashes meet
// in every order: keys right after the end of another string or match, keys
// after an underscore, escapes before quotation marks.
TEST(SanitizeAgainstExpressions, DenseMixturesOfQuotesKeywordsAndEscapes) {
  const std::vector<std::string> pieces = {"\"",     "\"", "\"",   "\"", ":",       ":",      " ",
                                           ",",      "\\", "\\\"", "_",  "x",       "token",  "Password",
                                           "apiKEY", "\n", "=",    "&",  "\\u0074", "X-Auth", "\\\\\\\""};
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 24);
  for (int round = 0; round < 100000; ++round) {
    std::string dump;
    for (int n = length(random); n > 0; --n) dump += pieces[piece(random)];
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsExpressions(dump));
  }
}

TEST(SanitizeAgainstExpressions, StructuredDumpsAndTheirMutations) {
  std::mt19937 random(18);
  for (int round = 0; round < 20000; ++round) {
    const std::string dump = RandomDump(random);
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsExpressions(dump));
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsExpressions(Mutated(random, dump)));
  }
}

TEST(SanitizeAgainstExpressions, JsonTextNestedManyLevelsDeep) {
  std::string nested = R"({"access_token":"a\"1,b","\u0074oken" : "x","n":1})";
  for (int level = 0; level < 8; ++level) {
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsExpressions(nested));
    for (std::size_t cut = 0; cut <= nested.size(); cut += 7) {
      ASSERT_NO_FATAL_FAILURE(ExpectSameAsExpressions(nested.substr(0, cut)));
    }
    nested = "{\"body\":\"" + EscapedOnce(nested) + "\",\"password\":\"p\"}";
  }
}

TEST(SanitizeAgainstExpressions, EdgeTexts) {
  for (const std::string& dump : {std::string(""),
                                  std::string("\""),
                                  std::string("\"\""),
                                  std::string("\\"),
                                  std::string("\n"),
                                  std::string("Authorization: a\nAuthorization: b"),
                                  std::string("X-Auth: \n"),
                                  std::string("X-Auth:"),
                                  std::string("\"token\":\"\\\nx\",\"y\""),
                                  std::string("\"token\":\"\\\nx\""),
                                  std::string("\"token\":\"\\"),
                                  std::string("\"token\":\""),
                                  std::string("\"token\" :"),
                                  std::string("token="),
                                  std::string("=token="),
                                  std::string("{\"token\":\"a\"}x\"y\"z,\"w\""),
                                  std::string("\"password\":\"\\\n\",\"a\":\"b\""),
                                  std::string("\"token\":\"\\\"\\\":\\\"\\\n\""),
                                  std::string("\\\"\\u0074oken\\\":\\\"v"),
                                  std::string("\"\\u0074oken\":\\\\\\\"v\""),
                                  std::string("\"a\\\\\":\"\\u0074oken\":\"v\"")}) {
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsExpressions(dump));
  }
}

// Escaped and nested keys are looked for over a bounded span: keys of about
// that length, on either side of it.
TEST(SanitizeAgainstExpressions, KeysAroundTheLongestThatIsLookedFor) {
  for (std::size_t length = 490; length <= 530; ++length) {
    const std::string padding(length, 'x');
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsExpressions("{\"\\u0074oken" + padding + "\":\"v\",\"n\":1}"));
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsExpressions("{\"b\":\"{\\\"token" + padding + "\\\":\\\"v\\\"}\"}"));
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsExpressions("{\"b\":\"{\\\"" + padding + "token\\\" : \\\"v"));
  }
}

// The inputs the fuzz harness starts from, whole, cut off at every length,
// and with random edits.
TEST(SanitizeAgainstExpressions, FuzzCorpus) {
  const char* source = std::getenv("WI_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "WI_SOURCE_DIR names the source tree";
  const std::filesystem::path corpus = std::filesystem::path(source) / "tests/fuzz/corpus/sanitize";
  std::mt19937 random(4);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string dump((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ++files;
    for (std::size_t cut = 0; cut <= dump.size(); ++cut) {
      ASSERT_NO_FATAL_FAILURE(ExpectSameAsExpressions(dump.substr(0, cut)));
    }
    for (int round = 0; round < 2000; ++round) ASSERT_NO_FATAL_FAILURE(ExpectSameAsExpressions(Mutated(random, dump)));
  }
  EXPECT_GT(files, 0) << corpus;
}

// The processor time of one Sanitize run, in seconds.
double SanitizeSeconds(const std::string& dump) {
  const double start = tests::support::ThreadSeconds();
  const std::string masked = Sanitize(dump);
  const double stop = tests::support::ThreadSeconds();
  EXPECT_FALSE(masked.empty() && !dump.empty());
  return stop - start;
}

std::string Repeated(std::string_view pattern, std::size_t size) {
  std::string out;
  out.reserve(size + pattern.size());
  while (out.size() < size) out += pattern;
  return out;
}

// Inputs that make a step that rescans run long: backslash runs of every
// level, keys with no end, values that never close, nesting many levels deep.
// Sixteen times the text may take at most about sixteen times as long, with a
// margin of five for caches and emulation (a step that rescans would take 256
// times as long).
// The two sizes run in turns, and each counts its fastest of three runs.
TEST(SanitizeAgainstExpressions, TimeGrowsWithTheSizeOnPathologicalInputs) {
  std::string deep = R"({"token":"x"})";
  for (int level = 0; level < 9; ++level) deep = "{\"a\":\"" + EscapedOnce(deep) + "\"}";
  const std::vector<std::string> patterns = {
      "\\\\\\\\\\\"",
      "\"token\":\"",
      "\"token\" : \"\\",
      "\"token\":\"\\\n,",
      "\"\\\"\\\\\\\"\\\\\\\\\\\\\\\"",
      "\\\"\\u0074oken\\\":",
      "\"\\u0074oken\":\\\\\\\\ ",
      "\\\"token\\\":\\\"",
      "\\\\\\\"password\\\\\\\":\\\\\\\"",
      "\"a_token\"  :  ",
      "token=",
      "=",
      "X-Auth",
      "\nX-Auth-",
      "\\",
      "\"",
      deep,
  };
  constexpr std::size_t kSmall = 256 * 1024;
  for (const std::string& pattern : patterns) {
    const std::string small = Repeated(pattern, kSmall);
    const std::string large = Repeated(pattern, 16 * kSmall);
    double small_seconds = 1e9;
    double large_seconds = 1e9;
    for (int run = 0; run < 3; ++run) {
      small_seconds = std::min(small_seconds, SanitizeSeconds(small));
      large_seconds = std::min(large_seconds, SanitizeSeconds(large));
    }
    // The small run's time has a floor so that timer noise on a fast run does
    // not count as growth.
    EXPECT_LT(large_seconds, 80 * std::max(small_seconds, 2e-4)) << ::testing::PrintToString(pattern);
  }
}

// The same bytes as the expressions on such inputs too, at a size the
// expressions handle quickly.
TEST(SanitizeAgainstExpressions, PathologicalInputsAtSmallSizes) {
  for (const std::string pattern : {"\\\\\\\\\\\"", "\"token\":\"", "\"token\":\"\\\n,", "\\\"token\\\":\\\"",
                                    "\"\\\"\\\\\\\"\\\\\\\\\\\\\\\"", "\\\"\\u0074oken\\\":", "token=", "X-Auth"}) {
    for (std::size_t size : {1u, 7u, 100u, 3000u}) {
      ASSERT_NO_FATAL_FAILURE(ExpectSameAsExpressions(Repeated(pattern, size)));
    }
  }
}

}  // namespace
}  // namespace wi::platform::text::mask
