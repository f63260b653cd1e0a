// The shared model rules, shown on small models of the data model.
#include "models/model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "models/all_models.h"
#include "models/allowed_value_tables.h"
#include "models/allowed_values.h"
#include "models/error.h"
#include "models/ssh_key.h"
#include "models/ssh_keys.h"
#include "models/tenant.h"
#include "models/tenant_update.h"
#include "models/test_texts.h"
#include "models/wvm_instance.h"
#include "models/wvm_instance_create.h"
#include "models/wvm_instance_update.h"
#include "models/wvm_instances.h"
#include "platform/openapi/validate/validation_failure.h"

namespace wi::models {
namespace {

namespace json = platform::json;
using platform::openapi::validate::ValidationFailure;
using platform::openapi::validate::ValidationFailureList;

using test_texts::Compact;

// Reads text by way of the whole parsed value. The expectations are nonfatal, so after a failed
// model read the caller still gets m, perhaps partly filled.
template <class M>
M Read(std::string_view text) {
  auto parsed = json::Parse(text);
  EXPECT_TRUE(parsed.has_value()) << text;
  M m{};
  const error err = ReadJSON(m, *parsed);
  EXPECT_EQ(err, nullptr) << text << ": " << (err ? err->Error() : "");
  return m;
}

// Gives the first error text, or "no error" on success, so that outcomes can be compared as plain
// strings. A syntax error is returned before any model is read.
template <class M>
std::string ReadFailure(std::string_view text) {
  auto parsed = json::Parse(text);
  if (!parsed) return parsed.error()->Error();
  M m{};
  const error err = ReadJSON(m, *parsed);
  return err ? err->Error() : "no error";
}

using test_texts::ValidationText;

// Walks the field tables of the listed models and looks up every allowed-value table they point
// to. The lookup is by pointer, so an equal copy of a table would not count; a field must refer to
// the very object that start-up builds.
TEST(InitAllowedValuesTest, BuildsEveryTableThatAFieldTakes) {
  EXPECT_EQ(InitAllowedValues(), nullptr);
  const auto tables = FieldAllowedValueTables();
  AllModels::ForEach([&tables]<ModelType M>() {
    // The null pointer carries the type alone, to pick the overload; the table functions do not
    // dereference it.
    const ModelTable<M>& model = ModelTableOf(static_cast<const M*>(nullptr));
    for (const auto& field : model.fields) {
      if (field.allowed == nullptr) continue;
      EXPECT_NE(std::find(tables.begin(), tables.end(), field.allowed), tables.end())
          << model.name << "." << field.name << ": its table is not among those built at start-up";
    }
  });
}

TEST(PresenceRuleTest, WrittenForms) {
  // R absent -> null; N absent -> null; Os never set -> zero date-time; O empty -> left out.
  EXPECT_EQ(Compact(Tenant{}),
            R"({"cloudInstances":null,"creationDate":null,"enabled":null,"sshKeys":null,"tenantID":null})");
  // R and N lists present but empty -> [].
  EXPECT_EQ(Compact(Tenant{.CloudInstances = std::vector<std::optional<CloudInstanceReference>>{},
                           .SSHKeys = std::vector<std::optional<SSHKey>>{}}),
            R"({"cloudInstances":[],"creationDate":null,"enabled":null,"sshKeys":[],"tenantID":null})");
  // O boolean false is left out, true written.
  EXPECT_EQ(Compact(TenantUpdate{}), R"({"sshKeys":null})");
  // Enabled is a plain bool here, so false cannot be told from never set; in Tenant it is optional
  // and a present false is written.
  EXPECT_EQ(Compact(TenantUpdate{.Enabled = true}), R"({"enabled":true,"sshKeys":null})");
  // O* left out only when absent: a present false or empty text is written.
  EXPECT_EQ(Compact(Tenant{.Enabled = false}).find(R"("enabled":false)") != std::string::npos, true);
  // SysType is optional, so an empty text counts as present and keeps its key, while the absent
  // required fields still appear as null.
  EXPECT_EQ(Compact(WVMInstanceCreate{.SysType = ""}),
            R"({"imageID":null,"memory":null,"networkIDs":null,"procType":null,"processors":null,)"
            R"("serverName":null,"sysType":"","volumeIDs":null})");
  // O number 0 and O text "" are left out; Os written as the zero date-time.
  EXPECT_EQ(Compact(WVMInstanceFault{}), R"({"created":"0001-01-01T00:00:00.000Z"})");
  // Keys come out in the order of the field table, here code, created, details; the empty message
  // between or after them leaves no trace.
  EXPECT_EQ(Compact(WVMInstanceFault{.Code = 0.5, .Details = "d"}),
            R"({"code":0.5,"created":"0001-01-01T00:00:00.000Z","details":"d"})");
  // O* date-time: absent -> left out; present -> first key.
  EXPECT_EQ(Compact(SSHKey{.Name = "k", .SSHKey = "ssh-rsa A"}), R"({"name":"k","sshKey":"ssh-rsa A"})");
  // The input has whole seconds, 12:30:05Z, yet is written with three fraction digits as
  // 12:30:05.000Z.
  EXPECT_EQ(
      Compact(SSHKey{.CreationDate = DateTimeValue::Parse("2019-03-01T12:30:05Z").value(), .Name = "k", .SSHKey = "s"}),
      R"({"creationDate":"2019-03-01T12:30:05.000Z","name":"k","sshKey":"s"})");
}

TEST(PresenceRuleTest, ReadForms) {
  // Missing and null keys: R / O* absent, O empty, Os zero when missing.
  const auto missing = Read<WVMInstance>("{}");
  // An optional field keeps "missing" apart from a real 0 or empty text, which the full case
  // further down relies on.
  EXPECT_FALSE(missing.DiskSize.has_value());
  EXPECT_FALSE(missing.SysType.has_value());
  EXPECT_FALSE(missing.Addresses.has_value());
  // Progress is a plain number, so a missing key and a sent 0 both read as 0.
  EXPECT_EQ(missing.Progress, 0);
  EXPECT_TRUE(missing.CreationDate.IsZero());
  // A null key reads like a missing one for these fields, including the list and the nested model.
  // creationDate is left out on purpose, since null is an error for it.
  const auto nulls = Read<WVMInstance>(
      R"({"diskSize":null,"sysType":null,"addresses":null,"progress":null,"fault":null,"networkIDs":null})");
  EXPECT_FALSE(nulls.DiskSize.has_value());
  EXPECT_FALSE(nulls.SysType.has_value());
  EXPECT_FALSE(nulls.Addresses.has_value());
  EXPECT_FALSE(nulls.Fault.has_value());
  EXPECT_FALSE(nulls.NetworkIds.has_value());
  // Present values, an empty list, null items.
  const auto full = Read<WVMInstance>(
      R"({"diskSize":0,"sysType":"","networkIDs":[],"volumeIDs":["a",null],"addresses":[null,{"ip":"1.2.3.4"}],)"
      R"("creationDate":"2019-03-01T12:30:05.5+02:00","progress":12.5})");
  // An empty optional never equals a value, so this also proves that the 0 was stored as present.
  // The same holds for the empty text and the empty list below.
  EXPECT_EQ(full.DiskSize, 0.0);
  EXPECT_EQ(full.SysType, "");
  EXPECT_EQ(full.NetworkIds, std::vector<std::string>{});
  // The items are plain strings with no absent state, so a null item becomes "". The addresses are
  // optional models, so there the null item stays absent and keeps its place in the list.
  EXPECT_EQ(full.VolumeIds, (std::vector<std::string>{"a", ""}));
  ASSERT_TRUE(full.Addresses.has_value());
  // Fatal, because the items are indexed next.
  ASSERT_EQ(full.Addresses->size(), 2u);
  EXPECT_FALSE((*full.Addresses)[0].has_value());
  EXPECT_EQ((*full.Addresses)[1]->IP, "1.2.3.4");
  // The offset is kept rather than converted to UTC, and the fraction .5 is padded to .500.
  EXPECT_EQ(full.CreationDate.String(), "2019-03-01T12:30:05.500+02:00");
  EXPECT_EQ(full.Progress, 12.5);
  // Os read as null fails; R / O* date-time null is absent.
  EXPECT_EQ(ReadFailure<WVMInstance>(R"({"creationDate":null})"),
            "json: cannot unmarshal null into Go struct field WVMInstance.creationDate of type strfmt.DateTime");
  // Both date fields are optional, so null has an absent state to map to, whether the field is
  // required, as in Tenant, or not. A required one then fails in Validate, not in the read.
  EXPECT_FALSE(Read<SSHKey>(R"({"creationDate":null})").CreationDate.has_value());
  EXPECT_FALSE(Read<Tenant>(R"({"creationDate":null})").CreationDate.has_value());
}

TEST(ReadTest, KeysMatchExactlyElseWithoutCaseAndTheLastOccurrenceWins) {
  EXPECT_EQ(Read<WVMInstance>(R"({"ImageID":"a"})").ImageID, "a");
  // An exact match has no priority over a later key that differs in case: imageID sets "a", then
  // IMAGEID replaces it with "b".
  EXPECT_EQ(Read<WVMInstance>(R"({"imageID":"a","IMAGEID":"b"})").ImageID, "b");
  // With the order reversed the exact key is last and wins. The unknown key is skipped together
  // with its nested content.
  EXPECT_EQ(Read<WVMInstance>(R"({"IMAGEID":"b","imageID":"a","unknown":[1,{"x":2}]})").ImageID, "a");
}

TEST(ReadTest, BadInputFailsTheWholeReadWithAClearError) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"memory":"4"})", "json: cannot unmarshal string into Go struct field WVMInstance.memory of type float64"},
      {R"({"memory":1e400})",
       "json: cannot unmarshal number out of the double range into Go struct field WVMInstance.memory of type float64"},
      {R"({"imageID":5})", "json: cannot unmarshal number into Go struct field WVMInstance.imageID of type string"},
      {R"({"networkIDs":"a"})",
       "json: cannot unmarshal string into Go struct field WVMInstance.networkIDs of type []string"},
      {R"({"networkIDs":[1]})",
       "json: cannot unmarshal number into Go struct field WVMInstance.networkIDs of type string"},
      {R"({"fault":[]})",
       "json: cannot unmarshal array into Go struct field WVMInstance.fault of type models.WVMInstanceFault"},
      {R"({"fault":{"code":true}})",
       "json: cannot unmarshal bool into Go struct field WVMInstanceFault.fault.code of type float64"},
      {R"({"addresses":[{"version":"4"}]})",
       "json: cannot unmarshal string into Go struct field WVMInstanceAddress.addresses.version of type float64"},
      {R"({"creationDate":"2019-03-01 12:30:05Z"})",
       R"(parsing time for Go struct field WVMInstance.creationDate: not of the form "2006-01-02T15:04:05.999999999Z07:00")"},
      {R"({"creationDate":"tok-SECRET-7f3a"})",
       R"(parsing time for Go struct field WVMInstance.creationDate: not of the form "2006-01-02T15:04:05.999999999Z07:00")"},
      {R"({"fault":{"created":"tok-SECRET-7f3a"}})",
       R"(parsing time for Go struct field WVMInstanceFault.fault.created: not of the form "2006-01-02T15:04:05.999999999Z07:00")"},
      {R"({"creationDate":5})",
       "json: cannot unmarshal number into Go struct field WVMInstance.creationDate of type strfmt.DateTime"},
      {R"([])", "json: cannot unmarshal array into Go value of type models.WVMInstance"},
      {R"({"memory":4)", "unexpected end of JSON input"},
  };
  // In nested models the text names the innermost model but gives the path from the top, as in
  // WVMInstanceFault.fault.code, and list indexes are not part of the path. Different bad dates
  // give the same text because the input is not echoed. The array at top level has no field to
  // name, and the truncated last case fails in the parser.
  for (const auto& c : cases) EXPECT_EQ(ReadFailure<WVMInstance>(c.text), c.error) << c.text;
}

