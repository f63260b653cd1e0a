/*
 * Builds the field table of CreateDataVolume: DiskType, Name and Size must be present, DiskType is
 * also checked against kDiskTypeValues, and Shareable is left out only when unset, so an explicit
 * false is written.
 */
#include "models/create_data_volume.h"

#include "models/allowed_value_tables.h"
#include "models/field_codec.h"

namespace wi::models {

const ModelTable<CreateDataVolume>& ModelTableOf(const CreateDataVolume*) {
  static const ModelTable<CreateDataVolume> table{
      "CreateDataVolume",
      {
          Field<&CreateDataVolume::DiskType, Rule::R>("DiskType", "diskType").Allowed(kDiskTypeValues),
          Field<&CreateDataVolume::Name, Rule::R>("Name", "name"),
          Field<&CreateDataVolume::Shareable, Rule::OStar>("Shareable", "shareable"),
          Field<&CreateDataVolume::Size, Rule::R>("Size", "size"),
      }};
  return table;
}

}  // namespace wi::models
