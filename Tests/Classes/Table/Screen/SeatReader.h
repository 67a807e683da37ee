// Reads off the screen what stands at each of the table's five places.
#pragma once

#include "Classes/Table/Common/SeatPlaces.h"

#include <ostream>
#include <string>

inline constexpr UISeat kTopRight = *UISeat::of(0);
inline constexpr UISeat kRight = *UISeat::of(1);
inline constexpr UISeat kBottom = *UISeat::of(2);
inline constexpr UISeat kLeft = *UISeat::of(3);
inline constexpr UISeat kTopLeft = *UISeat::of(4);

inline constexpr char kTableBackground[] = "img_GamePlay_Background.png";
inline constexpr char kLobbyBackground[] = "img_MainMenu_Background.png";
inline constexpr char kMenuButton[] = "bn_GamePlay_MenuTopRight_s01.png";
inline constexpr char kSitButton[] = "bn_GamePlay_SitdownTexas_s01.png";
inline constexpr char kSeeButton[] = "bn_GamePlay_See_VEZ_s01.png";
inline constexpr char kPlusButton[] = "bn_gamebottom_gamebtn-1-0.png";
inline constexpr char kAcceptButton[] = "bn_msgcenter_accept_s01.png";
inline constexpr char kDenyButton[] = "bn_msgcenter_deny_s01.png";
inline constexpr char kWinnerMark[] = "img_GamePlay_WinnerIndicator.png";
inline constexpr char kLoserMark[] = "img_GamePlay_LoserIndicator.png";
inline constexpr char kSeenMark[] = "img_GamePlay_Mingpai.png";
inline constexpr char kDealerMark[] = "img_GamePlay_DealerIndicator.png";

// A text that is not there reads as an empty one.
std::string potShown();
std::string handTypeShown();
// The nickname, or the word for the last action.
std::string nameAt(UISeat seat);
std::string chipsAt(UISeat seat);
std::string stakeAt(UISeat seat);
// The ranks from left to right, with "#" for a back: "A T 7", "# # #".
std::string cardsAt(UISeat seat);
bool showsAt(UISeat seat, std::string_view picture);
// Where the turn clock runs.
std::optional<UISeat> clockSeat();
float clockPercent();

void PrintTo(UISeat seat, std::ostream* stream);
