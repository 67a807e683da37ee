"""The 82 gifts, each drawn within 23 points of the origin. They show on ivory tiles and, halved, on the felt."""

from kit import *
from Table._court import king, queen

JADE = ("#03301e", "#0c7a4c", "#4cc48c", "#d8ffe8")
IRON = ("#14161c", "#4a5260", "#9aa4b4", "#f0f4fa")
GOLD_EDGE = {"stroke": GOLD_DEEP, "stroke_width": 0.6}


def one(characters, **placing):
    return emoji(characters, 0, 0, 45, **placing)


def with_small(characters, small):
    return [emoji(characters, -3, -1, 41), shadow(emoji(small, 13, 13, 19), depth=0.5)]


def on_plinth(figure):
    return [path("M-17 17v3a17 3.5 0 0 0 34 0v-3Z", horizontal(WOOD_DARK, WOOD_LIGHT, WOOD_DARK)),
            ellipse(0, 17, 17, 3.5, MAROON_LIGHT, stroke=GOLD, stroke_width=0.8), at(0, -2.5, figure, scale=0.88)]


def gem(x, y, radius, colour):
    return [circle(x, y, radius, lit(colour), **GOLD_EDGE), circle(x - radius / 3, y - radius / 3, radius / 4, WHITE)]


def lamp():
    return [blurred(0.5, stroke("M-21-5C-25-13-12-12-16-20", "#9a7ae0", 3.4, opacity=0.8)),
            stroke("M12 1C26-8 26 12 11 11", GOLD_DARK, 2.6),
            path("M-8 21Q-1 18-1 14H5Q5 18 12 21Z", GOLD_METAL, **GOLD_EDGE),
            path("M-6 0Q-5-7 2-8 9-7 10 0Z", GOLD_LEAF, **GOLD_EDGE), gem(2, -10, 2.4, RED),
            path("M-23-4L-18-4Q-13 3-8 0H15Q18 15 2 15-14 15-23-4Z", GOLD_LEAF, **GOLD_EDGE), gem(3, 7, 2.8, TEAL),
            sparkle(14, -14, 6, GOLD)]


def owl(colour, *extras):
    eye = [circle(7, -6, 7.6, CREAM), circle(6.6, -6, 4.6, "#f0a81c"), circle(6.6, -6, 3.1, INK)]
    wing = path("M14-2Q24 8 15 18 9 8 14-2Z", darker(colour, 0.3))
    feathers = stroke("M-6 8q2 3 4 0 2 3 4 0 2 3 4 0M-4 13q2 3 4 0 2 3 4 0", darker(colour, 0.1), 0.8)
    return [path("M-16-20Q-10-15 0-16 10-15 16-20 17 0 17 4 17 20 0 20T-17 4Q-17 0-16-20Z", lit(colour)),
            ellipse(0, 10.5, 10, 9, lighter(colour, 0.65)), feathers,
            mirrored(wing, eye, stroke("M4 19v2.5M7 19v2.5", ORANGE, 2)),
            [circle(x, -7.4, 1.1, WHITE) for x in (-5.6, 7.6)], path("M-2.6-2Q0-4.5 2.6-2L0 3.5Z", ORANGE), extras]


def lucky_cat():
    fur = {"fill": vertical(WHITE, "#eadfd2"), "stroke": "#8a7468", "stroke_width": 0.6}
    return [rect(-23, -13, 9, 23, radius=4.5, **fur), path("M-14 0Q-20 21-11 22H13Q22 21 16 0Z", **fur),
            mirrored(path("M5-17L15-22 16-8Z", **fur), path("M9-16l4.5-3 .5 7Z", PINK), about=1),
            ellipse(1, -7, 16, 12, **fur),
            mirrored(stroke("M4-8q3-3.5 6 0M1-4q2 4 4.5 1M10-3h5", INK, 0.9), about=1), circle(1, -4.5, 1.2, PINK),
            stroke("M-11 2Q1 9 13 2", RED, 2.6), coin(1, 14, 8), circle(10, 13, 3.8, **fur)]


