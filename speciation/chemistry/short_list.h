// A list of a few items that can stand in the row of a constant table.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace vantorel::speciation {

template <typename Item, std::size_t Capacity>
class ShortList {
public:
    constexpr ShortList() = default;
    constexpr ShortList(std::initializer_list<Item> items) {
        for (const Item& item : items) items_.at(size_++) = item;
    }

    constexpr const Item* begin() const { return items_.data(); }
    constexpr const Item* end() const { return items_.data() + size_; }

private:
    std::array<Item, Capacity> items_{};
    std::size_t size_ = 0;
};

}  // namespace vantorel::speciation
