"""The room lists: their bar and buttons, and the cards of the normal, the sit-and-go and the tournament rooms."""

from kit import *
from Lobby._scenery import WIDTH

# Serves at the top of the screen and, squeezed, at the bottom, so both of its edges are gilt.
picture("img_MainMenu_TopBackground.png", WIDTH, 56,
        rect(0, 0, WIDTH, 56, vertical(alpha(INK, 0), (0.05, alpha(INK, 0.7)), (0.95, alpha(INK, 0.7)), alpha(INK, 0))),
        at(0, 3, rect(0, 0, WIDTH, 50, BAND_FACE), rect(0, 0, WIDTH, 50, damask(opacity=0.05)),
           rect(0, 0, WIDTH, 50, horizontal(alpha(INK, 0.55), alpha(INK, 0), alpha(INK, 0.55)))),
        [rect(0, y, WIDTH, 1.5, horizontal(GOLD_DARK, GOLD_LIGHT, GOLD_DARK)) for y in (2.5, 51.5)])
picture("bn_MainMenuVEZ_Back.png", 40, 40, round_button(40, "maroon", "back"))
picture("bn_MainMenuVEZ_Help.png", 40, 40, round_button(40, "maroon", "help"))


def lit_face(colour, light):
    return radial(lighter(colour, 0.12), (0.5, darker(colour, 0.25)), darker(colour, 0.75), centre=(0.5, light),
                  reach=0.8)


def normal_room(index, colour, name, *stakes):
    """Its two lines of text lie 42 and 20 points above the bottom, on a ground dark enough for every caption."""
    picture(f"img_MainMenuVEZ_NormalRoomList_Bg-{index}.png", 131, 188,
            panel(131, 188, rays(65.5, 64, 96, GOLD_LIGHT, 16, 0.25), halo(65.5, 64, 52, lighter(colour, 0.6), 0.55),
                  corner_scrolls(131, 230, 7), shadow(stakes, depth=1.4),
                  rect(0, 122, 131, 66, darker(colour, 0.9)), at(6, 156, divider(119, 0.35)),
                  margin=1.5, face=lit_face(colour, 0.3)),
            at(3, 106, ribbon(125, 28, colour, name)), sparkle(104, 32, 5), sparkle(25, 50, 3.5))


# The first picture serves every room after the third as well, so its name must suit any stake.
normal_room(0, BLUE, "CLASSIC", card_fan(65.5, 50, 54, (("J", "club"), ("Q", "heart"), ("K", "spade"))),
            chip_stack(42, 96, 15, 4, BLUE), chip_stack(88, 96, 15, 3, RED), chip(65, 89, 13, BLUE))
normal_room(1, "#15904e", "DELUXE", card_fan(65.5, 50, 54, (("Q", "heart"), ("K", "heart"), ("A", "heart"))),
            chip_stack(35, 94, 15, 7, GREEN), chip_stack(96, 94, 15, 6, PURPLE), chip_stack(65, 99, 15, 4, SLATE, GOLD))
normal_room(2, "#d2601a", "ROYAL", card_fan(65.5, 58, 52), emoji("👑", 65.5, 24, 32),
            chip_stack(31, 94, 15, 9, SLATE, GOLD), chip_stack(100, 94, 15, 8, RED),
            [coin(x, y, 10) for x, y in ((52, 93), (79, 93), (65.5, 96))])

# The prize stands in the band, and two lines of text under it.
picture("img_MainMenuVEZ_Tournament_Bg-0.png", 152, 105,
        panel(152, 105, rect(0, 0, 152, 44, lit_face("#8a2f9c", 0.2)), rays(24, 24, 70, GOLD_LIGHT, 14, 0.25),
              rect(0, 44, 152, 61, vertical("#12183f", "#090b22")), at(0, 43, divider(152, 1)),
              icon("cards", 128, 76, 44, WHITE, opacity=0.07), at(8, 70, divider(136, 0.25)), margin=1.5))
picture("img_MainMenuVEZ_WinChips.png", 72, 36,
        halo(18, 18, 18), shadow(chip_heap(18, 18, 32), depth=0.7), gold_text("WIN", 54, 17, 14.5, HEAVY, fit=32))


def digit_strip(name, width, height, size):
    picture(name, 10 * width, height,
            [raised_text(str(digit), (digit + 0.5) * width, height / 2 - 0.5, size, GOLD_LEAF, GOLD_DEEP,
                         edge_width=0.6)
             for digit in range(10)])


digit_strip("img_Game_Num-0.png", 11, 14, 15.5)
digit_strip("signIn/img_Game_Num-1.png", 13, 16, 18.5)


def tournament_room(suffix, face, mark, strip, *foot):
    """Two lines of text, 45 and 22 points above the bottom."""
    picture(f"Tournament/img_MainMenuVEZ_Tournament_Bg-New{suffix}.png", 239, 60,
            panel(239, 60, icon("trophy", 146, 25, 36, mark, opacity=0.1), rect(0, 47.5, 239, 12, strip),
                  at(0, 47, divider(239, 0.8)), foot, margin=1, face=face))


tournament_room("", vertical(FELT_LIGHT, (0.25, FELT), FELT_DARK), GOLD_LIGHT, alpha(INK, 0.55),
                [star(119.5 + 9 * n, 52.3, 3.2 - 0.5 * abs(n), GOLD) for n in range(-2, 3)])
tournament_room("_appl", vertical("#fffbe0", "#ffe9a0", "#f5cd62"), GOLD_DARK, darker(GREEN, 0.15),
                icon("check", 96, 52.3, 7), text("SIGNED UP", 123, 52.4, 7.5))