def brooch():
    return [around(0, 0, 8, path("M0-23Q7-15 0-7-7-15 0-23Z", GOLD_LEAF, **GOLD_EDGE), gem(0, -16, 2, RED)),
            around(0, 0, 8, gem(0, -15, 2.2, "#dff4ff"), start=22.5),
            circle(0, 0, 12, PLUM_DARK, stroke=GOLD, stroke_width=2),
            emoji("💎", 0, 1, 18)]


def horseshoe(paint, edge):
    nails = [circle(*polar(0, 2, 15, turn), 1.1, edge) for turn in (60, 95, 130, 162)]
    return [path("M-16-20H-6V-15C-17 2-9 13 0 13S17 2 6-15V-20H16V-15H14C28 6 16 22 0 22S-28 6-14-15H-16Z", paint,
                 stroke=edge, stroke_width=0.8), mirrored(at(0, 0.5, nails))]


def treasure():
    return [path("M-18 0L-20-14Q-19-20-12-20H12Q19-20 20-14L18 0Z", WOOD_DARK, stroke=GOLD_DARK, stroke_width=2),
            halo(0, -5, 17, GOLD_LIGHT, 1),
            [coin(x, y, 5, None) for x, y in ((0, -8), (-8, -5), (8, -5), (-14, 0), (14, 0), (-3, -1))],
            gem(5, -1, 3.5, RED), rect(-20, 1, 40, 20, vertical(WOOD_LIGHT, WOOD), 2, stroke=GOLD, stroke_width=2),
            mirrored(rect(10, 1, 3.5, 20, GOLD_METAL)), rect(-4, 3, 8, 10, GOLD_LEAF, 2), circle(0, 7.5, 1.5, INK)]


def charm():
    return [stroke("M0-12C-9-25 9-25 0-12V14", RED, 1.6), path("M-2 13h4l3 10H-5Z", vertical(RED, MAROON_LIGHT)),
            circle(0, -1, 14, MAROON_LIGHT, stroke=GOLD_METAL, stroke_width=2.6), emoji("🍀", 0, -1, 21)]


def money_tree():
    return [one("🌳"), [coin(x, y, 4.4, None) for x,
                       y in ((0, -16), (-11, -9), (10, -10), (-1, -5), (-13, 2), (12, 1), (12, 18))]]


def sports_badge():
    leaves = [at(*polar(0, 0, 19.5, turn), ellipse(0, 0, 4.6, 2, GREEN), rotate=turn - 25)
              for turn in range(45, 175, 18)]
    return [mirrored(leaves), path("M-13-17Q0-22 13-17V2Q13 12 0 18-13 12-13 2Z", lit(BLUE), stroke=GOLD_METAL,
                                   stroke_width=2),
            gold_icon("trophy", 0, -3, 18)]


def painted_egg():
    shell = path("M0-22C11-22 17-4 17 6 17 28-17 28-17 6-17-4-11-22 0-22Z", lit(PINK))
    return [shell, clipped(shell, stroke("M-18-10Q0-4 18-10M-18 13Q0 19 18 13", "#5fd0d8", 4),
                           stroke("M-20 2l5-4 5 6 5-5 5 6 5-6 5 5 5-6 5 4", GOLD_LIGHT, 2.4))]


def torch():
    return at(0, 0, emoji("🔥", 0, -12, 23),
              path("M-6 1H6L2 23H-2Z", horizontal(GOLD_DARK, GOLD_LIGHT, GOLD_DARK), **GOLD_EDGE),
              path("M-10-4H10Q9 3 0 3T-10-4Z", GOLD_METAL, **GOLD_EDGE), rect(-4.6, 9, 9.2, 2, RED), rotate=14)


def sheriff_badge():
    return [star(0, 0, 20, GOLD_LEAF, 6, 0.58, **GOLD_EDGE), around(0, 0, 6, circle(0, -20, 2.6, GOLD, **GOLD_EDGE)),
            circle(0, 0, 9, lit(RED), stroke=GOLD_DARK, stroke_width=1.2), star(0, 0.4, 6.5, GOLD_LIGHT)]


