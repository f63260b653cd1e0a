// Large tables end to end: a table is held as its cells and written row by
// row, so its peak memory is its cells plus a row, however wide its padding
// makes the output; a long list stays linear in its length.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "tests/e2e/measured_run.h"

namespace wi::tests::e2e {
namespace {

using support::Reply;
using support::RunResult;

const std::string kNetworks = "/wcloud/v1/cloud-instances/ci-1/networks";

// The network list of `count` networks, each read answered by a small network
// but the first, which has `ranges` address ranges; the size of its reply.
std::size_t RouteNetworks(PluginHarness& harness, int count, int ranges) {
  std::string list = R"({"networks":[)";
  for (int i = 0; i < count; ++i)
    list += std::string(i > 0 ? "," : "") + R"({"networkID":"net-)" + std::to_string(i) + "\"}";
  harness.Service().Route("GET", kNetworks, Reply::Json(200, list + "]}"));
  std::string wide = R"({"networkID":"net-0","name":"wide","type":"vlan","ipAddressRanges":[)";
  for (int i = 0; i < ranges; ++i) {
    wide += std::string(i > 0 ? "," : "") + std::string(R"({"startingIPAddress":"10.)") + std::to_string(i % 250) +
            ".0.1\"," + R"("endingIPAddress":"10.)" + std::to_string(i % 250) + ".0.9\"}";
  }
  wide += "]}";
  harness.Service().Route("GET", kNetworks + "/net-0", Reply::Json(200, wide));
  harness.Service().SetDefaultReply(Reply::Json(
      200, R"({"networkID":"net-x","name":"small","type":"vlan","ipAddressRanges":[{"startingIPAddress":"10.1.0.1",)"
           R"("endingIPAddress":"10.1.0.9"}]})"));
  return wide.size();
}

// One network with many address ranges makes one very wide column, so every
// row of the table is padded to it: the output is far larger than its cells,
// and the run's peak stays near the cells and one row.
TEST(LargeTableTest, WidePaddingIsWrittenRowByRowNotHeldWhole) {
  PluginHarness tiny;
  tiny.RouteTenant();
  RouteNetworks(tiny, 150, 1);
  const MeasuredRun floor = RunMeasured(tiny, {"networks"});
  ASSERT_EQ(floor.result.exit_code, 0) << floor.result.out.substr(0, 300);

  PluginHarness harness;
  harness.RouteTenant();
  const std::size_t wide_reply = RouteNetworks(harness, 150, 30000);
  const MeasuredRun wide = RunMeasured(harness, {"networks"});
  ASSERT_EQ(wide.result.exit_code, 0) << wide.result.out.substr(0, 300);
  // A row is as wide as the widest cell of each column.
  std::size_t row = 0;
  for (std::size_t start = 0, end = 0; start < wide.result.out.size(); start = end + 1) {
    end = wide.result.out.find('\n', start);
    if (end == std::string::npos) end = wide.result.out.size();
    row = std::max(row, end - start);
  }
  const double above_floor = static_cast<double>(wide.peak_kib - floor.peak_kib) * 1024;
  std::cout << "[table] output " << wide.result.out.size() / 1024 << " KiB, wide reply " << wide_reply / 1024
            << " KiB, widest row " << row / 1024 << " KiB, peak " << wide.peak_kib << " KiB, tiny table's "
            << floor.peak_kib << " KiB, " << above_floor / 1024 << " KiB above it\n";
  ASSERT_GT(wide.result.out.size(), 100 * row);
#ifndef __SANITIZE_ADDRESS__
  // The read of the wide reply (its text, parsed value and model), the cells
  // (the wide one about a row long) and a row or two of output: never near
  // the output's size.
  EXPECT_LE(above_floor, 10.0 * static_cast<double>(wide_reply) + 4.0 * static_cast<double>(row))
      << "peak " << wide.peak_kib << " KiB, floor " << floor.peak_kib << " KiB, row " << row << " bytes";
#endif
}

const std::string kVolumes = "/wcloud/v1/cloud-instances/ci-1/volumes";

MeasuredRun ListVolumes(int count) {
  PluginHarness harness;
  harness.RouteTenant();
  std::string list = R"({"volumes":[)";
  for (int i = 0; i < count; ++i)
    list += std::string(i > 0 ? "," : "") + R"({"volumeID":"vol-)" + std::to_string(i) + "\"}";
  harness.Service().Route("GET", kVolumes, Reply::Json(200, list + "]}"));
  harness.Service().SetDefaultReply(
      Reply::Json(200, R"({"volumeID":"vol-x","name":"data","size":10,"state":"available","bootable":false})"));
  MeasuredRun m = RunMeasured(harness, {"volumes"});
  EXPECT_EQ(m.result.exit_code, 0) << m.result.out.substr(0, 300);
  EXPECT_GT(m.result.out.size(), static_cast<std::size_t>(count) * 20);
  return m;
}

// Ten times the volumes within thirty times the time.
TEST(LargeTableTest, TenThousandVolumesListInLinearTime) {
  // A quarter of the volumes under user-mode emulation: only the ratio matters.
  const int few = support::UnderUserModeEmulation() ? 250 : 1000;
  const MeasuredRun small = ListVolumes(few);
  const MeasuredRun large = ListVolumes(10 * few);
  std::cout << "[volumes] " << few << ": " << small.cpu_seconds << " s of processor time, " << small.peak_kib
            << " KiB; " << 10 * few << ": " << large.cpu_seconds << " s, " << large.peak_kib << " KiB\n";
  EXPECT_LT(large.cpu_seconds, 30 * std::max(small.cpu_seconds, 0.1));
}

}  // namespace
}  // namespace wi::tests::e2e
