// The operation engine on a transport that answers from a prepared reply, so
// that reading, slots and texts are seen without the network.

#include <gtest/gtest.h>

#include "client/operation/client_base.h"
#include "client/operation/params.h"
#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "platform/openapi/api_error.h"
#include "platform/openapi/consumer.h"
#include "platform/openapi/request_builder.h"

namespace wi::client::operation {

// A small record standing in for a model: two texts.
struct Note {
  std::string Description;
  std::string Error;
};

// Supplies what the engine asks of a payload type: how it is held, made empty, decoded, printed
// and written. It has no Take, so the decode target uses Decode.
template <>
struct PayloadTraits<Note> {
  using Held = std::optional<Note>;
  // Gives the payload a value before any decoding. Decode writes through held without checking it,
  // and an empty body leaves exactly this blank record.
  static void MakeEmpty(Held& held) { held.emplace(); }
  static const platform::json::Selection& ReadSelection() { return platform::json::Everything(); }
  static error Decode(const platform::json::Value& value, Held& held) {
    // A JSON null is accepted and changes nothing, whereas any other value that is not an object
    // fails the decode.
    if (value.IsNull()) return nullptr;
    if (value.kind() != platform::json::Value::Kind::Object) return platform::errors::New("not an object");
    // A missing key leaves its field as it was, and keys that are not looked up here are ignored.
    if (auto* d = value.Find("description")) held->Description = d->Text();
    if (auto* e = value.Find("error")) held->Error = e->Text();
    return nullptr;
  }
  // A payload without a value prints as <nil>, which differs from a blank record, printed with two
  // empty fields.
  static std::string Format(const Held& held) {
    return held ? "&{Description:" + held->Description + " Error:" + held->Error + "}" : "<nil>";
  }
  // Writes the description alone, so the error text of a note never appears in a request body.
  static void WriteJSON(platform::json::Writer& writer, const Note& note) {
    writer.BeginObject();
    writer.Key("description");
    writer.String(note.Description);
    writer.EndObject();
  }
};

namespace {

using platform::openapi::ClientOperation;

// Two success replies and one failure, so ItemsPost returns a tuple of two records and the error.
inline constexpr Description kItemsPost{"items.post", "POST", "/v1/items/{item_id}"};
WI_REPLY(ItemsPostOK, kItemsPost, 200, Note)
WI_REPLY(ItemsPostCreated, kItemsPost, 201, Note)
WI_REPLY(ItemsPostNotFound, kItemsPost, 404, Note)
using ItemsPostReader = Reader<ItemsPostOK, ItemsPostCreated, ItemsPostNotFound>;

// A single success reply, so ItemsGet returns a Result; the tests use it beside ItemsPost to cover
// both result forms.
inline constexpr Description kItemsGet{"items.get", "GET", "/v1/items/{item_id}"};
WI_REPLY(ItemsGetOK, kItemsGet, 200, Note)
using ItemsGetReader = Reader<ItemsGetOK>;

// Each row gives the place in the request, the field's type, the field's name and the name on the
// wire. The type matters too: a plain header text is written even when empty, an optional one only
// when set.
#define ITEMS_POST_PARAMS(X)                    \
  X(Header, std::string, XVersion, "X-Version") \
  X(Query, std::optional<bool>, Force, "force") \
  X(Body, std::optional<Note>, Body, "body")    \
  X(Path, std::string, ItemID, "item_id")
WI_OPERATION_PARAMS(ItemsPostParams, ITEMS_POST_PARAMS)

#define ITEMS_GET_PARAMS(X) X(Path, std::string, ItemID, "item_id")
WI_OPERATION_PARAMS(ItemsGetParams, ITEMS_GET_PARAMS)

#define ALL_KINDS_PARAMS(X)                                              \
  X(Header, std::optional<std::string>, XIdentity, "X-Identity")         \
  X(Header, std::string, XVersion, "X-Version")                          \
  X(Query, std::optional<bool>, AcceptsIncomplete, "accepts_incomplete") \
  X(Query, std::optional<std::string>, Operation, "operation")           \
  X(Query, std::string, PlanID, "plan_id")                               \
  X(Path, std::string, ItemID, "item_id")
WI_OPERATION_PARAMS(AllKindsParams, ALL_KINDS_PARAMS)

// Writes the parameters, keeps the operation and answers with the reply.
class CannedTransport final : public platform::openapi::ClientTransport {
 public:
  // Writes the request before it looks at the prepared failures, so the parameters can be
  // inspected whatever the outcome. The order of the checks also means that a transport error wins
  // over a foreign result, and either one keeps the reader from running.
  Result<std::any> Submit(const ClientOperation& op) override {
    // Copied because the operation is a local of Call and is gone by the time a test inspects it.
    last = op;
    // Starts from a blank request each time; otherwise a header or query of an earlier call could
    // pass for one of this call.
    request = platform::openapi::RequestBuilder();
    if (error err = op.Params->WriteToRequest(request, nullptr)) return platform::errors::Fail(err);
    if (op.AuthInfo) op.AuthInfo->AuthenticateRequest(request, nullptr);
    if (transport_error) return platform::errors::Fail(transport_error);
    // An int is none of the reply records, so the slots meet a result they cannot place.
    if (foreign_result) return std::any(42);
    auto response = std::make_shared<platform::http::Response>(reply);
    return op.Reader->ReadResponse(platform::openapi::ClientResponse(response), *consumer);
  }