// As a reply is read: only what the model reads is built, no list item after
// one of the wrong kind, and the parsed value is taken apart as it is read.
template <class M>
std::string ReplyReadFailure(std::string_view text) {
  // The selection comes from the model's own field table, so the parser knows which keys to build
  // and which to check for syntax alone.
  auto selected = json::ParseSelected(text, json::ParseMode::FirstValue, Codec<M>::ReadSelection());
  if (!selected) return selected.error()->Error();
  M m{};
  // Takes parts out of the parsed value as it goes, so selected must not be const and its value is
  // of no use afterwards.
  const error err = TakeJSON(m, selected->value);
  return err ? err->Error() : "no error";
}

// Lists whose items are of the wrong kind fail on the reply path exactly as
// a read of the whole value does: the first failing item names the field, a
// syntax error anywhere comes first, and null items read as before.
TEST(ReadTest, ReplyPathFailsOnWrongKindItemsAsAWholeReadDoes) {
  // The cases vary where the wrong item stands: first, after good and null items, before a syntax
  // error, before or after another bad field, in a repeated key whose last list is good, and
  // inside a nested model. The last case has no wrong item, so both paths must report "no error".
  const std::string wvm_cases[] = {
      R"({"networkIDs":[[],[],[]]})",
      R"({"networkIDs":["a",null,{},"b",[]]})",
      R"({"networkIDs":["a",5,[1,}]})",
      R"({"networkIDs":[[],"b"],"memory":"4"})",
      R"({"memory":"4","networkIDs":[[],"b"]})",
      R"({"networkIDs":[[]],"networkIDs":["a"]})",
      R"({"networkIDs":["a","b"],"addresses":[{"version":4},[],{"version":"4"}]})",
      R"({"addresses":[{"version":"4"},[]]})",
      R"({"networkIDs":[[],"b",1e400]})",
      R"({"volumeIDs":[null,"a"],"networkIDs":["x"]})",
  };
  for (const std::string& text : wvm_cases) {
    // Compares the two paths with each other instead of with fixed texts, so any difference in
    // which error comes first shows up here.
    EXPECT_EQ(ReplyReadFailure<WVMInstance>(text), ReadFailure<WVMInstance>(text)) << text;
  }
  // Empty objects are fine here, since reading does not check required keys; that is left to
  // Validate. The null creationDate is accepted too, so the fifth case succeeds on both paths.
  const std::string key_cases[] = {
      R"({"sshKeys":[[],[],[]]})",
      R"({"sshKeys":[{},null,"k",{}]})",
      R"({"sshKeys":[{"name":1},[]]})",
      R"({"sshKeys":[[],{"name":"a"},tru]})",
      R"({"sshKeys":[{},{"creationDate":null},{}]})",
  };
  for (const std::string& text : key_cases) {
    EXPECT_EQ(ReplyReadFailure<SSHKeys>(text), ReadFailure<SSHKeys>(text)) << text;
  }
  // Pins the actual text once, because the comparisons above would also pass if both paths were
  // wrong in the same way.
  EXPECT_EQ(ReplyReadFailure<SSHKeys>(R"({"sshKeys":[{},[],{}]})"),
            "json: cannot unmarshal array into Go struct field SSHKeys.sshKeys of type models.SSHKey");
  // What is built of such a list ends at its first item of the wrong kind.
  const auto selected = json::ParseSelected(R"({"networkIDs":["a",[],"b",{}],"name":"n"})", json::ParseMode::Whole,
                                            Codec<WVMInstance>::ReadSelection());
  ASSERT_TRUE(selected.has_value());
  // The wrong item [] is kept so that the reader meets it and reports it; "b" and {} after it are
  // dropped. The name key is gone as well, because this model does not read it.
  EXPECT_EQ(json::Marshal(selected->value).value(), R"({"networkIDs":["a",[]]})");
}

