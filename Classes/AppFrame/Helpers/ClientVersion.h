// The version of this client.
#pragma once

inline constexpr int kClientVersionNumber = 510; // as the servers and web services know it
inline constexpr char kClientVersionText[] = "1.2.1";