  ClientOperation last;
  platform::openapi::RequestBuilder request;
  platform::http::Response reply;
  // Tests may swap this for another consumer to see how the reader handles one that cannot fill a
  // record.
  std::shared_ptr<const platform::openapi::Consumer> consumer = platform::openapi::JSONConsumer();
  error transport_error;
  bool foreign_result = false;
};

class ItemsClient final : public ClientBase {
 public:
  using ClientBase::ClientBase;
  // Both methods are templates that go through the same Call; only their readers make the return
  // types differ.
  WI_OPERATION_METHOD(ItemsPost)
  WI_OPERATION_METHOD(ItemsGet)
};

class EngineTest : public ::testing::Test {
 protected:
  // Replaces the whole reply, so a status text or header set for an earlier answer does not leak
  // into the next.
  void Answer(int status, std::string body) {
    transport->reply = platform::http::Response{};
    transport->reply.status_code = status;
    transport->reply.body = std::move(body);
  }
  // Must stay above client: members are initialised in declaration order, and client takes its
  // transport from this one. Tests keep using this pointer to prepare replies and inspect
  // requests.
  std::shared_ptr<CannedTransport> transport = std::make_shared<CannedTransport>();
  ItemsClient client{transport, nullptr};
};

// Checks that the fixed description and the caller's context both reach the transport. The path
// pattern arrives with its placeholder unfilled, and the item id travels separately as a path
// parameter.
TEST_F(EngineTest, DescribesTheOperationToTheTransport) {
  Answer(200, "{}");
  auto context = platform::openapi::Context::Background();
  auto params = NewItemsGetParams().WithItemID("i1").WithContext(context);
  ASSERT_TRUE(client.ItemsGet(params, nullptr).has_value());
  EXPECT_EQ(transport->last.ID, "items.get");
  EXPECT_EQ(transport->last.Method, "GET");
  EXPECT_EQ(transport->last.PathPattern, "/v1/items/{item_id}");
  EXPECT_EQ(transport->last.ProducesMediaTypes, std::vector<std::string>{"application/json"});
  EXPECT_EQ(transport->last.ConsumesMediaTypes, std::vector<std::string>{"application/json"});
  EXPECT_EQ(transport->last.Schemes, std::vector<std::string>{"http"});
  EXPECT_EQ(transport->last.Context, context);
  EXPECT_EQ(transport->last.Client, nullptr);
  EXPECT_EQ(transport->request.path_params.at("item_id"), "i1");
}

// Without parameters, Call builds them by default, so the 30 second timeout still applies and the
// path parameter is written as an empty text.
TEST_F(EngineTest, AbsentParametersAreTheConstructorsOnes) {
  Answer(200, "");
  ASSERT_TRUE(client.ItemsGet(std::nullopt, nullptr).has_value());
  EXPECT_EQ(transport->request.timeout, std::chrono::seconds(30));
  EXPECT_EQ(transport->request.path_params.at("item_id"), "");
  EXPECT_EQ(transport->last.Context, nullptr);
}

TEST_F(EngineTest, WritesParametersInFieldOrderWithTheirRules) {
  Answer(200, "{}");
  auto params = NewItemsPostParams().WithItemID("").WithTimeout(std::chrono::seconds(3));
  // Passes a copy of params, so the local object can be changed and sent again below.
  client.ItemsPost(params, nullptr);
  EXPECT_EQ(transport->request.timeout, std::chrono::seconds(3));
  // A header held as text goes out also when empty; an absent body and an
  // absent boolean query write nothing.
  EXPECT_EQ(transport->request.header.Values("X-Version"), std::vector<std::string>{""});
  EXPECT_TRUE(transport->request.query.empty());
  EXPECT_EQ(transport->request.body, nullptr);
  EXPECT_EQ(transport->request.path_params.at("item_id"), "");

  // Being set is what counts for an optional boolean: false is written as "false", while the unset
  // value of the first call wrote nothing.
  params.SetForce(false);
  params.SetBody(Note{.Description = "d", .Error = ""});
  client.ItemsPost(params, nullptr);
  EXPECT_EQ(transport->request.query.at("force"), std::vector<std::string>{"false"});
  ASSERT_NE(transport->request.body, nullptr);
  // The request keeps the body as an object that can write itself, so it has to be rendered here
  // before its text can be compared.
  platform::json::Writer writer;
  transport->request.body->WriteJSON(writer);
  EXPECT_EQ(writer.Text(), R"({"description":"d"})");
}

// Sets the optional and plain types of each kind side by side. In the case with empty texts,
// X-Identity is still sent because it was set, both query texts are left out, and
// accepts_incomplete goes out as false.
TEST(Params, EachKindFollowsItsWritingRule) {
  struct Case {
    const char* name;
    AllKindsParams params;
    std::map<std::string, std::vector<std::string>> headers;
    std::map<std::string, std::vector<std::string>> query;
  } cases[] = {
      {"nothing set", NewAllKindsParams(), {{"X-Version", {""}}}, {}},
      {"empty texts set",
       NewAllKindsParams().WithXIdentity("").WithOperation("").WithPlanID("").WithAcceptsIncomplete(false),
       {{"X-Identity", {""}}, {"X-Version", {""}}},
       {{"accepts_incomplete", {"false"}}}},
      {"values set",
       NewAllKindsParams()
           .WithXIdentity("me")
           .WithXVersion("2.12")
           .WithOperation("op 1")
           .WithPlanID("p")
           .WithAcceptsIncomplete(true),
       {{"X-Identity", {"me"}}, {"X-Version", {"2.12"}}},
       {{"accepts_incomplete", {"true"}}, {"operation", {"op 1"}}, {"plan_id", {"p"}}}},
  };
  for (const Case& c : cases) {
    platform::openapi::RequestBuilder request;
    ASSERT_EQ(c.params.WriteToRequest(request, nullptr), nullptr);
    EXPECT_EQ(request.header.Fields(), c.headers) << c.name;
    EXPECT_EQ(request.query, c.query) << c.name;
    // The path parameter is written in every case, even though none of them sets it.
    EXPECT_EQ(request.path_params, (std::map<std::string, std::string>{{"item_id", ""}})) << c.name;
  }
}

// With returns the object it was called on, not a copy, so chained calls and Set calls can be
// mixed and the last one wins: the timeout goes from 30 to 1 to 2 seconds.
TEST(Params, SetAndWithChangeTheSameFields) {
  AllKindsParams params;
  EXPECT_EQ(params.timeout, std::chrono::seconds(30));
  EXPECT_EQ(params.Context, nullptr);
  EXPECT_EQ(params.HTTPClient, nullptr);
  params.SetItemID("a");
  AllKindsParams& same = params.WithPlanID("p").WithTimeout(std::chrono::seconds(1));
  EXPECT_EQ(&same, &params);
  params.SetTimeout(std::chrono::seconds(2));
  auto client = std::make_shared<platform::http::Client>();
  params.SetHTTPClient(client);
  EXPECT_EQ(params.ItemID, "a");
  EXPECT_EQ(params.PlanID, "p");
  EXPECT_EQ(params.timeout, std::chrono::seconds(2));
  EXPECT_EQ(params.HTTPClient, client);
}

// The same call is answered first with 200 and then with 201. Each time exactly one record is
// filled and the other stays null, which is how a caller learns which success it got.
TEST_F(EngineTest, EachSuccessStatusFillsItsOwnSlot) {
  Answer(200, R"({"description":"old"})");
  auto [ok, created, err] = client.ItemsPost(std::nullopt, nullptr);
  ASSERT_EQ(err, nullptr);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(created, nullptr);
  EXPECT_EQ(ok->Payload->Description, "old");

  Answer(201, R"({"description":"new"})");
  auto [ok2, created2, err2] = client.ItemsPost(std::nullopt, nullptr);
  ASSERT_EQ(err2, nullptr);
  EXPECT_EQ(ok2, nullptr);
  ASSERT_NE(created2, nullptr);
  EXPECT_EQ(created2->Payload->Description, "new");
}

// The two result forms treat an unplaceable result differently. The tuple has room for it, with
// both records and the error null, so a null error alone does not prove that a record is there.
TEST_F(EngineTest, AResultOfNoSlotsKindLeavesEverySlotEmpty) {
  transport->foreign_result = true;
  auto [ok, created, err] = client.ItemsPost(std::nullopt, nullptr);
  EXPECT_EQ(ok, nullptr);
  EXPECT_EQ(created, nullptr);
  EXPECT_EQ(err, nullptr);

  // A Result must hold either a record or an error, so here the mismatch becomes an error that
  // names the operation's id.
  auto single = client.ItemsGet(std::nullopt, nullptr);
  ASSERT_FALSE(single.has_value());
  EXPECT_NE(single.error()->Error().find("items.get"), std::string::npos);
}

// The failure record is itself the error, so a caller can read its text or recover the typed
// record from it. The unknown key extra does not disturb the decode.
TEST_F(EngineTest, ADocumentedFailureStatusIsItsRecordAsTheError) {
  Answer(404, R"({"description":"item not found","error":"not found","extra":[1,2]})");
  auto [ok, created, err] = client.ItemsPost(std::nullopt, nullptr);
  EXPECT_EQ(ok, nullptr);
  EXPECT_EQ(created, nullptr);
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(err->Error(),
            "[POST /v1/items/{item_id}][404] itemsPostNotFound  &{Description:item not found Error:not found}");
  // The pointer looks into err, so err has to stay alive while record is used.
  const auto* record = platform::errors::As<ItemsPostNotFound>(err);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Payload->Error, "not found");
}

// An empty body is no decode error, for failures and successes alike. The payload then holds a
// blank record, which prints its empty fields and not <nil>.
TEST_F(EngineTest, AnEmptyBodyGivesAnEmptyPayload) {
  Answer(404, "");
  auto [ok, created, err] = client.ItemsPost(std::nullopt, nullptr);
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(err->Error(), "[POST /v1/items/{item_id}][404] itemsPostNotFound  &{Description: Error:}");

  // A body of nothing but white space counts as empty too.
  Answer(200, " \r\n");
  auto got = client.ItemsGet(std::nullopt, nullptr);
  ASSERT_TRUE(got.has_value());
  ASSERT_TRUE((*got)->Payload.has_value());
  EXPECT_EQ((*got)->Payload->Description, "");
}

// The reader of ItemsGet knows 200 alone, so even 202, a success by its number, becomes an error.
// The body is broken JSON on purpose: reading it would give a decode error instead of the expected
// one.
TEST_F(EngineTest, AnUndocumentedStatusIsTheUnknownErrorAndLeavesTheBodyUnread) {
  for (int status : {202, 401, 503}) {
    Answer(status, "{not json");
    transport->reply.status_text = "Whatever";
    auto got = client.ItemsGet(std::nullopt, nullptr);
    ASSERT_FALSE(got.has_value());
    const auto* api = platform::errors::As<platform::openapi::APIError>(got.error());
    ASSERT_NE(api, nullptr) << status;
    EXPECT_EQ(api->Code(), status);
    EXPECT_EQ(api->OperationName(), "unknown error");
    const std::string text = got.error()->Error();
    // A search with rfind from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(text.rfind("unknown error (status " + std::to_string(status) + "): ", 0), 0u) << text;
    EXPECT_EQ(text.back(), ' ');
  }
}

// The decode error takes the place of whatever the status would have given. For 404 the caller
// therefore gets neither the failure record nor an APIError.
TEST_F(EngineTest, ABodyThatDoesNotDecodeReplacesTheRecord) {
  for (int status : {200, 404}) {
    // The body ends inside a string, so it is neither empty nor valid JSON.
    Answer(status, R"({"description":"cut)");
    auto [ok, created, err] = client.ItemsPost(std::nullopt, nullptr);
    EXPECT_EQ(ok, nullptr);
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(platform::errors::As<ItemsPostNotFound>(err), nullptr);
    EXPECT_EQ(platform::errors::As<platform::openapi::APIError>(err), nullptr);
  }
}

// A text consumer cannot fill a record, so the call fails with that consumer's own error and the
// typed 404 record is lost with it.
TEST_F(EngineTest, TheTextConsumerFailsOnARecord) {
  transport->consumer = platform::openapi::TextConsumer();
  Answer(404, "<html>gone</html>");
  auto [ok, created, err] = client.ItemsPost(std::nullopt, nullptr);
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(platform::errors::As<ItemsPostNotFound>(err), nullptr);
  EXPECT_NE(err->Error().find("text consumer"), std::string::npos);
}

TEST_F(EngineTest, ATransportErrorComesBackUnchanged) {
  transport->transport_error = platform::errors::DeadlineExceeded();
  auto [ok, created, err] = client.ItemsPost(std::nullopt, nullptr);
  EXPECT_EQ(ok, nullptr);
  EXPECT_EQ(created, nullptr);
  // Compares with the very error that was prepared, so wrapping it on the way back would fail this
  // check.
  EXPECT_EQ(err, platform::errors::DeadlineExceeded());
}

// The record is built directly and nothing has filled its payload, hence <nil>. Success records
// share the text form of failures, though they are not returned as errors.
TEST(ReplyText, SuccessRecordsHaveTheirTextToo) {
  ItemsGetOK record;
  EXPECT_EQ(record.Error(), "[GET /v1/items/{item_id}][200] itemsGetOK  <nil>");
}

// Capitals inside a word are kept, as in serviceInstance; only the letter after a dot is raised.
TEST(OperationName, JoinsTheWordsOfTheId) {
  EXPECT_EQ(OperationName("wcloud.wvminstances.action.post"), "wcloudWvminstancesActionPost");
  EXPECT_EQ(OperationName("serviceInstance.lastOperation.get"), "serviceInstanceLastOperationGet");
  EXPECT_EQ(OperationName("catalog.get"), "catalogGet");
}

}  // namespace
}  // namespace wi::client::operation
