/*
 * Checks the path rules as pure string work, touching no file, so the expected results hold on
 * whatever system runs them. Clean, Join and Dir all split the path with VolumeNameLength, so a
 * change there can fail several of these tests at once, and its own table is the first to look at.
 * NamesPipeOrDevice parses the path separately and has its own table.
 */
#include "platform/os/windows_path.h"

#include <gtest/gtest.h>

namespace wi::platform::os::windows_path {
namespace {

TEST(WindowsPathVolume, Table) {
  struct Case {
    std::string_view path, volume;
  } cases[] = {
      {R"(C:\x)", "C:"},
      {"c:", "c:"},
      {R"(x\y)", ""},
      {R"(\x)", ""},
      {R"(\\fileserver\home$\ada\cfg)", R"(\\fileserver\home$)"},
      {"//fileserver/home$/ada", "//fileserver/home$"},
      {R"(\\fileserver)", R"(\\fileserver)"},
      {R"(\\?\C:\very\long)", R"(\\?\C:)"},
      {R"(\\.\pipe\name)", R"(\\.\pipe)"},
      {R"(\\.\UNC\server\share\x)", R"(\\.\UNC\server\share)"},
      {R"(\??\C:\x)", R"(\??\C:)"},
  };
  // The length is compared as a slice of the input, so slashes stay as written here; only Clean
  // turns them round.
  for (const auto& c : cases) EXPECT_EQ(c.path.substr(0, VolumeNameLength(c.path)), c.volume) << c.path;
}

// In "\\\x" the server name is empty: the separator at index 2 counts as the first and no second
// follows, so all four bytes are volume and return unchanged. "a\..\c:x" reduces to "c:x", which
// would read as a drive, hence the ".\" in front.
TEST(WindowsPathClean, KeepsTheVolumeAndTakesBothSeparators) {
  struct Case {
    std::string_view in, want;
  } cases[] = {
      {"", "."},
      {R"(\\fileserver\home$\ada\cfg)", R"(\\fileserver\home$\ada\cfg)"},
      {R"(\\fileserver\home$\ada\\cfg\)", R"(\\fileserver\home$\ada\cfg)"},
      {R"(\\fileserver\home$\..\..\x)", R"(\\fileserver\home$\x)"},
      {R"(\\fileserver\home$)", R"(\\fileserver\home$)"},
      {R"(\\?\C:\a\.\b\\c)", R"(\\?\C:\a\b\c)"},
      {"Z:/tmp/new//cfg/", R"(Z:\tmp\new\cfg)"},
      {R"(Z:\tmp\..\..\cfg)", R"(Z:\cfg)"},
      {"C:", "C:."},
      {R"(C:\)", R"(C:\)"},
      {R"(C:a\..\b)", R"(C:b)"},
      {R"(\\\x)", R"(\\\x)"},
      {"a/../b", "b"},
      {R"(a\..\c:x)", R"(.\c:x)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Clean(c.in), c.want) << c.in;
}

TEST(WindowsPathJoin, Table) {
  EXPECT_EQ(Join({R"(\\fileserver\home$\ada\cfg)", "config.json"}), R"(\\fileserver\home$\ada\cfg\config.json)");
  // The first part's trailing slash and the added '\' make a double separator, which the final
  // Clean collapses.
  EXPECT_EQ(Join({"Z:/tmp/new/cfg/", "plugins", "wendric-iaas"}), R"(Z:\tmp\new\cfg\plugins\wendric-iaas)");
  EXPECT_EQ(Join({"C:", "config.json"}), "C:config.json") << "relative to the drive's current folder";
  EXPECT_EQ(Join({"", ".ostrix"}), ".ostrix");
  // Join returns early when no part has text, so this is not the "." that Clean gives for an empty
  // path.
  EXPECT_EQ(Join({"", ""}), "");
}

// The separator before the last element stays in the slice that is cleaned, so "Z:\cfg" keeps its
// root. With nothing after the volume the slice cleans to ".", which is dropped for a share but
// kept for a drive, as in "C:.".
TEST(WindowsPathDir, Table) {
  struct Case {
    std::string_view in, want;
  } cases[] = {
      {"Z:/tmp/new/cfg/config.json", R"(Z:\tmp\new\cfg)"},
      {R"(Z:\tmp\new\cfg)", R"(Z:\tmp\new)"},
      {R"(Z:\cfg)", R"(Z:\)"},
      {R"(Z:\)", R"(Z:\)"},
      {R"(\\fileserver\home$\ada\cfg\config.json)", R"(\\fileserver\home$\ada\cfg)"},
      {R"(\\fileserver\home$\ada)", R"(\\fileserver\home$\)"},
      {R"(\\fileserver\home$)", R"(\\fileserver\home$)"},
      {R"(\\?\C:\x\config.json)", R"(\\?\C:\x)"},
      {"config.json", "."},
      {"C:config.json", "C:."},
      {R"(\config.json)", R"(\)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Dir(c.in), c.want) << c.in;
}

}  // namespace
}  // namespace wi::platform::os::windows_path

namespace wi::platform::os::windows_path {
namespace {

// Near misses sit on both sides: "\\.\C:" is a device until a separator follows it, and "pipes" is
// an ordinary share because the whole element is compared. A UNC path lacking a share, such as
// "\\server", counts as no disk file.
TEST(WindowsPathPipeOrDevice, Table) {
  struct Case {
    std::string_view path;
    bool pipe_or_device;
  } cases[] = {
      {R"(\\.\pipe\trace)", true},
      {R"(\\?\pipe\trace)", true},
      {"//./pipe/trace", true},
      {R"(\\.\PIPE\trace)", true},
      {R"(\??\pipe\trace)", true},
      {R"(\\server\pipe\trace)", true},
      {R"(\\localhost\PIPE\trace)", true},
      {R"(\\server\mailslot\box)", true},
      {R"(\\.\mailslot\box)", true},
      {R"(\\?\UNC\server\pipe\trace)", true},
      {R"(\\.\NUL)", true},
      {R"(\\.\COM1)", true},
      {R"(\\.\CONOUT$)", true},
      {R"(\\.\C:)", true},
      {R"(\\?\GLOBALROOT\Device\NamedPipe\trace)", true},
      {R"(\\.\)", true},
      {R"(\\server)", true},
      {R"(C:\logs\trace.log)", false},
      {"c:trace.log", false},
      {"trace.log", false},
      {R"(\logs\trace.log)", false},
      {R"(\\server\share\trace.log)", false},
      {R"(\\server\pipes\trace.log)", false},
      {R"(\\?\C:\logs\trace.log)", false},
      {R"(\\.\C:\logs\trace.log)", false},
      {R"(\\?\C:\)", false},
      {"//?/c:/logs/trace.log", false},
      {R"(\??\C:\logs\trace.log)", false},
      {R"(\\?\UNC\server\share\trace.log)", false},
      {R"(\\?\Volume{0b1c2d3e-0000-0000-0000-100000000000}\trace.log)", false},
      {R"(Z:\pipe\trace)", false},
  };
  for (const auto& c : cases) EXPECT_EQ(NamesPipeOrDevice(c.path), c.pipe_or_device) << c.path;
}

}  // namespace
}  // namespace wi::platform::os::windows_path
