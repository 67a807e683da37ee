// The six chip packs that the mall sells through the store.
#pragma once

#include "Classes/Mall/ProductInfo.h"

#include <vector>

// From the lowest row of the mall to its top row.
std::vector<ProductInfoNew> builtInProducts();
