/*
 * Describes one entry of a volume list, with each of its fields required.
 */
#include "models/volume_reference.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<VolumeReference>& ModelTableOf(const VolumeReference*) {
  // Table order sets message order: {"href":"h"} reports name, then volumeID, and Volumes nests
  // that text in its own failure message.
  static const ModelTable<VolumeReference> table{"VolumeReference",
                                                 {
                                                     Field<&VolumeReference::Href, Rule::R>("Href", "href"),
                                                     Field<&VolumeReference::Name, Rule::R>("Name", "name"),
                                                     Field<&VolumeReference::VolumeID, Rule::R>("VolumeID", "volumeID"),
                                                 }};
  return table;
}

}  // namespace wi::models
