"""Gold and green figures, one picture for each character of an amount, named by its code."""

import math

from kit import *

SIZE = 18
STYLES = {"Gold": (GOLD_LEAF, GOLD_DEEP), "Green": (vertical("#eaffd6", "#7fe05a", "#35ad3c"), "#0b3a14")}

for style, (paint, edge) in STYLES.items():
    for character in "0123456789+-,.$KMB":
        width = math.ceil(text_width(character, SIZE)) + 2
        picture(f"img_{style}_AsciiNum{ord(character)}.png", width, 22,
                raised_text(character, width / 2, 10, SIZE, paint, edge))
