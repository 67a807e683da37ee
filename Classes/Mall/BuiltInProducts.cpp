/*
 * Turns a fixed table of chip packs into purchasable entries, all with the store as pay type. Each
 * call builds a new vector in table order, so a caller can change its copy freely.
 */
#include "Classes/Mall/BuiltInProducts.h"

namespace {

struct ChipPack {
    const char* name;
    const char* price;
    const char* storeSuffix; // the store's own name for it, and no guide to the amount
    const char* originalPrice;
    const char* rate;
    const char* chips;
};

constexpr char kStorePrefix[] = "android.com.velmora.tarrow.";

// The row order here is the order in the mall, so sorting the table by price would move the packs
// on screen.
constexpr ChipPack kChipPacks[] = {
    {"5,200,000 Chips", "4200", "4200k", "5,200,000 Chips", "Rs.1 = 1238 Chips", "5200000"},
    {"280,000 Chips", "300", "250k", "280,000 Chips", "Rs.1 = 933 Chips", "280000"},
    {"100,000 Chips", "120", "100k", "100,000 Chips", "Rs.1 = 833 Chips", "100000"},
    {"48,500 Chips", "60", "40k", "48,500 Chips", "Rs.1 = 808 Chips", "48500"},
    {"650,000 Chips", "600", "550k", "480,000 +170,000 Chips", "Rs.1 = 1083 Chips", "650000"},
    {"1,300,000 Chips", "1200", "1100k", "1,300,000 Chips", "Rs.1 = 1083 Chips", "1300000"},
};

T_ProductInfo productOf(const ChipPack& pack) {
    T_ProductInfo product;
    // All packs share the key "0", so only goodId and code tell them apart. The 280,000 pack, for
    // example, gets the store prefix followed by "250k", and the label "300 INR".
    product.productKey = product.productId = "0";
    product.productName = product.intro = pack.name;
    product.price = pack.price;
    product.priceLabel = product.price + " INR";
    product.goodId = product.code = std::string(kStorePrefix) + pack.storeSuffix;
    product.originalPrice = pack.originalPrice;
    product.payDescription = pack.rate;
    product.chipAmount = pack.chips;
    product.showType = "0001";
    return product;
}

} // namespace

std::vector<ProductInfoNew> builtInProducts() {
    std::vector<ProductInfoNew> products;
    for (const ChipPack& pack : kChipPacks) products.push_back({kPayTypeStore, productOf(pack), ""});
    return products;
}
