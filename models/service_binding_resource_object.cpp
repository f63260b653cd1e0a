/*
 * Maps the target of a binding to two optional keys; an empty text drops its key, so an object
 * with neither field set is written as {}.
 */
#include "models/service_binding_resource_object.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceBindingResourceObject>& ModelTableOf(const ServiceBindingResourceObject*) {
  static const ModelTable<ServiceBindingResourceObject> table{
      "ServiceBindingResourceObject",
      {
          Field<&ServiceBindingResourceObject::AppGUID, Rule::O>("AppGUID", "app_guid"),
          Field<&ServiceBindingResourceObject::Route, Rule::O>("Route", "route"),
      }};
  return table;
}

}  // namespace wi::models
