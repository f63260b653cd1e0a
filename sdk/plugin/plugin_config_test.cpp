/*
 * Exercises the plug-in store against real files in a temporary folder, from the first load
 * through typed reads to saves. Most cases write a config file, build a store over it, and check
 * both what the getters return and what is left on disk. The fixture's stores record load failures
 * instead of ending the process, so a test can go on and look at the state afterwards. The last
 * cases cover the process-ending default and use from several threads.
 */
#include "sdk/plugin/plugin_config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <thread>

#include "platform/errors/error.h"
#include "platform/os/testing/held_fifo.h"
#include "platform/os/testing/temp_dir.h"
#include "sdk/ostrix/configuration/disk_persistor.h"

namespace wi::sdk::plugin {
namespace {

using platform::os::testing::HeldFifo;
using platform::os::testing::ModeOf;
using platform::os::testing::ReadAll;
using platform::os::testing::TempDir;
using platform::os::testing::WriteAll;

class Store : public ::testing::Test {
 protected:
  std::string path() const { return dir_.Sub("plugins/wendric-iaas/config.json"); }
  // Call before the store's first access, since the file is read just once.
  void WriteFile(std::string_view content) {
    std::filesystem::create_directories(dir_.Sub("plugins/wendric-iaas"));
    WriteAll(path(), content);
  }
  std::shared_ptr<pluginConfig> Make() {
    // The handler captures the fixture, so a store must not be used after its test ends; the tests
    // keep them in local variables.
    return std::make_shared<pluginConfig>(std::make_shared<ostrix::configuration::DiskPersistor>(path()),
                                          [this](const error& err) { load_errors_.push_back(err->Error()); });
  }
  // Gives null when the error is of another type, so tests assert on the result before reading its
  // fields.
  const PluginConfigInvalidTypeError* TypeError(const error& err) {
    return platform::errors::As<PluginConfigInvalidTypeError>(err);
  }
  TempDir dir_;
  std::vector<std::string> load_errors_;
};

TEST_F(Store, FirstGetCreatesTheFolderAndAnEmptyObject) {
  auto store = Make();
  // The lookup finds nothing, but the load it triggers creates the folder and file checked below.
  EXPECT_FALSE(store->Get("anything"));
  EXPECT_EQ(ReadAll(path()), "{}");
  // Both modes grant access to the owner alone, as the settings may be private to the user.
  EXPECT_EQ(ModeOf(dir_.Sub("plugins/wendric-iaas")), 0700u);
  EXPECT_EQ(ModeOf(path()), 0600u);
  EXPECT_TRUE(load_errors_.empty());
}

// Null counts as absent in all three styles of access: existence, typed read without an error, and
// default.
TEST_F(Store, NullValueDoesNotExist) {
  WriteFile(R"({"k": null})");
  auto store = Make();
  EXPECT_FALSE(store->Exists("k"));
  auto [text, err] = store->GetString("k");
  EXPECT_EQ(text, "");
  EXPECT_EQ(err, nullptr);
  EXPECT_EQ(store->GetWithDefault("k", Value::String("d")), Value::String("d"));
}

// The not-a-number word takes no sign; the infinities do.
TEST_F(Store, GetFloatRefusesASignedNaN) {
  // The "+5" entry shows that a leading plus is fine for ordinary numbers, so the refusal is
  // specific to the not-a-number word.
  WriteFile(R"({"a": "+NaN", "b": "-nan", "c": "nAn", "d": "+Inf", "e": "-infinity", "f": "+5"})");
  auto store = Make();
  struct Case {
    const char* key;
    bool ok;
  } cases[] = {{"a", false}, {"b", false}, {"c", true}, {"d", true}, {"e", true}, {"f", true}};
  for (const Case& c : cases) {
    // None of the inputs converts to 7.5, so seeing it proves the fallback was returned.
    const auto [value, err] = store->GetFloatWithDefault(c.key, 7.5);
    EXPECT_EQ(err == nullptr, c.ok) << c.key;
    if (!c.ok) {
      EXPECT_EQ(value, 7.5) << c.key;
    }
  }
  // NaN is unequal even to itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(store->GetFloat("c").first));
  EXPECT_EQ(store->GetFloat("e").first, -HUGE_VAL);
}

TEST_F(Store, TypedGettersConvertOrFailWithTheDefault) {
  // One file holds a value for each conversion rule; the keys hint at the content, such as "fm39"
  // for -3.9.
  WriteFile(R"({"f39": 3.9, "fm39": -3.9, "hex": "0x1F", "oct": "010", "blank12": " 12", "one": 1, "yes": "yes",
               "T": "T", "false": false, "big": 100000, "e21": 1e21, "tenth": 0.1, "e23": 1e23, "text": "abc",
               "list": ["a", 2, null], "map": {"a": 1, "b": null}, "inf": "-Infinity", "nan": "NaN",
               "fl": "1.5e3", "huge": "1e400", "over": 3e10})");
  auto store = Make();
  EXPECT_EQ(store->GetInt("f39").first, 3);
  // Fractions are cut toward zero: rounding down would give -4.
  EXPECT_EQ(store->GetInt("fm39").first, -3);
  EXPECT_EQ(store->GetInt("hex").first, 31);
  // A leading zero selects base 8, so "010" is 8 and not 10.
  EXPECT_EQ(store->GetInt("oct").first, 8);
  // Text with a leading blank is refused, not trimmed; 77 can come from the default alone.
  auto [blank, blank_err] = store->GetIntWithDefault("blank12", 77);
  EXPECT_EQ(blank, 77);
  ASSERT_NE(TypeError(blank_err), nullptr);
  EXPECT_EQ(TypeError(blank_err)->ExpectedType, "int");
  // 3e10 is beyond the 32-bit maximum of 2147483647 and must be reported, not wrapped.
  EXPECT_NE(store->GetInt("over").second, nullptr);

