// One line of the horn history.
#pragma once

#include <cstdint>
#include <string>

struct XiaolabaHistoryItem {
    static constexpr int32_t kFromPlayer = 0;
    static constexpr int32_t kFromServer = 1;

    int32_t m_iType = kFromPlayer;
    std::string m_strText;
};