TEST(ReadTest, DeeplyNestedReplyFailsWithoutOverflow) {
  std::string deep = R"({"fault":)";
  // Adds 100000 objects inside the outer one, which is why 100001 closing braces follow. The text
  // is well formed, so depth alone can make it fail.
  for (int i = 0; i < 100000; ++i) deep += R"({"details":)";
  EXPECT_EQ(ReadFailure<WVMInstance>(deep + "1" + std::string(100001, '}')),
            "invalid JSON: nesting exceeds 10000 levels");
  // The arrays are never closed and stand under a key the model does not read. The depth error
  // must still come, ahead of any complaint about the input's end.
  EXPECT_EQ(ReadFailure<WVMInstance>(R"({"unknown":)" + std::string(100000, '[')),
            "invalid JSON: nesting exceeds 10000 levels");
}

TEST(WriteTest, NumbersTakeTheShortestForm) {
  struct Case {
    double memory;
    const char* text;
  } cases[] = {{4, "4"}, {0.5, "0.5"}, {2.25, "2.25"}, {1e21, "1e+21"}, {0.0000001, "1e-7"}};
  for (const auto& c : cases) {
    // The last two cases reach the exponent form at both ends: 1e21 gets a plus sign, and
    // 0.0000001 becomes 1e-7 with no zero before the 7.
    EXPECT_EQ(Compact(WVMInstanceUpdate{.Memory = c.memory}), std::string(R"({"memory":)") + c.text + "}");
  }
  // JSON has no form for infinity, so marshalling returns an error instead of a text.
  auto failed = MarshalBinary(WVMInstanceUpdate{.Memory = std::numeric_limits<double>::infinity()});
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ(failed.error()->Error(), "json: unsupported value: +Inf");
}

