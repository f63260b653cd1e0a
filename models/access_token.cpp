/*
 * Supplies the one shared field table for AccessToken, whose single text is required under the key
 * accessToken.
 */
#include "models/access_token.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<AccessToken>& ModelTableOf(const AccessToken*) {
  static const ModelTable<AccessToken> table{
      "AccessToken",
      {
          Field<&AccessToken::AccessToken, Rule::R>("AccessToken", "accessToken"),
      }};
  return table;
}

}  // namespace wi::models
