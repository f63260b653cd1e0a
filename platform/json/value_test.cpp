#include "platform/json/value.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/json/reader.h"
#include "platform/json/writer.h"

namespace wi::platform::json {
namespace {

// A node is two pointers wide, whatever it holds, so a tree of small values
// costs a small multiple of its text.
TEST(ValueTest, IsTwoPointersWide) {
  EXPECT_EQ(sizeof(Value), 2 * sizeof(void*));
  EXPECT_EQ(Value::kInlineText, 2 * sizeof(void*) - 2);
}

// Texts on both sides of the longest one held in place read, copy, move and
// compare alike.
TEST(ValueTest, TextsInPlaceAndOnTheHeapBehaveAlike) {
  for (std::size_t size :
       {std::size_t{0}, std::size_t{1}, Value::kInlineText, Value::kInlineText + 1, std::size_t{1000}}) {
    const std::string text(size, 'x');
    const Value s = Value::String(text);
    const Value n = Value::NumberText(std::string(size == 0 ? 1 : size, '7'));
    EXPECT_EQ(s.kind(), Value::Kind::String) << size;
    EXPECT_EQ(s.Text(), text) << size;
    EXPECT_EQ(n.Text(), std::string(size == 0 ? 1 : size, '7')) << size;
    Value copy = s;
    EXPECT_EQ(copy, s) << size;
    EXPECT_NE(copy, n) << size;
    Value moved = std::move(copy);
    EXPECT_EQ(moved.Text(), text) << size;
    EXPECT_TRUE(copy.IsNull()) << size;  // NOLINT(bugprone-use-after-move): a moved-from value is null
    moved = Value::String(text + "y");
    EXPECT_EQ(moved.Text(), text + "y") << size;
    EXPECT_NE(moved, s) << size;
  }
  EXPECT_NE(Value::String("1"), Value::NumberText("1"));
  EXPECT_NE(Value::Bool(true), Value::Bool(false));
  EXPECT_EQ(Value::Bool(true).AsBool(), true);
  EXPECT_TRUE(Value::String("x").Items().empty());
  EXPECT_TRUE(Value::Array().Text().empty());
}

// Empty containers hold nothing; changing one in place gives it its items.
TEST(ValueTest, ContainersChangeInPlace) {
  Value a = Value::Array();
  EXPECT_TRUE(a.Items().empty());
  a.Items().push_back(Value::String("a long text that is held on the heap"));
  a.Items().push_back(Value::Object());
  a.Items()[1].Members().emplace_back("k", Value::NumberText("1"));
  EXPECT_EQ(Marshal(a).value(), R"(["a long text that is held on the heap",{"k":1}])");
  const Value copy = a;
  a.Items()[1].Members()[0].second = Value::Null();
  EXPECT_EQ(Marshal(copy).value(), R"(["a long text that is held on the heap",{"k":1}])");
  EXPECT_EQ(Marshal(a).value(), R"(["a long text that is held on the heap",{"k":null}])");
  // A value assigned from inside itself.
  a = std::move(a.Items()[0]);
  EXPECT_EQ(a.Text(), "a long text that is held on the heap");
  EXPECT_EQ(Value::Array(), Value::Array(std::vector<Value>{}));
  EXPECT_NE(Value::Array(), Value::Object());
}

// Copy, compare and destroy a deep value without recursion.
TEST(ValueTest, DeepValuesCopyCompareAndDieWithoutRecursion) {
  const int depth = 200000;
  Value v = Value::String("leaf text longer than a word");
  for (int i = 0; i < depth; ++i) {
    std::vector<Value> items;
    items.push_back(std::move(v));
    if (i % 2 == 0) {
      v = Value::Array(std::move(items));
      continue;
    }
    std::vector<Value::Member> members;
    members.emplace_back("k", Value::Array(std::move(items)));
    v = Value::Object(std::move(members));
  }
  const Value copy = v;
  EXPECT_EQ(copy, v);
}

}  // namespace
}  // namespace wi::platform::json
