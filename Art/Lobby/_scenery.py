"""What the login screen and the lobby are composed of: the logo, the palace hall, its hostess and her table."""

import random

from kit import *
from Shared._portrait import *

WIDTH, HEIGHT = 568, 320
LAMPLIGHT = "#ffbe6a"


def logo(x, y, size):
    """The game's name in gold, standing on a dark, gold-edged base."""
    def layer(drop, colour, width):
        return text("Tarrow", 0, drop, 60, colour, DISPLAY, edge=colour, edge_width=width)

    return at(x, y, shadow([layer(drop, GOLD_DARK, 6) for drop in (4, 2)], layer(0, GOLD, 6), depth=3, opacity=0.8),
              [layer(drop, "#3a0718", 4.8) for drop in (4, 2, 0)], rect(-92, -6, 180, 22, "#3a0718"),
              [layer(drop, "#8a4d0c", 0.7) for drop in (2.6, 1.3)], layer(0, "#fff6cf", 0.7),
              text("Tarrow", 0, 0, 60, GOLD_LEAF, DISPLAY), scale=size / 60)


def cusped_arch(half, top, spring, foot=HEIGHT):
    """The outline of a scalloped arch about x = 0, which rises from `spring` to a point at `top`."""
    rise = spring - top
    cusps = [(-half * across, spring - rise * up) for across, up in ((1, 0), (0.88, 0.33), (0.63, 0.6), (0.3, 0.77))]
    lobe = f"A{half * 0.24:.1f} {half * 0.24:.1f} 0 0 1 "
    left = "".join(f"{lobe}{x:.1f} {y:.1f}" for x, y in cusps[1:])
    right = "".join(f"{lobe}{-x:.1f} {y:.1f}" for x, y in cusps[-2::-1])
    x, y = cusps[-1]
    peak = (f"C{x} {y - rise * 0.15} {x * 0.3} {top + rise * 0.1} 0 {top}"
            f"C{-x * 0.3} {top + rise * 0.1} {-x} {y - rise * 0.15} {-x} {y}")
    return f"M{-half} {foot}V{spring}{left}{peak}{right}V{foot}Z"


def domes(horizon):
    """Far domes and towers about x = 0."""
    def dome(x, size, base):
        return at(x, horizon - base, path(f"M-9 0C-15-9-5-14 0-21 5-14 15-9 9 0V{base / size:.1f}H-9Z", "#4a1648"),
                  stroke("M0-20v-6M-10.5 1h21", "#4a1648", 1.2),
                  path("M-2.2 15V8Q0 4 2.2 8v7Z", alpha(LAMPLIGHT, 0.8)), scale=size)

    return [mirrored(dome(66, 1.25, 28), dome(88, 0.55, 62), dome(44, 0.6, 44), dome(24, 0.45, 26)), dome(0, 1.5, 20),
            rect(-110, horizon - 7, 220, 7, "#4a1648")]


def terrace(half, horizon):
    """The lake that mirrors the city, and a balustrade before it."""
    dice, rail = random.Random(horizon), horizon + 62
    marble = vertical("#b8688a", "#5e1f48")
    ripples = [ellipse(dice.gauss(0, 26), dice.uniform(horizon + 3, rail + 30), dice.uniform(3, 13), 0.45, LAMPLIGHT,
                       opacity=dice.uniform(0.2, 0.7)) for _ in range(60)]
    baluster = "M-3 0H3L1.6 7C7 16 5 22 1.8 27L3.4 34H-3.4L-1.8 27C-5 22-7 16-1.6 7Z"
    return [rect(-half, horizon, 2 * half, 100, vertical("#e0707a", (0.3, "#8f2f6c"), "#2a0f42")),
            at(0, 2 * horizon, blurred(1, domes(horizon), opacity=0.55), scale=(1, -1)), ripples,
            shadow([at(x, rail + 4, path(baluster, marble)) for x in range(-91, 92, 14)], depth=1),
            shadow(rect(-half, rail, 2 * half, 6, marble), rect(-half, rail, 2 * half, 1, GOLD_METAL), depth=1),
            rect(-half, rail + 37, 2 * half, HEIGHT, vertical("#5e1f48", (0.12, "#2c0a22"))),
            rect(-half, rail + 37, 2 * half, 1, GOLD_METAL)]