TEST(WriteTest, IndentedWithHtmlEscapingAndListsOfModels) {
  // The type written is an optional list of optional models, not a model, to show that WriteJSON
  // takes any field type. The absent second item must appear as null, and the first key's absent
  // date must leave no line.
  std::optional<std::vector<std::optional<SSHKey>>> keys =
      std::vector<std::optional<SSHKey>>{SSHKey{.Name = "<a&b>", .SSHKey = "k"}, std::nullopt};
  json::Writer w({.indent = "    ", .escape_html = true});
  WriteJSON(keys, w);
  EXPECT_EQ(std::move(w).Finish().value(),
            "[\n"
            "    {\n"
            "        \"name\": \"\\u003ca\\u0026b\\u003e\",\n"
            "        \"sshKey\": \"k\"\n"
            "    },\n"
            "    null\n"
            "]");
}

TEST(MarshalBinaryTest, CompactWithHtmlEscapesAndEmptyForNoModel) {
  // The cast is needed because a bare nullptr gives the template no model type to deduce.
  EXPECT_EQ(MarshalBinary(static_cast<const Error*>(nullptr)).value(), "");
  EXPECT_EQ(MarshalBinary(Error{.Description = "a<b", .Error = "x > y & z"}).value(),
            R"({"description":"a\u003cb","error":"x \u003e y \u0026 z"})");
  // An empty model differs from no model: its fields are left out but the braces stay.
  EXPECT_EQ(MarshalBinary(Error{}).value(), "{}");
}

