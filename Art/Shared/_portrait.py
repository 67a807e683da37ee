"""Features, hair and clothes for portraits, drawn 100 high with x = 0 down the face and the eyes at y = 46."""

from kit import *

FAIR, WHEAT, TAN, BROWN, DEEP = "#f8d3b4", "#eebb90", "#dca173", "#bd7f52", "#8f5a38"
BLACK, CHESTNUT, AUBURN, BLOND, ASH = "#241a22", "#55301c", "#a5401c", "#e3b04c", "#c9c8d0"

MAN = "M-19 38C-19 15 19 15 19 38V50C19 62 10.5 72 0 72S-19 62-19 50Z"
WOMAN = "M-18.5 38C-18.5 15 18.5 15 18.5 38V47C18.5 59 8 70.5 0 70.5S-18.5 59-18.5 47Z"


def hair(outline, colour, strands=""):
    return (path(outline, vertical(lighter(colour, 0.12), colour, darker(colour, 0.25)))
            + stroke(strands, lighter(colour, 0.45), 0.9, opacity=0.45))


def cloth(outline, colour, **style):
    return path(outline, vertical(lighter(colour, 0.1), darker(colour, 0.2)), **style)


def neck(skin, half):
    column = path(f"M{-half} 58V74Q{-half} 79-24 83V104H24V83Q{half} 79 {half} 74V58Z", darker(skin, 0.05))
    return column + clipped(column, ellipse(0, 66, 14, 11, darker(skin, 0.22)))


def eyes(iris, lashes, shade):
    white = path("M3.9 47Q5 43.2 8.6 43.2T13.2 46.4Q11.5 49.1 8.5 49.1T3.9 47Z", "#fffaf5")
    pupil = clipped(white, circle(8.3, 46, 2.75, iris), circle(8.3, 46, 1.4, "#140a0c"))
    lid = stroke("M3.9 46.8Q5 43.1 8.6 43.1T13.3 46.2" + ("l1.7-1.5" if lashes else ""), "#24121a",
                 1.35 if lashes else 0.95)
    return [mirrored(ellipse(8.6, 44.2, 5.6, 3, shade, opacity=0.4), white, pupil, lid),
            [circle(x + 0.9, 45, 0.75, WHITE) for x in (-8.3, 8.3)]]


def face(outline, skin):
    shape = path(outline, radial(lighter(skin, 0.14), (0.62, skin), darker(skin, 0.14), centre=(0.45, 0.45),
                                 reach=0.62))
    ear = ellipse(19.3, 49, 3.3, 5, darker(skin, 0.06)) + stroke("M20 46.5q1.6 2 0 5", darker(skin, 0.28), 0.8)
    nose = [path("M1.4 46Q2 51 3.8 54.6 2 57.2 0 56.8Z", darker(skin, 0.13), opacity=0.7),
            stroke("M-3 55.3Q0 57.8 3 55.3", darker(skin, 0.36), 0.9)]
    return [mirrored(ear), shape, nose]


def man(skin, brows, iris="#4a2a16", beard="", grin=False):
    mouth = [path("M-7 60.8Q0 62.2 7 60.8 5 66.4 0 66.4T-7 60.8Z", "#6d1f26"),
             path("M-6.2 61.1Q0 62.4 6.2 61.1L5 63.4Q0 64.8-5 63.4Z", WHITE)] if grin else [
        path("M-5 62.7Q0 67 5 62.4Z", mix(skin, "#b5484a", 0.5)), stroke("M-6.2 61.6Q0 64.8 6.4 61.1", "#6d2c26", 1.05)]
    return [face(MAN, skin), eyes(iris, False, darker(skin, 0.2)), beard, mouth,
            mirrored(path("M3.2 40.8Q3 38.8 4.6 38.5 11 36.8 14.8 40.6 10 39.2 3.2 40.8Z", brows))]


