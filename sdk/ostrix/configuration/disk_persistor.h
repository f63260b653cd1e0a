#pragma once
// A record kept in one JSON file.
//
// Load makes the file's folder (0700) when missing, and creates a missing
// file (0600) from the record as it stands; if another process creates the
// file meanwhile, that file is read instead. Save never leaves the file
// truncated: the new content is written beside it and renamed over it, and an
// existing file keeps its mode.

#include <string>

#include "sdk/ostrix/configuration/persistor.h"

namespace wi::sdk::ostrix::configuration {

class DiskPersistor final : public Persistor {
 public:
  explicit DiskPersistor(std::string file_path) : filePath(std::move(file_path)) {}

  bool Exists() override;
  error Load(DataInterface& data) override;
  error Save(DataInterface& data) override;

  std::string filePath;
};

}  // namespace wi::sdk::ostrix::configuration
