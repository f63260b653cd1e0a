#pragma once
// The guard of one configuration record: the file is loaded lazily, once,
// by the first operation; reads share the lock, changes hold it alone and
// save at once. Load and save failures go to the error callback, which runs
// under the lock and so must not call the same guard.
//
// A record whose load failed is never saved: its content (defaults, or a
// partly read file) would replace a file that could not be read.

#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>

#include "platform/errors/error.h"
#include "platform/os/once.h"
#include "sdk/ostrix/configuration/key_map.h"
#include "sdk/ostrix/configuration/persistor.h"

namespace wi::sdk::ostrix::configuration::core_config {

using ErrorCallback = std::function<void(const error&)>;

template <class Data>
class RecordGuard {
 public:
  RecordGuard(Data initial, std::shared_ptr<Persistor> file, ErrorCallback callback)
      : data(std::move(initial)), persistor(std::move(file)), onError(std::move(callback)) {}

  RecordGuard(const RecordGuard&) = delete;
  RecordGuard& operator=(const RecordGuard&) = delete;

  // Runs read on the loaded record under the shared lock and returns its result.
  template <class F>
  auto Read(F&& read) {
    std::shared_lock hold(lock);
    init();
    return std::forward<F>(read)(static_cast<const Data&>(data));
  }

  // Changes the record and saves it whole.
  template <class F>
  void ChangeWhole(F&& change) {
    std::unique_lock hold(lock);
    init();
    std::forward<F>(change)(data);
    data.PrepareWholeSave();
    if (refuseSave()) return;
    // The key map follows what is written, before the write is tried.
    if (auto bytes = data.Marshal()) {
      if (auto map = DecodeKeyMap(*bytes, KeyMapNumbers::Exact)) data.raw.Set(std::move(*map));
      data.AdjustKeyMapAfterWholeSave();
    }
    report(persistor->Save(data));
  }

  // Sets one text field and the key map's entry of the same name, then saves
  // the key map, so that keys the record does not know survive.
  void ChangeKey(std::string Data::*field, std::string_view key, std::string value) {
    std::unique_lock hold(lock);
    init();
    data.*field = value;
    SetKey(data.raw.Map(), key, platform::json::Value::String(std::move(value)));
    if (refuseSave()) return;
    report(persistor->Save(data.raw));
  }

 private:
  void init() {
    initOnce.Call([this] {
      error err = persistor->Load(data);
      if (err) {
        loadFailed = true;
        report(err);
        return;
      }
      // The load wrote the missing file from the record: the key map takes that content.
      if (!data.fromFile) {
        if (auto bytes = data.Marshal()) {
          if (auto map = DecodeKeyMap(*bytes, KeyMapNumbers::Exact)) data.raw.Set(std::move(*map));
        }
      }
    });
  }

  bool refuseSave() {
    if (!loadFailed) return false;
    report(platform::errors::New("configuration not saved: its file could not be loaded"));
    return true;
  }

  void report(const error& err) {
    if (err && onError) onError(err);
  }

  Data data;
  std::shared_ptr<Persistor> persistor;
  platform::os::Once initOnce;
  std::shared_mutex lock;
  ErrorCallback onError;
  bool loadFailed = false;
};

}  // namespace wi::sdk::ostrix::configuration::core_config
