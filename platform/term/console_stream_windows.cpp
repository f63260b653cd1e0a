/*
 * Picks one of three routes for a stream when it is constructed, and later writes follow that
 * choice. Bytes for a pipe or a file go to the descriptor writer unchanged; a console that
 * interprets sequences gets them as UTF-16 text; for another console they pass through the
 * translator, which calls back into the same ScreenBuffer for text and attributes. ScreenBuffer
 * carries a character cut by the end of one write into the next, so the pieces must arrive in
 * order.
 */
#include <windows.h>
#include <io.h>

#include <optional>
#include <string>

#include "platform/os/wide_text_windows.h"
#include "platform/term/console_stream.h"
#include "platform/term/sgr_translator.h"

namespace wi::platform::term {
namespace {

#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif

// How many bytes at the end of text begin a UTF-8 character that the next write completes.
std::size_t IncompleteTail(std::string_view text) {
  const std::size_t size = text.size();
  // Three bytes are enough, as a UTF-8 character has at most four. Text ending in the lone byte c3
  // gives length 2 at back 1, so 1 byte is held; ending in c3 bc it gives length 2 at back 2, so
  // nothing is.
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const unsigned char c = static_cast<unsigned char>(text[size - back]);
    if ((c & 0xc0) == 0x80) continue;  // a continuation byte: look further back
    std::size_t length = 1;
    if ((c & 0xe0) == 0xc0)
      length = 2;
    else if ((c & 0xf0) == 0xe0)
      length = 3;
    else if ((c & 0xf8) == 0xf0)
      length = 4;
    return length > back ? back : 0;
  }
  return 0;
}

}  // namespace

// The console under a stream, written in UTF-16. Outside the unnamed
// namespace: ConsoleStream::Console holds one.
class ScreenBuffer final : public ConsoleScreen {
 public:
  explicit ScreenBuffer(HANDLE handle) : handle_(handle) {}

  error WriteText(std::string_view text) override {
    std::string joined = pending_ + std::string(text);
    const std::size_t tail = IncompleteTail(joined);
    // Taken before the resize below cuts these bytes off joined. At most three bytes are ever
    // held.
    pending_ = joined.substr(joined.size() - tail);
    joined.resize(joined.size() - tail);
    std::wstring wide = os::Widen(joined);
    std::wstring_view rest = wide;
    while (!rest.empty()) {
      DWORD written = 0;
      const DWORD chunk = rest.size() > 8192 ? 8192 : static_cast<DWORD>(rest.size());
      // Success with nothing written counts as a failure too, since rest would not shrink and the
      // loop would not end.
      if (!WriteConsoleW(handle_, rest.data(), chunk, &written, nullptr) || written == 0) {
        return errors::New("write: Windows error " + std::to_string(GetLastError()));
      }
      rest.remove_prefix(written);
    }
    return nullptr;
  }

  error SetAttributes(std::uint16_t attributes) override {
    if (!SetConsoleTextAttribute(handle_, attributes)) {
      return errors::New("set console attributes: Windows error " + std::to_string(GetLastError()));
    }
    return nullptr;
  }

 private:
  HANDLE handle_;
  std::string pending_;
};

struct ConsoleStream::Console {
  explicit Console(HANDLE handle) : screen(handle) {}
  ScreenBuffer screen;
  // Absent when the console interprets the sequences itself.
  std::optional<SgrTranslator> translator;
};

ConsoleStream::ConsoleStream(int fd) : stream_(fd) {
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return;  // a pipe or a file
  console_ = std::make_unique<Console>(handle);
  // The translator stays absent on this return, which is how Write knows to leave the sequences in
  // the text.
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
      SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
    return;
  }
  CONSOLE_SCREEN_BUFFER_INFO info{};
  // If the attributes cannot be read, resets go back to 0x07, light grey on black.
  const std::uint16_t original =
      GetConsoleScreenBufferInfo(handle, &info)
          ? info.wAttributes
          : static_cast<std::uint16_t>(attributes::kRed | attributes::kGreen | attributes::kBlue);
  console_->translator.emplace(original);
}

ConsoleStream::~ConsoleStream() = default;

error ConsoleStream::Write(std::string_view bytes) {
  if (!console_) return stream_.Write(bytes);
  if (!console_->translator) return console_->screen.WriteText(bytes);
  return console_->translator->Write(bytes, console_->screen);
}

}  // namespace wi::platform::term
