"""The panel and the prize list at a tournament's table, and the box that ends a sit-and-go."""

from kit import *

picture("img_tournament_gameinfo_bg.png", 112, 42, plate(112, 42, 0.88, RADIUS), halo(14, 21, 14, opacity=0.3),
        gold_icon("trophy", 14, 21, 18))
picture("img_tournament_gamereward_bg.png", 154, 208, panel(154, 208, margin=0.5))
picture("img_common_line-4.png", 140, 2, divider(140))

picture("resultLayer/bn_tr_ok.png", 104, 34, button(104, 34, "green"))

# The title lies 14 points below the middle, on the ribbon. The rosette hides the dealer, who stands right behind it.
picture("resultLayer/img_tr_title_bg.png", 250, 140,
        shadow(star(125, 39, 37, GOLD_METAL, 28, 0.92)), circle(125, 39, 31, lit(MAROON), stroke=GOLD_DEEP),
        rays(125, 39, 31, opacity=0.3), gold_icon("trophy", 125, 41, 42),
        mirrored(shadow(star(78, 58, 9, GOLD_LEAF), star(59, 62, 6, GOLD_LEAF)), about=125),
        at(0, 67, ribbon(250, 46)), sparkle(141, 24, 5))

# Four drops build one heap, each landing behind the ones before.
DROPS = [
    [shadow(chip(74, 72, 12, PURPLE)), coin(22, 78, 8), chip_stack(47, 76, 16, 3, RED)],
    chip_stack(22, 64, 16, 6, BLUE),
    chip_stack(74, 61, 16, 8, GREEN),
    [halo(48, 44, 44, opacity=0.45), chip_stack(47, 54, 16, 10, SLATE, GOLD), sparkle(70, 12, 6), sparkle(20, 22, 4)],
]
for step, drop in enumerate(DROPS):
    picture(f"resultLayer/img_tr_ani_chip-{step}.png", 96, 90, drop)
