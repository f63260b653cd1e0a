/*
 * Asks a question on a writer, reads one line as the answer and stores it in the caller's
 * variable, asking again after a refused answer unless NoLoop is set. Resolve picks the path:
 * without choices the answer is converted by the destination's kind, with choices it is a number
 * that selects a text. Both paths check the destination and build the question once, then loop
 * over ReadAnswer and turn its text into a verdict. A null verdict ends the loop; another goes
 * back to the caller or becomes the retry message. The destination is written only after the
 * answer has passed the checks.
 */
#include "sdk/ostrix/terminal/prompt.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/term/terminal.h"
#include "platform/text/utf8/white_space.h"
#include "sdk/i18n/i18n.h"
#include "sdk/ostrix/terminal/color.h"
#include "sdk/ostrix/terminal/input_errors.h"
#include "sdk/ostrix/terminal/standard_streams.h"

namespace wi::sdk::ostrix::terminal {

namespace internal {

std::string ShowSigned(std::int64_t value) { return std::to_string(value); }
std::string ShowUnsigned(std::uint64_t value) { return std::to_string(value); }

// Shortest digits that read back as the value, in exponent form when the exponent is below -4
// or at least 6 (1e+06, 1.5e-05), else plain (100000, 0.25).
std::string ShowFloat(double value, int bits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  char buffer[64];
  // A 32-bit value is narrowed back to float first, because the shortest digits depend on the
  // type: 0.1f held as a double would otherwise show as 0.10000000149011612.
  const auto scientific =
      bits == 32
          ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value), std::chars_format::scientific)
          : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string text(buffer, scientific.ptr);
  const std::size_t e = text.find('e');
  // The exponent is read back from the text, after rounding to the shortest digits; atoi takes the
  // sign too, so "1e+06" gives 6 and "2.5e-01" gives -1.
  const int exponent = std::atoi(text.c_str() + e + 1);
  if (exponent < -4 || exponent >= 6) {
    // to_chars writes at least two exponent digits, as wanted: 1e+06.
    return text;
  }
  const auto plain =
      bits == 32 ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value), std::chars_format::fixed)
                 : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, plain.ptr);
}

}  // namespace internal

