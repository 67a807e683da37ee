// The pictures by which the benchmarks find their way through the client's screens.
#pragma once

namespace bench {

inline constexpr char kGuestButton[] = "bn_Login_AsGuest_s01.png";
inline constexpr char kQuickStartButton[] = "bn_mainmenu_rightui-0.png";
inline constexpr char kCloseButton[] = "bn_PopupWindows_Close_s01.png";

} // namespace bench
