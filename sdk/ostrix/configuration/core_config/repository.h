#pragma once
// Making the host CLI's configuration repository.

#include <memory>
#include <string>

#include "sdk/ostrix/configuration/core_config/read_writer.h"
#include "sdk/ostrix/configuration/core_config/record_guard.h"
#include "sdk/ostrix/configuration/persistor.h"

namespace wi::sdk::ostrix::configuration::core_config {

// Over the host CLI's two files (CFConfigFilePath and ConfigFilePath, worked
// out once here). Nothing is read until a record's first operation.
std::shared_ptr<ReadWriter> NewCoreConfig(ErrorCallback errHandler);

// Over two files; the Cloud Foundry file comes first.
std::shared_ptr<ReadWriter> NewCoreConfigFromPath(std::string cfConfigPath, std::string oxConfigPath,
                                                  ErrorCallback errHandler);

// Over any two persistors, the Cloud Foundry one first.
std::shared_ptr<ReadWriter> NewCoreConfigFromPersistor(std::shared_ptr<Persistor> cfPersistor,
                                                       std::shared_ptr<Persistor> oxPersistor,
                                                       ErrorCallback errHandler);

}  // namespace wi::sdk::ostrix::configuration::core_config
