"""The card room: the table with its dealer, the seats, the pot's plate, the corner buttons and the in-table menu."""

from kit import *
from Shared._portrait import *

WIDTH, HEIGHT = 568, 320
# The rail runs under the five seats, and leaves the lowest 40 points to the action bar.
CENTRE_X, CENTRE_Y = 284, 164
HALF_WIDTH, HALF_HEIGHT = 243, 106
RAIL, RACETRACK = 11, 9
STRIP = 282
SEATS = ((428, 57), (501, 173), (242, 230), (67, 173), (140, 57))


def oval(inset, fill="none", drop=0, **style):
    """The table's outline, `inset` inside the outer edge of its rail."""
    x, y = HALF_WIDTH - inset, HALF_HEIGHT - inset
    return rect(CENTRE_X - x, CENTRE_Y - y + drop, 2 * x, 2 * y, fill, y, **style)


def curtain():
    folds = horizontal("#1d0512", (0.35, "#671530"), (0.55, "#7a1c38"), "#1d0512")
    return join([rect(0, 0, WIDTH, 150, pattern(26, 150, rect(0, 0, 26, 150, folds))),
                 rect(0, 0, WIDTH, 150, pattern(71, 150, rect(0, 0, 71, 150, folds)), opacity=0.45)])


def room():
    spotlight = radial(alpha(INK, 0), (0.45, alpha(INK, 0.3)), alpha(INK, 0.85), centre=(0.5, 0.2), reach=0.75)
    return join([backdrop(WIDTH, HEIGHT, "#54163c"),
                 masked(rect(0, 0, WIDTH, 150, vertical(WHITE, (0.55, WHITE), "#000")), curtain()),
                 rect(0, 0, WIDTH, HEIGHT, spotlight), halo(CENTRE_X, 36, 78, "#ffb66e", 0.5)])


def dealer():
    """She stands behind the rail, just above the point from which the cards are dealt."""
    blouse = "#fdf6ee"
    figure = [circle(0, 15, 10, lit(BLACK)), neck(WHEAT, 6.8),
              cloth("M-44 140L-40 98Q-38 87-29 84L-9 76H9L29 84Q38 87 40 98L44 140Z", blouse),
              mirrored(cloth("M11 77L25 82Q22 100 29 112L27 140H0V116Q10 98 11 77Z", "#1f2238", stroke=GOLD,
                             stroke_width=0.8),
                       path("M8 72.5L0 80l6 5.5L11.5 76.5Z", blouse, stroke=darker(blouse, 0.25), stroke_width=0.5),
                       path("M0 82.5l8-4v8.5Z", RED)),
              circle(0, 82.5, 2, darker(RED)), woman(WHEAT, BLACK, "#cf2448", smile=True),
              hair(PARTED, BLACK, PARTED_STRANDS), BELLS]
    return shadow(at(CENTRE_X, 0, figure, scale=0.54), depth=1.5)


def chip_tray():
    colours = (RED, BLUE, SLATE, GREEN, PURPLE, "#f0b020")

    def roll(x, colour):
        shine = horizontal(darker(colour, 0.5), (0.4, lighter(colour, 0.25)), darker(colour, 0.55))
        return [rect(x, 2, 8.4, 11, shine, 1),
                [rect(x + 1.5 + 3 * (n % 2), 2.8 + 1.7 * n, 2.4, 0.8, alpha(WHITE, 0.7)) for n in range(6)]]

    return at(CENTRE_X - 30, 66, shadow(rect(0, 0, 60, 15, "#160a08", 3, stroke=GOLD_METAL, stroke_width=0.9)),
              [roll(2.6 + 9.3 * n, colour) for n, colour in enumerate(colours)])


def cloth_print():
    """Faint, so that chips and banners read on top of it."""
    suits = [icon(name, CENTRE_X + 15 * (n - 1.5), 189, 8, GOLD_LIGHT)
             for n, name in enumerate(("spade", "heart", "club", "diamond"))]
    return group(oval(RAIL + RACETRACK + 15, stroke=GOLD_LIGHT, stroke_width=1),
                 oval(RAIL + RACETRACK + 18, stroke=GOLD_LIGHT, stroke_width=0.4),
                 icon("crown", CENTRE_X, 124, 20, GOLD_LIGHT),
                 text("TARROW", CENTRE_X, 149, 30, GOLD_LIGHT, DISPLAY), at(0, -18, suits),
                 mirrored(stroke(f"M{CENTRE_X + 34} 171h32", GOLD_LIGHT, 0.6), about=CENTRE_X), opacity=0.17)


