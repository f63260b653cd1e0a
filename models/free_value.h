#pragma once
// Free JSON values: any one JSON value held as read and written back as
// held. A JSON null is the empty value. Numbers keep their text when read
// from a reply; read through UnmarshalBinary they become doubles.

#include "platform/json/value.h"

namespace wi::models {

template <class Tag>
struct FreeValue {
  platform::json::Value value;
  friend bool operator==(const FreeValue&, const FreeValue&) = default;
};

struct ObjectTag {};
struct ContextTag {};
struct MetadataTag {};
struct JSONSchemaObjectTag {};

using Object = FreeValue<ObjectTag>;
using Context = FreeValue<ContextTag>;
using Metadata = FreeValue<MetadataTag>;
using JSONSchemaObject = FreeValue<JSONSchemaObjectTag>;

}  // namespace wi::models
