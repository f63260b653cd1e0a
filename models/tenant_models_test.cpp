/*
 * Checks tenant and SSH-key models in three ways: how they are written, how nested failures are
 * reported and how JSON is read into them. Values are built directly or parsed from text, then
 * compared as text or field by field.
 */
#include <gtest/gtest.h>

#include "models/model.h"
#include "models/ssh_keys.h"
#include "models/tenant.h"
#include "models/tenant_create.h"
#include "models/tenant_update.h"
#include "models/test_texts.h"

namespace wi::models {
namespace {

using test_texts::Text;
using test_texts::ValidationText;

TEST(TenantModelsTest, WrittenForms) {
  // Enabled is left out because false is the empty value of a plain bool, while the unset key list
  // is written as null.
  EXPECT_EQ(Text(TenantUpdate{.Enabled = false}), R"({"sshKeys":null})");
  EXPECT_EQ(Text(TenantCreate{.TenantID = "t"}), R"({"sshKeys":null,"tenantID":"t"})");
}

TEST(TenantModelsTest, FirstFailingKeyEndsTheVisit) {
  // The list holds a null entry, a key without sshKey and an entirely empty key. The null is
  // skipped, the second entry fails, and the third is not reached, so its missing name goes
  // unreported.
  Tenant tenant{.CloudInstances = std::vector<std::optional<CloudInstanceReference>>{},
                .CreationDate = DateTimeValue::Parse("2019-03-01T12:30:05Z").value(),
                .Enabled = true,
                .SSHKeys = std::vector<std::optional<SSHKey>>{std::nullopt, SSHKey{.Name = "a"}, SSHKey{}},
                .TenantID = "t"};
  EXPECT_EQ(ValidationText(tenant), "validation failure list:\nvalidation failure list:\nsshKey in body is required");
  // Stopping applies within the list only: a failure in cloudInstances does not keep sshKeys from
  // being checked.
  tenant.CloudInstances.reset();
  EXPECT_EQ(ValidationText(tenant),
            "validation failure list:\ncloudInstances in body is required\n"
            "validation failure list:\nsshKey in body is required");
}

TEST(TenantModelsTest, ReadsReplyWithMissingAndNullEntries) {
  // FirstValue mode ends after the first JSON value, so the text behind the object is no error.
  auto parsed = platform::json::Parse(
      R"({"cloudInstances":[{"cloudInstanceID":"c1","region":"r"},null,{"href":"h"}],"enabled":true,)"
      R"("creationDate":"2019-03-01T12:30:05.123456Z","tenantID":"t"} trailing)",
      platform::json::ParseMode::FirstValue);
  ASSERT_TRUE(parsed.has_value());
  auto tenant = ReadNew<Tenant>(*parsed);
  ASSERT_TRUE(tenant.has_value()) << tenant.error()->Error();
  ASSERT_EQ(tenant->CloudInstances->size(), 3u);
  EXPECT_EQ((*tenant->CloudInstances)[0]->CloudInstanceID, "c1");
  EXPECT_FALSE((*tenant->CloudInstances)[0]->Href.has_value());
  // A null entry keeps its place as an empty optional, so later entries do not shift.
  EXPECT_FALSE((*tenant->CloudInstances)[1].has_value());
  EXPECT_FALSE((*tenant->CloudInstances)[2]->Region.has_value());
  // The six fraction digits that were read come back as three.
  EXPECT_EQ(tenant->CreationDate->String(), "2019-03-01T12:30:05.123Z");
  EXPECT_EQ(tenant->Enabled, true);
  EXPECT_FALSE(tenant->SSHKeys.has_value());
}

TEST(TenantModelsTest, KeyListRoundTrip) {
  SSHKeys keys{};
  // An empty creationDate is neither an error nor absent: it reads as the start of 1970.
  ASSERT_EQ(UnmarshalBinary(keys, R"({"sshKeys":[{"name":"a","sshKey":"ssh-rsa AAA","creationDate":""}]})"), nullptr);
  EXPECT_EQ(Text(keys),
            R"({"sshKeys":[{"creationDate":"1970-01-01T00:00:00.000Z","name":"a","sshKey":"ssh-rsa AAA"}]})");
  EXPECT_EQ(ValidationText(keys), "valid");
}

}  // namespace
}  // namespace wi::models