TEST(UnmarshalBinaryTest, ZeroBytesFrameAndFailureLeavesTheModelUnchanged) {
  WVMInstanceCreate m{.ImageID = "old", .KeyPairName = "kp"};
  // The lengths are passed explicitly because a string built from a bare literal would stop at the
  // first zero byte and the frame would be lost.
  const std::string framed = std::string("\0\0", 2) + R"({"ImageID":"new","memory":2})" + std::string("\0", 1);
  ASSERT_EQ(UnmarshalBinary(m, framed), nullptr);
  // The input spells the key ImageID, so the match without regard to case holds on this path too.
  EXPECT_EQ(m.ImageID, "new");
  EXPECT_EQ(m.Memory, 2.0);
  EXPECT_EQ(m.KeyPairName, "");  // a key the input lacks leaves the field empty

  // The snapshot is taken after the good read, so each failing input is checked against the same
  // state.
  const WVMInstanceCreate before = m;
  // These inputs fail at different stages: some in the parser, such as the empty text, and others
  // while the model is being filled, such as the number for imageID. Reading into a fresh model
  // that replaces m at the end covers both.
  for (const char* bad : {R"({"imageID":"x",)", R"({"imageID":7})", "[1]", "\"text\"", "", R"({"memory":1e999})"}) {
    const error err = UnmarshalBinary(m, bad);
    EXPECT_NE(err, nullptr) << bad;
    EXPECT_EQ(m.ImageID, before.ImageID) << bad;
    EXPECT_EQ(m.Memory, before.Memory) << bad;
  }
  // A bare null is a success, not a failure: the fresh model stays empty and replaces m, so the
  // old ImageID is gone.
  ASSERT_EQ(UnmarshalBinary(m, "null"), nullptr);
  EXPECT_FALSE(m.ImageID.has_value());
}

