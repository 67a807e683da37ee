"""What players throw at each other. An animation draws frame `n` about the middle of a head of radius 30."""

import math

from kit import *

FRAME = 112
ICON = 54
WATER = "#7cd0f8"
PULP = "#e0301e"


def track(n, *keys):
    """The value at frame n on straight lines through (frame, value) keys."""
    for (start, first), (end, last) in zip(keys, keys[1:]):
        if n <= end:
            return first + (last - first) * max(0, n - start) / (end - start)
    return keys[-1][1]


def scatter(index, salt=0):
    """A fixed stand-in for a random number from 0 to 1."""
    return math.sin(index * 12.9898 + salt * 78.233) * 43758.5453 % 1


def burst(age, life, piece, count=9, centre=(0, 0), reach=44, fall=14):
    """Pieces that fly apart and fade, `age` frames after they were thrown."""
    if not 0 <= age < life:
        return None
    share = (age + 1) / life
    places = (polar(*centre, reach * share ** 0.6 * (0.65 + 0.35 * scatter(k)), 360 * (k + scatter(k, 1) / 2) / count)
              for k in range(count))
    return [at(x, y + fall * share ** 2, piece, rotate=70 * scatter(k, 2) - 35 + 25 * age,
               scale=0.7 + 0.5 * scatter(k, 3),
               opacity=min(1, 2.4 - 2.1 * share)) for k, (x, y) in enumerate(places)]


def splat(radius, colour, drip=0):
    """A blot with lobes, which runs down by `drip`."""
    def lobe(k):
        reach, tip = radius * (0.7 + 0.45 * scatter(k, 4)), radius * (0.11 + 0.12 * scatter(k, 5))
        stem = f"M{-radius / 3:.1f} {-radius / 2:.1f}Q{-tip / 3:.1f} {-radius * 0.7:.1f} {-tip / 1.5:.1f} {-reach:.1f}H0V0Z"
        return at(0, 0, mirrored(path(stem, colour, stroke=colour, stroke_width=0.5)), circle(0, -reach, tip, colour),
                  rotate=40 * k + 18 * scatter(k, 6))
    runs = [stroke(f"M{x * radius:.1f} 0v{radius * 0.6 + drip * length:.1f}", colour, radius / 5.5)
            for x, length in ((-0.45, 0.7), (0.02, 1), (0.45, 0.5))]
    return [drip > 0 and runs, map(lobe, range(9)), circle(0, 0, radius * 0.68, radial(lighter(colour, 0.25), colour)),
            ellipse(-radius / 4, -radius / 3, radius / 5, radius / 10, alpha(WHITE, 0.5))]


def flash(x, y, radius):
    return star(x, y, radius, radial(WHITE, "#ffe45c", ORANGE), 9, 0.5)


def shout(words, x, y, size=15, turn=-10):
    return at(x, y, raised_text(words, 0, 0, size, GOLD_LEAF, MAROON_DARK), rotate=turn)


def puff(x, y, radius, colour, opacity):
    return group([circle(*polar(x, y, radius * 0.55, 72 * k + x), radius * 0.6, lit(colour)) for k in range(5)],
                 circle(x, y, radius * 0.6, lighter(colour, 0.1)), opacity=opacity)


def basin(full=True):
    return [path("M-23-7L-17 10Q0 16 17 10L23-7Z", horizontal("#8792a4", WHITE, SILVER, "#6c7688")),
            stroke("M-20 2Q0 9 20 2", RED, 2),
            ellipse(0, -7, 23, 6, WATER if full else "#8792a4", stroke="#e8eef6", stroke_width=2.2)]


def wash_tray(n):
    head, tail = track(n, (2, -28), (4, 34)), track(n, (7, -34), (9, 30))
    sway = 3 * (-1) ** n
    stream = path(f"M-22-36Q14-40 {20 + sway} 0L28 34Q0 44-26 34L{-14 + sway} 0Q-12-10-20-16Z", alpha(WATER, 0.68))
    water = clipped(rect(-50, tail - 8, 100, head - tail + 16), stream,
                    stroke(f"M-6-26Q{-4 - sway} 0-12 30M2-26Q{8 + sway} 0 4 34M9-20Q16 4 18 28", WHITE, 1.4,
                           stroke_dasharray="9 7", stroke_dashoffset=-5 * n, opacity=0.8))
    drop = path("M0-4Q5 3 0 3.5-5 3 0-4Z", WATER, stroke=WHITE, stroke_width=0.5)
    return [n >= 4 and ellipse(0, 36, track(n, (4, 18), (8, 36)), 6, alpha(WATER, 0.7)), 3 <= n <= 8 and water,
            at(-27, -30, basin(n < 7), rotate=track(n, (0, 0), (1, -14), (3, 65), (7, 85), (10, 10)), scale=0.9),
            burst(n - 4, 4, drop, reach=40), burst(n - 7, 5, drop, 7, reach=34)]


