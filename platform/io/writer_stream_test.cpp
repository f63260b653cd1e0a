/*
 * Checks that stream output stays buffered until a flush or destruction and keeps its order with
 * direct writes to the same Writer.
 */
#include "platform/io/writer_stream.h"

#include <gtest/gtest.h>

#include "platform/io/string_writer.h"

namespace wi::platform::io {
namespace {

TEST(WriterStreamTest, BytesReachTheWriterOnFlushInOrder) {
  StringWriter writer;
  WriterStream stream(writer);
  stream << "Incorrect Usage." << '\n' << 42;
  EXPECT_EQ(writer.Text(), "") << "nothing before a flush";
  stream.flush();
  EXPECT_EQ(writer.Text(), "Incorrect Usage.\n42");
  // A direct write bypasses the stream's buffer; it lands between the two texts because the first
  // was flushed before it.
  ASSERT_EQ(writer.Write("|"), nullptr);
  stream << "after";
  stream.flush();
  EXPECT_EQ(writer.Text(), "Incorrect Usage.\n42|after");
}

// The unnamed stream dies at the end of its statement, and its buffer's destructor does the write.
TEST(WriterStreamTest, DestructionFlushes) {
  StringWriter writer;
  { WriterStream(writer) << "left over"; }
  EXPECT_EQ(writer.Text(), "left over");
}

}  // namespace
}  // namespace wi::platform::io
