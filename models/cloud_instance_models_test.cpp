// Cloud instances, OpenStack sites and the hardware-platform map.

#include <gtest/gtest.h>

#include "models/cloud_instance.h"
#include "models/cloud_instance_create.h"
#include "models/cloud_instance_update.h"
#include "models/hardware_platforms.h"
#include "models/model.h"
#include "models/open_stack_create.h"
#include "models/open_stacks.h"
#include "models/test_texts.h"
#include "platform/openapi/validate/validation_failure.h"

namespace wi::models {
namespace {

using platform::openapi::validate::ValidationFailure;
using platform::openapi::validate::ValidationFailureList;

using test_texts::Text;

using test_texts::ValidationText;

// Gives each case a fresh T filled from the text. A failed parse or read is reported together with
// the JSON that caused it.
template <class T>
T Read(std::string_view json) {
  auto parsed = platform::json::Parse(json);
  EXPECT_TRUE(parsed.has_value()) << json;
  T out{};
  EXPECT_EQ(ReadJSON(out, *parsed), nullptr) << json;
  return out;
}

// A complete record with an empty server-instance list, its keys in the order in which they are
// written, so that the text can be compared with what was read.
CloudInstance FilledCloudInstance() {
  return Read<CloudInstance>(
      R"({"cloudInstanceID":"c1","memory":64,"openstackID":"o1","processors":8,"wvmInstances":[],)"
      R"("region":"WDC","tenantID":"t1"})");
}

// A missing list and a null list give the same failure, while an empty list passes. Null entries
// are skipped. The first entry that fails ends the walk, so the last {} adds nothing although it
// lacks its fields too.
TEST(CloudInstanceTest, RequiredFieldsAndServerInstanceEntries) {
  struct Case {
    const char* name;
    std::string wvm_instances;  // the value of "wvmInstances", or "" to leave the key out
    std::string validation;
  } cases[] = {
      {"empty list", "[]", "valid"},
      {"no list", "", "validation failure list:\nwvmInstances in body is required"},
      {"null list", "null", "validation failure list:\nwvmInstances in body is required"},
      {"second entry without href, third not visited",
       R"([{"href":"h","wvmInstanceID":"1","serverName":"a"},{"wvmInstanceID":"2","serverName":"b"},{}])",
       "validation failure list:\nvalidation failure list:\nhref in body is required"},
      {"null entries skipped", R"([null,{"href":"h","wvmInstanceID":"1","serverName":"a"},null])", "valid"},
  };
  for (const Case& c : cases) {
    std::string json = R"({"cloudInstanceID":"c1","memory":64,"openstackID":"o1","processors":8,)";
    // The key brings its own trailing comma, so the object is valid JSON with or without it.
    if (!c.wvm_instances.empty()) json += R"("wvmInstances":)" + c.wvm_instances + ",";
    json += R"("region":"WDC","tenantID":"t1"})";
    EXPECT_EQ(ValidationText(Read<CloudInstance>(json)), c.validation) << c.name;
  }
  // All seven missing fields are reported together, in the order of the field table.
  EXPECT_EQ(ValidationText(CloudInstance{}),
            "validation failure list:\ncloudInstanceID in body is required\nmemory in body is required\n"
            "openstackID in body is required\nprocessors in body is required\nwvmInstances in body is required\n"
            "region in body is required\ntenantID in body is required");
  EXPECT_EQ(Text(FilledCloudInstance()),
            R"({"cloudInstanceID":"c1","memory":64,"openstackID":"o1","processors":8,"wvmInstances":[],)"
            R"("region":"WDC","tenantID":"t1"})");
}

// A create body writes unset fields as null, so they differ from a set 0 or empty text. An update
// body leaves unset fields out, and an empty update passes validation.
TEST(CloudInstanceTest, CreateAndUpdateBodies) {
  EXPECT_EQ(Text(CloudInstanceCreate{}), R"({"memory":null,"processors":null,"region":null,"tenantID":null})");
  EXPECT_EQ(ValidationText(CloudInstanceCreate{}),
            "validation failure list:\nmemory in body is required\nprocessors in body is required\n"
            "region in body is required\ntenantID in body is required");
  EXPECT_EQ(Text(CloudInstanceCreate{.Memory = 0, .Processors = 0.5, .Region = "", .TenantID = "t"}),
            R"({"memory":0,"processors":0.5,"region":"","tenantID":"t"})");
  // A value of 0 cannot be sent in a change.
  EXPECT_EQ(Text(CloudInstanceUpdate{.Memory = 0, .Processors = 2}), R"({"processors":2})");
  EXPECT_EQ(Text(CloudInstanceUpdate{}), "{}");
  EXPECT_EQ(ValidationText(CloudInstanceUpdate{}), "valid");
}

// Null entries are skipped. In the last case nextVLANID 0 counts as given, so only ipAddress and
// region are reported, both in the list of the one failing entry.
TEST(OpenStackTest, ListAndRegistration) {
  struct Case {
    std::string json;
    std::string validation;
  } cases[] = {
      {R"({"openStacks":[]})", "valid"},
      {R"({})", "validation failure list:\nopenStacks in body is required"},
      {R"({"openStacks":[null,{"id":"1","ipAddress":"10.0.0.1","name":"a","nextVLANID":7,"region":"r"},null]})",
       "valid"},
      {R"({"openStacks":[null,{"id":"1","name":"a","nextVLANID":0}]})",
       "validation failure list:\nvalidation failure list:\nipAddress in body is required\nregion in body is required"},
  };
  for (const Case& c : cases) EXPECT_EQ(ValidationText(Read<OpenStacks>(c.json)), c.validation) << c.json;
  EXPECT_EQ(Text(OpenStackCreate{.Name = "a"}), R"({"ipAddress":null,"name":"a","region":null})");
}

// Keys match without regard to letter case, so "Descrition" fills the field. "description" is a
// different key and is ignored, which leaves the text empty.
TEST(HardwarePlatformTest, TheDescriptionKeyIsDescrition) {
  EXPECT_EQ(Text(HardwarePlatform{.Descrition = "big iron"}), R"({"descrition":"big iron"})");
  EXPECT_EQ(Text(HardwarePlatform{}), "{}");
  const auto read = Read<HardwarePlatform>(R"({"description":"ignored","Descrition":"by case","type":"p"})");
  EXPECT_EQ(read.Descrition, "by case");
  EXPECT_EQ(Read<HardwarePlatform>(R"({"description":"ignored"})").Descrition, "");
  EXPECT_EQ(ValidationText(HardwarePlatform{}), "valid");
}

// A null map reads as an empty one, and a null record as an empty record. Unknown keys are
// dropped. When a key comes twice, the later record replaces the earlier one whole: memory 1 is
// gone and only the type "later" remains.
TEST(HardwarePlatformsTest, ReadingTheMap) {
  struct Case {
    const char* json;
    std::string written;  // the map written back, keys sorted
  } cases[] = {
      {"{}", "{}"},
      {"null", "{}"},
      {R"({"p9":{"memory":8,"descrition":"d"},"e980":{"type":"x"}})",
       R"({"e980":{"type":"x"},"p9":{"descrition":"d","memory":8}})"},
      {R"({"a":null,"b":{},"c":{"unknown":1}})", R"({"a":{},"b":{},"c":{}})"},
      {R"({"a":{"memory":1},"a":{"type":"later"}})", R"({"a":{"type":"later"}})"},
  };
  for (const Case& c : cases) {
    const auto map = Read<HardwarePlatforms>(c.json);
    // Finish is called on a moved writer, so each case needs its own.
    platform::json::Writer writer;
    WriteJSON(map, writer);
    EXPECT_EQ(std::move(writer).Finish().value(), c.written) << c.json;
  }
  // A list is refused both in place of a record and in place of the whole map.
  auto parsed = platform::json::Parse(R"({"a":[]})");
  HardwarePlatforms map;
  ASSERT_NE(ReadJSON(map, *parsed), nullptr);
  parsed = platform::json::Parse(R"([])");
  ASSERT_NE(ReadJSON(map, *parsed), nullptr);
}

// A record fails when none of its known fields is set, and the failure carries the record's map
// key as its name. One set field is enough, such as a sharedProcessorStep of 0.25. With only
// "description", an unknown key, s922 stays empty and fails, while "ok" beside it passes.
TEST(HardwarePlatformsTest, ValidationGivesOneFailureForAnEmptyRecord) {
  struct Case {
    const char* json;
    std::string text;  // "valid" or the one failure's text
  } cases[] = {
      {"{}", "valid"},
      {"null", "valid"},
      {R"({"a":{"type":"only type"}})", "valid"},
      {R"({"a":{"sharedProcessorStep":0.25}})", "valid"},
      {R"({"s922":{}})", "s922 in body is required"},
      {R"({"s922":null})", "s922 in body is required"},
      {R"({"ok":{"memory":1},"s922":{"description":"the wrong key"}})", "s922 in body is required"},
  };
  for (const Case& c : cases) {
    const error err = Validate(Read<HardwarePlatforms>(c.json));
    EXPECT_EQ(err ? err->Error() : "valid", c.text) << c.json;
    // The valid cases end here, since there is no failure to look into.
    if (!err) continue;
    // A single failure, not a list.
    EXPECT_EQ(platform::errors::As<ValidationFailureList>(err), nullptr);
    // The failure is the returned error itself, so its code, name and place are read from it
    // directly.
    const auto* failure = platform::errors::As<ValidationFailure>(err);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->Code(), 602);
    EXPECT_EQ(failure->Name(), "s922");
    EXPECT_EQ(failure->In(), "body");
  }
}

}  // namespace
}  // namespace wi::models
