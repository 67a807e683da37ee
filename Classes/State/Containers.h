// What the models do to their lists and maps again and again.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

// The value under the key, or null.
template <typename Map>
auto* findValue(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The element at the index, or null for any index outside the list.
template <typename List>
auto* findAt(List& list, int32_t index) {
    const bool inside = index >= 0 && std::cmp_less(index, list.size());
    return inside ? &*std::next(list.begin(), index) : nullptr;
}

// Hands a search's result to an out-parameter, which a miss leaves as it was.
template <typename Value>
bool copyIfFound(const Value* found, Value& out) {
    if (found) out = *found;
    return found != nullptr;
}

// Keeps a list short: once it is longer than the limit, its first half limit goes at one stroke. True when it did.
template <typename Element>
bool trimFront(std::vector<Element>& list, std::size_t limit) {
    if (list.size() <= limit) return false;
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(limit / 2));
    return true;
}

// The first elements of a list from a server, at most `most` of them, to walk or to copy.
template <typename Iterator>
struct FirstOf {
    Iterator first;
    Iterator last;
    Iterator begin() const { return first; }
    Iterator end() const { return last; }
};

template <typename List>
auto firstOf(const List& list, std::size_t most) {
    const auto count = std::min(static_cast<std::size_t>(list.size()), most);
    return FirstOf<decltype(list.begin())>{list.begin(), std::next(list.begin(), static_cast<std::ptrdiff_t>(count))};
}
