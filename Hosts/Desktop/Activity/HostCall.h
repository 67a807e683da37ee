// A command for the host activity, or a result from it. An absent value is empty.
#pragma once

#include <string>

namespace desktop {

struct HostCall {
    std::string key;
    std::string value1;
    std::string value2;
};

} // namespace desktop
