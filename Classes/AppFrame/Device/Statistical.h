// Counts named usage events through the host activity.
#pragma once

#include <string>

class Statistical {
public:
    static Statistical* ShareStatistical();

    void AddUpACountevent(const std::string& name);
    // Every event goes to the host at once, so none is ever left to send.
    void SendAllCountevent() {}
};

inline void countEvent(const std::string& name) {
    Statistical::ShareStatistical()->AddUpACountevent(name);
}
