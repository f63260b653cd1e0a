// Runs a fuzz harness (LLVMFuzzerTestOneInput) without a fuzzing engine: every
// file of the given corpus folders, then a fixed number of pseudo-random
// mutations of them. The mutations come from a seeded generator, so a run is
// the same on every machine and a failure can be replayed by its number.
//
//   <harness> [--mutations=N] [--max-seconds=T] [--seed=S] [--max-len=L] [--dict=FILE] [--only=K] PATH...
//
// PATH is a corpus folder or a single input file. --max-seconds=T stops the
// mutations once T seconds have passed since the start (the corpus always runs
// whole), so a slow machine or build runs fewer of them instead of taking
// longer; mutation K is the same input whatever the limit. --only=K runs the inputs up
// to mutation K but calls the harness on mutation K alone (K counts from 1).
// When the harness crashes or aborts, the input that did it is written to
// "crash-<replay program>-<K>" (a corpus input: "crash-<replay program>-corpus-<I>")
// in WI_FUZZ_CRASH_DIR (default: the current folder).

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// splitmix64: small, fast and the same everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number below bound (bound > 0).
  std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(Next() % bound); }

 private:
  std::uint64_t state_;
};

struct Options {
  std::size_t mutations = 0;
  std::uint64_t seed = 1;
  std::size_t max_len = 64 * 1024;
  std::size_t only = 0;
  // 0: no time limit.
  double max_seconds = 0;
  std::vector<std::string> dict_files;
  std::vector<std::string> paths;
};

// The input being run, for the crash handlers.
std::string g_crash_path;
const std::string* g_current = nullptr;

void WriteCurrentInput() {
  if (g_current == nullptr || g_crash_path.empty()) return;
  // Only async-signal-safe calls: this also runs inside signal handlers.
  int fd = open(g_crash_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  const char* p = g_current->data();
  std::size_t left = g_current->size();
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n <= 0) break;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  close(fd);
  const char note[] = "fuzz replay: the failing input was written to ";
  (void)!write(STDERR_FILENO, note, sizeof note - 1);
  (void)!write(STDERR_FILENO, g_crash_path.data(), g_crash_path.size());
  (void)!write(STDERR_FILENO, "\n", 1);
}

extern "C" void OnFatalSignal(int signal_number) {
  WriteCurrentInput();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void InstallCrashHandlers() {
  for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP}) std::signal(s, OnFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers report and exit without a signal; they call this first.
  __sanitizer_set_death_callback(WriteCurrentInput);
#endif
}

bool ReadFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  out = bytes.str();
  return true;
}

