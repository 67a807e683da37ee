// The gifts and thrown expressions that the client has pictures and names for, with their prices as first shipped.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

// Table rows are written by position, so the order of the fields is part of the table's format.
// The names refer to string literals, which live for the whole run. The rows below give five
// values each and so take the discount of 30.
struct BuiltInGift {
    // From 0 to 3 in this table. It is part of the picture's file name, and the gift panel lists
    // category 0 under its row 1, because its row 0 is "All".
    int category;
    int id;
    int price;
    int validDays;
    std::string_view name;
    int discount = 30; // The percentage of the price that an expired gift sells for.
};

// The price comes last so that the rows can leave it out; each of them costs 5.
struct BuiltInExpression {
    int id;
    std::string_view name;
    int price = 5;
};

// Ids run from 1 to 82 without a gap: 1 to 31 in category 0, 32 to 49 in category 1, 50 to 63 in
// category 2 and 64 to 82 in category 3. Lookups compare ids and not positions, so rows may be
// moved, but of two rows with one id the later would never be found.
inline constexpr BuiltInGift kBuiltInGifts[] = {
    {0, 1, 58888, 5, "Genie Lamp"},
    {0, 2, 59999, 5, "HelloKitty"},
    {0, 3, 19999, 3, "Sunflower"},
    {0, 4, 39999, 5, "SD"},
    {0, 5, 9999, 1, "Twister"},
    {0, 6, 29999, 3, "White Goat"},
    {0, 7, 29999, 3, "Black Goat"},
    {0, 8, 4999, 3, "Cupid"},
    {0, 9, 99999, 7, "Minion 1"},
    {0, 10, 59999, 7, "Minion 2"},
    {0, 11, 39999, 7, "Minion 3"},
    {0, 12, 59999, 7, "Minion 4"},
    {0, 13, 80000, 7, "Naruto"},
    {0, 14, 39999, 7, "Stitch"},
    {0, 15, 3000, 1, "Totoro"},
    {0, 16, 59999, 7, "Teddy"},
    {0, 17, 40000, 3, "Ice Cream Cone"},
    {0, 18, 69999, 7, "Chopper"},
    {0, 19, 5000, 3, "Poker Goddess"},
    {0, 20, 10000, 3, "Lucky Cat"},
    {0, 21, 2999, 3, "Fortune Pig"},
    {0, 22, 30000, 7, "Owl 1"},
    {0, 23, 30000, 5, "Owl 2"},
    {0, 24, 6000, 5, "Jade Statue"},
    {0, 25, 30000, 7, "Owl 3"},
    {0, 26, 30000, 5, "Owl 4"},
    {0, 27, 40000, 5, "Owl 5"},
    {0, 28, 30000, 5, "Owl 6"},
    {0, 29, 3000, 3, "Iron Man"},
    {0, 30, 6999, 2, "Lion"},
    {0, 31, 30000, 7, "Owl 7"},
    {1, 32, 9999, 3, "Turkey"},
    {1, 33, 99999, 7, "Diamond Brooch"},
    {1, 34, 68888, 7, "Horseshoe"},
    {1, 35, 2018, 3, "Firecracker"},
    {1, 36, 18888, 3, "Treasure"},
    {1, 37, 6666, 3, "Lucky Charm"},
    {1, 38, 499, 3, "Money Tree"},
    {1, 39, 58888, 7, "Ghost"},
    {1, 40, 18888, 5, "Pumpkin"},
    {1, 41, 6666, 3, "Olympic Badge"},
    {1, 42, 299, 3, "Vamp Kiss"},
    {1, 43, 10000, 3, "Gold Medal"},
    {1, 44, 50000, 5, "Moon Cake"},
    {1, 45, 100, 3, "Easter Egg"},
    {1, 46, 888, 3, "Christmas Lady"},
    {1, 47, 666, 3, "Emperor"},
    {1, 48, 777, 3, "Dog"},
    {1, 49, 888, 3, "Torch"},
    {2, 50, 10888, 3, "Elf"},
    {2, 51, 12888, 3, "B. Dragon"},
    {2, 52, 12999, 5, "Green Worm"},
    {2, 53, 9999, 3, "Wooden Doll"},
    {2, 54, 19999, 3, "Snot Worm"},
    {2, 55, 19999, 3, "Beetle"},
    {2, 56, 8000, 3, "Hot Kiss"},
    {2, 57, 10000, 3, "Love Kiss"},
    {2, 58, 5000, 3, "Thumb Down"},
    {2, 59, 4000, 3, "Thumb Up"},
    {2, 60, 1999, 3, "Sexy Lady"},
    {2, 61, 1999, 5, "Money Tree 2"},
    {2, 62, 100, 3, "Cute Pig"},
    {2, 63, 299, 3, "Badge"},
    {3, 64, 200, 3, "Rose"},
    {3, 65, 200, 3, "Blue Rose"},
    {3, 66, 300, 3, "Diamond Ring"},
    {3, 67, 2500, 1, "Cigarette"},
    {3, 68, 10000, 1, "Premium Wine"},
    {3, 69, 300, 3, "Capuccino"},
    {3, 70, 2000, 5, "Cigar"},
    {3, 71, 1999, 3, "Premium Beer"},
    {3, 72, 2999, 3, "Lamborghini"},
    {3, 73, 200, 3, "Marlboro"},
    {3, 74, 50, 1, "Ginger Man"},
    {3, 75, 100, 1, "Mocha"},
    {3, 76, 299, 3, "Gold Ring"},
    {3, 77, 30, 1, "Ice Cream"},
    {3, 78, 399, 7, "Cocktail"},
    {3, 79, 100, 1, "Champagne"},
    {3, 80, 199, 3, "Biscuit"},
    {3, 81, 50, 1, "Snowflake"},
    {3, 82, 5000, 3, "Luck Horseshoe"},
};

