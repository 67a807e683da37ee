"""The loading overlay's strips, and spinners that turn by a sixth at a time."""

from kit import *


def spinner(centre, radius, dot):
    return [circle(*polar(centre, centre, radius, -30 * n), dot * (1 - n / 20), GOLD_LIGHT if n == 0 else GOLD,
                   opacity=1 - n / 13) for n in range(12)]


# Covers both buttons of the login screen.
picture("loading/img_loading_bg-0.png", 204, 124, panel(204, 124, corner_scrolls(204, 124, 8), margin=3))
# The spinner turns 2 points above the middle of its base.
picture("loading/img_loading_spr.png", 30, 30, shadow(chip(15, 12.7, 11.5), depth=0.7))
picture("loading/img_loading_frame_spr-0.png", 42, 42, spinner(21, 16.5, 2.4))
picture("loading/img_loading_frame_spr-1.png", 36, 36, shadow(spinner(18, 13, 2.8), depth=0.4))

# Stretched to three times its width, across the whole screen.
picture("loading/img_loading_bg-1.png", 190, 96,
        rect(0, 1, 190, 94, horizontal(alpha(MAROON_DEEP, 0), (0.2, alpha(MAROON_DEEP, 0.92)),
                                       (0.5, alpha(MAROON_DARK, 0.95)), (0.8, alpha(MAROON_DEEP, 0.92)),
                                       alpha(MAROON_DEEP, 0))),
        divider(190, 1), at(0, 94, divider(190, 1)))
