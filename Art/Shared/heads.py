"""The fourteen built-in heads: 0 to 6 men, 7 to 13 women. Each sitter gives a ground colour and a figure."""

from kit import *
from Shared._portrait import *


def gentleman():
    return "#2f6fc4", [
        neck(WHEAT, 8.5), suit("#222a48", tie=RED), man(WHEAT, BLACK, grin=True),
        hair("M-18 47L-21 42C-25 28-20 19-14 17-8 7 14 8 21 16 25 24 23 34 21 42L18 47 16.5 33Q14 30 12 26.5 0 33-13 28-17 33-18 47Z",
             BLACK, "M-12 22Q0 12 16 17M-8 26Q4 19 17 21")]


def turbaned():
    wrap = "#f08a1c"
    return "#13867c", [
        neck(TAN, 8.5), kurta("#f6ead2"), man(TAN, BLACK, beard=beard(BLACK, 80), grin=True),
                       moustache("#33262e", True),
        cloth("M20 48C31 34 27 12 4 7-8 6-22 14-24 26L0 30Q14 35 20 48Z", darker(wrap, 0.1)),
        stroke("M2 25Q17 30 23 41M5 19Q19 23 25 33M8 13Q19 16 24 25", darker(wrap, 0.4), 0.8),
        cloth("M-20 48C-31 34-27 14-8 8 2 6 10 8 14 11 8 26-12 32-20 48Z", lighter(wrap, 0.08)),
        stroke("M-23 41Q-14 25 9 13M-25 33Q-16 18 3 10M-24 25Q-18 15-8 10", darker(wrap, 0.3), 0.8),
        path("M0 29l-4 3.5h8Z", MAROON)]


def shark():
    return "#c0392b", [
        neck(BROWN, 8.5), suit("#f1ece4", SLATE), man(BROWN, BLACK, beard=beard(BLACK, 72.3, opacity=0.28)),
        glasses(GOLD, vertical("#15121c", "#4a3050")),
        hair("M-18 47L-21 40Q-24 27-18 20L-19 15-12 15.5-9 9-3 12.5 3 7 7 12 15 9.5 15.5 15 21 17Q24 28 21 40L18 47 16 31"
             "Q0 25-16 31Z", BLACK, "M-10 24l2-9M-1 23l4-10M8 24l5-9")]


def professor():
    return "#4d8a3c", [
        neck(FAIR, 8.5), suit("#7a4d2c", "#e6eef8", bow=MAROON_LIGHT), man(FAIR, "#8d8b96", "#3f6f96"),
        stroke("M-8 33q8-2 16 0M-9 56q-2 3-1.5 6M9 56q2 3 1.5 6", darker(FAIR, 0.18), 0.6),
        moustache("#a9a7b2"), glasses("#3a2a22", alpha(WHITE, 0.14)),
        hair("M-18 48L-21.5 43C-25 28-18 18-9 17 4 11 26 17 21.5 43L18 48 16.5 34Q15 28 11 25.5 0 29-10 25-17 30-18 48Z",
             ASH, "M-7 21Q6 15 17 24M-13 22q-5 5-6 14")]


def gambler():
    hat = "#2e2a36"
    goatee = path("M-8.5 60Q-9 73 0 75 9 73 8.5 60L6.5 62Q6 67.5 0 67.5T-6.5 62Z", CHESTNUT)
    return "#d9962a", [
        neck(WHEAT, 8.5), suit(hat, MAROON_LIGHT, GOLD), man(WHEAT, CHESTNUT, "#3d6b3a", goatee), moustache(CHESTNUT),
        mirrored(path("M17 32h4v12l-3 6Z", CHESTNUT)),
        at(0, 30, cloth("M-19 0L-16-18Q-14-23-7-21 0-18 7-21 14-23 16-18L19 0Z", lighter(hat, 0.08)),
           path("M-18-7Q0-3 18-7L19 0H-19Z", RED), playing_card(13, -11, 14, "A", "spade", rotate=16),
           cloth("M-32 0Q-26-4-19-2 0 2 19-2 26-4 32 0 24 6.5 0 6.5T-32 0Z", hat), rotate=-5)]


