"""The chips of the pot, and the turn clock. The table enlarges the higher chips itself."""

from kit import *

# value: (label, colour, colour of the edge spots)
CHIPS = {
    1: ("1", "#d9d9e0", BLUE), 2: ("2", "#e8c020", WHITE), 5: ("5", RED, WHITE),
    10: ("10", BLUE, WHITE), 20: ("20", ORANGE, WHITE), 25: ("25", "#35b04a", WHITE), 50: ("50", "#22b4d8", WHITE),
    100: ("100", SLATE, WHITE), 250: ("250", PINK, WHITE), 500: ("500", PURPLE, WHITE),
    1000: ("1K", "#f0b020", SLATE), 2000: ("2K", "#5aa0f0", "#14306c"), 5000: ("5K", "#8a4a22", CREAM),
    10000: ("10K", "#a81430", GOLD), 20000: ("20K", TEAL, GOLD), 50000: ("50K", "#22348c", GOLD),
    100000: ("100K", "#6a1c78", GOLD), 1000000: ("1M", "#1c1a22", GOLD),
}

for value, (label, colour, spots) in CHIPS.items():
    picture(f"img_Chip_Chip{value}.png", 23, 24, shadow(chip(11.5, 11, 10.3, colour, label, spots), depth=0.5))

# White, since the clock tints it. It lies on the rim of a head.
picture("img_Player_CountDownProgress.png", 70, 70,
        blurred(1.2, circle(35, 35, 30, stroke=WHITE, stroke_width=4.5), opacity=0.7),
        circle(35, 35, 29.8, stroke=WHITE, stroke_width=3.8))
