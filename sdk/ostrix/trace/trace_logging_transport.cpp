/*
 * Wraps an HTTP transport so that an exchange is written, with its secrets masked, to the global
 * printer. RoundTrip only forwards when the current printer is one that drops everything.
 * Otherwise it dumps the request, forwards it and, if a response came back, dumps that together
 * with the elapsed time. A dump that cannot be made leaves a notice in the trace and does not
 * change what the caller receives.
 */
#include "sdk/ostrix/trace/trace_logging_transport.h"

#include <chrono>

#include "platform/http/curl_transport.h"
#include "platform/http/dump.h"
#include "platform/text/mask/sanitize.h"
#include "sdk/i18n/i18n.h"
#include "sdk/ostrix/terminal/color.h"
#include "sdk/ostrix/trace/global_printer.h"
#include "sdk/ostrix/trace/trace_time.h"

namespace wi::sdk::ostrix::trace {
namespace {

using platform::http::Request;
using platform::http::Response;
using SystemClock = std::chrono::system_clock;
using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view kMultipartHidden = "[MULTIPART/FORM-DATA CONTENT HIDDEN]";

// The program's own text (a coloured heading) as part of a format: a printer
// shows a format as it is, while it may escape the values (the dumps).
std::string Literal(std::string_view text) {
  // Doubling each percent sign makes Printf print it once: a translated heading such as "50% done"
  // becomes "50%% done" here, where a single sign would be read as the start of a verb.
  std::string literal;
  literal.reserve(text.size());
  for (const char c : text) {
    literal += c;
    if (c == '%') literal += '%';
  }
  return literal;
}

void DumpRequest(const Request& request, SystemClock::time_point start) {
  // Searched for as a part of the value, since a boundary usually follows the type, as in
  // "multipart/form-data; boundary=b0".
  const bool show_body = request.header.Get("Content-Type").find("multipart/form-data") == std::string::npos;
  auto dump = platform::http::DumpRequestOut(request, show_body);
  if (!dump) {
    GlobalPrinter()->Print({i18n::SDKTranslate("An error occurred while dumping request:\n{{.Error}}\n",
                                               {{"Error", dump.error()->Error()}})});
    return;
  }
  // The dump is passed as a value and not joined to the format, so percent signs in a URL or body
  // are not taken for verbs.
  GlobalPrinter()->Printf("\n" + Literal(terminal::HeaderColor(i18n::SDKTranslate("REQUEST:"))) + " [%s]\n%s\n",
                          {FormatRFC3339Local(start), Sanitize(*dump)});
  if (!show_body) GlobalPrinter()->Println({kMultipartHidden});
}

void DumpReply(const Response& response, SteadyClock::time_point start) {
  // The wall clock gives the printed stamp and the steady clock the duration, which a clock
  // adjustment during the request cannot distort. Both are read before the dump is made, so the
  // cost of dumping the response is not counted.
  const auto end_wall = SystemClock::now();
  const auto elapsed = SteadyClock::now() - start;
  auto dump = platform::http::DumpResponse(response, true);
  if (!dump) {
    GlobalPrinter()->Print({i18n::SDKTranslate("An error occurred while dumping response:\n{{.Error}}\n",
                                               {{"Error", dump.error()->Error()}})});
    return;
  }
  GlobalPrinter()->Printf(
      "\n" + Literal(terminal::HeaderColor(i18n::SDKTranslate("RESPONSE:"))) + " [%s] " +
          Literal(terminal::HeaderColor(i18n::SDKTranslate("Elapsed:"))) + " %.0fms\n%s\n",
      {FormatRFC3339Local(end_wall), ElapsedMilliseconds(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed)),
       Sanitize(*dump)});
}

}  // namespace

std::string Sanitize(std::string_view text) { return platform::text::mask::Sanitize(text); }

// In the initialiser rt names the parameter, not the member, so it is the argument that is tested
// and moved.
TraceLoggingTransport::TraceLoggingTransport(std::shared_ptr<platform::http::RoundTripper> rt)
    : rt(rt ? std::move(rt) : platform::http::DefaultTransport()) {}

// The printer is looked up anew for each exchange, so one that is replaced during the life of the
// transport takes effect without rebuilding it.
Result<Response> TraceLoggingTransport::RoundTrip(Request& request) {
  // Dumps that the printer would drop are not made: they cost more than a
  // request on a kept-alive connection.
  if (dynamic_cast<const NullLogger*>(GlobalPrinter().get()) != nullptr) return rt->RoundTrip(request);
  // Both start times are taken ahead of DumpRequest, so the elapsed time shown also covers making
  // and printing the request dump.
  const auto start_wall = SystemClock::now();
  const auto start = SteadyClock::now();
  DumpRequest(request, start_wall);
  auto response = rt->RoundTrip(request);
  if (response) DumpReply(*response, start);
  return response;
}

std::shared_ptr<TraceLoggingTransport> NewTraceLoggingTransport(std::shared_ptr<platform::http::RoundTripper> rt) {
  return std::make_shared<TraceLoggingTransport>(std::move(rt));
}

}  // namespace wi::sdk::ostrix::trace
