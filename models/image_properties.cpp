/*
 * Binds the members of ImageSpecifications to their JSON keys in one shared table. All seven
 * fields carry Rule::O, so an object with none of them set is valid and is written as {} inside an
 * Image.
 */
#include "models/image_properties.h"

#include "models/field_codec.h"

namespace wi::models {

// The static table is initialised once, even under concurrent first calls, and its reference can
// be kept.
const ModelTable<ImageSpecifications>& ModelTableOf(const ImageSpecifications*) {
  static const ModelTable<ImageSpecifications> table{
      "ImageSpecifications",
      {
          Field<&ImageSpecifications::Architecture, Rule::O>("Architecture", "architecture"),
          Field<&ImageSpecifications::ContainerFormat, Rule::O>("ContainerFormat", "containerFormat"),
          Field<&ImageSpecifications::DiskFormat, Rule::O>("DiskFormat", "diskFormat"),
          Field<&ImageSpecifications::Endianness, Rule::O>("Endianness", "endianness"),
          Field<&ImageSpecifications::HypervisorType, Rule::O>("HypervisorType", "hypervisorType"),
          Field<&ImageSpecifications::ImageType, Rule::O>("ImageType", "imageType"),
          Field<&ImageSpecifications::OperatingSystem, Rule::O>("OperatingSystem", "operatingSystem"),
      }};
  return table;
}

}  // namespace wi::models
