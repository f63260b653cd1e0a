/*
 * Describes an image list entry to the generic model code as three required texts, so an absent
 * one is written as null and fails validation.
 */
#include "models/image_reference.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ImageReference>& ModelTableOf(const ImageReference*) {
  // Built on the first call and shared afterwards; the pointer argument just selects the overload.
  static const ModelTable<ImageReference> table{"ImageReference",
                                                {
                                                    Field<&ImageReference::Href, Rule::R>("Href", "href"),
                                                    Field<&ImageReference::ImageID, Rule::R>("ImageID", "imageID"),
                                                    Field<&ImageReference::Name, Rule::R>("Name", "name"),
                                                }};
  return table;
}

}  // namespace wi::models
