// The broker's catalogue: services, plans, schemas and the indexed check of
// a service's requires.

#include <gtest/gtest.h>

#include "models/catalog.h"
#include "models/model.h"
#include "models/test_texts.h"
#include "platform/openapi/validate/validation_failure.h"

namespace wi::models {
namespace {

using platform::openapi::validate::ValidationFailure;
using platform::openapi::validate::ValidationFailureList;

using test_texts::Text;

using test_texts::ValidationText;

// Parses the text and reads it into a fresh T, so nothing carries over between cases. It uses
// EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
template <class T>
T Read(std::string_view json) {
  auto parsed = platform::json::Parse(json);
  EXPECT_TRUE(parsed.has_value()) << json;
  T out{};
  EXPECT_EQ(ReadJSON(out, *parsed), nullptr) << json;
  return out;
}

// Holds just the members a plan needs to pass validation, so a failure in a test comes from what
// that test adds.
constexpr std::string_view kPlan = R"({"id":"p1","name":"small","description":"d"})";

// A complete service with the given members added.
std::string ServiceJSON(std::string_view extra) {
  // The required members come first and the extra ones follow after a comma. An empty extra adds
  // no comma, which would break the JSON.
  std::string json =
      R"({"bindable":true,"description":"d","id":"s1","name":"svc","plans":[)" + std::string(kPlan) + "]";
  if (!extra.empty()) json += "," + std::string(extra);
  return json + "}";
}

// The check stops at the first item outside the list and names it by its index from 0. In
// ["syslog_drain","x","y"] item 0 passes, "x" gives requires.1 and "y" is not reported. Letter
// case counts, so "Volume_Mount" fails. An empty list and null both pass.
TEST(ServiceTest, RequiresItemsAreCheckedByIndex) {
  struct Case {
    const char* requires_value;
    std::string text;
    std::string name;  // of the one failure
  } cases[] = {
      {R"(["volume_mount","syslog"])",
       "validation failure list:\nrequires.1 in body should be one of [syslog_drain route_forwarding volume_mount]",
       "requires.1"},
      {R"(["Volume_Mount"])",
       "validation failure list:\nrequires.0 in body should be one of [syslog_drain route_forwarding volume_mount]",
       "requires.0"},
      {R"(["syslog_drain","x","y"])",
       "validation failure list:\nrequires.1 in body should be one of [syslog_drain route_forwarding volume_mount]",
       "requires.1"},
      {R"([])", "valid", ""},
      {R"(null)", "valid", ""},
      {R"(["syslog_drain","route_forwarding","volume_mount"])", "valid", ""},
  };
  for (const Case& c : cases) {
    const auto service = Read<Service>(ServiceJSON(std::string(R"("requires":)") + c.requires_value));
    const error err = Validate(service);
    EXPECT_EQ(err ? err->Error() : "valid", c.text) << c.requires_value;
    // The valid cases have no failure to take apart.
    if (!err) continue;
    // The error is a list even for a single failure, so the failure is taken out of it before its
    // parts are compared.
    const auto& errors = platform::errors::As<ValidationFailureList>(err)->Errors();
    ASSERT_EQ(errors.size(), 1u);
    const auto* failure = platform::errors::As<ValidationFailure>(errors[0]);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->Code(), 606);
    EXPECT_EQ(failure->Name(), c.name);
    EXPECT_EQ(failure->In(), "body");
    EXPECT_EQ(failure->Values(), (std::vector<std::string>{"syslog_drain", "route_forwarding", "volume_mount"}));
  }
  // Tags are free texts.
  EXPECT_EQ(ValidationText(Read<Service>(ServiceJSON(R"("tags":["anything"])"))), "valid");
}

// An empty service reports all its missing fields in one list. A present false or an empty list
// counts as given, so bindable false and plans [] pass. When written, unset requires and tags
// appear as null, while an unset dashboard client and metadata are left out.
TEST(ServiceTest, RequiredFieldsAndWrittenForms) {
  EXPECT_EQ(ValidationText(Service{}),
            "validation failure list:\nbindable in body is required\ndescription in body is required\n"
            "id in body is required\nname in body is required\nplans in body is required");
  const auto service = Read<Service>(R"({"bindable":false,"description":"d","id":"s","name":"n","plans":[]})");
  EXPECT_EQ(ValidationText(service), "valid");
  EXPECT_EQ(Text(service),
            R"({"bindable":false,"description":"d","id":"s","name":"n","plans":[],"requires":null,"tags":null})");
  // A present but empty dashboard client is written as {}, one with only a secret with that key.
  EXPECT_NE(Text(Read<Service>(ServiceJSON(R"("dashboard_client":{})"))).find(R"("dashboard_client":{})"),
            std::string::npos);
  EXPECT_NE(Text(Read<Service>(ServiceJSON(R"("dashboard_client":{"secret":"s"})")))
                .find(R"("dashboard_client":{"secret":"s"})"),
            std::string::npos);
}

// A false bindable is dropped when written, but a false free is kept, so only for free can a
// reader tell false from absent. Null free, metadata and schemas are left out like absent ones.
TEST(PlanTest, BindableAndFreeAreWrittenDifferently) {
  struct Case {
    const char* json;
    const char* written;
  } cases[] = {
      {R"({"bindable":false,"free":false,"id":"p","name":"n","description":"d"})",
       R"({"description":"d","free":false,"id":"p","name":"n"})"},
      {R"({"bindable":true,"id":"p","name":"n","description":"d"})",
       R"({"bindable":true,"description":"d","id":"p","name":"n"})"},
      {R"({"free":null,"metadata":null,"schemas":null,"id":"p","name":"n","description":"d"})",
       R"({"description":"d","id":"p","name":"n"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(Read<Plan>(c.json)), c.written) << c.json;
}

// Schema content is not checked, so even the number 7 passes as parameters. An empty {} still
// counts as present schemas.
TEST(PlanTest, SchemasNeverFail) {
  for (const char* schemas : {R"({})", R"({"service_instance":{"create":{"parameters":{"type":"object"}}}})",
                              R"({"service_binding":{"create":{}},"service_instance":{"update":{"parameters":7}}})"}) {
    const auto plan = Read<Plan>(std::string(R"({"id":"p","name":"n","description":"d","schemas":)") + schemas + "}");
    EXPECT_EQ(ValidationText(plan), "valid") << schemas;
    ASSERT_TRUE(plan.Schemas.has_value());
  }
}

TEST(CatalogTest, NestedFailuresAndAbsentServices) {
  for (const char* json : {"{}", R"({"services":null})"}) {
    const auto catalog = Read<Catalog>(json);
    EXPECT_EQ(ValidationText(catalog), "valid");
    EXPECT_EQ(Text(catalog), R"({"services":null})");
  }
  // The first service's second plan lacks its id. The three headings come from the catalogue, the
  // service and the plan, each wrapping the failure below it. The second service lacks required
  // fields too, but goes unreported because the walk stops at the first failing service.
  const auto catalog =
      Read<Catalog>(R"({"services":[{"bindable":true,"description":"d","id":"s1","name":"a","plans":[)" +
                    std::string(kPlan) + R"(,{"name":"no id","description":"d"}]},{"plans":null}]})");
  EXPECT_EQ(ValidationText(catalog),
            "validation failure list:\nvalidation failure list:\nvalidation failure list:\nid in body is required");
}

// ReadJSON keeps a number's own text, so 1.50 is written back as 1.50. UnmarshalBinary does not
// keep it, and the same input comes out as 1.5.
TEST(CatalogTest, MetadataNumbersKeepTheirTextInAReply) {
  const auto service = Read<Service>(ServiceJSON(R"("metadata":1.50)"));
  EXPECT_EQ(service.Metadata.value.Text(), "1.50");
  EXPECT_NE(Text(service).find(R"("metadata":1.50)"), std::string::npos);
  Service binary;
  ASSERT_EQ(UnmarshalBinary(binary, ServiceJSON(R"("metadata":1.50)")), nullptr);
  // The comma in the searched text matters: without it, "metadata":1.5 would also be found inside
  // "metadata":1.50.
  EXPECT_NE(Text(binary).find(R"("metadata":1.5,)"), std::string::npos);
}

}  // namespace
}  // namespace wi::models