namespace {

using platform::errors::New;

std::string Trim(std::string_view text) { return std::string(platform::text::utf8::TrimWhiteSpace(text)); }

std::string Lower(std::string_view text) {
  std::string result(text);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 have where char is signed.
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

std::string Demangled(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it has to be released with free and not
  // with delete.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// One line, byte by byte, so that nothing after the line feed is taken from the input.
Result<std::string> ReadLine(platform::io::Reader& reader) {
  std::string line;
  for (;;) {
    char byte = 0;
    auto got = reader.Read(std::span<char>(&byte, 1));
    // A read error discards the bytes collected so far.
    if (!got) return platform::errors::Fail(got.error());
    // End of input closes the line just as a line feed does, so a last line without a line feed
    // still counts as an answer.
    if (*got == 0 || byte == '\n') break;
    line.push_back(byte);
  }
  // Since both ends are trimmed, a line of blanks comes back as an empty answer, and a text answer
  // loses its outer blanks.
  return Trim(line);
}

// A direct destination for the value that a slot holds, or null when its kind is unsupported.
struct HeldValue {
  // Both pointers stay null for an unsupported kind. The target points into the std::any itself,
  // so it is valid only while the slot keeps that same value.
  const DestinationType* type = nullptr;
  void* target = nullptr;
};

template <class T>
bool Holds(std::any& slot, HeldValue& held) {
  // any_cast matches the exact type and gives null otherwise; it never converts between number
  // types.
  if (T* value = std::any_cast<T>(&slot)) {
    held = {&internal::TypeOf<T>(), value};
    return true;
  }
  return false;
}

// Tries the supported types until one matches. long and long long are both listed because they are
// distinct types even where their sizes agree, and std::int64_t may be either.
HeldValue HeldIn(std::any& slot) {
  HeldValue held;
  (void)(Holds<bool>(slot, held) || Holds<std::string>(slot, held) || Holds<int>(slot, held) ||
         Holds<long>(slot, held) || Holds<long long>(slot, held) || Holds<short>(slot, held) ||
         Holds<signed char>(slot, held) || Holds<unsigned>(slot, held) || Holds<unsigned long>(slot, held) ||
         Holds<unsigned long long>(slot, held) || Holds<unsigned short>(slot, held) ||
         Holds<unsigned char>(slot, held) || Holds<double>(slot, held) || Holds<float>(slot, held));
  return held;
}

// Converts answer for a destination of type into converted, or gives the verdict.
error Convert(std::string_view answer, const DestinationType& type, ConvertedAnswer& converted) {
  switch (type.kind) {
    case DestinationKind::kBool: {
      const std::string lower = Lower(answer);
      if (lower == "y" || lower == "yes" || lower == "n" || lower == "no") {
        converted.boolean = lower.front() == 'y';
        return nullptr;
      }
      return ErrInputNotBool();
    }
    case DestinationKind::kSigned: {
      std::string_view digits = answer;
      // from_chars does not accept a leading plus, so it is dropped here. In "+-7" it stays, and
      // the answer is refused instead of being read as -7.
      if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
      std::int64_t value = 0;
      const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      // The whole answer must be used up, so "12a" fails although 12 was parsed. A number beyond
      // 64 bits also lands here and counts as not a number, not as out of range.
      if (digits.empty() || status != std::errc() || end != digits.data() + digits.size()) {
        return ErrInputNotNumber();
      }
      if (type.bits < 64) {
        // With 8 bits the limit is 1 << 7 = 128, so -128 to 127 pass. The shift would overflow for
        // 64 bits, where from_chars has already checked the range.
        const std::int64_t limit = std::int64_t{1} << (type.bits - 1);
        if (value < -limit || value >= limit) return ErrInputOutOfRange();
      }
      converted.whole = value;
      return nullptr;
    }
    case DestinationKind::kUnsigned: {
      std::uint64_t value = 0;
      const auto [end, status] = std::from_chars(answer.data(), answer.data() + answer.size(), value);
      // No sign is stripped for unsigned kinds, so both "+1" and "-1" are refused as not a number.
      if (answer.empty() || status != std::errc() || end != answer.data() + answer.size()) {
        return ErrInputNotNumber();
      }
      if (type.bits < 64 && value >= (std::uint64_t{1} << type.bits)) return ErrInputOutOfRange();
      converted.natural = value;
      return nullptr;
    }
    case DestinationKind::kFloat: {
      std::string_view digits = answer;
      if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
      double value = 0;
      const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      if (digits.empty() || status != std::errc() || end != digits.data() + digits.size()) {
        return ErrInputNotFloatNumber();
      }
      // The value is parsed as a double, so 1e39 parses but exceeds the largest float, about
      // 3.4e38. An infinity typed as "inf" is not finite and passes this check.
      if (type.bits == 32 && std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        return ErrInputOutOfRange();
      }
      converted.real = value;
      return nullptr;
    }
    case DestinationKind::kText: converted.text = std::string(answer); return nullptr;
  }
  return ErrInputNotNumber();
}

// Expects a non-null verdict. Those without a prompt text of their own, such as out of range or an
// error from ValidateFunc, are shown with their own message.
std::string RetryMessage(const error& verdict) {
  if (verdict == ErrInputEmpty()) return i18n::SDKTranslate("Please enter value.");
  if (verdict == ErrInputNotNumber()) return i18n::SDKTranslate("Please enter a valid number.");
  if (verdict == ErrInputNotFloatNumber()) return i18n::SDKTranslate("Please enter a valid floating number.");
  if (verdict == ErrInputNotBool()) return i18n::SDKTranslate("Please enter 'y', 'n', 'yes' or 'no'.");
  return verdict->Error();
}

}  // namespace

// The prompt points at the shared standard streams and does not own them; a caller may replace
// both pointers before Resolve.
Prompt::Prompt(std::string text, std::vector<std::string> choice_texts, std::optional<PromptOptions> prompt_options)
    : Reader(&StdinReader()),
      Writer(&StdoutWriter()),
      message(std::move(text)),
      choices(std::move(choice_texts)),
      options(prompt_options ? std::move(*prompt_options) : PromptOptions{}) {}

error Prompt::Resolve(Destination destination) {
  return choices.empty() ? ResolveValue(destination) : ResolveChoice(destination);
}

void Prompt::Retry(std::string_view retry_message) { (void)Writer->Write(FailureColor(retry_message) + "\n"); }

Result<std::string> Prompt::ReadAnswer(const std::string& question) {
  (void)Writer->Write(question + PromptColor(">") + " ");
  // A negative descriptor means that the reader has none, which is treated like a pipe or a file.
  const int fd = Reader->FileDescriptor();
  const bool interactive = fd >= 0 && platform::term::IsTerminal(fd);

  Result<std::string> answer;
  if (options.HideInput) {
    // ReadPassword needs a terminal, so hidden input from elsewhere is read as a plain line. The
    // answer is not echoed in either case.
    answer = interactive ? platform::term::ReadPassword(fd, 2) : ReadLine(*Reader);
    (void)Writer->Write("\n");
  } else {
    answer = ReadLine(*Reader);
    // A terminal shows what the user types; for other input the answer is written out, so that the
    // transcript looks the same.
    if (answer && !interactive) (void)Writer->Write(*answer + "\n");
  }
  if (!answer) {
    return platform::errors::Fail(
        platform::errors::Wrap(i18n::SDKTranslate("Could not read from input: "), answer.error()));
  }
  return answer;
}

error Prompt::ResolveValue(const Destination& destination) {
  const auto invalid = [this](const std::string& why) { return New(message + " (" + why + ")"); };
  if (destination.IsNull()) return invalid("invalid destination: nil");

  const DestinationType* type = destination.Type();
  void* target = destination.Target();
  if (destination.IsSlot()) {
    // A slot decides by the value it holds at this moment, so it must already contain a value of a
    // supported type; an empty std::any is refused.
    const HeldValue held = HeldIn(*destination.Slot());
    if (held.type == nullptr) {
      const std::any& slot = *destination.Slot();
      return invalid("invalid destination: pointer to an interface of an unknown type " +
                     (slot.has_value() ? Demangled(slot.type()) : std::string("<nil>")));
    }
    type = held.type;
    target = held.target;
  }

  std::string question = message;
  if (!options.HideDefault) {
    if (type->kind == DestinationKind::kBool) {
      if (options.Required) {
        question += " [y/n]";
      } else {
        // The capital letter marks what an empty answer keeps: [Y/n] when the value is true now.
        question += *static_cast<const bool*>(target) ? " [Y/n]" : " [y/N]";
      }
    } else if (!options.Required) {
      question += " (" + type->show(target) + ")";
    }
  }

  for (;;) {
    auto answer = ReadAnswer(question);
    if (!answer) return answer.error();

    error verdict;
    if (!answer->empty()) {
      // The validator sees the trimmed text before conversion, and its error prevents the
      // conversion.
      if (options.ValidateFunc) verdict = options.ValidateFunc(*answer);
      if (!verdict) {
        ConvertedAnswer converted;
        verdict = Convert(*answer, *type, converted);
        if (!verdict) type->store(target, converted);
      }
    } else if (options.Required) {
      verdict = ErrInputEmpty();
    }

    // An empty answer to an optional prompt arrives here with a null verdict, so the call succeeds
    // and leaves the destination as it was.
    if (!verdict) return nullptr;
    if (options.NoLoop) return verdict;
    Retry(RetryMessage(verdict));
  }
}

error Prompt::ResolveChoice(const Destination& destination) {
  if (destination.IsNull()) return New(message + " (invalid destination: nil)");
  const DestinationType* type = destination.Type();
  // The destination receives the text of the choice, not its number, so it must be a direct
  // string; this check also makes the cast below valid.
  if (type == nullptr || type->kind != DestinationKind::kText || destination.IsSlot()) {
    return New(message + " (unsupported destination type: " + destination.PointerName() + ")");
  }
  auto* chosen = static_cast<std::string*>(destination.Target());

  std::string question = message;
  for (std::size_t i = 0; i < choices.size(); ++i) question += "\n" + std::to_string(i + 1) + ". " + choices[i];
  question += i18n::SDKTranslate("\nEnter a number");
  if (!options.HideDefault && !options.Required) {
    std::string current;
    for (std::size_t i = 0; i < choices.size(); ++i) {
      // There is no break, so the last equal choice wins: with a, b, a and the current value "a"
      // the question shows (3). Without a match it shows empty brackets.
      if (choices[i] == *chosen) current = std::to_string(i + 1);
    }
    question += " (" + current + ")";
  }

  for (;;) {
    auto answer = ReadAnswer(question);
    if (!answer) return answer.error();

    error verdict;
    long long number = 0;
    if (!answer->empty()) {
      std::string_view digits = *answer;
      if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
      const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
      if (status != std::errc() || end != digits.data() + digits.size()) {
        // Overflow of long long ends here too, while a number that parses but names no choice gets
        // the out of range verdict.
        verdict = ErrInputNotNumber();
      } else if (number < 1 || number > static_cast<long long>(choices.size())) {
        verdict = ErrInputOutOfRange();
      }
    } else if (options.Required) {
      verdict = ErrInputEmpty();
    }

    if (!verdict) {
      // The list is shown from 1 and indexed from 0. After an empty answer number is still 0, so
      // without this test the index would wrap round.
      if (!answer->empty()) *chosen = choices[static_cast<std::size_t>(number - 1)];
      return nullptr;
    }
    if (options.NoLoop) return verdict;
    // One message serves each refused answer here, whatever the verdict was.
    Retry(i18n::SDKTranslate("Please enter a number between 1 to {{.Count}}.",
                             {{"Count", std::to_string(choices.size())}}));
  }
}

Prompt NewPrompt(std::string message, std::optional<PromptOptions> options) {
  return Prompt(std::move(message), {}, std::move(options));
}

// An empty list makes this a single-value prompt, because Resolve decides by whether there are
// choices.
Prompt NewChoicesPrompt(std::string message, std::vector<std::string> choices, std::optional<PromptOptions> options) {
  return Prompt(std::move(message), std::move(choices), std::move(options));
}

}  // namespace wi::sdk::ostrix::terminal
