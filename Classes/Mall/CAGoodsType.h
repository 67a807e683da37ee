// A category of goods and the goods in it. The mall sells only chips, and fills neither record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Goods {
    std::string id;
    std::string name;
    std::int64_t price = 0;
    std::string intro;
    std::string imageUrl;
    std::string code;
    std::int32_t count = 0;
};

struct CAGoodsType {
    std::string id;
    std::string name;
    std::string intro;
    std::string imageUrl;
    std::vector<Goods> goods;
};
