"""The daily check-in: its panel with the calendar, and the four rewards with their bubble."""

from kit import *

WIDTH, HEIGHT = 501, 287
PAPER = vertical("#fffcf2", "#f8ead0")
RULE = "#d9b98a"


def on_panel(x, y):
    """From the screen's points to the picture's."""
    return x - 284 + WIDTH / 2, 160 + HEIGHT / 2 - y


def calendar():
    """Six weeks of cells 32 by 20.5, under a row for the names of the days."""
    sheet = rect(-3, -24, 230, 150, PAPER, 5)
    return at(*on_panel(64, 258.25), shadow(sheet),
              clipped(sheet, rect(-3, -24, 230, 22, "#fff3d6"), rect(-3, -24, 230, 3, RED),
                      [rect(32 * column, 0, 32, 123, alpha(RED, 0.05)) for column in (0, 6)]),
              [rect(0, 20.5 * row - 0.25, 224, 0.5, RULE) for row in range(7)],
              [rect(32 * column - 0.25, 0, 0.5, 123, RULE) for column in range(8)],
              [rect(x, -30, 3, 10, GOLD_LEAF, 1.5, stroke=GOLD_DEEP, stroke_width=0.4) for x in (30.5, 190.5)])


# The bar stands at these per cents when each reward is reached.
BAR_WIDTH, BAR_HEIGHT = 470, 9
MILESTONES = (22.1, 47.35, 72, 98.6)

picture("signIn/img_SignIn_Background.png", WIDTH, HEIGHT,
        panel(WIDTH, HEIGHT, rays(*on_panel(413, 268), 150, GOLD, 20, 0.14), calendar(),
              at(*on_panel(413, 268), halo(0, 0, 70, opacity=0.22), gold_text("Daily Bonus", 0, 0, 27, fit=170),
                 sparkle(78, -13, 5), sparkle(-84, 10, 3.5)),
              at(*on_panel(318, 244), well(190, 108, 0.55)),
              at(*on_panel(346, 203), shadow(chip_heap(0, 0, 34), depth=0.6)),
              at(*on_panel(480, 203), shadow(emoji("🎁", 0, 0, 28), depth=0.6)),
              at(*on_panel(49, 103.3 + BAR_HEIGHT), bar_track(BAR_WIDTH, BAR_HEIGHT),
                 [star(BAR_WIDTH * share / 100, -6, 5.5, GOLD_LEAF, stroke=GOLD_DEEP, stroke_width=0.5)
                  for share in MILESTONES]),
              at(*on_panel(60, 44.5), rect(0, 0, 450, 19, PAPER, 9.5, stroke=GOLD_DARK, stroke_width=0.7)),
              margin=2))
picture("signIn/img_SignIn_Bar.png", BAR_WIDTH, BAR_HEIGHT, bar_fill(BAR_WIDTH, BAR_HEIGHT))
picture("signIn/img_SignIn_days.png", 52, 24, raised_text("days", 26, 10, 18, CREAM))

picture("signIn/img_SignIn_sign.png", 11, 11, circle(4.6, 6, 4.2, lit(GREEN)), icon("check", 4.6, 6, 5.6))
# Frames today's cell, whose middle is 6 points left of the picture's and 1.5 below it.
picture("signIn/img_nowDay_sign.png", 48, 26,
        rect(2.5, 4.75, 31, 19.5, alpha(GOLD, 0.22), 3, stroke=RED, stroke_width=1.4))

picture("signIn/bn_SignIn_Sign.png", 156, 38, button(156, 38, "green"))
picture("signIn/bn_SignIn_HaveBeenSigned.png", 156, 38, button(156, 38, "#5d5563"))

# The rewards. The icon lies at the left of a button and two lines of text at its right.

BUTTON = 118, 56
picture("signIn/img_SignInreward_background.png", *BUTTON,
        at(2, 1.5, tile(114, 53, "#6a2670")), halo(31, 27, 25, opacity=0.4))
picture("signIn/img_SignInreward_background_s.png", *BUTTON, at(2, 1.5, tile(114, 53, "#4a3f4c")))
RIM = rect(3.5, 2.8, 111, 48.8, radius=RADIUS - 0.5, stroke=GOLD_METAL, stroke_width=1.6)
picture("signIn/img_SignInreward_Frame_2.png", *BUTTON, RIM)
picture("signIn/img_SignInreward_Frame.png", *BUTTON, glow(RIM, spread=1.5), sparkle(48, 12, 6), sparkle(13, 40, 4))

PACKS = [[chip_stack(15, 30, 11, 4, RED), chip(29, 27, 8.5, BLUE)], chip_heap(21, 21, 38), emoji("💰", 21, 19, 35),
         [emoji("🎁", 21, 21, 32), emoji("👑", 30, 8, 15, rotate=20)]]
for number, pack in enumerate(PACKS, 1):
    picture(f"signIn/img_SignInReward_{number:02}.png", 42, 40, shadow(pack, depth=0.6))
    picture(f"signIn/img_SignInReward_{number:02}s.png", 42, 40, greyed(pack, opacity=0.7))

STAMP_INK = "#8fe88a"
picture("signIn/img_SignIn_HasReceived.png", 52, 26,
        at(26, 14, rect(-24, -7.5, 48, 15, radius=3, stroke=STAMP_INK, stroke_width=1.2),
           text("RECEIVED", 0, 0, 9, STAMP_INK, fit=42), rotate=-10))

# Squeezed when it holds fewer than three items.
picture("signIn/img_rewardinfo_background.png", 136, 72,
        shadow(path("M10 4H126Q133 4 133 11V54Q133 61 126 61H76L68 69 60 61H10Q3 61 3 54V11Q3 4 10 4Z", PAPER,
                    stroke=GOLD_DARK, stroke_width=1.2)))
picture("signIn/img_SignChip_Icon.png", 36, 36, shadow(chip(18, 17.5, 15), depth=0.7))
picture("signIn/img_SignXiaoLaBa_Icon.png", 36, 36, shadow(emoji("📣", 18, 17.5, 30), depth=0.7))
picture("signIn/img_SignCoupon_Icon.png", 36, 36, shadow(at(18, 17.5, coupon(), scale=1.45, rotate=-20), depth=0.7))
