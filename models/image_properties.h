#pragma once
// ImageSpecifications: the properties of a boot image.

#include <string>

#include "models/model_table.h"

namespace wi::models {

struct ImageSpecifications {
  std::string Architecture{};
  std::string ContainerFormat{};
  std::string DiskFormat{};
  std::string Endianness{};
  std::string HypervisorType{};
  std::string ImageType{};
  std::string OperatingSystem{};
};

const ModelTable<ImageSpecifications>& ModelTableOf(const ImageSpecifications*);

}  // namespace wi::models