// Ids run from 1 to 12. As with the gifts, the id identifies a row and its position does not.
inline constexpr BuiltInExpression kBuiltInExpressions[] = {
    {1, "Wash Tray"}, {2, "Hammer"}, {3, "Tomato"},      {4, "Cheers"}, {5, "Bomb"},         {6, "Kiss"},
    {7, "Flower"},    {8, "Dog"},    {9, "Fast Runner"}, {10, "Beer"},  {11, "Brush Pen X"}, {12, "Cake"},
};

// Null for an id that is not built in.
constexpr const BuiltInGift* findBuiltInGift(int id) {
    // The loop variable must be a reference: the address returned is then that of the array's own
    // element, which stays valid for the whole run, and not that of a copy that ends with the
    // loop.
    for (const auto& gift : kBuiltInGifts)
        if (gift.id == id) return &gift;
    // Reached for 0 and for 83, for instance.
    return nullptr;
}

// Empty for an id that is not built in.
inline std::string giftPictureOf(int id) {
    // The category in the file name is taken from the table, so the caller needs the id alone. Id
    // 32 is found in category 1 and gives "gift/gift-1-32.png".
    const BuiltInGift* gift = findBuiltInGift(id);
    return gift ? fmt::format("gift/gift-{}-{}.png", gift->category, id) : std::string();
}

// Id 12 finds "Cake"; id 13 gives null.
constexpr const BuiltInExpression* findBuiltInExpression(int id) {
    for (const auto& expression : kBuiltInExpressions)
        if (expression.id == id) return &expression;
    return nullptr;
}

// No lookup here, unlike giftPictureOf: id 13 still gives a file name,
// "expression/expression_icon-13.png". A caller that needs to know whether the id is built in asks
// findBuiltInExpression.
inline std::string expressionIconOf(int id) {
    return fmt::format("expression/expression_icon-{}.png", id);
}
