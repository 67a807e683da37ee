"""Buttons that several screens use. Those that get a label from their screen have no caption."""

from kit import *

# Wide enough for the longest label on them, "Sell expried gifts", yet two fit side by side in the message box.
picture("bn_Confirmation_OK_s01.png", 98, 31, button(98, 31, "green"))
picture("bn_Confirmation_Cancel_s01.png", 98, 31, button(98, 31, "red"))
picture("bn_text_chat_send_s01.png", 70, 31, button(70, 31, "green"))

picture("bn_PopupWindows_Close_s01.png", 34, 34, round_button(34, "red", "close"))
picture("bn_Sure2BuyGift_Cancel_s01.png", 30, 30, round_button(30, "red", "close"))
picture("bn_msgcenter_accept_s01.png", 38, 38, round_button(38, "green", "check"))
picture("bn_msgcenter_deny_s01.png", 38, 38, round_button(38, "red", "close"))
picture("bn_InformLayer_Back_s01.png", 44, 36, at(1, 1.5, button(42, 32, "maroon"), gold_icon("back", 21, 14.5, 18)))
picture("bn_GamePlay_Mall_s01.png", 40, 40, round_button(40, "maroon", "cart"))
