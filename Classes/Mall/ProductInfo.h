// What is for sale, as the mall, the payment manager and the payment channels pass it to each other.
#pragma once

#include <cstdint>
#include <string>

// How the payment services know this game.
inline constexpr char kPaymentGameID[] = "031";

// The pay types that the host has a channel for. The order service knows many more.
inline constexpr std::int32_t kPayTypeStore = 11;
inline constexpr std::int32_t kPayTypeMobogenie = 50;
inline constexpr std::int32_t kPayTypeUC = 51;
inline constexpr std::int32_t kPayTypeFortumo = 52;
inline constexpr std::int32_t kPayTypeInfobip = 53;

struct T_ProductInfo {
    std::string productKey; // the game id, four digits of pay type, the product type and the product id
    std::string productId;
    std::string productName;
    std::string priceLabel;
    std::string price; // in rupees
    std::string productType;
    std::string intro;
    std::string goodId; // what the payment channel calls it
    std::string code;
    std::string imageUrl;
    std::string originalPrice;
    std::string discountPrice;
    std::string payDescription;
    std::string activityDescription;
    std::string chipAmount;
    std::string showType;
    std::string buyCondition;
    std::int32_t bundled = 0;
    std::int32_t discount = 0;

    bool operator==(const T_ProductInfo&) const = default;
};

struct ProductInfoNew {
    std::int32_t payType = 0;
    T_ProductInfo info;
    std::string orderId; // empty until the order service has granted one

    bool operator==(const ProductInfoNew&) const = default;
};
