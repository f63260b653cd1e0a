#include "bench/sanitize_throughput.h"

#include <chrono>

#include "bench/summary.h"
#include "platform/text/mask/sanitize.h"

namespace wi::bench {
namespace {

// The secrets of the sample; none of them may be left in a sanitized dump.
constexpr const char* kSecrets[] = {"eyJhbGciOiJSUzI1NiJ9.c2VjcmV0", "hunter2-form", "rt-7f3a9c", "apikey-0c1d",
                                    "passcode-998"};

std::string OneExchange(int number) {
  const std::string n = std::to_string(number);
  std::string text;
  text += "REQUEST: [2026-12-16T10:00:00Z]\r\n";
  text += "GET /wcloud/v1/cloud-instances/ci-1/wvm-instances/wvm-" + n + "?limit=50&apikey=apikey-0c1d HTTP/1.1\r\n";
  text += "Host: wendric-iaas.test.example\r\n";
  text += "Accept: application/json\r\n";
  text += "Authorization: Bearer eyJhbGciOiJSUzI1NiJ9.c2VjcmV0\r\n";
  text += "User-Agent: wendric-iaas/1.4.0 (linux; amd64)\r\n";
  text += "X-Auth-Refresh-Token: rt-7f3a9c\r\n\r\n";
  text += "POST /identity/token HTTP/1.1\r\n";
  text += "Content-Type: application/x-www-form-urlencoded\r\n\r\n";
  text +=
      "grant_type=password&username=user%40example.com&password=hunter2-form&passcode=passcode-998&response_type=cloud_"
      "iam\r\n\r\n";
  text += "RESPONSE: [2026-12-16T10:00:00Z] Elapsed: 12ms\r\n";
  text += "HTTP/1.1 200 OK\r\n";
  text += "Content-Type: application/json\r\n\r\n";
  text += R"({"access_token":"eyJhbGciOiJSUzI1NiJ9.c2VjcmV0","refresh_token":"rt-7f3a9c","token_type":"Bearer",)";
  text += R"("expires_in":3600,"wvmInstanceID":"wvm-)" + n + R"(","serverName":"web-)" + n +
          R"(","processors":0.5,"memory":4,"procType":"shared","networkIDs":["n-1","n-2"],)";
  text += R"("status":"ACTIVE","progress":100,"diskSize":20,"description":"a plain, ordinary server"})";
  text += "\r\n\r\n";
  return text;
}

}  // namespace

std::string SampleTraceDump(std::size_t size) {
  std::string dump;
  dump.reserve(size + 2048);
  for (int number = 1; dump.size() < size; ++number) dump += OneExchange(number);
  return dump;
}

std::vector<SanitizeFigure> MeasureSanitize(const std::vector<std::size_t>& sizes, int runs) {
  std::vector<SanitizeFigure> figures;
  for (const std::size_t size : sizes) {
    const std::string dump = SampleTraceDump(size);
    SanitizeFigure figure;
    figure.bytes = dump.size();
    std::vector<double> times;
    std::string sanitized;
    for (int i = -1; i < runs; ++i) {  // run -1 warms the caches and is not counted
      const auto start = std::chrono::steady_clock::now();
      sanitized = platform::text::mask::Sanitize(dump);
      const auto stop = std::chrono::steady_clock::now();
      if (i >= 0) times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
    figure.milliseconds = Summarize(times).median;
    figure.megabytes_per_second = static_cast<double>(figure.bytes) / 1e6 / (figure.milliseconds / 1e3);
    figure.masked = true;
    for (const char* secret : kSecrets) figure.masked = figure.masked && sanitized.find(secret) == std::string::npos;
    figures.push_back(figure);
  }
  return figures;
}

}  // namespace wi::bench
