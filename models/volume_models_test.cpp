/*
 * Checks the volume models through their field tables: the JSON that Text writes, the JSON that
 * UnmarshalBinary reads and the messages that ValidationText returns. The fixture loads the
 * allowed values before each test, because the disk type of CreateDataVolume is checked against
 * them. The expected strings pin the order of keys and messages, so moving a table entry breaks
 * them.
 */
#include <gtest/gtest.h>

#include "models/allowed_values.h"
#include "models/create_data_volume.h"
#include "models/model.h"
#include "models/test_texts.h"
#include "models/update_volume.h"
#include "models/volume.h"
#include "models/volumes.h"

namespace wi::models {
namespace {

using test_texts::Text;
using test_texts::ValidationText;

class VolumeModelsTest : public ::testing::Test {
 protected:
  // A failed load stops the test before its body runs. The load is repeated for each test, so a
  // second call in one process must also return null.
  void SetUp() override { ASSERT_EQ(InitAllowedValues(), nullptr); }
};

TEST_F(VolumeModelsTest, UpdateVolumeWritesOnlyWhatIsSet) {
  struct Case {
    UpdateVolume update;
    const char* text;
  } cases[] = {
      {UpdateVolume{}, "{}"},
      // A size of 0 cannot be sent: it means "unchanged".
      {UpdateVolume{.Size = 0}, "{}"},
      {UpdateVolume{.Shareable = false}, R"({"shareable":false})"},
      {UpdateVolume{.Name = ""}, R"({"name":""})"},
      {UpdateVolume{.Name = "data <2>", .Shareable = true, .Size = 20.5},
       R"({"name":"data \u003c2\u003e","shareable":true,"size":20.5})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(c.update), c.text);
    EXPECT_EQ(ValidationText(c.update), "valid") << c.text;
  }
}

TEST_F(VolumeModelsTest, CreateDataVolumeChecksInOrder) {
  // Validation collects the failures of all three missing fields instead of stopping at the first.
  EXPECT_EQ(ValidationText(CreateDataVolume{}),
            "validation failure list:\n"
            "diskType in body is required\n"
            "name in body is required\n"
            "size in body is required");
  EXPECT_EQ(Text(CreateDataVolume{}), R"({"diskType":null,"name":null,"size":null})");

  CreateDataVolume create{.DiskType = "SSD", .Name = "data", .Size = 10};
  EXPECT_EQ(Text(create), R"({"diskType":"SSD","name":"data","size":10})") << "an absent shareable is left out";
  // The match is case-sensitive: "SSD" is refused although "ssd" is in the list.
  EXPECT_EQ(ValidationText(create), "validation failure list:\ndiskType in body should be one of [ssd standard]");
  create.DiskType = "standard";
  create.Shareable = false;
  EXPECT_EQ(Text(create), R"({"diskType":"standard","name":"data","shareable":false,"size":10})");
  EXPECT_EQ(ValidationText(create), "valid");
}

TEST_F(VolumeModelsTest, VolumeReadsAnyDiskTypeAndAbsentDates) {
  Volume volume;
  // A null creationDate and a missing lastUpdateDate both read as an empty optional. The read
  // itself succeeds; only validation reports them.
  ASSERT_EQ(UnmarshalBinary(volume, R"({"diskType":"fast","creationDate":null,"name":"v","size":1,"volumeID":"v1"})"),
            nullptr);
  EXPECT_EQ(volume.DiskType, "fast");
  EXPECT_FALSE(volume.CreationDate.has_value());
  EXPECT_FALSE(volume.LastUpdateDate.has_value());
  EXPECT_FALSE(volume.Shareable.has_value());
  EXPECT_EQ(ValidationText(volume),
            "validation failure list:\n"
            "creationDate in body is required\n"
            "lastUpdateDate in body is required");
  EXPECT_EQ(Text(volume),
            R"({"creationDate":null,"diskType":"fast","lastUpdateDate":null,"name":"v","size":1,"volumeID":"v1"})");

  EXPECT_EQ(ValidationText(Volume{}),
            "validation failure list:\n"
            "creationDate in body is required\n"
            "lastUpdateDate in body is required\n"
            "name in body is required\n"
            "size in body is required\n"
            "volumeID in body is required");
}

TEST_F(VolumeModelsTest, AnUnparsableDateFailsTheWholeRead) {
  Volume volume{.Name = "kept"};
  // The name in this text is valid, yet the bad date must leave the target untouched: "kept" and
  // not "new".
  EXPECT_NE(UnmarshalBinary(volume, R"({"name":"new","lastUpdateDate":"yesterday"})"), nullptr);
  EXPECT_EQ(volume.Name, "kept");
}

TEST_F(VolumeModelsTest, VolumesValidatesEachPresentReferenceUntilTheFirstFailure) {
  Volumes list;
  // Validation passes over the null and accepts the second entry. The third lacks name and
  // volumeID and ends the check, so the missing href of {} is not reported. The entry's own
  // failure list is nested in the outer one, hence the doubled heading.
  ASSERT_EQ(UnmarshalBinary(list, R"({"volumes":[null,{"href":"h","name":"n","volumeID":"v"},{"href":"h"},{}]})"),
            nullptr);
  ASSERT_TRUE(list.Volumes.has_value());
  EXPECT_EQ(list.Volumes->size(), 4u);
  EXPECT_EQ(
      ValidationText(list),
      "validation failure list:\nvalidation failure list:\nname in body is required\nvolumeID in body is required");
  EXPECT_EQ(ValidationText(Volumes{}), "validation failure list:\nvolumes in body is required");
}

}  // namespace
}  // namespace wi::models
