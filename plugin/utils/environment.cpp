/*
 * Tells a command which region, host, tenant and token to use, from process environment variables
 * and the context's targeted region. GetEndpoint asks GetRegion first, so both follow the same
 * test-or-production choice. An empty variable or an unsupported region is only traced and comes
 * back as empty text, so the caller sees no error.
 */
#include "plugin/utils/environment.h"

#include "platform/os/env.h"
#include "plugin/utils/service_address.h"
#include "sdk/ostrix/trace/global_printer.h"

namespace wi::plugin::utils {
namespace {

std::string FromEnvironment(const char* name, const char* missing_line) {
  std::string value = platform::os::Getenv(name);
  if (value.empty()) sdk::ostrix::trace::GlobalPrinter()->Println({missing_line});
  return value;
}

}  // namespace

std::string GetRegion(sdk::plugin::PluginContext& context) {
  // Only emptiness counts: WCLOUD_REGION=1 gives the test code, not "1".
  if (!platform::os::Getenv("WCLOUD_REGION").empty()) return kTestRegionCode;
  const std::string name = context.CurrentRegion().Name;
  if (name == "us-east") return "WDC";
  if (name == "us-south") return "DAL";
  sdk::ostrix::trace::GlobalPrinter()->Println({"Current region is not supported:" + name});
  return "";
}

std::string GetEndpoint(sdk::plugin::PluginContext& context) {
  if (GetRegion(context) == kTestRegionCode) return kTestHost;
  return context.CurrentRegion().Name + kProductionDomainSuffix;
}

std::string GetTenant(sdk::plugin::PluginContext&) { return FromEnvironment("WCLOUD_TENANT", "No tenant set."); }

std::string GetToken(sdk::plugin::PluginContext&) { return FromEnvironment("WCLOUD_TOKEN", "No token set."); }

}  // namespace wi::plugin::utils
