#pragma once

#include <algorithm>
#include <vector>

namespace spincup {

/// The first of `items` whose `member` equals `key`, or null.
template <typename Item, typename Key>
const Item* findFirst(const std::vector<Item>& items, Key Item::*member, const std::type_identity_t<Key>& key)
{
    const auto found = std::ranges::find(items, key, member);
    return found == items.end() ? nullptr : &*found;
}

} // namespace spincup
