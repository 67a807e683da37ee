// The pictures that the dialogs share.
#pragma once

inline constexpr char kDialogFramePicture[] = "img_PopupWindows3_Background.png";
inline constexpr char kDialogOKPicture[] = "bn_Confirmation_OK_s01.png";
inline constexpr char kDialogCancelPicture[] = "bn_Confirmation_Cancel_s01.png";
