/*
 * Tests the image models through their JSON text and validation messages. Each case fills a model
 * directly or reads it from JSON, then compares the exact output, so field order, null against
 * omitted keys and message wording are all pinned.
 */
#include <gtest/gtest.h>

#include "models/allowed_values.h"
#include "models/create_image.h"
#include "models/image.h"
#include "models/images.h"
#include "models/model.h"
#include "models/test_texts.h"

namespace wi::models {
namespace {

using test_texts::Text;
using test_texts::ValidationText;

// Loads the allowed values before each test, since the source check compares against such a list.
// A failed assertion in SetUp keeps the test body from running.
class ImageModelsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitAllowedValues(), nullptr); }
};

TEST_F(ImageModelsTest, CreateImageSource) {
  const struct {
    std::optional<std::string> source;
    const char* validation;
    const char* text;
  } cases[] = {
      {"root-project", "valid", R"({"imageID":"img-1","source":"root-project"})"},
      {"project", "validation failure list:\nsource in body should be one of [root-project]",
       R"({"imageID":"img-1","source":"project"})"},
      {std::nullopt, "validation failure list:\nsource in body is required", R"({"imageID":"img-1","source":null})"},
  };
  // A source outside the list is still written unchanged, so writing does not validate. A missing
  // source gives only the "required" failure, not a second one about the list.
  for (const auto& c : cases) {
    const CreateImage create{.ImageID = "img-1", .Source = c.source};
    EXPECT_EQ(ValidationText(create), c.validation) << c.text;
    EXPECT_EQ(Text(create), c.text);
  }
  EXPECT_EQ(ValidationText(CreateImage{}),
            "validation failure list:\nimageID in body is required\nsource in body is required");
}

TEST_F(ImageModelsTest, EmptySpecificationsAreWrittenAsAnEmptyObject) {
  // Description and State are left unset on purpose: their keys must not appear in the text below.
  // Designated initialisers have to follow the declaration order of Image.
  Image image{.CreationDate = DateTimeValue::Parse("2024-03-01T12:30:05.123Z").value(),
              .ImageID = "img-1",
              .LastUpdateDate = DateTimeValue::Parse("2024-03-02T00:00:00+02:00").value(),
              .Name = "ubuntu",
              .Size = 2.5,
              .Specifications = ImageSpecifications{}};
  // Dates come back with three fraction digits and their own offset: 00:00:00+02:00 gains .000 and
  // is not shifted to UTC.
  EXPECT_EQ(Text(image),
            R"({"creationDate":"2024-03-01T12:30:05.123Z","imageID":"img-1",)"
            R"("lastUpdateDate":"2024-03-02T00:00:00.000+02:00","name":"ubuntu","size":2.5,"specifications":{}})");
  EXPECT_EQ(ValidationText(image), "valid");
  // An optional holding an empty object writes {}, while one holding nothing drops the key.
  image.Specifications.reset();
  EXPECT_EQ(Text(image).find("specifications"), std::string::npos);
}

TEST_F(ImageModelsTest, MissingCreationDateAndNameGiveTwoFailuresInOrder) {
  Image image{.ImageID = "img-1", .LastUpdateDate = DateTimeValue::Parse("2024-03-02T00:00:00Z").value(), .Size = 1};
  EXPECT_EQ(ValidationText(image),
            "validation failure list:\ncreationDate in body is required\nname in body is required");
  // Missing required fields are written as null, whereas the unset description, specifications and
  // state are omitted.
  EXPECT_EQ(
      Text(image),
      R"({"creationDate":null,"imageID":"img-1","lastUpdateDate":"2024-03-02T00:00:00.000Z","name":null,"size":1})");
}

TEST_F(ImageModelsTest, ReadingAnImageReply) {
  Image image{};
  ASSERT_EQ(UnmarshalBinary(image, R"({"creationDate":null,"imageID":"i","state":"active",
      "specifications":{"architecture":"ppc64","endianness":"big"}})"),
            nullptr);
  // An explicit null and an absent key end in the same state, an empty optional.
  EXPECT_FALSE(image.CreationDate.has_value());
  EXPECT_FALSE(image.LastUpdateDate.has_value());
  ASSERT_TRUE(image.Specifications.has_value());
  EXPECT_EQ(image.Specifications->Architecture, "ppc64");
  EXPECT_EQ(image.Specifications->Endianness, "big");
  EXPECT_EQ(image.State, "active");
  // An unparsable date-time fails the whole read.
  Image broken{};
  EXPECT_NE(UnmarshalBinary(broken, R"({"imageID":"i","lastUpdateDate":"yesterday"})"), nullptr);
}

TEST_F(ImageModelsTest, ImageListValidation) {
  Images images{};
  ASSERT_EQ(UnmarshalBinary(images, R"({"images":[]})"), nullptr);
  EXPECT_EQ(ValidationText(images), "valid");
  // Both entries lack imageID, yet one failure is expected, so checking stops at the first bad
  // entry. The heading appears twice because the entry's own list is nested inside the outer one.
  ASSERT_EQ(UnmarshalBinary(images, R"({"images":[{"href":"/a","name":"a"},{"href":"/b"}]})"), nullptr);
  EXPECT_EQ(ValidationText(images), "validation failure list:\nvalidation failure list:\nimageID in body is required");
  // Reading {} into the filled model must clear the earlier list. The result is null, which fails
  // as required, unlike the empty array above, which is valid.
  ASSERT_EQ(UnmarshalBinary(images, "{}"), nullptr);
  EXPECT_EQ(ValidationText(images), "validation failure list:\nimages in body is required");
  EXPECT_EQ(Text(images), R"({"images":null})");
}

}  // namespace
}  // namespace wi::models