def window(x, half, top, spring, horizon):
    """An arch that opens on the city at dusk."""
    outline = cusped_arch(half, top, spring)
    dusk = vertical("#1d0f45", (0.25, "#55207a"), (0.45, "#b63c72"), (0.62, "#ff9a58"), (0.75, "#ffd388"))
    dice = random.Random(x)
    stars = [circle(dice.uniform(-half, half), dice.uniform(top, spring + 10), dice.uniform(0.25, 0.7), CREAM,
                    opacity=dice.uniform(0.4, 1)) for _ in range(46)]
    return at(x, 0, shadow(stroke(outline, "#3a0b22", 17), depth=2), stroke(outline, alpha(GOLD, 0.55), 16),
              stroke(outline, "#5c1230", 14.4), path(outline, dusk),
              clipped(path(outline, WHITE), stars, group(domes(horizon), opacity=0.9), terrace(half, horizon),
                      blurred(3, stroke(outline, INK, 8), opacity=0.55)),
              stroke(outline, GOLD_DEEP, 4), stroke(outline, GOLD_METAL, 2.4))


def lantern(x, y, size=1.0):
    """Hangs from the ceiling; (x, y) is its flame."""
    glass = "M0-11C9-7 10 4 0 12-10 4-9-7 0-11Z"
    return [stroke(f"M{x} 0V{y}", GOLD_DARK, 0.6),
            at(x, y, halo(0, 0, 38, LAMPLIGHT, 0.55), path(glass, radial(WHITE, (0.35, "#ffe08a"), "#e8721c")),
               stroke(glass + "M0-11Q-6 0 0 12 6 0 0-11", GOLD_DARK, 0.7), path("M-5-9Q0-18 5-9Z", GOLD_METAL),
               circle(0, 13.5, 1.5, GOLD), scale=size)]


def drape(width):
    """A tied-back curtain along the left edge."""
    outline = f"M0 0H{width}C{width} 70 {width * 0.6} 140 {width * 0.22} 178 {width * 0.45} 220 {width * 0.5} 270 {width * 0.5} 320H0Z"
    folds = [f"M{width * share} 0C{width * share} 70 {width * share * 0.6} 140 {width * share * 0.2} 178"
             f" {width * share * 0.45} 220 {width * share * 0.5} 270 {width * share * 0.5} 320" for share in (0.2, 0.48, 0.76)]
    cloth_ = path(outline, horizontal("#3c0718", "#8c1330"))
    return [shadow(cloth_, depth=4),
            clipped(cloth_, blurred(1.8, [[stroke(fold, "#24030e", 4), at(5, 0, stroke(fold, "#cf3450", 2.2, opacity=0.6))]
                                          for fold in folds])),
            stroke(f"M0 181Q{width * 0.15} 184 {width * 0.24} 176", GOLD_METAL, 3.5)]


def bokeh(count, seed, area=(0, 0, WIDTH, HEIGHT)):
    """Far lights, out of focus."""
    dice, (left, top, right, bottom) = random.Random(seed), area
    disc = radial((0.65, alpha(LAMPLIGHT, 0.8)), alpha(LAMPLIGHT, 0))
    return [circle(dice.uniform(left, right), dice.uniform(top, bottom), dice.uniform(1.2, 6), disc,
                   opacity=dice.uniform(0.08, 0.3)) for _ in range(count)]


def vignette(opacity=0.7):
    return rect(0, 0, WIDTH, HEIGHT, radial((0.5, alpha(INK, 0)), alpha(INK, opacity), reach=0.75))


def card_table(x, y, half_width, half_depth):
    """An oval table seen from a chair, centred on (x, y)."""
    def oval(inset, fill="none", drop=0, **style):
        return ellipse(x, y + drop, half_width - inset, half_depth - inset * 0.55, fill, **style)

    baize = at(x - half_width, y - half_depth, felt(2 * half_width, 2 * half_depth))
    return [blurred(4, oval(-2, "#000", 2), opacity=0.6), oval(0, WOOD_DARK, 6),
            oval(0, horizontal(WOOD, WOOD_LIGHT, "#c07c40", WOOD_LIGHT, WOOD)),
            oval(1.5, stroke=alpha("#ffd9a8", 0.45), stroke_width=0.8),
            clipped(oval(11, WHITE), baize, blurred(2, oval(10, stroke="#01140c", stroke_width=5), opacity=0.6),
                    oval(26, stroke=alpha(GOLD_LIGHT, 0.25), stroke_width=0.8)),
            oval(11, stroke=GOLD_METAL, stroke_width=1.2)]