  // Neither the number 1 nor the word "yes" counts as a boolean, while the text "T" does.
  EXPECT_NE(store->GetBool("one").second, nullptr);
  EXPECT_NE(store->GetBool("yes").second, nullptr);
  EXPECT_EQ(store->GetBool("T"), std::make_pair(true, error()));
  EXPECT_EQ(store->GetBoolWithDefault("missing", true), std::make_pair(true, error()));

  EXPECT_EQ(store->GetString("false").first, "false");
  EXPECT_EQ(store->GetString("big").first, "100000");
  // Large numbers are written out in full, without an exponent.
  EXPECT_EQ(store->GetString("e21").first, "1000000000000000000000");
  // The double nearest to 1e23 is slightly below it, at 99999999999999991611392, so this passes
  // just when the text is built from the shortest digits that identify the double.
  EXPECT_EQ(store->GetString("e23").first, "100000000000000000000000");
  EXPECT_EQ(store->GetString("tenth").first, "0.1");
  EXPECT_EQ(store->GetString("list").second->Error(),
            "plugin config: invalid type of value for key 'list', expected type string, but got []interface {}");

  EXPECT_EQ(store->GetFloat("fl").first, 1500.0);
  EXPECT_TRUE(std::isinf(store->GetFloat("inf").first));
  EXPECT_TRUE(std::isnan(store->GetFloat("nan").first));
  // 1e400 exceeds the largest double, about 1.8e308. Overflow is an error, although the
  // spelled-out infinity above is accepted.
  EXPECT_NE(store->GetFloat("huge").second, nullptr);
  EXPECT_EQ(store->GetFloatWithDefault("text", 2.5).first, 2.5);

  EXPECT_EQ(store->GetStringSlice("list").first, (std::vector<std::string>{"a", "2", ""}));
  // The first element "a" is no integer, which fails the whole list and leaves the result empty.
  auto [ints, ints_err] = store->GetIntSlice("list");
  EXPECT_TRUE(ints.empty());
  EXPECT_EQ(TypeError(ints_err)->ExpectedType, "[]int");
  EXPECT_NE(store->GetFloatSlice("list").second, nullptr);

