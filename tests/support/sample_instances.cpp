/*
 * Builds the paths and JSON bodies of made-up server instances and registers them with a test
 * service. Varying fields are worked out from the instance number, mostly by remainders, so a
 * number gives the same text on each call and nothing is stored. The list and the details meet in
 * the path: an entry's href is the base path plus the id, exactly where RouteSampleInstances puts
 * that instance's detail reply.
 */
#include "tests/support/sample_instances.h"

#include <array>
#include <cstdio>
#include <vector>

#include "platform/json/writer.h"

namespace wi::tests::support {
namespace {

// The format must take exactly one int. Text past 63 characters would be cut off, and %03d is only
// a minimum width: 1000 gives "wvm-1000".
std::string Numbered(const char* format, int number) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), format, number);
  return text.data();
}

// The instances cycle through the states a real account shows: running,
// stopped, failed with a fault, still being built.
std::string_view StatusOf(int number) {
  // The order settles overlaps: 15 passes this test and the next and is ERROR, while 5 and 25 are
  // BUILD. SHUTOFF needs an even number, so it never competes with either.
  if (number % 6 == 3) return "ERROR";
  if (number % 10 == 5) return "BUILD";
  if (number % 4 == 2) return "SHUTOFF";
  return "ACTIVE";
}

void WriteStringList(platform::json::Writer& writer, std::string_view key, const std::vector<std::string>& items) {
  writer.Key(key);
  writer.BeginArray();
  for (const std::string& item : items) writer.String(item);
  writer.EndArray();
}

}  // namespace

std::string SampleInstanceID(int number) { return Numbered("wvm-%03d", number); }

std::string SampleInstancesPath(std::string_view cloud_instance) {
  return "/wcloud/v1/cloud-instances/" + std::string(cloud_instance) + "/wvm-instances";
}

std::string SampleInstanceJSON(int number) {
  // Each table is indexed by number modulo its own size, so tables of equal length move together:
  // number 5 gets 1 processor with memory 4, but role "cache", disk size 80 and "img-rhel-9".
  static constexpr std::array<std::string_view, 3> kRoles = {"web", "db", "cache"};
  static constexpr std::array<double, 4> kProcessors = {0.5, 1, 2, 4};
  static constexpr std::array<int, 4> kMemory = {2, 4, 8, 16};
  static constexpr std::array<int, 3> kDiskSize = {20, 40, 80};
  static constexpr std::array<std::string_view, 2> kImages = {"img-ubuntu-22", "img-rhel-9"};
  const std::string_view status = StatusOf(number);

  platform::json::Writer writer;
  writer.BeginObject();
  writer.Key("wvmInstanceID");
  writer.String(SampleInstanceID(number));
  writer.Key("serverName");
  writer.String(std::string(kRoles[number % kRoles.size()]) + Numbered("-%03d", number));
  writer.Key("processors");
  writer.Number(kProcessors[number % kProcessors.size()]);
  writer.Key("memory");
  writer.Int(kMemory[number % kMemory.size()]);
  writer.Key("procType");
  writer.String(number % 3 == 0 ? "dedicated" : "shared");
  std::vector<std::string> networks = {"net-public"};
  if (number % 2 == 0) networks.push_back("net-private");
  WriteStringList(writer, "networkIDs", networks);
  std::vector<std::string> volumes;
  // Multiples of 4 have no volume; their "volumeIDs" is still written, as an empty array.
  if (number % 4 != 0) volumes.push_back(Numbered("vol-%03d", number));
  WriteStringList(writer, "volumeIDs", volumes);
  writer.Key("imageID");
  writer.String(kImages[number % kImages.size()]);
  writer.Key("diskSize");
  writer.Int(kDiskSize[number % kDiskSize.size()]);
  writer.Key("creationDate");
  // The day stays within 1 to 28, valid in any month: 27 gives 28, and 28 starts again at 01.
  writer.String(Numbered("2024-03-%02dT09:15:30.250Z", 1 + number % 28));
  writer.Key("updatedDate");
  writer.String(Numbered("2024-04-%02dT18:00:00Z", 1 + number % 28));
  writer.Key("status");
  writer.String(status);
  writer.Key("progress");
  writer.Number(status == "BUILD" ? 62.5 : 0);
  writer.Key("addresses");
  writer.BeginArray();
  writer.BeginObject();
  writer.Key("ip");
  // Documentation addresses: the sample never names a reachable host.
  writer.String(Numbered("192.0.2.%d", number % 250 + 1));
  writer.Key("macAddress");
  writer.String(Numbered("fa:16:3e:00:00:%02x", number % 256));
  writer.Key("networkID");
  writer.String("net-public");
  writer.Key("networkName");
  writer.String("public");
  writer.Key("type");
  writer.String("fixed");
  writer.Key("version");
  writer.Int(4);
  writer.EndObject();
  writer.EndArray();
  // Other states leave the "fault" key out altogether instead of writing an empty object.
  if (status == "ERROR") {
    writer.Key("fault");
    writer.BeginObject();
    writer.Key("code");
    writer.Int(500);
    writer.Key("created");
    writer.String("2024-04-02T07:45:00Z");
    writer.Key("details");
    writer.String("The boot volume could not be attached");
    writer.Key("message");
    writer.String("No valid host was found");
    writer.EndObject();
  }
  writer.EndObject();
  return writer.Text();
}

std::string SampleInstanceListJSON(std::string_view cloud_instance, int count) {
  platform::json::Writer writer;
  writer.BeginObject();
  writer.Key("wvmInstances");
  writer.BeginArray();
  for (int number = 1; number <= count; ++number) {
    writer.BeginObject();
    writer.Key("href");
    writer.String(SampleInstancesPath(cloud_instance) + "/" + SampleInstanceID(number));
    writer.Key("wvmInstanceID");
    writer.String(SampleInstanceID(number));
    writer.Key("serverName");
    writer.String(Numbered("instance-%03d", number));
    writer.EndObject();
  }
  writer.EndArray();
  writer.EndObject();
  return writer.Text();
}

// The cloud instance goes into the path unchanged, so it must already be escaped as clients will
// send it. A count of 0 routes just an empty list. A later call with a smaller count replaces the
// list, but the earlier, higher-numbered details stay routed until the service is reset.
void RouteSampleInstances(TestService& service, std::string_view cloud_instance, int count) {
  const std::string base = SampleInstancesPath(cloud_instance);
  service.Route("GET", base, Reply::Json(200, SampleInstanceListJSON(cloud_instance, count)));
  for (int number = 1; number <= count; ++number) {
    service.Route("GET", base + "/" + SampleInstanceID(number), Reply::Json(200, SampleInstanceJSON(number)));
  }
}

}  // namespace wi::tests::support
