// One system notice of the hall.
#pragma once

#include <cstdint>
#include <string>

struct SSysNoticeMsg {
    static constexpr int32_t kRead = 1; // m_iReadState
    static constexpr int32_t kUnread = 2;

    int32_t m_iType = 0; // kImportant marks an important one
    int32_t m_iReadState = 0;
    std::string m_strTitle;
    std::string m_strSummary;
    std::string m_strContent;
    std::string m_strAddTime; // the sort key
    std::string m_strForcePopTime;
    uint64_t m_uNoticeID = 0;
};
