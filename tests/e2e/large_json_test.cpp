// Large --json output end to end: the text is written as it is made, so a
// long list's peak memory is its models and one batch of output, however
// much larger escaping and indentation make the text than the reply.

#include <gtest/gtest.h>

#include <iostream>

#include "tests/e2e/measured_run.h"

namespace wi::tests::e2e {
namespace {

using support::Reply;

const std::string kKeys = "/wcloud/v1/tenants/tenant-1/sshkeys";

struct KeyList {
  std::string reply;
  std::string json;  // what keys --json writes for it
};

// count keys, each with `width` characters "<" in its key text: a byte of
// the reply and of the model, six of the output (\u003c).
KeyList Keys(int count, std::size_t width) {
  KeyList list{R"({"sshKeys":[)", "["};
  std::string escaped;
  for (std::size_t i = 0; i < width; ++i) escaped += "\\u003c";
  for (int i = 0; i < count; ++i) {
    const std::string name = "key-" + std::to_string(i);
    list.reply += std::string(i > 0 ? "," : "") + R"({"name":")" + name + R"(","sshKey":"ssh-rsa )" +
                  std::string(width, '<') + "\"}";
    list.json += std::string(i > 0 ? "," : "") + "\n    {\n        \"name\": \"" + name +
                 "\",\n        \"sshKey\": \"ssh-rsa " + escaped + "\"\n    }";
  }
  list.reply += "]}";
  list.json += "\n]";
  return list;
}

MeasuredRun ListKeys(const KeyList& keys) {
  PluginHarness harness;
  harness.RouteTenant();
  harness.Service().Route("GET", kKeys, Reply::Json(200, keys.reply));
  MeasuredRun m = RunMeasured(harness, {"keys", "--json"});
  EXPECT_EQ(m.result.exit_code, 0) << m.result.err.substr(0, 300);
  EXPECT_TRUE(m.result.out == keys.json) << "output of " << m.result.out.size() << " bytes differs from the "
                                         << keys.json.size() << " expected";
  return m;
}

TEST(LargeJsonTest, LongListIsWrittenAsItIsMadeNotHeldWhole) {
  const MeasuredRun floor = ListKeys(Keys(10, 100));
#ifndef __SANITIZE_ADDRESS__
  const KeyList keys = Keys(20000, 1000);
#else
  const KeyList keys = Keys(2000, 1000);
#endif
  const MeasuredRun large = ListKeys(keys);
  const double above_floor = static_cast<double>(large.peak_kib - floor.peak_kib) * 1024;
  std::cout << "[json] reply " << keys.reply.size() / 1024 << " KiB, output " << keys.json.size() / 1024
            << " KiB, peak " << large.peak_kib << " KiB, tiny list's " << floor.peak_kib << " KiB, "
            << above_floor / 1024 << " KiB above it\n";
#ifndef __SANITIZE_ADDRESS__
  // The reply's text and models (about three times the reply) and one batch,
  // below the output's size (six times the reply); holding the output whole
  // takes the output and the models, about 1.7 times the output.
  EXPECT_LT(above_floor, static_cast<double>(keys.json.size()))
      << "peak " << large.peak_kib << " KiB, floor " << floor.peak_kib << " KiB";
#endif
}

}  // namespace
}  // namespace wi::tests::e2e
