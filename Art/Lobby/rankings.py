"""The rankings at the left of the lobby."""

from kit import *

# The four tabs lie in the band, and the rows under it.
picture("rank/img_rankinglist_bg.png", 202, 264,
        panel(202, 264, [rect(x, 11, 0.6, 14, alpha(GOLD, 0.3)) for x in (53, 101, 149)],
              icon("trophy", 101, 142, 84, GOLD, opacity=0.06), band=28.5, margin=1.5,
              face=vertical(MAROON_DARK, MAROON_DEEP)))
picture("rank/img_rankinglist_selected_bg.png", 48, 24,
        shadow(rect(1.5, 2, 45, 20, vertical("#fffbe0", (0.5, "#ffe9a0"), GOLD), RADIUS - 1, stroke=GOLD_DARK,
                    stroke_width=0.6), depth=0.6))

# The head's middle is 26 points from the left and from the bottom.
picture("rank/img_rankinglist_item_bg.png", 190, 46,
        at(0, 1, tile(188, 45, "#57142f")), circle(26.25, 18.75, 18.7, MAROON_DEEP))

for place, (metal, edge) in enumerate(((GOLD_LEAF, GOLD_DEEP), (SILVER_METAL, SLATE), (BRONZE_METAL, WOOD_DARK)), 1):
    picture(f"rank/img_rankinglist_order_bg-{place}.png", 22, 22,
            shadow(star(11, 10.5, 9.6, metal, 12, 0.84, stroke=edge, stroke_width=0.4), depth=0.5),
            circle(11, 10.5, 6.6, alpha(WHITE, 0.35)), text(str(place), 11, 10.5, 12, edge))
picture("rank/img_rankinglist_order_bg-4.png", 24, 24,
        shadow(circle(12, 12, 10, lit(PLUM), stroke=GOLD_METAL, stroke_width=1), depth=0.5))

picture("img_IndiaMoney_Icon.png", 15, 15,
        circle(7.5, 7.5, 6.6, GOLD_LEAF, stroke=GOLD_DARK, stroke_width=0.7), text("₹", 7.5, 7.6, 10, GOLD_DEEP))
