// The keys of the settings store.
#pragma once

inline constexpr char UD_KEY_BOOL_BACTIVE[] = "UD_KEY_BOOL_BACTIVE";
inline constexpr char UD_KEY_BOOL_MUSIC[] = "UD_KEY_BOOL_MUSIC";
inline constexpr char UD_KEY_BOOL_SHOWXIAOLABA[] = "UD_KEY_BOOL_SHOWXIAOLABA";
inline constexpr char UD_KEY_BOOL_SOUND[] = "UD_KEY_BOOL_SOUND";
inline constexpr char UD_KEY_DOWNLOAD_AVATAR[] = "UD_KEY_DOWNLOAD_AVATAR";
inline constexpr char UD_KEY_INT_LATEST_GAME_TYPE[] = "UD_KEY_INT_LATEST_GAME_TYPE";
inline constexpr char UD_KEY_STRING_ACTIVITYREADED[] = "UD_KEY_STRING_ACTIVITYREADED";
inline constexpr char UD_KEY_STRING_ADWALL_VERSION_ON[] = "UD_KEY_STRING_ADWALL_VERSION_ON";
inline constexpr char UD_KEY_STRING_NOTICEREADED[] = "UD_KEY_STRING_NOTICEREADED";
inline constexpr char UD_KEY_STR_ACCOUNT[] = "UD_KEY_STR_ACCOUNT";
inline constexpr char UD_KEY_STR_DEFAULTLANGUAGE[] = "UD_KEY_STR_DEFAULTLANGUAGE";
inline constexpr char UD_KEY_STR_LOGINTYPE[] = "UD_KEY_STR_LOGINTYPE";
inline constexpr char UD_KEY_STR_PASSWORD[] = "UD_KEY_STR_PASSWORD";
inline constexpr char UD_KEY_STR_UNIID[] = "UD_KEY_STR_UNIID";
inline constexpr char UD_KEY_STR_UNIQUE_HEAD_INDEX[] = "UD_KEY_STR_UNIQUE_HEAD_INDEX";
inline constexpr char UD_KEY_STR_USERNICKNAME[] = "UD_KEY_STR_USERNICKNAME";
inline constexpr char UD_KEY_STR_UUID[] = "UD_KEY_STR_UUID";
