#pragma once
// A streaming JSON writer that produces exact bytes: members in the order they
// are written, compact or indented output, optional HTML escaping, Go's number
// form. Non-finite numbers make the write fail.
//
// Indented output follows the usual layout: "{" newline, each member on its own
// line at depth*indent, `"key": value`, closing bracket on its own line; an empty
// object or array is written "{}" / "[]".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/errors/error.h"
#include "platform/io/batched_output.h"
#include "platform/json/value.h"

namespace wi::platform::json {

struct WriterOptions {
  std::string indent = {};   // "" for compact output, e.g. "  " or "    "
  bool escape_html = false;  // write <, >, & as \u003c, \u003e, \u0026
  // Also write DEL, the C1 controls and the bidirectional controls as \u
  // escapes (text::utf8::IsHiddenControl), for JSON shown on a terminal.
  bool escape_controls = false;
};

class Writer {
 public:
  // The text is kept and given by Finish.
  explicit Writer(WriterOptions options = {});
  // The text goes to sink a batch at a time as it is written; End writes the rest.
  Writer(WriterOptions options, io::BatchedOutput& sink);
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // Room for bytes of output, for a caller that knows about how much it writes.
  void Reserve(std::size_t bytes) { out_.reserve(bytes); }
  void Key(std::string_view key);
  void String(std::string_view text);
  void Number(double value);          // fails the write when not finite
  void NumberText(std::string_view);  // a number literal written as given
  void Int(std::int64_t value);
  void Bool(bool value);
  void Null();
  void Write(const Value& value);  // a whole value, e.g. a free JSON value

  // The error of the first failed write, or null.
  const error& Failure() const { return failure_; }
  // The bytes written so far (with a sink, those not handed to it yet).
  const std::string& Text() const { return out_; }
  // The bytes, or the failure.
  Result<std::string> Finish() &&;
  // With a sink: the failure, or null once the rest of the text is written to it.
  error End();

 private:
  void BeforeValue();
  void Open(char state, char bracket);
  void Close(bool object, char bracket);
  void Newline();
  void SetFailure(std::string text);
  error Incomplete() const;
  WriterOptions options_;
  io::BatchedOutput* sink_ = nullptr;
  std::string own_;
  std::string& out_;  // own_, or the sink's pending bytes
  error failure_;
  // One character per open container: its kind and whether it has members yet.
  std::string open_;
  bool after_key_ = false;
};

// Go's formatting of a double for JSON: shortest round-trip digits, plain
// notation from 1e-6 up to 1e21, else exponent form like 1e-7 or 1e+21.
// Non-finite values give "+Inf", "-Inf" or "NaN", which no writer accepts.
std::string FormatNumber(double value);

// A string as a quoted JSON string with the writer's escaping rules.
std::string Quote(std::string_view text, bool escape_html);

// Convenience: a whole value as text.
Result<std::string> Marshal(const Value& value, WriterOptions options = {});

}  // namespace wi::platform::json