TEST(ValidateTest, RequiredAllowedValuesAndDates) {
  // Two required keys missing: one line per key, in field order.
  EXPECT_EQ(ValidationText(SSHKey{}),
            "validation failure list:\n"
            "name in body is required\n"
            "sshKey in body is required");
  // Present empty text and 0 pass the required check.
  EXPECT_EQ(ValidationText(SSHKey{.Name = "", .SSHKey = ""}), "valid");
  // A required list given as [] passes; absent fails.
  const auto tenant_with = [](std::optional<std::vector<std::optional<CloudInstanceReference>>> list) {
    // Fills the other required fields, so that the list alone decides the result. The false and
    // the zero date count as present.
    return Tenant{
        .CloudInstances = std::move(list), .CreationDate = DateTimeValue(), .Enabled = false, .TenantID = "t"};
  };
  EXPECT_EQ(ValidationText(tenant_with(std::vector<std::optional<CloudInstanceReference>>{})), "valid");
  EXPECT_EQ(ValidationText(tenant_with(std::nullopt)), "validation failure list:\ncloudInstances in body is required");
  // Date-time check on present values, skipped for a never-set Os.
  EXPECT_EQ(ValidationText(WVMInstanceFault{}), "valid");
  // The five-digit year makes the printed form 10000-01-01T00:00:00.000Z, which the date-time
  // check rejects.
  const auto year_10000 = DateTimeValue::FromCivil(10000, 1, 1, 0, 0, 0);
  EXPECT_EQ(ValidationText(WVMInstanceFault{.Created = year_10000}),
            "validation failure list:\n"
            R"(fault.created in body must be of type date-time: "10000-01-01T00:00:00.000Z")");
  const error err = Validate(WVMInstanceFault{.Created = year_10000});
  // Unwraps the outer list to reach the typed failure, whose parts are checked one by one below.
  // Its name is fault.created although the key is created and the fault is validated on its own: a
  // field's name in failures can differ from its key.
  const auto* failure =
      platform::errors::As<ValidationFailure>(platform::errors::As<ValidationFailureList>(err)->Errors()[0]);
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(failure->Code(), 601);
  EXPECT_EQ(failure->Name(), "fault.created");
  EXPECT_EQ(failure->In(), "body");
  EXPECT_EQ(failure->Value(), "10000-01-01T00:00:00.000Z");
  // A registry without "date-time".
  const platform::openapi::strfmt::FormatRegistry empty;
  // The date is present in its optional, so its format is looked up even though it holds the zero
  // value. The empty registry has no such format, and the failure that results names the format,
  // not the field.
  const error unknown = Validate(SSHKey{.CreationDate = DateTimeValue(), .Name = "n", .SSHKey = "k"}, &empty);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->Error(), "validation failure list:\ndate-time is an invalid type name");
  EXPECT_EQ(platform::errors::As<ValidationFailureList>(unknown)->Code(), 422);
  const auto& unknown_errors = platform::errors::As<ValidationFailureList>(unknown)->Errors();
  // Fatal, because the first entry is read next.
  ASSERT_EQ(unknown_errors.size(), 1u);
  const auto* unknown_failure = platform::errors::As<ValidationFailure>(unknown_errors[0]);
  ASSERT_NE(unknown_failure, nullptr);
  EXPECT_EQ(unknown_failure->In(), "body");
  EXPECT_EQ(unknown_failure->Name(), "");
}

