// The only address that the local hall listens on: it trusts its clients too much to be reachable from elsewhere.
#pragma once

namespace localhall {

inline constexpr char kLoopback[] = "127.0.0.1";

} // namespace localhall
