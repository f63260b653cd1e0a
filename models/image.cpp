/*
 * Binds the members of Image to their JSON keys and rules in one shared table. Fields under
 * Rule::R are optionals, so a size of 0 differs from a missing one; Description and State are
 * plain strings, where empty and absent look alike.
 */
#include "models/image.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<Image>& ModelTableOf(const Image*) {
  static const ModelTable<Image> table{
      "Image",
      {
          Field<&Image::CreationDate, Rule::R>("CreationDate", "creationDate"),
          Field<&Image::Description, Rule::O>("Description", "description"),
          Field<&Image::ImageID, Rule::R>("ImageID", "imageID"),
          Field<&Image::LastUpdateDate, Rule::R>("LastUpdateDate", "lastUpdateDate"),
          Field<&Image::Name, Rule::R>("Name", "name"),
          Field<&Image::Size, Rule::R>("Size", "size"),
          Field<&Image::Specifications, Rule::OStar>("Specifications", "specifications"),
          Field<&Image::State, Rule::O>("State", "state"),
      }};
  return table;
}

}  // namespace wi::models