TEST(ValidateTest, NestedListFailurePrintsThreeLinesAndStopsAtTheFirstItem) {
  // The first item is complete and the null one is skipped. The third lacks just its href, and the
  // last lacks everything, so more lines would appear if checking went on past the first failing
  // item.
  WVMInstances list{.WvmInstances = std::vector<std::optional<WVMInstanceReference>>{
                        WVMInstanceReference{.Href = "h", .WvmInstanceID = "1", .ServerName = "a"},
                        std::nullopt,
                        WVMInstanceReference{.WvmInstanceID = "2", .ServerName = "b"},
                        WVMInstanceReference{},
                    }};
  // The first heading is the outer list's and the second that of the failing item, whose own
  // failure list is nested in it.
  EXPECT_EQ(ValidationText(list),
            "validation failure list:\n"
            "validation failure list:\n"
            "href in body is required");
}

TEST(PrintModelTest, FieldNamedFormOfAPointer) {
  EXPECT_EQ(PrintModel(static_cast<const Error*>(nullptr)), "<nil>");
  const Error empty{};
  // Empty texts print as nothing after the colon, unlike an absent optional, which prints as
  // <nil>.
  EXPECT_EQ(PrintModel(&empty), "&{Description: Error:}");
  const Error filled{.Description = "no such instance", .Error = "not found"};
  EXPECT_EQ(PrintModel(&filled), "&{Description:no such instance Error:not found}");
  const WVMInstanceFault fault{.Code = 500, .Details = "d"};
  EXPECT_EQ(PrintModel(&fault), "&{Code:500 Created:0001-01-01T00:00:00.000Z Details:d Message:}");
  const SSHKey key{.Name = "n"};
  // 26 is the length of the expected prefix, so the comparison stops right after "Name:" and
  // leaves open how a present optional text prints.
  EXPECT_EQ(PrintModel(&key).substr(0, 26), "&{CreationDate:<nil> Name:");
  EXPECT_TRUE(PrintModel(&key).ends_with(" SSHKey:<nil>}"));
  // An absent list prints like an empty one, not as <nil>.
  EXPECT_EQ(PrintValue(std::optional<std::vector<std::string>>{}), "[]");
  EXPECT_EQ(PrintValue(std::optional<std::vector<std::string>>{{"a", "b"}}), "[a b]");
  // Keys print in sorted order, a b c, although the input has b first; null prints as <nil> and
  // nested values follow the same form.
  EXPECT_EQ(PrintValue(Object{json::Parse(R"({"b":[1,"x"],"a":null,"c":{"d":true}})").value()}),
            "map[a:<nil> b:[1 x] c:map[d:true]]");
}

}  // namespace
}  // namespace wi::models