  auto [map, map_err] = store->GetStringMap("text");
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(
      map_err->Error(),
      "plugin config: invalid type of value for key 'text', expected type map[string]interface{}, but got string");
  EXPECT_EQ(store->GetStringMapString("map").first, (std::map<std::string, std::string>{{"a", "1"}, {"b", ""}}));
  // Both members count, including the null "b": nulls are hidden directly under a key but kept
  // inside a map.
  EXPECT_EQ(store->GetStringMap("map").first.size(), 2u);
  EXPECT_EQ(store->GetSlice("list").first.size(), 3u);
  EXPECT_NE(store->GetStringMap("list").second->Error().find("but got []interface {}"), std::string::npos);
  EXPECT_NE(store->GetInt("map").second->Error().find("but got map[string]interface {}"), std::string::npos);
  EXPECT_NE(store->GetBool("f39").second->Error().find("but got float64"), std::string::npos);
}

TEST_F(Store, SavedFileHasSortedKeysTwoBlankIndentAndNoFinalNewline) {
  // "a" is never touched by the test, so finding it in the saved file proves that Set loaded the
  // file before writing.
  WriteFile(R"({"b": 1.0, "a": "kept"})");
  auto store = Make();
  ASSERT_EQ(store->Set("c", Value::Object({{"y", Value::Bool(true)}, {"x", Value::String("<&>")}})), nullptr);
  EXPECT_EQ(ReadAll(path()),
            "{\n"
            "  \"a\": \"kept\",\n"
            "  \"b\": 1,\n"
            "  \"c\": {\n"
            "    \"x\": \"\\u003c\\u0026\\u003e\",\n"
            "    \"y\": true\n"
            "  }\n"
            "}");
  ASSERT_EQ(store->Erase("a"), nullptr);
  // Removing a key that does not exist succeeds.
  ASSERT_EQ(store->Erase("not there"), nullptr);
  EXPECT_EQ(ReadAll(path()).find("\"a\""), std::string::npos);
}

TEST_F(Store, ANumberThatIsNotFiniteCannotBeSaved) {
  auto store = Make();
  // HUGE_VAL is infinity, which JSON cannot express, so the save must fail.
  EXPECT_NE(store->Set("x", Value::Number(HUGE_VAL)), nullptr);
  // The load created "{}", and the refused save left it alone.
  EXPECT_EQ(ReadAll(path()), "{}");
}

TEST_F(Store, FailedSaveIsReportedAndTheValueStaysForThisRun) {
  auto store = Make();
  // Forces the load while the path is still usable, so the failure below comes from the save.
  EXPECT_FALSE(store->Get("k"));
  std::filesystem::remove(path());
  std::filesystem::create_directory(path());  // a folder where the file belongs cannot be written
  error err = store->Set("k", Value::String("v"));
  ASSERT_NE(err, nullptr);
  // Compares just the prefix, since the rest is the wrapped error's own text.
  EXPECT_TRUE(err->Error().starts_with("Unable to save plugin config: ")) << err->Error();
  EXPECT_EQ(store->Get("k"), Value::String("v"));
}

TEST_F(Store, AListInsteadOfAnObjectFailsTheLoadAndIsKept) {
  // Well-formed JSON, but not an object, so it cannot be read as keys and values.
  WriteFile("[1, 2]");
  auto store = Make();
  // The recording handler returns, so the lookup continues on an empty record.
  EXPECT_FALSE(store->Exists("x"));
  EXPECT_EQ(load_errors_.size(), 1u);
  EXPECT_EQ(ReadAll(path()), "[1, 2]");
}

TEST_F(Store, AFifoFailsTheLoadNamingTheFileAndIsNeverReplaced) {
  std::filesystem::create_directories(dir_.Sub("plugins/wendric-iaas"));
  ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0);
  // Bytes waiting in it: a load that took any, or a save that wrote into it, shows.
  HeldFifo fifo(path(), "waiting");
  ASSERT_TRUE(fifo.Ready());
  auto store = Make();
  EXPECT_FALSE(store->Exists("x"));
  EXPECT_EQ(load_errors_, std::vector<std::string>{"open " + path() + ": Not a regular file"});
  EXPECT_NE(store->Set("x", Value::String("v")), nullptr);
  // A save that renamed a new file over the path would have replaced the pipe with a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo(path()));
  EXPECT_EQ(fifo.Contents(), "waiting");
}

// Builds the store with NewPluginConfig, because Make installs the recording handler. GoogleTest
// runs the statement in a child process, so the exit does not end the test program.
TEST_F(Store, ALoadFailureStopsTheProcessByDefault) {
  WriteFile("{\"unfinished\": ");
  EXPECT_EXIT(
      {
        auto store = NewPluginConfig(path());
        store->Get("x");
      },
      ::testing::ExitedWithCode(2), "");
}

TEST_F(Store, ReadersAndWritersShareTheStore) {
  auto store = Make();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // The index t is captured by value, since the loop changes it while the threads run.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 20; ++i) {
        // Thread 0 is the sole writer and the other three read, so the stored numbers rise from 0
        // to 19 however the threads interleave.
        if (t == 0) {
          EXPECT_EQ(store->Set("n", Value::Number(i)), nullptr);
        } else {
          (void)store->GetInt("n");
          (void)store->Exists("n");
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // The result is certain once all threads have joined: the writer's last value, in memory and on
  // disk.
  EXPECT_EQ(store->GetInt("n").first, 19);
  EXPECT_EQ(ReadAll(path()), "{\n  \"n\": 19\n}");
}

}  // namespace
}  // namespace wi::sdk::plugin
