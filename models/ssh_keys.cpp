/*
 * Maps the reply's one key. It is required, so an unset list is written as null and fails
 * validation, while an empty list passes.
 */
#include "models/ssh_keys.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<SSHKeys>& ModelTableOf(const SSHKeys*) {
  static const ModelTable<SSHKeys> table{"SSHKeys",
                                         {
                                             Field<&SSHKeys::SSHKeys, Rule::R>("SSHKeys", "sshKeys"),
                                         }};
  return table;
}

}  // namespace wi::models
