/*
 * Pins the JSON and the validation texts of the WVM instance models: create, update, update
 * response, the instance itself and the action on it. The cases centre on the border between
 * absent, empty and zero values, which differs from model to model. Whole texts are compared where
 * the full output matters; elsewhere a search picks out one key or message so that unrelated
 * failures do not interfere. Reads are checked for leaving the model unchanged when they fail.
 */
#include <gtest/gtest.h>

#include "models/model.h"
#include "models/test_texts.h"
#include "models/wvm_instance.h"
#include "models/wvm_instance_action.h"
#include "models/wvm_instance_create.h"
#include "models/wvm_instance_update.h"
#include "models/wvm_instance_update_response.h"

namespace wi::models {
namespace {

using test_texts::Text;
using test_texts::ValidationText;

// Sets just enough to pass validation, with both lists empty rather than absent, and leaves
// SysType unset so that a test can choose it.
WVMInstanceCreate FilledCreate() {
  return WVMInstanceCreate{.ImageID = "img",
                           .Memory = 2,
                           .NetworkIds = std::vector<std::string>{},
                           .ProcType = "shared",
                           .Processors = 0.25,
                           .ServerName = "s",
                           .VolumeIds = std::vector<std::string>{}};
}

TEST(WVMInstanceCreateTest, SysTypeAbsentOrEmpty) {
  WVMInstanceCreate create = FilledCreate();
  // An unset SysType gives no key and no failure, so it is optional on create.
  EXPECT_EQ(Text(create), R"({"imageID":"img","memory":2,"networkIDs":[],"procType":"shared","processors":0.25,)"
                          R"("serverName":"s","volumeIDs":[]})");
  EXPECT_EQ(ValidationText(create), "valid");
  // An empty text that is set counts as a value: it is written, and it fails because "" is not in
  // the table.
  create.SysType = "";
  EXPECT_NE(Text(create).find(R"("serverName":"s","sysType":"","volumeIDs":[])"), std::string::npos);
  EXPECT_EQ(ValidationText(create), "validation failure list:\nsysType in body should be one of [K410 K765 any]");
  create.SysType = "any";
  EXPECT_EQ(ValidationText(create), "valid");
}

TEST(WVMInstanceCreateTest, AbsentListsAreNullAndRequired) {
  // Three faults are made at once to show that all are reported, in key order and not stopping at
  // the first. "Shared" fails since the match is case-sensitive.
  WVMInstanceCreate create = FilledCreate();
  create.NetworkIds.reset();
  create.VolumeIds.reset();
  create.ProcType = "Shared";
  EXPECT_EQ(Text(create), R"({"imageID":"img","memory":2,"networkIDs":null,"procType":"Shared","processors":0.25,)"
                          R"("serverName":"s","volumeIDs":null})");
  EXPECT_EQ(ValidationText(create),
            "validation failure list:\n"
            "networkIDs in body is required\n"
            "procType in body should be one of [dedicated shared]\n"
            "volumeIDs in body is required");
}

TEST(WVMInstanceUpdateTest, ZeroValuesAreLeftOut) {
  // In an update an empty or zero field means nothing was given: it has no key, and an empty
  // ProcType is not held against its table.
  EXPECT_EQ(Text(WVMInstanceUpdate{}), "{}");
  EXPECT_EQ(ValidationText(WVMInstanceUpdate{}), "valid");
  EXPECT_EQ(ValidationText(WVMInstanceUpdate{.ProcType = "Shared"}),
            "validation failure list:\nprocType in body should be one of [dedicated shared]");
  EXPECT_EQ(ValidationText(WVMInstanceUpdateResponse{.ProcType = "x"}),
            "validation failure list:\nprocType in body should be one of [dedicated shared]");
  EXPECT_EQ(Text(WVMInstanceUpdateResponse{.StatusURL = "/s"}), R"({"statusUrl":"/s"})");
}

TEST(WVMInstanceTest, SysTypeTableDiffersFromCreate) {
  auto instance = WVMInstance{};
  // The other required keys are missing here, so the text is searched for sysType instead of being
  // compared with "valid".
  ASSERT_EQ(UnmarshalBinary(instance, R"({"sysType":"unknown"})"), nullptr);
  EXPECT_EQ(ValidationText(instance).find("sysType"), std::string::npos);
  // The tables are not interchangeable: "any" passes on create but fails on an instance, and
  // "unknown" passes on an instance.
  ASSERT_EQ(UnmarshalBinary(instance, R"({"sysType":"any"})"), nullptr);
  EXPECT_NE(ValidationText(instance).find("sysType in body should be one of [K410 K765 unknown]"), std::string::npos);
}

TEST(WVMInstanceTest, EveryRequiredKeyMissing) {
  // The order is that of the model's own field list, not the alphabet: wvmInstanceID comes before
  // serverName. Addresses, dates, fault and sysType are not demanded.
  EXPECT_EQ(ValidationText(WVMInstance{}),
            "validation failure list:\n"
            "diskSize in body is required\n"
            "imageID in body is required\n"
            "memory in body is required\n"
            "networkIDs in body is required\n"
            "procType in body is required\n"
            "processors in body is required\n"
            "wvmInstanceID in body is required\n"
            "serverName in body is required\n"
            "status in body is required\n"
            "volumeIDs in body is required");
}

TEST(WVMInstanceTest, FaultWrittenOnlyWhenPresentAndItsFailureNested) {
  WVMInstance instance{};
  EXPECT_EQ(Text(instance).find("fault"), std::string::npos);
  // An empty fault that is present is still written, and its never-set date appears as the zero
  // date-time.
  instance.Fault = WVMInstanceFault{};
  EXPECT_NE(Text(instance).find(R"("fault":{"created":"0001-01-01T00:00:00.000Z"},)"), std::string::npos);
  EXPECT_EQ(Text(instance),
            R"({"addresses":null,"creationDate":"0001-01-01T00:00:00.000Z","diskSize":null,)"
            R"("fault":{"created":"0001-01-01T00:00:00.000Z"},"imageID":null,"memory":null,"networkIDs":null,)"
            R"("procType":null,"processors":null,"wvmInstanceID":null,"serverName":null,"status":null,)"
            R"("updatedDate":"0001-01-01T00:00:00.000Z","volumeIDs":null})");
  // A year of five digits can be written but is no valid date-time, which needs four, so this
  // gives the fault exactly one failure.
  instance.Fault->Created = DateTimeValue::FromCivil(12345, 1, 1, 0, 0, 0);
  const std::string text = ValidationText(instance);
  // The fault's list lands between diskSize and imageID, where the fault key sits, with its own
  // heading and the key prefixed by "fault.".
  EXPECT_NE(text.find("diskSize in body is required\n"
                      "validation failure list:\n"
                      R"(fault.created in body must be of type date-time: "12345-01-01T00:00:00.000Z")"
                      "\nimageID in body is required"),
            std::string::npos)
      << text;
}

TEST(WVMInstanceTest, DateKeysNullFailTheRead) {
  // Null is refused for a date even inside the nested fault; a date that was never set is written
  // as the zero date-time, not as null.
  for (const char* text : {R"({"creationDate":null})", R"({"updatedDate":null})", R"({"fault":{"created":null}})"}) {
    // A fresh model for each text, with a marker value that shows the failed read left it alone.
    WVMInstance instance{.ImageID = "kept"};
    EXPECT_NE(UnmarshalBinary(instance, text), nullptr) << text;
    EXPECT_EQ(instance.ImageID, "kept");
  }
}

TEST(WVMInstanceActionTest, ActionTable) {
  // The whole text must match: "reboot" is refused although two allowed values end in it.
  EXPECT_EQ(ValidationText(WVMInstanceAction{.Action = "reboot"}),
            "validation failure list:\naction in body should be one of [start stop hard-reboot soft-reboot]");
  EXPECT_EQ(ValidationText(WVMInstanceAction{.Action = "soft-reboot"}), "valid");
  EXPECT_EQ(ValidationText(WVMInstanceAction{}), "validation failure list:\naction in body is required");
}

}  // namespace
}  // namespace wi::models
