/*
 * Describes the volume change request so that unset fields stay out of the JSON.
 */
#include "models/update_volume.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<UpdateVolume>& ModelTableOf(const UpdateVolume*) {
  // OStar still sends a false or an empty name once set, while O drops a size of 0.
  static const ModelTable<UpdateVolume> table{
      "UpdateVolume",
      {
          Field<&UpdateVolume::Name, Rule::OStar>("Name", "name"),
          Field<&UpdateVolume::Shareable, Rule::OStar>("Shareable", "shareable"),
          Field<&UpdateVolume::Size, Rule::O>("Size", "size"),
      }};
  return table;
}

}  // namespace wi::models
