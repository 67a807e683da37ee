// One line of the horn history.
#pragma once

#include "Platform/Engine/Graphics/TextLayout.h"

#include <cstdint>
#include <string>
#include <vector>

struct XiaolabaHistoryItem {
    static constexpr int32_t kFromPlayer = 0;
    static constexpr int32_t kFromServer = 1;

    int32_t m_iType = kFromPlayer;
    std::string m_strText;
    // Where each paragraph after the first begins in the text, in bytes: a sender's name, the colon and what it said
    // are each ordered by itself, so that neither takes the other's direction.
    std::vector<std::size_t> m_paragraphStarts;

    engine::Paragraphs paragraphs() const {
        engine::Paragraphs line(m_strText);
        line.starts = m_paragraphStarts;
        return line;
    }
};
