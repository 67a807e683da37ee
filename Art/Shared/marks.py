"""What is laid over a player's head. The head is a disc of radius 30, and names stand just above and below it."""

from kit import *

picture("img_Avatar_Mask.png", 60, 60, circle(30, 30, 29.5, WHITE))

# These two ribbons lie across the top of the head, the only part of it that opened cards leave free at every seat.
picture("ZaraZorUduzi/img_GamePlay_WinnerIndicator.png", 80, 80,
        glow(circle(40, 40, 29.5, stroke=GOLD_METAL, stroke_width=2.6), spread=2.2),
        at(3, 10, ribbon(74, 18, "red", "WINNER")), medal(40, 63, 7.5), icon("crown", 40, 62.6, 7.5, GOLD_DEEP))
picture("ZaraZorUduzi/img_GamePlay_LoserIndicator.png", 80, 80,
        greyed(at(7, 10, ribbon(66, 18, "#55586a", "LOST")), saturation=0.3))
picture("ZaraZorUduzi/img_GamePlay_Guzhuyizhi.png", 80, 80,
        glow(circle(40, 40, 29.5, stroke=ORANGE, stroke_width=2), colour="#ff5a1e"),
        at(5, 53, ribbon(70, 19, "orange", "ALL IN")))

# Each sparkle grows, flares and fades, a third of a cycle after its neighbour.
for frame in range(3):
    picture(f"ZaraZorUduzi/img_GamePlay_AniWin-{frame}.png", 100, 100,
            [sparkle(*polar(50, 50, 32 + 4 * ((n + frame) % 3), turn), (4.5, 9, 3)[(n + frame) % 3], rotate=15 * frame)
             for n, turn in enumerate((78, 97, 116, 135, 225, 244, 263, 282))])

picture("img_RavoviPurchase_RavoviIcon.png", 24, 28, shadow(at(12, 13.5, coupon(), rotate=-20), depth=0.6))