def youngster():
    curls = [circle(*polar(0, 36, 18.5, turn), 6, lit(BLACK)) for turn in (-84, 84, -63, 63, -42, 42, -21, 21, 0)]
    fringe = [circle(x, 25 + abs(x) / 4, 5, BLACK) for x in (-13, -6.5, 0, 6.5, 13)]
    return "#7a44c0", [
        cloth("M-25 84Q-24 68-10 68H10Q24 68 25 84Z", "#c48a10"), neck(DEEP, 8.5),
        cloth("M-45 104Q-43 88-34 84L-17 75Q-10 86 0 88 10 86 17 75L34 84Q43 88 45 104Z", "#f4b81e"),
        mirrored(stroke("M22 78Q15 91 0 90", "#b97e0c", 1), stroke("M6 90v10", CREAM, 1.3)),
        man(DEEP, BLACK, grin=True), curls, fringe, circle(-20, 53, 1.2, WHITE)]


def maharaja():
    silk = "#b81c3c"
    return "#28407e", [
        neck(TAN, 8.5), kurta("#dfae42"), at(0, -32, beads(CREAM, 1), scale=1.52), man(TAN, BLACK),
                       moustache(BLACK, True),
        mirrored(path("M17 36h3.5v10L17 53Z", BLACK)),
        cloth("M-20 42C-33 32-28 11 0 11S33 32 20 42Q12 33 0 32-12 33-20 42Z", silk),
        mirrored(stroke("M0 30Q14 28 24 36M0 26Q14 20 25.5 28M0 21Q10 14 21 19", GOLD, 0.9)),
        path("M0 24C-6 15-2 7 7 4 4 10 6 16 0 24Z", vertical(WHITE, "#d8d4e0")),
        star(0, 26, 5.8, GOLD_LEAF, 10, 0.78), circle(0, 26, 3, lit("#17a868"))]


def lady_in_sari():
    return "#d98a1e", [
        hair("M-21 36C-30 60-26 76-30 92H30C26 76 30 60 21 36Z", BLACK), neck(TAN, 6.8), dress("#0f7d58", GOLD),
        beads(GOLD_LEAF), cloth("M14 78L33 84 38 96 14 108-20 104Q4 96 14 78Z", "#cf1f3a", stroke=GOLD,
                                stroke_width=1.6),
        woman(TAN, BLACK, "#b8203a"), hair(PARTED, BLACK, PARTED_STRANDS), BINDI, BELLS,
        stroke("M0 15V28", GOLD, 0.8), circle(0, 30, 2.3, GOLD_LEAF), circle(0, 30, 1, RED)]


def blonde():
    return "#b8264e", [
        hair("M-20 28C-32 42-24 52-31 64-36 76-28 88-16 88H16C28 88 36 76 31 64 24 52 32 42 20 28Z",
             darker(BLOND, 0.12),
             "M-25 50q0 10-3 17t4 15M25 50q0 10 3 17t-4 15"),
        neck(FAIR, 6.8), dress(SLATE, low=95), beads(WHITE), woman(FAIR, "#96682a", "#d2203c", "#2f78b8", smile=True),
        hair("M8 25C2 36-12 35-17 44-20 54-17 60-22 68-30 56-22 50-24 38-24 18-8 11 6 14 22 14 26 30 23 44 22 52 27 58 21 66"
             " 17 56 21 38 8 25Z", BLOND, "M4 19Q-12 20-19 38M4 24Q-4 31-13 34M11 20q9 7 10 20")]


def bobbed():
    return "#1596a8", [
        hair("M0 14C-26 14-28 44-26 60Q-25 71-12 71H12Q25 71 26 60C28 44 26 14 0 14Z", BLACK), neck(FAIR, 6.8),
        kurta("#d02a3a"), woman(FAIR, BLACK, "#d8384c"),
        hair("M-16.5 36Q0 33.5 16.5 36 19 54 14 69 26 66 24 44 24 15 0 15T-24 44Q-26 66-14 69-19 54-16.5 36Z", BLACK,
             "M-14 25Q0 18 14 25M-21 38q-1 12 0 22M21 38q1 12 0 22"),
        around(18, 28, 5, ellipse(0, -3.4, 2.6, 3.4, "#ffd9e4")), circle(18, 28, 1.8, GOLD)]


