/*
 * Maps one SSH key. Its name and sshKey are required, while an unset creationDate is left out.
 */
#include "models/ssh_key.h"

#include "models/field_codec.h"

namespace wi::models {

// The SSHKey member may share its struct's name only as long as the struct declares no
// constructor.
const ModelTable<SSHKey>& ModelTableOf(const SSHKey*) {
  static const ModelTable<SSHKey> table{"SSHKey",
                                        {
                                            Field<&SSHKey::CreationDate, Rule::OStar>("CreationDate", "creationDate"),
                                            Field<&SSHKey::Name, Rule::R>("Name", "name"),
                                            Field<&SSHKey::SSHKey, Rule::R>("SSHKey", "sshKey"),
                                        }};
  return table;
}

}  // namespace wi::models
