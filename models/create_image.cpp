/*
 * Builds the field table of CreateImage; both texts must be set, and Source must also pass the
 * check against kSourceValues, while an empty ImageID counts as present.
 */
#include "models/create_image.h"

#include "models/allowed_value_tables.h"
#include "models/field_codec.h"

namespace wi::models {

const ModelTable<CreateImage>& ModelTableOf(const CreateImage*) {
  static const ModelTable<CreateImage> table{
      "CreateImage",
      {
          Field<&CreateImage::ImageID, Rule::R>("ImageID", "imageID"),
          Field<&CreateImage::Source, Rule::R>("Source", "source").Allowed(kSourceValues),
      }};
  return table;
}

}  // namespace wi::models