def curly():
    colour = "#33201c"
    curls = [circle(*polar(0, 40, 23, turn), 9.5, lit(colour))
             for turn in (-132, 132, -108, 108, -84, 84, -60, 60, -36, 36, -12, 12)]
    return "#e8b422", [
        circle(0, 42, 26, colour), curls, neck(DEEP, 6.8), dress("#7a2fb0", GOLD),
                       woman(DEEP, BLACK, "#a01c44", smile=True),
        hair("M-19.5 44C-23 14 23 14 19.5 44 16 26-16 26-19.5 44Z", colour),
        stroke("M-20 35C-16 17 16 17 20 35", "#e8508c", 4), HOOPS]


def scholar():
    return "#3d9a62", [
        circle(0, 14, 9.5, lit(CHESTNUT)), neck(WHEAT, 6.8), at(0, 1, suit("#27346a", "#fdeef2"), scale=(0.88, 1)),
        woman(WHEAT, CHESTNUT, "#c94a58", smile=True), glasses("#9c1c3c", alpha(WHITE, 0.12)),
        hair("M-7 27Q-14 33-19 47C-27 24-12 16 0 16S27 24 19 47Q15 32-7 27Z", CHESTNUT,
             "M-4 22Q10 22 18 34M-10 23q-7 5-9 13"),
        mirrored(circle(19.6, 54, 1.5, WHITE))]


def redhead():
    freckles = mirrored([circle(x, y, 0.42, "#b9703e") for x, y in ((8, 53), (11, 52.4), (13.4, 53.8), (10, 55))])
    return "#3560b8", [
        hair("M-20 28C-29 44-24 60-27 76H27C24 60 29 44 20 28Z", darker(AUBURN, 0.2)), neck(FAIR, 6.8),
                       dress("#13875a"),
        stroke("M-8 77L0 86 8 77", GOLD, 0.7), icon("heart", 0, 87, 5, GOLD_LEAF),
        woman(FAIR, darker(AUBURN), "#dc5a50", "#35854a"), freckles,
        hair("M-7 25C0 35 13 34 17 44 20 60 12 72 17 92 34 86 28 66 26 50 28 22 14 12-4 14-22 15-26 32-24 50-23 64-32 76-22 88"
             "-14 76-19 60-18 46Q-16 32-7 25Z", AUBURN,
             "M-3 19Q14 19 21 38M-2 25q7 6 15 8M23 50q0 18-2 34M-11 21q-9 9-10 26")]


def princess():
    veil = "#e0458c"
    return "#5a2a94", [
        cloth("M0 10C-30 10-30 44-31 62-32 78-40 86-42 104H42C40 86 32 78 31 62 30 44 30 10 0 10Z", veil),
        hair("M-20 36C-26 56-23 70-20 86H20C23 70 26 56 20 36Z", BLACK), neck(WHEAT, 6.8), dress("#13a0a8", GOLD),
        beads(GOLD_LEAF, 1.8), circle(0, 86.5, 2.3, lit(RED)), woman(WHEAT, BLACK, "#c42458", "#6a5a1c", smile=True),
        hair(PARTED, BLACK, PARTED_STRANDS), BINDI, BELLS, circle(4, 56, 0.8, GOLD_LIGHT),
        stroke("M-27 100C-22 80-27 60-25 42-23 6 23 6 25 42 27 60 22 80 27 100", GOLD_LEAF, 2.6),
        mirrored(stroke("M0 24Q9 30 20 31", GOLD, 1.3, stroke_dasharray="0.1 2")), icon("diamond", 0, 27, 8, GOLD_LEAF)]


SITTERS = (gentleman, turbaned, shark, professor, gambler, youngster, maharaja,
           lady_in_sari, blonde, bobbed, curly, scholar, redhead, princess)

for index, sitter in enumerate(SITTERS):
    ground, figure = sitter()
    disc = circle(30, 30, 29, radial(lighter(ground, 0.4), (0.6, ground), darker(ground, 0.35), centre=(0.5, 0.4),
                                     reach=0.6))
    picture(f"img_MyProfile_MyAvatar-{index}.png", 60, 60,
            disc, clipped(disc, shadow(at(30, -0.5, figure, scale=0.63), opacity=0.35)),
            circle(30, 30, 28.8, stroke=GOLD_METAL, stroke_width=1.4))
