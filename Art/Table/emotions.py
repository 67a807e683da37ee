"""The faces that players send to the table."""

from kit import *

for number, emotion in enumerate("😀😂😉😍😎😜😘🤑🥳😏🤔🤫😇😴😮😅🙄😢😭😱😡😈", 1):
    picture(f"emotion/bn_emotion{number}_s01.png", 40, 40, shadow(emoji(emotion, 20, 19.3, 36), depth=0.7))