def _sari():
    silk, blouse = "#d01e3c", "#0d7d5c"
    sleeve = [cloth("M14 81.5L22 83.5Q36 86 37.5 112L25.5 115Q27 124 21 140H0V103Q13 101 14 81.5Z", blouse),
              stroke("M14 82Q13 101 0 103", GOLD, 1.2), stroke("M37.3 111L26 114", GOLD_LEAF, 3, stroke_linecap="butt"),
              stroke("M26 114Q25.5 106 24 101", darker(blouse, 0.5), 0.7)]
    fall = path("M12 80.5Q22 81 30 86C34 102 27 118 23 134Q22 150 29 180H-29Q-25 154-21.5 138C-8 126 8 108 12 80.5Z",
                horizontal(darker(silk, 0.3), (0.45, lighter(silk, 0.08)), darker(silk, 0.25)))
    hem = "M13.5 81C9.5 109-7 127-21 139.5"
    return [mirrored(sleeve), shadow(fall, depth=0.8),
            clipped(fall, stroke("M21 83C19 112 2 138-24 156M26 85C26 116 12 148-14 176M24 128Q18 156 6 180", darker(silk, 0.4), 1.3, opacity=0.6),
                    rect(-40, 78, 80, 104, pattern(9, 10, star(2.2, 2.5, 1.2, GOLD, 4), star(6.7, 7.5, 1.2, GOLD, 4)),
                         opacity=0.85)),
            stroke(hem, GOLD_DARK, 5, stroke_linecap="butt"), stroke(hem, GOLD_LEAF, 3.8, stroke_linecap="butt"),
            stroke(hem, silk, 1.2, stroke_dasharray="0.1 3")]


def _hand_of_cards(skin):
    """Her right forearm, raised with three aces."""
    edge = {"stroke": darker(skin, 0.25), "stroke_width": 0.45}
    bangles = [stroke(f"M{-19.6 - 2 * n} {134.6 + 0.9 * n}l3.6 7.6", paint, 1.7)
               for n, paint in enumerate((GOLD, RED, GOLD))]
    return [shadow(path("M-41 142Q-42 153-32 151.5L-13 140-16.5 133Q-28 137-34 139Z", skin), depth=0.6),
            path("M-17 133.5Q-14 128-8 127L0 130Q2 136-4 138.5L-13.5 140.5Z", darker(skin, 0.04), **edge),
            shadow(at(-6, 134, card_fan(0, -18, 30, spread=19), rotate=-8), depth=0.8),
            path("M-16.5 133.5Q-12 131.5-9 127.5-6.5 124.5-4.8 126.2-4 127.5-6 131-7 137-13.5 140Z", skin, **edge),
            ellipse(-6, 127, 1, 1.4, "#cf2448"), bangles]


def hostess(x, y, scale):
    """From her hair, at about (x, y), to her hips, 170 x `scale` below."""
    skin = WHEAT
    tresses = hair("M-21 30C-29 45-25 60-31 74-37 90-30 104-20 108H20C30 104 37 90 31 74 25 60 29 45 21 30 14 9-14 9-21 30Z",
                   BLACK, "M-24 50Q-23 64-28 78M24 50Q23 64 28 78M-19 62Q-18 72-22 82M19 62Q18 72 22 82")
    limb = horizontal(darker(skin, 0.14), (0.5, skin), darker(skin, 0.05))
    arms = [path("M26 110H36.5Q40 130 40 142 39 160 34 180H26Q30 158 29.5 143Z", limb),
            path("M-26 110H-36.5Q-40 128-41 143-38 152-31 146Z", limb)]
    bust = path("M-6.3 58V74Q-7 80-20 83.5V110H20V83.5Q7 80 6.3 74V58Z", darker(skin, 0.03))
    necklace = [stroke("M-8 78Q-7 90 0 91 7 90 8 78", GOLD, 1.6), at(0, 10, beads(GOLD_LEAF, 1.1), scale=(0.85, 0.98)),
                path("M0 91l2.8 3.6L0 99l-2.8-4.4Z", lit("#17a868"), stroke=GOLD, stroke_width=0.9)]
    pendant = [stroke("M0 15V29", GOLD, 0.9), star(0, 31, 3, GOLD_LEAF, 8, 0.75), circle(0, 31, 1.4, lit(RED))]
    figure = [tresses, arms, bust, clipped(bust, ellipse(0, 66, 13, 10, darker(skin, 0.2))), necklace, _sari(),
              woman(skin, BLACK, "#cf2448", smile=True), hair(PARTED, BLACK, PARTED_STRANDS), BINDI, pendant, BELLS,
              _hand_of_cards(skin)]
    return at(x, y - 12 * scale, shadow(figure, depth=2.5, opacity=0.5), scale=scale)
