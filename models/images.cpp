/*
 * Gives the generic model code the image list reply as one required list.
 */
#include "models/images.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<Images>& ModelTableOf(const Images*) {
  // A member may share the struct's name while no constructor is declared.
  static const ModelTable<Images> table{"Images",
                                        {
                                            Field<&Images::Images, Rule::R>("Images", "images"),
                                        }};
  return table;
}

}  // namespace wi::models
