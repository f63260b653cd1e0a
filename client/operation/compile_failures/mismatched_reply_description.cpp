// Must not compile: a reader whose reply list holds a record declared with
// another operation's description.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"

namespace wi::client::operation {

inline constexpr Description kItemsGet{"items.get", "GET", "/v1/items/{item_id}"};
inline constexpr Description kItemsDelete{"items.delete", "DELETE", "/v1/items/{item_id}"};
WI_REPLY(ItemsGetOK, kItemsGet, 200, models::Error)
WI_REPLY(ItemsGetNotFound, kItemsDelete, 404, models::Error)
using ItemsGetReader = Reader<ItemsGetOK, ItemsGetNotFound>;

const ItemsGetReader* Instantiate() { return nullptr; }
inline constexpr std::size_t kSlots = ItemsGetReader::Slots::size;

}  // namespace wi::client::operation
