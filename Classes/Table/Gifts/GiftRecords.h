// The entries of the gift panel's three lists. Replies replace those lists, so whoever shows an entry holds a copy.
#pragma once

#include <cstdint>
#include <string>

// A gift of the catalogue. Its category and name always come from the built-in table.
struct GiftItemInfo {
    int category = 0;
    int id = 0;
    int price = 0;
    int validDays = 0;
    std::string name = {};
    int discount = 0; // the percentage of the price that an expired one sells for

    std::int64_t salePrice() const { return std::int64_t{price} * discount / 100; }
};

// A gift that I own.
struct MyGiftItemInfo {
    enum BuyMethod { kBought = 0, kGiven = 1 };

    int giftID = 0;
    std::uint64_t index = 0; // the server's id of this copy
    int buyMethod = kBought;
    int daysLeft = 0;
    std::int64_t buyTime = 0;

    bool isExpired() const { return daysLeft < 1; }
};

struct ExprItemInfo {
    int id = 0;
    int price = 0;
    std::string name = {};
};