def steam(x, y):
    return stroke(f"M{x} {y}c-4-5 4-6 0-11", "#b8a8a0", 1.5, opacity=0.8)


def cappuccino():
    china = {"fill": vertical("#e0404c", "#9c1626")}
    return [ellipse(0, 16, 22, 6, **china), stroke("M14-2C26-4 24 11 11 10", "#b82232", 2.8),
            path("M-17-6C-17 22 17 22 17-6Z", stroke=MAROON, stroke_width=0.5, **china),
            ellipse(0, -6, 16.5, 7, "#b9783c", stroke=WHITE, stroke_width=1.6),
            at(0, -6, icon("heart", 0, 0, 17, CREAM), scale=(1, 0.5)),
            steam(-6, -12), steam(5, -12)]


def cigar():
    return [at(0, 6, rect(-23, -5, 44, 10, vertical("#a86a38", WOOD, WOOD_DARK), 5),
               stroke("M-17-4l3 8M2-4l3 8M9-4l3 8", WOOD_DARK, 0.5),
               rect(16, -5, 7, 10, vertical("#d0ccd0", GREY), 2.5),
               rect(15, -5, 2, 10, "#ff5a1e"), rect(-11, -5.3, 8, 10.6, GOLD_LEAF), gem(-7, 0, 2.8, RED), rotate=-28),
            steam(19, -10)]


def cigarette_case():
    sticks = [[rect(x, y, 5, 20, WHITE, 1, stroke=GREY, stroke_width=0.4), rect(x, y, 5, 7, "#dc9a48", 1)]
              for x, y in ((-11, -15), (-5.4, -21), (0.2, -17), (5.8, -14))]
    return at(0, 0, sticks, rect(-14, -6, 28, 27, SILVER_METAL, 3, stroke=SLATE, stroke_width=0.6),
              rect(-11, -3, 22, 21, "#1c3c64", 2), icon("spade", 0, 7.5, 13, SILVER_METAL), rotate=10)


def gingerbread():
    limbs = "M-16-1H16M0-3V7M-9 18L0 4 9 18"
    return [stroke(limbs, "#8a4a1c", 10.5), circle(0, -12, 10.3, "#8a4a1c"), stroke(limbs, "#cc8440", 9),
            circle(0, -12, 9.5, "#cc8440"),
            mirrored(circle(3.4, -14, 1.3, INK), stroke("M15-4.5l1.5 2-1.5 2 1.5 2M4.5 17l3-.5.5-2.5 3-.5", WHITE, 1)),
            stroke("M-4-9.5q4 4 8 0", WHITE, 1.2), circle(0, 1, 1.7, RED), circle(0, 6, 1.7, GREEN)]


def gold_ring():
    return [at(0, 1, ellipse(0, 3, 17, 13, stroke=GOLD_DEEP, stroke_width=6),
               ellipse(0, 1.5, 17, 13, stroke=GOLD_DARK, stroke_width=6),
               ellipse(0, -1, 17, 13, stroke=GOLD_LEAF, stroke_width=4.4), rotate=-25), sparkle(12, -13, 8, WHITE)]


def cameo(figure, ground):
    oval = ellipse(0, 0, 17, 21.5, lit(ground))
    return [oval, clipped(oval, at(0, -19, figure, scale=0.4)),
            ellipse(0, 0, 17, 21.5, stroke=GOLD_METAL, stroke_width=1.8)]


