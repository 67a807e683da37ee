// The two sets of headers that the hall's web services are asked with.
#pragma once

#include <string>
#include <vector>

inline constexpr char kFormContentType[] = "Content-Type: application/x-www-form-urlencoded";
inline constexpr char kConnectionClose[] = "Connection: close";

inline std::vector<std::string> formHeaders() {
    return {kFormContentType, kConnectionClose};
}

inline std::vector<std::string> formHeadersWithAgent() {
    return {kFormContentType, "User-Agent: iTunes-iPhone/5.1.1 (6; 16GB; dt:73)", "Accept: */*", kConnectionClose};
}