def table():
    leather = vertical("#5a2a24", (0.5, "#3c1816"), "#43191a")
    wood = diagonal(WOOD, WOOD_LIGHT, WOOD, "#b5733a", WOOD, WOOD_LIGHT)
    edge = RAIL + RACETRACK
    baize = at(CENTRE_X - HALF_WIDTH, CENTRE_Y - HALF_HEIGHT, felt(2 * HALF_WIDTH, 2 * HALF_HEIGHT))
    return join([blurred(7, oval(-3, "#000", drop=11), opacity=0.8), oval(1, WOOD_DARK, drop=6),
                 oval(1, drop=6, stroke=alpha(GOLD_DARK, 0.6), stroke_width=0.7),
                 oval(RAIL - 1, wood), clipped(oval(RAIL - 1, WHITE), grain(WIDTH, HEIGHT, 0.3, "0.012 0.5")),
                 clipped(oval(edge, WHITE), baize, cloth_print(),
                         blurred(4, oval(edge - 2, drop=2, stroke="#01140c", stroke_width=9), opacity=0.65)),
                 oval(edge, stroke=GOLD_METAL, stroke_width=1.3),
                 shadow(oval(RAIL / 2, stroke=leather, stroke_width=RAIL), depth=1.6, opacity=0.8),
                 blurred(1.3, oval(RAIL / 2, drop=-1.6, stroke="#e0a080", stroke_width=2.2), opacity=0.5),
                 oval(RAIL - 1.8, stroke=alpha(GOLD, 0.45), stroke_width=0.4, stroke_dasharray="1.6 1.4"),
                 oval(0.3, stroke=alpha(INK, 0.8), stroke_width=0.7)])


def seats():
    """Marks a free seat, and keeps the rail from showing through a player who sits a hand out."""
    cushion = shadow(circle(0, 0, 29, radial("#2e0f20", MAROON_DEEP), stroke=alpha(GOLD, 0.4), stroke_width=0.8))
    return [at(x, y, cushion, icon("person", 0, -1, 24, alpha(GOLD, 0.13))) for x, y in SEATS]


def strip():
    return rect(0, STRIP, WIDTH, HEIGHT - STRIP, vertical(alpha(INK, 0.72), alpha("#0a0206", 0.92))) + at(
        0, STRIP - 1, divider(WIDTH, 0.8))


picture("img_GamePlay_Background.png", WIDTH, HEIGHT, room(), dealer(), table(), chip_tray(), seats(), strip())

# The name stands 36 points above the middle of the head, and the chips as far below it.
picture("img_Player_MyAvatarBackground.png", 68, 88,
        shadow(circle(34, 44, 30.5, MAROON_DEEP), depth=1.2, opacity=0.7),
        [at(1, y - 7, plate(66, 14, 0.92)) for y in (8, 80)])

picture("bn_GamePlay_SitdownTexas_s01.png", 60, 60,
        shadow(circle(30, 29.5, 26, radial("#3a1226", MAROON_DEEP), stroke=GOLD_METAL, stroke_width=1.4)),
        circle(30, 29.5, 22.5, stroke=alpha(GOLD, 0.5), stroke_width=0.6, stroke_dasharray="2.2 2.5"),
        gold_icon("down", 30, 20, 15), raised_text("SIT", 30, 36, 13, GOLD_LEAF, GOLD_DEEP))

# The amount is centred 5 points right of the middle and 1 below it.
picture("img_GamePlay_TotalChipsInTable.png", 84, 24,
        at(6, 3.5, plate(74, 19, 0.85)), shadow(chip(10.5, 12.5, 9.3, RED), depth=0.5))

picture("ZaraZorUduzi/img_GamePlay_LatestOperationIndicator.png", 34, 15, plate(34, 15))

picture("bn_GamePlay_MenuTopRight_s01.png", 40, 40, round_button(40, "maroon", "menu"))
picture("bn_GamePlay_PaixingtishiTexas_s01.png", 40, 40, round_button(40, "maroon", "cards"))
picture("bn_GamePlay_ChatTexas_s01.png", 48, 36, at(2, 2, button(44, 33, "maroon"), gold_icon("chat", 22, 15.5, 19)))
# The number of horns lies 14 points right of the middle and 10 below it.
picture("bn_GamePlay_XiaolabaTexas_s01.png", 44, 40, at(2, 0, round_button(40, "maroon", "horn")),
        circle(36, 30, 7.6, lit(RED), stroke=GOLD_METAL, stroke_width=0.8))

# Its left 14 points lie beyond the screen's edge; the two captions stand at x 84, 22 and 66 points above the bottom.
picture("img_GamePlayMenu_BackgroundVEZ.png", 168, 90,
        panel(168, 90, at(14, 45, divider(150)), gold_icon("exit", 36, 24, 17), gold_icon("up", 36, 68, 17), margin=2))
