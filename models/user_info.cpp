/*
 * Ties the signed-in user's fields to their JSON keys for reading, writing and validation.
 */
#include "models/user_info.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<UserInfo>& ModelTableOf(const UserInfo*) {
  // Only ImageURL is under O: when empty it is left out, while a missing email, id or name is
  // written as null and reported as required.
  static const ModelTable<UserInfo> table{"UserInfo",
                                          {
                                              Field<&UserInfo::Email, Rule::R>("Email", "email"),
                                              Field<&UserInfo::ID, Rule::R>("ID", "id"),
                                              Field<&UserInfo::ImageURL, Rule::O>("ImageURL", "imageURL"),
                                              Field<&UserInfo::Name, Rule::R>("Name", "name"),
                                          }};
  return table;
}

}  // namespace wi::models