LUXURY = [
    lamp(),
    with_small("🐈", "🧶"),
    one("🌻"),
    one("🎎"),
    one("🌪️"),
    recoloured(("#3a3038", "#b8b0b0", "#f4f0ec", WHITE, WHITE), one("🐐")),
    recoloured(("#000000", "#0c0a10", "#201c26", "#38323e", "#6a6474"), one("🐐", scale=(-1, 1))),
    with_small("👼🏼", "💘"),
    on_plinth(one("🤖")),
    on_plinth(one("🚂")),
    on_plinth(one("🥁")),
    on_plinth(one("🚀")),
    one("🪁"),
    with_small("🧵", "🪡"),
    on_plinth(one("🐇")),
    one("🧸"),
    one("🍦"),
    one("🚁"),
    [cameo(queen(), PLUM_LIGHT), card_fan(12, 14, 15)],
    lucky_cat(),
    [recoloured((GOLD_DEEP, GOLD_DEEP, GOLD_DARK, "#e0a020", "#ffd860"), emoji("🐖", 0, 3, 43)), coin(1, -15, 6.5)],
    owl("#9a6234"),
    owl(PINK, emoji("🎀", 11, -16, 15, rotate=20)),
    on_plinth(recoloured(JADE, one("🐘"))),
    owl(BLUE, emoji("🎓", 0, -16, 21)),
    owl(GREEN, mirrored(path("M0 7l8-4v8Z", RED)), circle(0, 7, 1.8, MAROON_LIGHT)),
    owl(PURPLE, gold_icon("crown", 0, -18, 14)),
    owl(ORANGE, mirrored(path("M0-10H15Q15 0 7.5 0T1-7H0Z", SLATE))),
    on_plinth(recoloured(IRON, one("🏋️"))),
    one("🦁"),
    owl("#c4ccd8", stroke("M-14 3Q0 9 14 3M8 6l2 10", RED, 4)),
]

FESTIVAL = [
    one("🦃"),
    brooch(),
    horseshoe(SILVER_METAL, SLATE),
    one("🧨"),
    treasure(),
    charm(),
    money_tree(),
    one("👻"),
    one("🎃"),
    sports_badge(),
    [recoloured(("#14000a", "#6a0a30", "#d02858", WHITE), one("👄")),
     mirrored(path("M5-2l6.5.5L8 11Z", WHITE, stroke=GREY, stroke_width=0.4)), emoji("🦇", 12, -15, 19)],
    one("🥇"),
    one("🥮"),
    painted_egg(),
    one("🤶🏼"),
    cameo(king(GOLD_DARK), RED),
    one("🐕"),
    torch(),
]

ENTERTAINMENT = [
    one("🧝🏼"),
    hue_turned(90, one("🐉")),
    one("🐛"),
    one("🪆"),
    [recoloured(("#1c3000", "#4c7c08", "#a8d830", "#f4ffb0"), one("🪱")), emoji("💦", 14, -14, 15)],
    one("🪲"),
    [emoji("🔥", 0, -2, 42), outlined(emoji("💋", 0, 8, 28), colour=CREAM)],
    [emoji("💋", -3, 4, 37), emoji("💕", 12, -12, 21)],
    one("👎"),
    one("👍"),
    one("💃"),
    [one("🪴"), [emoji("💵", x, y, 15, rotate=turn) for x, y, turn in ((-13, -6, -30), (1, -15, 10), (13, -4, 35))]],
    with_small("🐷", "💖"),
    sheriff_badge(),
]

OTHERS = [
    one("🌹"),
    channels_mixed((0, 0, 0.8), (0.3, 0.8, 0), (1.1, -0.2, 0), one("🌹")),
    one("💍"),
    one("🚬"),
    with_small("🍷", "🍇"),
    cappuccino(),
    cigar(),
    one("🍺"),
    emoji("🏎️", 0, -10, 46),
    cigarette_case(),
    gingerbread(),
    with_small("☕", "🍫"),
    gold_ring(),
    one("🍨"),
    one("🍹"),
    one("🍾"),
    one("🍪"),
    one("❄️"),
    [horseshoe(GOLD_LEAF, GOLD_DEEP), emoji("🍀", 0, 0, 19)],
]

# The numbers run on through the categories.
GIFTS = [(category, gift) for category, gifts in enumerate((LUXURY, FESTIVAL, ENTERTAINMENT, OTHERS)) for gift in gifts]

for number, (category, gift) in enumerate(GIFTS, 1):
    picture(f"gift/gift-{category}-{number}.png", 52, 52, shadow(at(26, 25, gift), depth=0.7, opacity=0.65))
