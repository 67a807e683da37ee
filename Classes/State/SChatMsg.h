// One line of the table chat, as it is shown.
#pragma once

#include <string>

struct SChatMsg {
    std::string m_strSenderNick;
    std::string m_strMsg;
};