def mallet():
    """About the end of its handle."""
    return [rect(-2.5, -36, 5, 38, horizontal(WOOD, "#d89a58", WOOD), 2.5),
            rect(-16, -47, 32, 18, vertical("#ff7a70", RED, MAROON_LIGHT), 4),
            mirrored(rect(11, -48.5, 7, 21, GOLD_LEAF, 2.5, stroke=GOLD_DEEP, stroke_width=0.6))]


def hammer(n):
    beat = n % 6
    stars = [star(26 * math.sin(n * 0.9 + k * 1.57), -24 + 7 * math.cos(n * 0.9 + k * 1.57), 6, GOLD_LEAF,
                  stroke=GOLD_DEEP, stroke_width=0.6) for k in range(4)]
    bump = n > 3 and path(f"M-7-25Q0 {track(n, (3, -32), (16, -52)):.1f} 7-25Z", lit("#f07878"))
    if n >= 18:
        return [bump, stars]
    hit = beat in (3, 4)
    return [bump, hit and flash(0, -22, 24 if beat == 3 else 15),
            beat == 2 and stroke("M-36-46Q-18-52-4-38", alpha(WHITE, 0.6), 3),
            at(-38, -8, mallet(), rotate=(10, -4, 30, 68, 58, 32)[beat], scale=0.92),
            hit and shout("BONK!", 10, 10, 14 + n / 4, 10 * (-1) ** (n // 6)),
            burst(beat - 3, 3, star(0, 0, 4, GOLD), 6, (0, -22), 30, 4)]


def tomato(n):
    if n < 2:
        return [n and splat(20, PULP), emoji("🍅", 0, 0, 40, scale=(1.25, 0.7) if n else 1)]
    seeds = [ellipse(*polar(0, 0, 5 + 10 * scatter(k), 47 * k), 1.1, 1.8, "#ffe08a") for k in range(9)]
    return [at(0, 2 * (n - 2), splat(25, PULP, 4 * (n - 2)), seeds, star(5, 3 * n - 14, 7, GREEN, 5, 0.35)),
            burst(n - 2, 4, circle(0, 0, 3.4, PULP))]


def flute():
    return [path("M-7-24H7Q9 2 0 5-9 2-7-24Z", alpha(WHITE, 0.4), stroke="#dfe8f0", stroke_width=1),
            path("M-6.3-17H6.3Q7 1 0 3.5-7 1-6.3-17Z", vertical(GOLD_LIGHT, GOLD)),
            stroke("M0 5V21M-6 22H6", "#dfe8f0", 2),
            [circle(x, y, 0.8, WHITE) for x, y in ((-2, -4), (2, -9), (-1, -13))]]


def cheers(n):
    apart = track(n, (0, 38), (3, 14), (5, 24), (7, 14), (9, 20), (13, 22))
    return [n in (3, 7) and flash(0, -20, 17),
            mirrored(at(apart, 8 - track(n, (8, 0), (11, 8)), flute(), rotate=apart * 0.9 - 28, scale=1.2)),
            burst(n - 3, 4, circle(0, 0, 2.4, GOLD_LIGHT), 8, (0, -22), 28, 4),
            burst(n - 7, 7, sparkle(0, 0, 6), 9, (0, -12), 40, 6),
            n >= 8 and shout("Cheers!", 0, -38, track(n, (8, 11), (10, 18)), 4 * (-1) ** n)]


def lit_bomb(fuse, hot=False):
    end = (10 + 9 * fuse, -17 - 7 * fuse)
    return [stroke("M8-14Q10-20 {:.1f} {:.1f}".format(*end), "#d8b880", 2),
            at(7, -12, rect(-5, -4, 10, 8, GREY, 1.5), rotate=32),
            circle(-2, 3, 17, lit(RED if hot else SLATE)), stroke("M-13-1Q-11-8-5-9", alpha(WHITE, 0.6), 2.2),
            at(*end, flash(0, 0, 7), rotate=200 * fuse)]


def bomb(n):
    if n < 9:
        return at(0, 4, lit_bomb(1 - n / 9, n > 4 and n % 2 == 0), scale=1 + 0.03 * n + 0.06 * (n % 2),
                  rotate=6 * (-1) ** n)
    age = n - 9
    scorch = blurred(2, star(0, 0, 34, alpha("#3a3640", 0.75), 11, 0.5))
    smoke = [puff(*polar(0, -0.8 * age, 14 + 1.8 * age, 60 * k), 11 + age / 3, "#77727c", max(0, 1 - age / 11))
             for k in range(6)]
    return [age > 1 and group(scorch, opacity=track(n, (15, 1), (20, 0))), age > 1 and smoke,
            age < 4 and [star(0, 0, (36, 54, 46, 26)[age], radial("#ffd23c", "#f0501e"), 11 + age, 0.62),
                         flash(0, 0, (28, 38, 28, 14)[age])],
            age in (1, 2) and shout("BOOM!", 0, 0, 22), burst(age, 6, rect(-2, -1.5, 4, 3, SLATE), reach=48, fall=4)]


def kiss(n):
    def heart(k):
        age = n - 4 - k
        return 0 <= age < 7 and icon("heart", (-1) ** k * (12 + 20 * scatter(k)) + 4 * math.sin(age), 12 - 8.5 * age,
                                     8 + 1.5 * age,
                                     lit(PINK if k % 2 else RED), opacity=min(1, 2.6 - age / 2.6))
    if n < 4:
        return emoji("👄", 0, 2, (34, 46, 52, 40)[n], scale=((1, 1), (0.85, 1.1), (0.65, 1.15), (1.2, 0.8))[n])
    return [emoji("💋", 6, 8, track(n, (4, 46), (6, 32)), opacity=track(n, (12, 1), (16, 0))), map(heart, range(8))]


def flower(n):
    petal = path("M0-5Q6 0 0 5-5 0 0-5Z", "#ff8fb4")
    return [n > 2 and rays(0, 0, 52, count=12, turn=8 * n, opacity=0.7),
            emoji("💐", 0, track(n, (0, 18), (3, 4)), track(n, (0, 28), (3, 62), (4, 56)), rotate=8 * math.sin(n * 1.2)),
            burst(n - 3, 6, petal), burst(n - 6, 6, emoji("🌸", 0, 0, 11), 7, fall=6)]


def dog(n):
    barking = n in (3, 4, 6, 7, 9)
    x = track(n, (0, 30), (3, 10))
    return [[recoloured((CREAM, CREAM), emoji("🐾", 38 - 13 * k, 40, 10, rotate=-90)) for k in range(min(n, 3))],
            emoji("🐕", x, 8 - 9 * (n % 3 == 1), 52, rotate=(0, 14, -6)[n % 3]),
            barking and [stroke("M-19-8l-8-4M-20-1h-10M-19 6l-8 4", WHITE, 2),
                         shout("Woof!", -18, -32, 14 + 4 * (n % 3), -14 + 2 * n)]]


def runner(n):
    def place(frame):
        return 34 - 17 * frame if frame < 5 else -34 + 17 * (frame - 5)
    heading = 1 if n < 5 else -1
    dust = [puff(place(n - age), 28 - age, 5 + 2 * age, "#e4dccc", 1 - age / 4) for age in (3, 2, 1) if n >= age]
    lines = stroke("M14-12h16M18-2h20M15 8h13", alpha(WHITE, 0.8), 1.8)
    return [dust, at(place(n) * 0.9, 4 - 5 * (n % 2), n % 5 and lines, emoji("🏃", 0, 0, 50, rotate=-12 * (n % 2)),
                     scale=(heading, 1))]


def beer(n):
    return [n == 1 and flash(0, -14, 26), mirrored(emoji("🍺", (30, 17, 22)[n], 6, 42, rotate=(8, -18, -8)[n])),
            burst(n - 1, 3, circle(0, 0, 4, CREAM), 8, (0, -20), 34, 4)]


def paintbrush():
    """About its tip."""
    return [rect(-2, -44, 4, 28, horizontal(WOOD, "#e0aa60", WOOD), 2),
            path("M-4-15Q-7-6 0 0 7-6 4-15Z", vertical(CREAM, (0.55, RED))),
            rect(-3.6, -20, 7.2, 6, GOLD_METAL, 1)]


def brush_cross(n):
    def daub(share, side):
        shape = path("M-33-2Q-30-7-20-5.5L26-3.5 34-1 27 0 33 2.5 24 3.5-22 5.5Q-32 6-33-2Z", "#e01828", stroke=WHITE,
                     stroke_width=0.8)
        return share > 0 and at(0, 0, at(0, 0, clipped(rect(-35, -8, 70 * share, 16), shape), rotate=45),
                                scale=(side, 1))
    x = track(n, (0, -23), (1, -23), (6, 23), (8, 23), (13, -23), (17, 10))
    y = track(n, (0, -20), (1, -23), (6, 23), (8, -23), (13, 23), (17, 30))
    return [at(0, 0, daub(track(n, (1, 0), (6, 1)), 1), daub(track(n, (8, 0), (13, 1)), -1),
               scale=1.15 if n in (14, 16) else 1),
            at(x, y, paintbrush(), rotate=58 + 5 * (n % 2), scale=0.85, opacity=track(n, (13, 1), (17, 0)))]


def cake(n):
    if n < 4:
        return emoji("🎂", (-22, -26, -14, -2)[n], (0, -4, -6, 0)[n], 44, rotate=(0, -15, 40, 85)[n])
    slide = track(n, (6, 0), (16, 11))
    sprinkles = [at(*polar(0, 0, 6 + 13 * scatter(k), 53 * k),
                    rect(-2, -0.7, 4, 1.4, (PINK, BLUE, GOLD, GREEN)[k % 4], 0.7), rotate=67 * k)
                 for k in range(14)]
    return [group(at(0, slide, splat(track(n, (4, 22), (5, 29)), "#fff0e0", 1.5 * slide), splat(13, "#ffb0c8"),
                     sprinkles),
                  emoji("🍓", 8, track(n, (7, -12), (16, 40)), 15, rotate=25 * n), opacity=track(n, (14, 1), (18, 0))),
            burst(n - 4, 6, circle(0, 0, 4, CREAM), 11, fall=8),
            burst(n - 4, 8, rect(-3, -2.5, 6, 5, "#c88a48", 1), 6, reach=34)]


# (animation, icon, frames, the offset from the head at which the table plays it, with y upwards)
EXPRESSIONS = [
    (wash_tray, [basin(), emoji("💦", 10, -14, 19)], 12, (-10, 0)),
    (hammer, at(-15, 18, mallet(), rotate=36, scale=0.8), 24, (-10, 0)),
    (tomato, emoji("🍅", 0, 0, 44), 7, (0, 0)),
    (cheers, emoji("🥂", 0, 0, 46), 14, (0, 0)),
    (bomb, at(0, 3, lit_bomb(0.7), scale=0.98), 20, (0, 0)),
    (kiss, emoji("💋", 0, 0, 44), 16, (6, 0)),
    (flower, emoji("💐", 0, 0, 46), 12, (0, 0)),
    (dog, emoji("🐕", 0, 0, 46), 11, (0, 0)),
    (runner, emoji("🏃", 0, 0, 46), 10, (0, 0)),
    (beer, emoji("🍻", 0, 0, 46), 3, (0, 0)),
    (brush_cross, [icon("close", -6, 3, 42, "#e01828"), at(-6, 20, paintbrush(), rotate=36)], 18, (16, 6)),
    (cake, emoji("🎂", 0, 0, 44), 17, (-12, 0)),
]

for number, (animation, thrown, frames, (right, up)) in enumerate(EXPRESSIONS, 1):
    picture(f"expression/expression_icon-{number}.png", ICON, ICON,
            shadow(at(ICON / 2, ICON / 2 - 1, thrown), depth=0.7))
    width, height = FRAME + 2 * abs(right), FRAME + 2 * abs(up)
    for frame in range(frames):
        picture(f"expression/expression_{number}-{frame}.png", width, height,
                shadow(at(width / 2 - right, height / 2 + up, animation(frame)), depth=0.7, opacity=0.4))
