/*
 * Builds list replies in memory, parses each one repeatedly and reduces the run times to a median
 * and a rate. For every requested size the text and its own item count go to the timing function,
 * which checks each parse against that count. A final text, one long string sized to the largest
 * request, takes the same path with an expected count of zero.
 */
#include "bench/json_parse_throughput.h"

#include <chrono>

#include "bench/summary.h"
#include "platform/json/reader.h"

namespace wi::bench {
namespace {

std::string OneItem(int number) {
  const std::string n = std::to_string(number);
  return R"({"wvmInstanceID":"wvm-)" + n + R"(","serverName":"web-)" + n +
         R"(","processors":0.5,"memory":4,"procType":"shared","networkIDs":["n-1","n-2"],)"
         R"("status":"ACTIVE","progress":100,"diskSize":20,"description":"a plain, ordinary server \u00e9",)"
         R"("addresses":[{"ip":"10.0.0.)" +
         std::to_string(number % 250) + R"(","type":"fixed"}],"pinned":false})";
}

ParseFigure Time(std::string what, const std::string& text, int runs, std::size_t expected_items) {
  ParseFigure figure;
  figure.what = std::move(what);
  figure.bytes = text.size();
  figure.read = true;
  std::vector<double> times;
  for (int i = -1; i < runs; ++i) {  // run -1 warms the caches and is not counted
    const auto start = std::chrono::steady_clock::now();
    // The value lives until the end of the iteration, after stop is taken, so freeing it is not
    // timed.
    auto value = platform::json::Parse(text, platform::json::ParseMode::FirstValue);
    const auto stop = std::chrono::steady_clock::now();
    const platform::json::Value* items = value ? value->Find("wvmInstances") : nullptr;
    // One bad parse, the warm-up included, leaves read false for good.
    figure.read = figure.read && items != nullptr && items->Items().size() == expected_items;
    if (i >= 0) times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
  }
  figure.milliseconds = Summarize(times).median;
  // 10,000,000 bytes in 50 ms is 10 / 0.05 = 200 MB/s.
  figure.megabytes_per_second = static_cast<double>(figure.bytes) / 1e6 / (figure.milliseconds / 1e3);
  return figure;
}

}  // namespace

std::string SampleListReply(std::size_t size) {
  std::string text = R"({"wvmInstances":[)";
  text.reserve(size + 1024);
  // The size is tested before each item, so the last one may run past it; a size of 17 or less
  // gives an empty list.
  for (int number = 1; text.size() < size; ++number) {
    if (number > 1) text += ',';
    text += OneItem(number);
  }
  text += "]}";
  return text;
}

std::vector<ParseFigure> MeasureJsonParse(const std::vector<std::size_t>& sizes, int runs) {
  std::vector<ParseFigure> figures;
  std::size_t largest = 0;
  for (const std::size_t size : sizes) {
    const std::string text = SampleListReply(size);
    std::size_t items = 0;
    // The key occurs once per item, and the list's own name does not match it.
    for (std::size_t at = text.find("wvmInstanceID"); at != std::string::npos;
         at = text.find("wvmInstanceID", at + 1)) {
      ++items;
    }
    figures.push_back(Time("list reply", text, runs, items));
    largest = std::max(largest, size);
  }
  const std::string one_string = R"({"wvmInstances":[],"pad":")" + std::string(largest, 'x') + R"("})";
  figures.push_back(Time("one long string", one_string, runs, 0));
  return figures;
}

}  // namespace wi::bench
