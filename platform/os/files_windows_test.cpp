// The Windows sides of platform/os, run under Windows (wine64 here): UTF-8
// paths and values through the wide API, both separators and device paths,
// the replace and the exclusive create, the error kinds, the append file, its
// access and whether it made the file, the spellings that reach one file, the
// standard streams a path names, a named pipe as a trace target, the local
// time's offset.

#include <windows.h>
#include <aclapi.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>
#include <sddl.h>
#include <sys/stat.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/append_file.h"
#include "platform/os/device_path_windows.h"
#include "platform/os/env.h"
#include "platform/os/file_identity.h"
#include "platform/os/files.h"
#include "platform/os/local_time.h"
#include "platform/os/named_standard_streams.h"
#include "platform/os/path.h"
#include "platform/os/wide_text_windows.h"

namespace wi::platform::os {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the temporary folder, removed with its content.
class Folder {
 public:
  Folder() {
    wchar_t base[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, base);
    path_ = fs::path(base) / (L"wi-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(++count_));
    fs::create_directories(path_);
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // The UTF-8 path of a name inside the folder.
  std::string operator/(std::string_view name) const { return Narrow((path_ / Widen(name)).wstring()); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
  static inline int count_ = 0;
};

// Reads the file through the wide API, independently of the code under test.
std::string ReadWide(const std::string& path) {
  HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes;
  char buffer[4096];
  DWORD got = 0;
  while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

TEST(WindowsFiles, Utf8PathsReachTheFileSystemAsTheyAre) {
  Folder folder;
  const std::string path = folder / "Grüße-日本.json";
  ASSERT_EQ(CreateFileExclusive(path, "{}\n", 0600), nullptr);
  EXPECT_TRUE(fs::exists(folder.Path() / L"Gr\u00fc\u00dfe-\u65e5\u672c.json"));
  EXPECT_TRUE(Exists(path));
  auto read = ReadFile(path);
  ASSERT_TRUE(read) << read.error()->Error();
  EXPECT_EQ(*read, "{}\n") << "bytes unchanged: no CR LF";
}

TEST(WindowsFiles, WriteFileAtomicReplacesAndLeavesNoTemporaryFile) {
  Folder folder;
  const std::string path = folder / "config.json";
  ASSERT_EQ(WriteFileAtomic(path, "first\n", 0600), nullptr);
  EXPECT_EQ(ReadWide(path), "first\n");
  ASSERT_EQ(WriteFileAtomic(path, "second, longer\n", 0600), nullptr);
  EXPECT_EQ(ReadWide(path), "second, longer\n");
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
  const error onto_folder = WriteFileAtomic(Narrow(folder.Path().wstring()), "x", 0600);
  ASSERT_NE(onto_folder, nullptr);
}

TEST(WindowsFiles, CreateFileExclusiveLeavesAnExistingFileAlone) {
  Folder folder;
  const std::string path = folder / "config.json";
  ASSERT_EQ(CreateFileExclusive(path, "mine", 0600), nullptr);
  const error again = CreateFileExclusive(path, "theirs", 0600);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(IsExist(again)) << again->Error();
  EXPECT_EQ(ReadWide(path), "mine");
}

TEST(WindowsFiles, MissingFilesAndFoldersAreNotExistErrors) {
  Folder folder;
  const auto missing = ReadFile(folder / "nothing.json");
  ASSERT_FALSE(missing);
  EXPECT_TRUE(IsNotExist(missing.error())) << missing.error()->Error();
  const auto in_missing_folder = ReadFile(folder / "no\\such\\file");
  ASSERT_FALSE(in_missing_folder);
  EXPECT_TRUE(IsNotExist(in_missing_folder.error())) << in_missing_folder.error()->Error();
  EXPECT_FALSE(Exists(folder / "nothing.json"));
}

TEST(WindowsFiles, ReadFileTakesOnlyAFileOnADiskWithinTheLimit) {
  Folder folder;
  const std::string path = folder / "config.json";
  ASSERT_EQ(CreateFileExclusive(path, "12345", 0600), nullptr);
  const auto whole = ReadFile(path, 5);
  ASSERT_TRUE(whole) << whole.error()->Error();
  EXPECT_EQ(*whole, "12345");
  const auto over = ReadFile(path, 4);
  ASSERT_FALSE(over);
  EXPECT_EQ(over.error()->Error(), "read " + path + ": File too large");
  // The null device is no file on a disk: it would read as empty.
  for (const std::string device : {"NUL", "\\\\.\\NUL"}) {
    const auto read = ReadFile(device);
    ASSERT_FALSE(read) << device;
    EXPECT_EQ(read.error()->Error(), "open " + device + ": Not a regular file");
  }
  // A named pipe, open to a client, would wait for its server to write.
  const std::string pipe = "\\\\.\\pipe\\wi-test-" + std::to_string(GetCurrentProcessId());
  HANDLE server =
      CreateNamedPipeW(Widen(pipe).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  const auto of_pipe = ReadFile(pipe);
  CloseHandle(server);
  ASSERT_FALSE(of_pipe);
  EXPECT_EQ(of_pipe.error()->Error(), "open " + pipe + ": Not a regular file");
  const auto of_folder = ReadFile(Narrow(folder.Path().wstring()));
  ASSERT_FALSE(of_folder);
  EXPECT_FALSE(IsNotExist(of_folder.error())) << of_folder.error()->Error();
}

TEST(WindowsFiles, MkdirAllMakesEveryMissingParent) {
  Folder folder;
  const std::string deep = JoinPath({folder / "a", "b", "c"});
  ASSERT_EQ(MkdirAll(deep, 0700), nullptr);
  EXPECT_TRUE(fs::is_directory(Widen(deep)));
  EXPECT_EQ(MkdirAll(deep, 0700), nullptr) << "an existing folder is fine";
  ASSERT_EQ(WriteFileAtomic(JoinPath({deep, "f"}), "x", 0600), nullptr);
  const error onto_file = MkdirAll(JoinPath({deep, "f"}), 0700);
  ASSERT_NE(onto_file, nullptr);
  EXPECT_FALSE(IsNotExist(onto_file));
}

TEST(WindowsFiles, AppendFileAppendsBytesUnchanged) {
  Folder folder;
  const std::string path = folder / "trace-ü.log";
  for (const char* line : {"one\n", "two\n"}) {
    const int fd = OpenAppendFile(path, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(_write(fd, line, 4), 4);
    _close(fd);
  }
  EXPECT_EQ(ReadWide(path), "one\ntwo\n");
}

// The file's access list in SDDL form ("D:P(A;;FA;;;SY)...").
std::wstring AccessList(const std::string& path) {
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(Widen(path).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl,
                            nullptr, &descriptor) != ERROR_SUCCESS) {
    return L"<unreadable>";
  }
  LPWSTR text = nullptr;
  std::wstring result = L"<unconvertible>";
  if (ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                           &text, nullptr)) {
    result = text;
    LocalFree(text);
  }
  LocalFree(descriptor);
  return result;
}

std::string WithForwardSlashes(std::string path) {
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

TEST(WindowsFiles, ForwardSlashesSeparateToo) {
  Folder folder;
  const std::string file = JoinPath({WithForwardSlashes(folder / "new") + "/cfg/", "config.json"});
  EXPECT_EQ(file, folder / "new\\cfg\\config.json");
  ASSERT_EQ(MkdirAll(DirName(WithForwardSlashes(file)), 0700), nullptr);
  ASSERT_EQ(CreateFileExclusive(file, "{}", 0600), nullptr);
  EXPECT_EQ(ReadWide(folder / "new\\cfg\\config.json"), "{}");
}

TEST(WindowsFiles, DevicePathsKeepTheirPrefix) {
  // "\\?\" names the path as it stands, beyond MAX_PATH too; collapsing its
  // leading separators would make a different, rooted path of it.
  Folder folder;
  const std::string device = "\\\\?\\" + (folder / "deep");
  const std::string file = JoinPath({device, "cfg\\\\", "config.json"});
  EXPECT_EQ(file.rfind("\\\\?\\", 0), 0u) << file;
  ASSERT_EQ(MkdirAll(DirName(file), 0700), nullptr);
  ASSERT_EQ(WriteFileAtomic(file, "{}\n", 0600), nullptr);
  EXPECT_EQ(ReadWide(folder / "deep\\cfg\\config.json"), "{}\n");
}

TEST(WindowsFiles, NewTraceFileIsOwnerOnlyAsTheConfigurationFiles) {
  Folder folder;
  ASSERT_EQ(CreateFileExclusive(folder / "config.json", "{}", 0600), nullptr);
  const int fd = OpenAppendFile(folder / "trace.log", 0600);
  ASSERT_GE(fd, 0);
  _close(fd);
  const std::wstring configuration = AccessList(folder / "config.json");
  EXPECT_EQ(AccessList(folder / "trace.log"), configuration);
  EXPECT_EQ(configuration.find(L";WD)"), std::wstring::npos) << "no entry for Everyone";
  // A mode for others too leaves the file to the folder's inherited access.
  const int open_fd = OpenAppendFile(folder / "shared.log", 0644);
  ASSERT_GE(open_fd, 0);
  _close(open_fd);
  EXPECT_NE(AccessList(folder / "shared.log"), configuration);
  // An existing file keeps its access and its content.
  const int again = OpenAppendFile(folder / "shared.log", 0600);
  ASSERT_GE(again, 0);
  ASSERT_EQ(_write(again, "x\n", 2), 2);
  _close(again);
  EXPECT_NE(AccessList(folder / "shared.log"), configuration);
  EXPECT_EQ(ReadWide(folder / "shared.log"), "x\n");
}

// Standard output, then both streams, on a file as `> file` and `2>&1` make
// them: the file's path names them, another file's or a missing one's does
// not. Nothing may print to the streams meanwhile, so the checks come after.
TEST(WindowsFiles, StandardStreamsNamedByThePathOfTheirFile) {
  Folder folder;
  const std::string out = folder / "out.txt";
  const std::string other = folder / "other.txt";
  const int out_fd = _wopen(Widen(out).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
  const int other_fd = _wopen(Widen(other).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
  ASSERT_GE(out_fd, 0);
  ASSERT_GE(other_fd, 0);
  const int saved_output = _dup(1);
  const int saved_error = _dup(2);
  NamedStandardStreams output_only, other_file, missing, both;
  if (_dup2(out_fd, 1) == 0) {
    output_only = StandardStreamsNamedBy(out);
    other_file = StandardStreamsNamedBy(other);
    missing = StandardStreamsNamedBy(folder / "missing.txt");
    if (_dup2(out_fd, 2) == 0) both = StandardStreamsNamedBy(out);
  }
  _dup2(saved_output, 1);
  _dup2(saved_error, 2);
  for (const int fd : {saved_output, saved_error, out_fd, other_fd}) _close(fd);
  EXPECT_TRUE(output_only.output && !output_only.error);
  EXPECT_TRUE(!other_file.output && !other_file.error);
  EXPECT_TRUE(!missing.output && !missing.error);
  EXPECT_TRUE(both.output && both.error);
}

TEST(WindowsFiles, AppendFileFailureSetsErrno) {
  Folder folder;
  errno = 0;
  EXPECT_EQ(OpenAppendFile(folder / "no\\such\\trace.log", 0600), -1);
  EXPECT_EQ(errno, ENOENT);
}

// A disk file is opened for appending alone: even a write that asks for the
// file's start goes to its end.
TEST(WindowsFiles, AppendFileOnADiskWritesOnlyAtTheEnd) {
  Folder folder;
  const std::string path = folder / "trace.log";
  const int first = OpenAppendFile(path, 0600);
  const int second = OpenAppendFile(path, 0600);
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  ASSERT_EQ(_write(first, "one\n", 4), 4);
  ASSERT_EQ(_write(second, "two\n", 4), 4);
  OVERLAPPED at_start{};
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(reinterpret_cast<HANDLE>(_get_osfhandle(first)), "six\n", 4, &written, &at_start));
  _close(first);
  _close(second);
  EXPECT_EQ(ReadWide(path), "one\ntwo\nsix\n");
}

// A named pipe with a single instance, in both forms of its path: looking for
// a standard stream's file (standard output on a disk file, so the look goes
// that far) leaves the instance free, and the append file writes into it.
TEST(WindowsFiles, AppendFileWritesIntoANamedPipeThatIsNeverOpenedBeforehand) {
  Folder folder;
  const std::string out = folder / "out.txt";
  int round = 0;
  for (const std::string prefix : {"\\\\.\\pipe\\", "\\\\?\\pipe\\"}) {
    SCOPED_TRACE(prefix);
    const std::string name = "wi-test-append-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++round);
    const HANDLE server = CreateNamedPipeW(Widen("\\\\.\\pipe\\" + name).c_str(), PIPE_ACCESS_INBOUND,
                                           PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    const int out_fd = _wopen(Widen(out).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    ASSERT_GE(out_fd, 0);
    const int saved_output = _dup(1);
    NamedStandardStreams named{true, true};
    if (_dup2(out_fd, 1) == 0) named = StandardStreamsNamedBy(prefix + name);
    _dup2(saved_output, 1);
    _close(saved_output);
    _close(out_fd);
    EXPECT_TRUE(!named.output && !named.error);

    const int fd = OpenAppendFile(prefix + name, 0600);
    EXPECT_GE(fd, 0) << "errno " << errno;
    const std::string line = "REQUEST: one line of a trace\n";
    char received[256] = {};
    DWORD read = 0;
    if (fd >= 0) {
      EXPECT_EQ(_write(fd, line.data(), static_cast<unsigned>(line.size())), static_cast<int>(line.size()));
      // Connected already: ConnectNamedPipe does not wait.
      if (ConnectNamedPipe(server, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED) {
        ::ReadFile(server, received, sizeof received, &read, nullptr);
      }
      _close(fd);
    }
    CloseHandle(server);
    EXPECT_EQ(std::string(received, read), line);
  }
}

// The system's own device names reach devices wherever they stand; a file
// of a disk, in any form, does not.
TEST(WindowsFiles, ReservedDeviceNamesReachDevices) {
  for (const wchar_t* device : {L"NUL", L"nul", L"CON", L"COM1", L"\\\\.\\pipe\\x", L"\\\\?\\pipe\\x"}) {
    EXPECT_TRUE(ReachesPipeOrDevice(device)) << Narrow(device);
  }
  Folder folder;
  for (const std::string& file : {folder / "trace.log", std::string("trace.log"), "\\\\?\\" + (folder / "trace.log")}) {
    EXPECT_FALSE(ReachesPipeOrDevice(Widen(file))) << file;
  }
}

// A pipe whose only instance is taken is a trace file that cannot be opened,
// at once: the open does not wait for the instance.
TEST(WindowsFiles, AppendFileOnABusyPipeFailsAtOnce) {
  const std::string pipe = "\\\\.\\pipe\\wi-test-busy-" + std::to_string(GetCurrentProcessId());
  const HANDLE server =
      CreateNamedPipeW(Widen(pipe).c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 4096, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  const int first = OpenAppendFile(pipe, 0600);
  EXPECT_GE(first, 0);
  errno = 0;
  EXPECT_EQ(OpenAppendFile(pipe, 0600), -1);
  EXPECT_EQ(errno, EBUSY);
  if (first >= 0) _close(first);
  CloseHandle(server);
  errno = 0;
  EXPECT_EQ(OpenAppendFile(pipe, 0600), -1) << "a pipe is never created";
  EXPECT_EQ(errno, ENOENT);
}

// The spellings Windows takes for one file (letter case, trailing dots and
// spaces, the default data stream) reach it: the open of each has the file's
// identity, made only when the file was not there, under the file's own name.
// (Wine takes no stream names: there "::$DATA" is part of a file's name, and
// those spellings are left out.) The files are made with a mode for others
// too, so that the test can remove them where wine does not give their owner
// an owner-only file's right to delete it.
TEST(WindowsFiles, AppendFileTellsWhetherItMadeTheFileUnderAnySpelling) {
  const bool takes_streams = [] {
    Folder probe;
    bool created = false;
    const int fd = OpenAppendFile(probe / "probe::$DATA", 0644, created);
    if (fd >= 0) _close(fd);
    return fd >= 0 && Exists(probe / "probe") && !fs::exists(probe.Path() / L"probe::$DATA");
  }();
  for (const char* spelling : {"config.json", "CONFIG.JSON", "Config.Json", "config.json.", "config.json. .",
                               "config.json  ", "config.json::$DATA", "CONFIG.JSON::$DATA"}) {
    SCOPED_TRACE(spelling);
    if (!takes_streams && std::string_view(spelling).ends_with("::$DATA")) continue;
    for (const bool there : {false, true}) {
      SCOPED_TRACE(there ? "there" : "not there");
      Folder folder;
      const std::string file = folder / "config.json";
      if (there) {
        ASSERT_EQ(CreateFileExclusive(file, "{}\n", 0644), nullptr);
      }
      bool created = there;
      const int fd = OpenAppendFile(folder / spelling, 0644, created);
      ASSERT_GE(fd, 0) << "errno " << errno;
      const std::optional<FileIdentity> reached = DescriptorFileIdentity(fd);
      _close(fd);
      EXPECT_EQ(created, !there);
      ASSERT_TRUE(reached.has_value());
      EXPECT_EQ(reached, PathFileIdentity(file));
      EXPECT_EQ(ReadWide(file), there ? "{}\n" : "");
      std::vector<std::wstring> names;
      for (const auto& entry : fs::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().wstring());
      ASSERT_EQ(names.size(), 1u);
      EXPECT_EQ(_wcsicmp(names[0].c_str(), L"config.json"), 0) << Narrow(names[0]);
      const error removed = RemoveFile(file);
      EXPECT_EQ(removed, nullptr) << removed->Error();
      EXPECT_FALSE(Exists(file));
    }
  }
}

// A pipe is never made, so the open never says it made one.
TEST(WindowsFiles, AppendFileNeverMakesAPipe) {
  const std::string pipe = "\\\\.\\pipe\\wi-test-made-" + std::to_string(GetCurrentProcessId());
  const HANDLE server =
      CreateNamedPipeW(Widen(pipe).c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 4096, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  bool created = true;
  const int fd = OpenAppendFile(pipe, 0600, created);
  EXPECT_GE(fd, 0) << "errno " << errno;
  EXPECT_FALSE(created);
  if (fd >= 0) _close(fd);
  CloseHandle(server);
}

// Ctrl-C in the middle of a save. The interrupt is delivered as Windows
// delivers it, by the system's control routine on a thread of its own, at the
// moment a save is flushing its temporary file (still open) or about to move
// it into place: the test replaces the executable's import of that function.
// The handler list ends with one that keeps the test process alive, so what
// the save leaves can be looked at; a real Ctrl-C ends the process there,
// which closes the writer's handle as the end of the save does here.

BOOL WINAPI KeepTestProcessAlive(DWORD) { return TRUE; }
// Registered before any save registers its own handler, so called after it.
const bool keep_alive_installed = SetConsoleCtrlHandler(KeepTestProcessAlive, TRUE) != 0;

// Points one kernel32 import of the executable at a hook while it lives.
class ImportHook {
 public:
  using Slot = decltype(IMAGE_THUNK_DATA::u1.Function);

  ImportHook(const char* name, const void* hook) {
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name != 0; ++d) {
      auto* names =
          reinterpret_cast<IMAGE_THUNK_DATA*>(base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
      auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
      for (; names->u1.AddressOfData != 0; ++names, ++slots) {
        if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
        const auto* by_name = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
        if (std::strcmp(reinterpret_cast<const char*>(by_name->Name), name) != 0) continue;
        slot_ = &slots->u1.Function;
        original_ = *slot_;
        Write(reinterpret_cast<Slot>(hook));
        return;
      }
    }
  }
  ~ImportHook() {
    if (slot_ != nullptr) Write(original_);
  }
  ImportHook(const ImportHook&) = delete;
  ImportHook& operator=(const ImportHook&) = delete;
  bool Installed() const { return slot_ != nullptr; }
  Slot Original() const { return original_; }

 private:
  void Write(Slot value) {
    DWORD protection = 0;
    VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &protection);
    *slot_ = value;
    VirtualProtect(slot_, sizeof *slot_, protection, &protection);
  }
  Slot* slot_ = nullptr;
  Slot original_ = 0;
};

struct Interrupt {
  ImportHook* hook = nullptr;
  int delivered = 0;
};
Interrupt interrupt;

std::vector<std::string> TemporaryFiles(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = Narrow(entry.path().filename().wstring());
    if (name.find(".tmp-") != std::string::npos) found.push_back(name);
  }
  return found;
}

void DeliverCtrlC() {
  const auto routine = reinterpret_cast<LPTHREAD_START_ROUTINE>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernelbase.dll"), "CtrlRoutine")));
  HANDLE thread = CreateThread(nullptr, 0, routine, reinterpret_cast<void*>(CTRL_C_EVENT), 0, nullptr);
  WaitForSingleObject(thread, 30000);
  CloseHandle(thread);
  ++interrupt.delivered;
}

BOOL WINAPI InterruptedFlush(HANDLE file) {
  DeliverCtrlC();
  return reinterpret_cast<BOOL(WINAPI*)(HANDLE)>(interrupt.hook->Original())(file);
}

BOOL WINAPI InterruptedMove(LPCWSTR from, LPCWSTR to, DWORD flags) {
  DeliverCtrlC();
  return reinterpret_cast<BOOL(WINAPI*)(LPCWSTR, LPCWSTR, DWORD)>(interrupt.hook->Original())(from, to, flags);
}

TEST(WindowsFiles, CtrlCDuringASaveLeavesNoTemporaryFile) {
  ASSERT_TRUE(keep_alive_installed);
  if (GetProcAddress(GetModuleHandleW(L"kernelbase.dll"), "CtrlRoutine") == nullptr) {
    GTEST_SKIP() << "no control routine to deliver Ctrl-C with";
  }
  struct Case {
    const char* import;
    const void* hook;
    bool replace;  // WriteFileAtomic over a file, else CreateFileExclusive of a new one
  };
  const Case cases[] = {
      {"FlushFileBuffers", reinterpret_cast<const void*>(&InterruptedFlush), true},
      {"FlushFileBuffers", reinterpret_cast<const void*>(&InterruptedFlush), false},
      {"MoveFileExW", reinterpret_cast<const void*>(&InterruptedMove), true},
      {"MoveFileExW", reinterpret_cast<const void*>(&InterruptedMove), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.import) + (c.replace ? " replacing" : " creating"));
    Folder folder;
    const std::string path = folder / "config.json";
    if (c.replace) {
      ASSERT_EQ(WriteFileAtomic(path, "old\n", 0600), nullptr);
    }
    interrupt = Interrupt{};
    error saved;
    {
      ImportHook hook(c.import, c.hook);
      ASSERT_TRUE(hook.Installed());
      interrupt.hook = &hook;
      saved = c.replace ? WriteFileAtomic(path, "new\n", 0600) : CreateFileExclusive(path, "new\n", 0600);
    }
    EXPECT_EQ(interrupt.delivered, 1);
    // The save goes on after the handlers here. They removed its file (at once,
    // or when the writer let go of it), so it cannot complete and nothing is
    // left of it; the old state stays.
    EXPECT_NE(saved, nullptr);
    EXPECT_EQ(ReadWide(path), c.replace ? "old\n" : "<missing>");
    EXPECT_EQ(TemporaryFiles(folder.Path()), std::vector<std::string>{});
  }
}

TEST(WindowsEnv, Utf8ValuesRoundTripAndReachTheCRuntime) {
  ASSERT_EQ(Setenv("WI_TEST_WINDOWS", "Grüße"), nullptr);
  EXPECT_EQ(LookupEnv("WI_TEST_WINDOWS"), std::optional<std::string>("Grüße"));
  EXPECT_NE(std::getenv("WI_TEST_WINDOWS"), nullptr) << "std::getenv sees it too";
  ASSERT_EQ(Unsetenv("WI_TEST_WINDOWS"), nullptr);
  EXPECT_EQ(LookupEnv("WI_TEST_WINDOWS"), std::nullopt);
  EXPECT_EQ(std::getenv("WI_TEST_WINDOWS"), nullptr);
  EXPECT_NE(Setenv("BAD=NAME", "x"), nullptr);
}

TEST(WindowsLocalTime, OffsetFollowsTheTimeZone) {
  // The C run time's TZ names the zone as "name", hours west of UTC; no summer time.
  struct Case {
    const char* tz;
    long offset;
  };
  const std::time_t moment = 1767323045;  // 2026-01-02T03:04:05Z
  for (const Case& c : {Case{"TZ=XYZ-3", 3 * 3600}, Case{"TZ=ABC5", -5 * 3600}, Case{"TZ=UTC0", 0},
                        Case{"TZ=IST-5:30", 5 * 3600 + 1800}}) {
    _putenv(c.tz);
    _tzset();
    const LocalTime local = ToLocalTime(moment);
    EXPECT_EQ(local.utc_offset, c.offset) << c.tz;
  }
  _putenv("TZ=UTC0");
  _tzset();
  const LocalTime utc = ToLocalTime(moment);
  EXPECT_EQ(utc.fields.tm_hour, 3);
  EXPECT_EQ(utc.fields.tm_mday, 2);
  _putenv("TZ=");
  _tzset();
}

}  // namespace
}  // namespace wi::platform::os
