/*
 * Describes the build report, in which no field is required.
 */
#include "models/version.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<Version>& ModelTableOf(const Version*) {
  // With O on each field, a default Version is written as {} and still passes validation. A reply
  // that lacks the host name, for example, just leaves Hostname empty.
  static const ModelTable<Version> table{"Version",
                                         {
                                             Field<&Version::BuildDate, Rule::O>("BuildDate", "buildDate"),
                                             Field<&Version::GoVersion, Rule::O>("GoVersion", "goVersion"),
                                             Field<&Version::Hostname, Rule::O>("Hostname", "hostname"),
                                             Field<&Version::Version, Rule::O>("Version", "version"),
                                         }};
  return table;
}

}  // namespace wi::models
