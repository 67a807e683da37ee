// One activity of the hall: a promotion with a picture and an expiry.
#pragma once

#include <cstdint>
#include <string>

struct SActivityMsg {
    static constexpr int32_t kRunning = 3; // m_iState
    static constexpr int32_t kExpired = 4;

    int32_t m_iType = 0; // kImportant marks an important one
    int32_t m_iState = 0;
    std::string m_strTitle;
    std::string m_strSummary;
    std::string m_strContent;
    std::string m_strExpiredTime; // the sort key
    std::string m_strPicUrl;
    int32_t m_iActivityID = 0;
};
