#include "models/volume.h"

#include "models/field_codec.h"

namespace wi::models {

// The volume's own disk type has no table of allowed values: the service may
// report types that a create request cannot ask for.
const ModelTable<Volume>& ModelTableOf(const Volume*) {
  static const ModelTable<Volume> table{"Volume",
                                        {
                                            Field<&Volume::CreationDate, Rule::R>("CreationDate", "creationDate"),
                                            Field<&Volume::DiskType, Rule::O>("DiskType", "diskType"),
                                            Field<&Volume::LastUpdateDate, Rule::R>("LastUpdateDate", "lastUpdateDate"),
                                            Field<&Volume::Name, Rule::R>("Name", "name"),
                                            Field<&Volume::Shareable, Rule::OStar>("Shareable", "shareable"),
                                            Field<&Volume::Size, Rule::R>("Size", "size"),
                                            Field<&Volume::State, Rule::O>("State", "state"),
                                            Field<&Volume::VolumeID, Rule::R>("VolumeID", "volumeID"),
                                        }};
  return table;
}

}  // namespace wi::models