def woman(skin, brows, lips, iris="#4a2a16", smile=False):
    cheek = ellipse(11.5, 55, 5.5, 4, radial(alpha("#f0605e", 0.36), alpha("#f0605e", 0)))
    mouth = [path("M-6.2 60.8Q-2.5 59.2 0 60.3 2.5 59.2 6.2 60.8 4 65.6 0 65.6T-6.2 60.8Z", lips),
             path("M-5 61.1Q0 62 5 61.1 3 63.3 0 63.3T-5 61.1Z", WHITE) if smile
             else stroke("M-6 60.9Q0 63.3 6 60.9", darker(lips, 0.45), 0.6),
             ellipse(0.8, 64.3, 1.8, 0.45, alpha(WHITE, 0.4))]
    return [face(WOMAN, skin), mirrored(cheek), eyes(iris, True, mix(skin, "#6a2c50", 0.6)), mouth,
            mirrored(path("M3.6 40.2Q3.6 39 4.8 38.7 11 36.6 14.6 40 10.5 38.2 3.6 40.2Z", brows))]


def suit(colour, shirt=WHITE, tie=None, bow=None):
    side = [cloth("M9 75L34 84Q43 88 45 104H0Z", colour), path("M9 74l8 4 3 9-4 1 2 4L2 104H0Z", lighter(colour, 0.14))]
    return [path("M-10 75L0 81 10 75 8 104H-8Z", shirt), tie and path("M-2.6 81h5.2L1.6 85 4 104H-4L-1.6 85Z", tie),
            mirrored(side, path("M8.5 72.5L0 81l5.5 5L11 76Z", shirt, stroke=darker(shirt, 0.2), stroke_width=0.4)),
            bow and [mirrored(path("M0 83l8-4v8.5Z", bow)), circle(0, 83, 1.9, darker(bow))]]


def kurta(colour):
    return [cloth("M-45 104Q-43 88-34 84L-9 76H9L34 84Q43 88 45 104Z", colour),
            cloth("M-9.5 72Q0 80 9.5 72L11 78Q0 86-11 78Z", darker(colour, 0.15), stroke=GOLD, stroke_width=0.9),
            stroke("M0 77V104", GOLD, 0.8), [circle(0, y, 1.4, GOLD_LEAF) for y in (86, 92)]]


def dress(colour, trim=None, low=92):
    outline = f"M-42 104Q-40 88-31 84.5L-16 80Q-12 {low} 0 {low}T16 80L31 84.5Q40 88 42 104Z"
    return cloth(outline, colour, stroke=trim, stroke_width=1.3)


def beads(paint, size=1.4):
    return [circle(*polar(0, 72, 11.5, turn), size, paint) for turn in range(124, 237, 14)]


def glasses(frame, lens):
    return [mirrored(path("M2.5 44Q2.5 41.8 9 41.8T16 44Q16 52 9.5 52T2.5 44Z", lens, stroke=frame, stroke_width=1.2),
                     stroke("M16 43.8l3.2-.8M0 43.6q1.5-.2 2.5.6", frame, 1.2)),
            [stroke(f"M{x} 48.5l3.5-4.5", alpha(WHITE, 0.35), 1.1) for x in (-12.5, 6)]]


def moustache(colour, curled=False):
    half = "M0 57.8C4 55.5 7 59.5 11 58.6 13 58 13.6 56.6 13.4 55.4 16 61 7 64 0 60.4Z" if curled else \
        "M0 57.8Q6 56.4 9 62.4 4 60.2 0 60.4Z"
    return mirrored(path(half, colour, stroke=colour, stroke_width=0.3))


def beard(colour, chin=76, **style):
    return path(f"M-19.3 45C-20.5 64-12 {chin} 0 {chin}S20.5 64 19.3 45L17.5 46Q16.5 56 9.5 58.5 0 54.5-9.5 58.5"
                "-16.5 56-17.5 46Z", vertical(colour, darker(colour, 0.2)), **style)


HOOPS = mirrored(circle(20, 58, 4.4, stroke=GOLD_LEAF, stroke_width=1.3))
BELLS = mirrored(circle(19.8, 53.5, 1.4, GOLD), path("M16.3 60.5q0-5.5 3.5-5.5t3.5 5.5Z", GOLD_LEAF),
                 [circle(x, 61.7, 0.8, CREAM) for x in (17.2, 19.8, 22.4)])
BINDI = circle(0, 38.5, 1.3, "#c4122f")
PARTED = "M0 25Q-6 36-18.5 41L-20 47C-26 22-12 14.5 0 14.5S26 22 20 47L18.5 41Q6 36 0 25Z"
PARTED_STRANDS = "M-3 20Q-12 24-18 35M-4 25Q-9 32-15 36M3 20Q12 24 18 35M4 25Q9 32 15 36"
