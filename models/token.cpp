/*
 * Ties each Token field to its JSON key and presence rule, in the order in which the fields are
 * written and checked.
 */
#include "models/token.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<Token>& ModelTableOf(const Token*) {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Under R a missing value is written as null and fails validation.
  static const ModelTable<Token> table{"Token",
                                       {
                                           Field<&Token::AccessToken, Rule::R>("AccessToken", "accessToken"),
                                           Field<&Token::Expires, Rule::R>("Expires", "expires"),
                                           Field<&Token::RefreshToken, Rule::R>("RefreshToken", "refreshToken"),
                                           Field<&Token::Type, Rule::R>("Type", "type"),
                                       }};
  return table;
}

}  // namespace wi::models
