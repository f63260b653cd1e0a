// Service instances, their bindings and last operations, and the platform's
// state records.

#include <gtest/gtest.h>

#include "models/async_operation.h"
#include "models/last_operation_resource.h"
#include "models/model.h"
#include "models/service_binding.h"
#include "models/service_binding_request.h"
#include "models/service_instance.h"
#include "models/service_instance_provision_request.h"
#include "models/service_instance_request.h"
#include "models/service_instance_update_request.h"
#include "models/test_texts.h"
#include "platform/openapi/validate/validation_failure.h"

namespace wi::models {
namespace {

using platform::openapi::validate::ValidationFailure;
using platform::openapi::validate::ValidationFailureList;

using test_texts::Text;

using test_texts::ValidationText;

// Parses json and reads it into a default-constructed T without validating it, so a test can hand
// a model with missing or disallowed values on to Validate. The text must be well-formed JSON
// whose value types suit T.
template <class T>
T Read(std::string_view json) {
  auto parsed = platform::json::Parse(json);
  EXPECT_TRUE(parsed.has_value()) << json;
  T out{};
  EXPECT_EQ(ReadJSON(out, *parsed), nullptr) << json;
  return out;
}

// State is compared exactly, blank and letter case included, so "in_progress" and "Succeeded"
// fail. An absent or null state is reported as required, while "" counts as present and is
// reported as outside the allowed values.
TEST(LastOperationResourceTest, StateTableHoldsInProgressWithABlank) {
  const std::string allowed = "state in body should be one of [in progress succeeded failed]";
  struct Case {
    const char* json;
    std::string text;
  } cases[] = {
      {R"({"state":"in progress"})", "valid"},
      {R"({"state":"succeeded"})", "valid"},
      {R"({"state":"failed","description":"d"})", "valid"},
      {R"({"state":"in_progress"})", "validation failure list:\n" + allowed},
      {R"({"state":"Succeeded"})", "validation failure list:\n" + allowed},
      {R"({"state":""})", "validation failure list:\n" + allowed},
      {R"({"description":"no state"})", "validation failure list:\nstate in body is required"},
      {R"({"state":null})", "validation failure list:\nstate in body is required"},
  };
  for (const Case& c : cases) EXPECT_EQ(ValidationText(Read<LastOperationResource>(c.json)), c.text) << c.json;
  // The text is not the only result: Validate returns a list, and its first entry can be unwrapped
  // to the failure of the single key.
  const error err = Validate(Read<LastOperationResource>(R"({"state":"in_progress"})"));
  const auto* failure =
      platform::errors::As<ValidationFailure>(platform::errors::As<ValidationFailureList>(err)->Errors()[0]);
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(failure->Code(), 606);
  EXPECT_EQ(failure->Value(), "in_progress");
  // The allowed values come back in the order in which the message lists them, next to the
  // rejected value as it was read.
  EXPECT_EQ(failure->Values(), (std::vector<std::string>{"in progress", "succeeded", "failed"}));
}

// Builds one volume mount as JSON. The arguments are raw JSON, not plain texts, so a string must
// bring its own quotes, as in "\"rw\"", and null can stand for a missing value. The directory and
// the driver are fixed, so failures come from the three arguments.
std::string Mount(std::string_view device, std::string_view device_type, std::string_view mode) {
  return R"({"container_dir":"/data","device":)" + std::string(device) + R"(,"device_type":)" +
         std::string(device_type) + R"(,"driver":"nfs","mode":)" + std::string(mode) + "}";
}

// Follows failures from a mount up to its binding. Matching is by exact letter case, so "RW" fails
// where "rw" passes, and "shared" is the one accepted device_type.
TEST(ServiceBindingTest, VolumeMountChecks) {
  // Each level of nesting adds its own header line: one for the binding and one for the failing
  // mount. A device without volume_id adds a third, which that case spells out itself.
  const std::string header = "validation failure list:\nvalidation failure list:\n";
  struct Case {
    std::string mounts;
    std::string text;
  } cases[] = {
      {"[" + Mount(R"({"volume_id":"v"})", R"("shared")", R"("rw")") + "]", "valid"},
      {"[" + Mount(R"({"volume_id":"v"})", R"("shared")", R"("r")") + "]", "valid"},
      {"[" + Mount(R"({"volume_id":"v"})", R"("shared")", R"("RW")") + "]",
       header + "mode in body should be one of [r rw]"},
      {"[" + Mount(R"({"volume_id":"v"})", R"("exclusive")", R"("r")") + "]",
       header + "device_type in body should be one of [shared]"},
      {"[" + Mount(R"({})", R"("shared")", R"("r")") + "]",
       header + "validation failure list:\nvolume_id in body is required"},
      {"[" + Mount("null", "null", "null") + "]",
       header + "device in body is required\ndevice_type in body is required\nmode in body is required"},
      {"[null]", "valid"},
      {"[]", "valid"},
  };
  // The null mount in "[null]" is skipped rather than reported, so it passes like an empty list. A
  // mount with three null keys reports all three together, in key order.
  for (const Case& c : cases) {
    EXPECT_EQ(ValidationText(Read<ServiceBinding>(R"({"volume_mounts":)" + c.mounts + "}")), c.text) << c.mounts;
  }
  // An absent list is valid and written as null, while an empty list stays []. The two must remain
  // distinct through a read and a write.
  EXPECT_EQ(Text(Read<ServiceBinding>("{}")), R"({"volume_mounts":null})");
  EXPECT_EQ(ValidationText(Read<ServiceBinding>("{}")), "valid");
  EXPECT_EQ(Text(Read<ServiceBinding>(R"({"volume_mounts":[]})")), R"({"volume_mounts":[]})");
}

// Presence, not truth, satisfies a required bool: Enabled = false is written and valid, and only
// an unset value becomes null and fails. The empty InitiatorID and ReasonCode are left out of the
// JSON.
TEST(ServiceInstanceTest, EnabledInTheRequestEnableInTheReply) {
  struct Case {
    ServiceInstanceRequest request;
    std::string text;
    std::string validation;
  } cases[] = {
      {ServiceInstanceRequest{.Enabled = false}, R"({"enabled":false})", "valid"},
      {ServiceInstanceRequest{.Enabled = true, .InitiatorID = "me"}, R"({"enabled":true,"initiator_id":"me"})",
       "valid"},
      {ServiceInstanceRequest{}, R"({"enabled":null})", "validation failure list:\nenabled in body is required"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(c.request), c.text);
    EXPECT_EQ(ValidationText(c.request), c.validation) << c.text;
  }
  // The time is held as a double, yet a whole number must be written back without a fraction or an
  // exponent.
  const auto reply = Read<ServiceInstance>(R"({"active":true,"enable":false,"last_active":1700000000})");
  EXPECT_EQ(reply.Enable, false);
  EXPECT_EQ(ValidationText(reply), "valid");
  EXPECT_EQ(Text(reply), R"({"active":true,"enable":false,"last_active":1700000000})");
  // "enabled" is not the reply's key: enable stays absent.
  const auto wrong = Read<ServiceInstance>(R"({"active":true,"enabled":true,"last_active":0})");
  // The unknown key causes no read error, so the mistake shows only in validation. The last_active
  // of 0 counts as present, which leaves enable as the single failure.
  EXPECT_FALSE(wrong.Enable.has_value());
  EXPECT_EQ(ValidationText(wrong), "validation failure list:\nenable in body is required");
  // With nothing set, each required key is reported, in the order of the model's table.
  EXPECT_EQ(ValidationText(ServiceInstance{}),
            "validation failure list:\nactive in body is required\nenable in body is required\n"
            "last_active in body is required");
}

// Only null makes a free value absent. The values {}, [], 0, "" and false are kept and written
// back, so code that drops empty-looking values would break these cases. The output follows key
// order, not input order: context is written before plan_id although it is read last.
TEST(FreeValuesTest, ANullFreeValueIsAbsentAndLeftOut) {
  struct Case {
    const char* json;
    const char* written;
  } cases[] = {
      {R"({"plan_id":"p","service_id":"s","parameters":null,"context":null})", R"({"plan_id":"p","service_id":"s"})"},
      {R"({"plan_id":"p","service_id":"s","parameters":{},"context":[]})",
       R"({"context":[],"parameters":{},"plan_id":"p","service_id":"s"})"},
      {R"({"plan_id":"p","service_id":"s","parameters":0,"context":""})",
       R"({"context":"","parameters":0,"plan_id":"p","service_id":"s"})"},
      {R"({"plan_id":"p","service_id":"s","parameters":false,"bind_resource":null})",
       R"({"parameters":false,"plan_id":"p","service_id":"s"})"},
  };
  for (const Case& c : cases) {
    const auto bind = Read<ServiceBindingRequest>(c.json);
    EXPECT_EQ(Text(bind), c.written) << c.json;
  }
  // A null that was read is stored as a null value, which is what the writer leaves out.
  EXPECT_TRUE(Read<ServiceBindingRequest>(R"({"parameters":null})").Parameters.value.IsNull());
}

// Contrasts the two bodies: an unset required key is written as null and fails validation, while
// an unset optional key disappears.
TEST(ServiceInstanceRequestsTest, ProvisionAndUpdateBodies) {
  EXPECT_EQ(Text(ServiceInstanceProvisionRequest{}), R"({"plan_id":null,"service_id":null})");
  EXPECT_EQ(ValidationText(ServiceInstanceProvisionRequest{}),
            "validation failure list:\nplan_id in body is required\nservice_id in body is required");
  // An optional that holds "" is set, so plan_id is written as an empty text and not as null.
  EXPECT_EQ(Text(ServiceInstanceProvisionRequest{.PlanID = "", .ServiceID = "s"}),
            R"({"plan_id":"","service_id":"s"})");
  // In the update body plan_id is optional and left out when empty.
  EXPECT_EQ(Text(ServiceInstanceUpdateRequest{}), R"({"service_id":null})");
  EXPECT_EQ(ValidationText(ServiceInstanceUpdateRequest{}), "validation failure list:\nservice_id in body is required");
  // PreviousValues is set but its texts are empty, so the key stays and its value is {}. Without a
  // value the whole key would be left out, as in the default body above.
  EXPECT_EQ(Text(ServiceInstanceUpdateRequest{
                .PlanID = "p", .PreviousValues = ServiceInstancePreviousValues{}, .ServiceID = "s"}),
            R"({"plan_id":"p","previous_values":{},"service_id":"s"})");
  EXPECT_EQ(Text(AsyncOperation{}), "{}");
  EXPECT_EQ(ValidationText(ServiceBindingRequest{}),
            "validation failure list:\nplan_id in body is required\nservice_id in body is required");
}

}  // namespace
}  // namespace wi::models
