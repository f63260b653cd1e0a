// Large replies of hostile shapes, end to end: whatever a reply holds, the
// run's memory grows with the reply's size (at most about twice the body above
// a tiny reply's peak), its time grows linearly, and under a tight
// address-space limit the largest reply ends in output or the normal failure
// flow, never in a signal.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>

#include "tests/e2e/measured_run.h"
#include "tests/e2e/raw_service.h"

namespace wi::tests::e2e {
namespace {

using support::RunResult;

// A reply shape: the command that reads it and the body of about `size`
// bytes it gets.
struct Shape {
  const char* name;
  std::vector<std::string> args;
  std::function<std::string(std::size_t size)> body;
};

// `unit` repeated between `head` and `tail`, separated by commas, to about size bytes.
std::string Repeated(const std::string& head, const std::string& unit, const std::string& tail, std::size_t size) {
  std::string body = head;
  body.reserve(size + unit.size() + tail.size() + 1);
  body += unit;
  while (body.size() + unit.size() + 1 + tail.size() < size) {
    body += ',';
    body += unit;
  }
  return body + tail;
}

const std::string kVolumeHead = R"({"volumeID":"vol-1","name":"data","size":10,"pad":)";

// The shapes, each in a member of a volume reply that the volume model does
// not read.
std::vector<Shape> Shapes() {
  // Nested as deep as the reader allows inside the volume and its list.
  const std::string deep = std::string(9990, '[') + std::string(9990, ']');
  const std::vector<std::string> volume = {"volume", "vol-1", "--json"};
  const auto in_list = [](std::string unit) {
    return [unit](std::size_t n) { return Repeated(kVolumeHead + "[", unit, "]}", n); };
  };
  return {
      {"list of {}", volume, in_list("{}")},
      {"arrays of empty arrays", volume, in_list("[]")},
      {"deep nesting", volume, in_list(deep)},
      {"small numbers", volume, in_list("0")},
      {"one long string", volume,
       [](std::size_t n) { return kVolumeHead + "\"" + std::string(n - kVolumeHead.size() - 3, 'x') + "\"}"; }},
      {"unknown members", volume,
       [](std::size_t n) {
         std::string body = R"({"volumeID":"vol-1","name":"data","size":10)";
         body.reserve(n + 32);
         for (std::size_t i = 0; body.size() + 16 < n; ++i) body += ",\"k" + std::to_string(i) + "\":0";
         return body + "}";
       }},
  };
}

// A list the model reads, of empty entries: each becomes a model of its own,
// far larger than its two bytes of text.
Shape KnownListOfEmptyEntries(std::vector<std::string> args = {"keys", "--json"}) {
  return {"key list of {}", std::move(args), [](std::size_t n) { return Repeated(R"({"sshKeys":[)", "{}", "]}", n); }};
}

// The same list with entries of the wrong kind: the read fails at the first.
Shape KnownListOfWrongKind() {
  return {
      "key list of []", {"keys", "--json"}, [](std::size_t n) { return Repeated(R"({"sshKeys":[)", "[]", "]}", n); }};
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

using support::UnderUserModeEmulation;

class ReplyShapeTest : public testing::Test {
 public:
  // The tenant read answers as usual, every other request (the tenant's key
  // list included) gets body.
  void Serve(const std::string& body, bool gzip) { ASSERT_EQ(raw_.Serve(JsonReplyBytes(body, gzip)), nullptr); }

  // The command's run on body.
  MeasuredRun Measure(const Shape& shape, const std::string& body, bool gzip) {
    Serve(body, gzip);
    return RunMeasured(harness_, shape.args);
  }

  PluginHarness harness_;
  RawServiceBehindProxy raw_{harness_};
};

TEST_F(ReplyShapeTest, MemoryAndTimeGrowWithTheReplySizeWhateverItsShape) {
  // AddressSanitizer's checks make each run several times slower, user-mode
  // emulation many times; the sizes only need their ratio.
  const std::size_t kSmall = kAddressSanitizer ? 1u << 20 : UnderUserModeEmulation() ? 4u << 20 : 16u << 20;
  const std::size_t kLarge = 3 * kSmall;
  for (const Shape& shape : Shapes()) {
    for (bool gzip : {false, true}) {
      const std::string label = std::string(shape.name) + (gzip ? ", gzip" : ", plain");
      const MeasuredRun floor = Measure(shape, shape.body(64), gzip);
      ASSERT_EQ(floor.result.exit_code, 0) << label << ": " << floor.result.out.substr(0, 300);
      ASSERT_GT(floor.peak_kib, 0) << label;
      double seconds[2] = {0, 0};
      for (std::size_t size : {kSmall, kLarge}) {
        const std::string body = shape.body(size);
        const MeasuredRun m = Measure(shape, body, gzip);
        EXPECT_EQ(m.result.signal, 0) << label;
        EXPECT_EQ(m.result.exit_code, 0) << label << ": " << m.result.out.substr(0, 300);
        seconds[size == kLarge] = m.cpu_seconds;
        const double above_floor = static_cast<double>(m.peak_kib - floor.peak_kib) * 1024;
        // The figures, for the benchmark notes.
        std::cout << "[shape] " << label << ", " << (size >> 20) << " MiB: peak " << m.peak_kib / 1024 << " MiB, "
                  << above_floor / static_cast<double>(body.size()) << "x the body above the tiny reply's "
                  << floor.peak_kib / 1024 << " MiB, " << m.cpu_seconds << " s of processor time\n";
        // (AddressSanitizer's shadow memory and quarantine add to the peak in
        // proportion to what is allocated.)
        if (!kAddressSanitizer) {
          EXPECT_LE(above_floor, 2.2 * static_cast<double>(body.size()))
              << label << ", " << (size >> 20) << " MiB: peak " << m.peak_kib << " KiB, floor " << floor.peak_kib
              << " KiB";
        }
      }
      // Three times the reply within ten times the time.
      EXPECT_LT(seconds[1], 10 * std::max(seconds[0], 0.05))
          << label << ": " << seconds[0] << " s, " << seconds[1] << " s";
    }
  }
}

// A list the model reads holds its models, not the parsed reply beside them
// (each entry's parsed form is freed as it is read), and a list of entries of
// the wrong kind builds nothing past the first: it fails, as before, naming
// the field and the kind, in little more than the body.
TEST_F(ReplyShapeTest, KnownListsHoldTheirModelsNotTheParsedReplyBesideThem) {
  const std::size_t kSize = kAddressSanitizer ? 1u << 20 : UnderUserModeEmulation() ? 4u << 20 : 16u << 20;
  const struct {
    Shape shape;
    double most;  // peak above the tiny reply's, as a multiple of the body
  } cases[] = {
      // (About 75 and 112 times the body: the models, and the output or the
      // table's cells; 117 and 155 times when the parsed reply and a copy of
      // the models were held beside them.)
      {KnownListOfEmptyEntries(), 95},
      {KnownListOfEmptyEntries({"keys"}), 140},
      {KnownListOfWrongKind(), 2.2},
  };
  for (const auto& c : cases) {
    const std::string label = std::string(c.shape.name) + " (" + c.shape.args.back() + ")";
    const MeasuredRun floor = Measure(c.shape, c.shape.body(64), false);
    const std::string body = c.shape.body(kSize);
    const MeasuredRun m = Measure(c.shape, body, false);
    EXPECT_EQ(m.result.signal, 0) << label;
    if (c.shape.name == KnownListOfWrongKind().name) {
      EXPECT_EQ(floor.result.exit_code, 1) << label;
      EXPECT_EQ(m.result.exit_code, 1) << label;
      EXPECT_EQ(m.result.out, floor.result.out) << label;
      EXPECT_NE(
          m.result.out.find("json: cannot unmarshal array into Go struct field SSHKeys.sshKeys of type models.SSHKey"),
          std::string::npos)
          << label << ": " << m.result.out.substr(0, 300);
    } else {
      EXPECT_EQ(m.result.exit_code, 0) << label << ": " << m.result.out.substr(0, 300);
    }
    const double above_floor = static_cast<double>(m.peak_kib - floor.peak_kib) * 1024;
    std::cout << "[known list] " << label << ", " << (kSize >> 20) << " MiB: peak " << m.peak_kib / 1024 << " MiB, "
              << above_floor / static_cast<double>(body.size()) << "x the body above the tiny reply's "
              << floor.peak_kib / 1024 << " MiB, " << m.cpu_seconds << " s of processor time\n";
    if (!kAddressSanitizer) {
      EXPECT_LE(above_floor, c.most * static_cast<double>(body.size())) << label;
    }
  }
}

// Under an address-space limit of 512 MiB, a reply just below the 64 MiB
// body limit of any shape ends in its output or FAILED with status 1.
TEST_F(ReplyShapeTest, LargestReplyUnderAnAddressSpaceLimitNeverEndsInASignal) {
  // Where no limit can hold (AddressSanitizer reserves far more address space
  // than any limit allows; user-mode emulation ignores such limits), smaller
  // replies check the run's signal status only.
  const bool limited = !kAddressSanitizer && !UnderUserModeEmulation();
  std::vector<Shape> shapes = Shapes();
  // Without the limit it would take gigabytes.
  if (limited) shapes.push_back(KnownListOfEmptyEntries());
  const std::size_t size = limited ? (64u << 20) - 4096 : 4u << 20;
  for (const Shape& shape : shapes) {
    // Plain bodies; gzip as well where the limit is reached.
    for (bool gzip : {false, true}) {
      if (gzip && shape.args[0] != "keys") continue;
      const std::string label = std::string(shape.name) + (gzip ? ", gzip" : ", plain");
      Serve(shape.body(size), gzip);
      support::RunSpec spec = harness_.Spec(shape.args);
      // The key list may fit and print a gigabyte of JSON: a test process of
      // 32 bits could not hold it, and the start of it tells enough.
      spec.output_kept = 1u << 20;
      if (limited) spec.memory_limit = 512ull << 20;
      const RunResult r = support::RunProgram(spec);
      EXPECT_EQ(r.signal, 0) << label << ": " << r.err.substr(0, 300);
      EXPECT_FALSE(r.timed_out) << label;
      std::cout << "[limit] " << label << ": status " << r.exit_code << ", " << r.out_size
                << " bytes out: " << r.out.substr(0, 120) << "\n";
      if (r.exit_code == 0) continue;
      EXPECT_EQ(r.exit_code, 1) << label << ": " << r.err.substr(0, 300);
      EXPECT_NE(r.out.find("FAILED\n"), std::string::npos) << label << ": " << r.out.substr(0, 300);
    }
  }
}

}  // namespace
}  // namespace wi::tests::e2e