// One line of a dictionary in the usual fuzzer form: name="text" with \\, \"
// and \xNN escapes; blank lines and lines starting with # are skipped.
bool ParseDictLine(std::string_view line, std::string& token) {
  const std::size_t open = line.find('"');
  const std::size_t close = line.rfind('"');
  if (open == std::string_view::npos || close <= open) return false;
  token.clear();
  for (std::size_t i = open + 1; i < close; ++i) {
    char c = line[i];
    if (c != '\\' || i + 1 >= close) {
      token += c;
      continue;
    }
    char e = line[++i];
    if (e == 'x' && i + 2 < close) {
      token += static_cast<char>(std::stoi(std::string(line.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      token += e;
    }
  }
  return true;
}

std::vector<std::string> ReadDict(const std::string& file) {
  std::vector<std::string> tokens;
  std::string content;
  if (!ReadFile(file, content)) {
    std::fprintf(stderr, "fuzz replay: cannot read dictionary %s\n", file.c_str());
    std::exit(2);
  }
  std::istringstream lines(content);
  std::string line, token;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (ParseDictLine(line, token)) tokens.push_back(token);
  }
  return tokens;
}

std::vector<std::string> ReadCorpus(const std::vector<std::string>& paths) {
  std::vector<std::filesystem::path> files;
  for (const std::string& p : paths) {
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(p)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
    } else if (std::filesystem::is_regular_file(p, ec)) {
      files.emplace_back(p);
    } else {
      std::fprintf(stderr, "fuzz replay: no such corpus: %s\n", p.c_str());
      std::exit(2);
    }
  }
  std::sort(files.begin(), files.end());  // the same order on every machine
  std::vector<std::string> corpus;
  for (const auto& f : files) {
    std::string bytes;
    if (!ReadFile(f, bytes)) {
      std::fprintf(stderr, "fuzz replay: cannot read %s\n", f.c_str());
      std::exit(2);
    }
    corpus.push_back(std::move(bytes));
  }
  return corpus;
}

// Bytes that often sit on the edges of what readers accept.
constexpr char kInterestingBytesText[] = "\0\x01\x7f\x80\xff\"\\{}[],:-+.019eEtfn \t\r\n=&%_\xc3\xe2\xf0";
constexpr std::string_view kInterestingBytes{kInterestingBytesText, sizeof kInterestingBytesText - 1};

void Mutate(std::string& data, Random& random, const std::vector<std::string>& corpus,
            const std::vector<std::string>& dict, std::size_t max_len) {
  const std::size_t steps = 1 + random.Below(5);
  for (std::size_t step = 0; step < steps; ++step) {
    const std::size_t pos = data.empty() ? 0 : random.Below(data.size() + 1);
    switch (random.Below(11)) {
      case 0:  // flip one bit
        if (!data.empty()) data[random.Below(data.size())] ^= static_cast<char>(1u << random.Below(8));
        break;
      case 1:  // any byte
        if (!data.empty()) data[random.Below(data.size())] = static_cast<char>(random.Below(256));
        break;
      case 2:  // an interesting byte
        if (!data.empty()) data[random.Below(data.size())] = kInterestingBytes[random.Below(kInterestingBytes.size())];
        break;
      case 3: {  // cut a piece
        if (data.empty()) break;
        const std::size_t at = random.Below(data.size());
        data.erase(at, 1 + random.Below(std::min<std::size_t>(16, data.size() - at)));
        break;
      }
      case 4: {  // insert a few bytes
        std::string bytes;
        for (std::size_t n = 1 + random.Below(8); n > 0; --n) {
          bytes += random.Below(2) ? kInterestingBytes[random.Below(kInterestingBytes.size())]
                                   : static_cast<char>(random.Below(256));
        }
        data.insert(pos, bytes);
        break;
      }
      case 5: {  // copy a piece of the input elsewhere
        if (data.empty()) break;
        const std::size_t from = random.Below(data.size());
        const std::string piece = data.substr(from, 1 + random.Below(32));
        data.insert(pos, piece);
        break;
      }
      case 6: {  // splice in a piece of another corpus input
        const std::string& other = corpus[random.Below(corpus.size())];
        if (other.empty()) break;
        const std::size_t from = random.Below(other.size());
        data.insert(pos, other.substr(from, 1 + random.Below(64)));
        break;
      }
      case 7:  // a dictionary token
        if (!dict.empty()) data.insert(pos, dict[random.Below(dict.size())]);
        break;
      case 8:  // keep only the front
        data.resize(pos);
        break;
      case 9: {  // one piece many times over (nesting, long runs)
        if (data.empty()) break;
        const std::size_t from = random.Below(data.size());
        const std::string piece = data.substr(from, 1 + random.Below(4));
        std::string run;
        for (std::size_t n = 1 + random.Below(256); n > 0; --n) run += piece;
        data.insert(pos, run);
        break;
      }
      default:  // swap two bytes
        if (data.size() >= 2) std::swap(data[random.Below(data.size())], data[random.Below(data.size())]);
        break;
    }
    if (data.size() > max_len) data.resize(max_len);
  }
}

void RunOne(const std::string& input) {
  g_current = &input;
  // A copy of exactly the input's size, so reading past its end is caught.
  std::vector<std::uint8_t> bytes(input.begin(), input.end());
  LLVMFuzzerTestOneInput(bytes.empty() ? nullptr : bytes.data(), bytes.size());
  g_current = nullptr;
}

bool StartsWith(std::string_view text, std::string_view prefix, std::string_view& rest) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  rest = text.substr(prefix.size());
  return true;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i], value;
    if (StartsWith(arg, "--mutations=", value)) {
      options.mutations = std::stoull(std::string(value));
    } else if (StartsWith(arg, "--seed=", value)) {
      options.seed = std::stoull(std::string(value));
    } else if (StartsWith(arg, "--max-len=", value)) {
      options.max_len = std::stoull(std::string(value));
    } else if (StartsWith(arg, "--max-seconds=", value)) {
      options.max_seconds = std::stod(std::string(value));
    } else if (StartsWith(arg, "--only=", value)) {
      options.only = std::stoull(std::string(value));
    } else if (StartsWith(arg, "--dict=", value)) {
      options.dict_files.emplace_back(value);
    } else if (arg.starts_with("--")) {
      std::fprintf(stderr, "fuzz replay: unknown option %s\n", argv[i]);
      std::exit(2);
    } else {
      options.paths.emplace_back(arg);
    }
  }
  if (options.paths.empty()) {
    std::fprintf(
        stderr,
        "usage: %s [--mutations=N] [--max-seconds=T] [--seed=S] [--max-len=L] [--dict=FILE] [--only=K] PATH...\n",
        argv[0]);
    std::exit(2);
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  const Options options = ParseOptions(argc, argv);
  const std::string name = std::filesystem::path(argv[0]).filename().string();
  const char* crash_dir = std::getenv("WI_FUZZ_CRASH_DIR");
  const std::string crash_folder = crash_dir != nullptr && *crash_dir != '\0' ? crash_dir : ".";

  const std::vector<std::string> corpus = ReadCorpus(options.paths);
  if (corpus.empty()) {
    std::fprintf(stderr, "fuzz replay: the corpus is empty\n");
    return 2;
  }
  std::vector<std::string> dict;
  for (const std::string& file : options.dict_files) {
    std::vector<std::string> tokens = ReadDict(file);
    dict.insert(dict.end(), std::make_move_iterator(tokens.begin()), std::make_move_iterator(tokens.end()));
  }
  InstallCrashHandlers();

  if (options.only == 0) {
    for (std::size_t i = 0; i < corpus.size(); ++i) {
      g_crash_path = crash_folder + "/crash-" + name + "-corpus-" + std::to_string(i);
      RunOne(corpus[i]);
    }
  }
  Random random(options.seed);
  std::size_t last = options.only != 0 ? options.only : options.mutations;
  const auto out_of_time = [&] {
    return options.only == 0 && options.max_seconds > 0 &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= options.max_seconds;
  };
  for (std::size_t k = 1; k <= last; ++k) {
    if (out_of_time()) {
      std::printf("%s: time limit of %g s reached after %zu of %zu mutations\n", name.c_str(), options.max_seconds,
                  k - 1, last);
      last = k - 1;
      break;
    }
    std::string input = corpus[random.Below(corpus.size())];
    Mutate(input, random, corpus, dict, options.max_len);
    if (options.only != 0 && k != options.only) continue;
    g_crash_path = crash_folder + "/crash-" + name + "-" + std::to_string(k);
    RunOne(input);
  }
  std::printf("%s: %zu corpus inputs and %zu mutations ran without a fault\n", name.c_str(),
              options.only != 0 ? std::size_t{0} : corpus.size(), options.only != 0 ? std::size_t{1} : last);
  return 0;
}
