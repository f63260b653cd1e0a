#pragma once
// Where a configuration record is kept, and the record's conversion to and
// from the bytes kept there.

#include <string>

#include "platform/errors/error.h"

namespace wi::sdk::ostrix::configuration {

class DataInterface {
 public:
  virtual ~DataInterface() = default;
  virtual Result<std::string> Marshal() = 0;
  virtual error Unmarshal(const std::string& bytes) = 0;
};

class Persistor {
 public:
  virtual ~Persistor() = default;
  virtual bool Exists() = 0;
  virtual error Load(DataInterface& data) = 0;
  virtual error Save(DataInterface& data) = 0;
};

}  // namespace wi::sdk::ostrix::configuration
