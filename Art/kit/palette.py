"""The game's colours. SVG sources write them as $GOLD, $GOLD_METAL and so on."""

from kit.shapes import vertical

RADIUS = 7

WHITE = "#ffffff"
CREAM = "#fff4dc"
INK = "#1a060f"

MAROON_LIGHT = "#8e2140"
MAROON = "#5e142e"
MAROON_DARK = "#340c1f"
MAROON_DEEP = "#1f0714"
PLUM_LIGHT = "#8a3c86"
PLUM = "#5a2260"
PLUM_DARK = "#2f1038"

GOLD_LIGHT = "#fff2b8"
GOLD = "#f2c14e"
GOLD_DARK = "#b47a1c"
GOLD_DEEP = "#5e3508"

FELT_LIGHT = "#1c9160"
FELT = "#0f6b46"
FELT_DARK = "#063a28"
WOOD_LIGHT = "#a5622c"
WOOD = "#6b3416"
WOOD_DARK = "#35160a"

GREEN = "#25973a"
RED = "#c9252f"
BLUE = "#2168c4"
ORANGE = "#ea7a17"
PURPLE = "#7d3cc0"
TEAL = "#0f9a9a"
PINK = "#e8508c"
SLATE = "#2b2d3a"
GREY = "#7b7480"
SILVER = "#c9d0da"
BRONZE = "#cd8246"

# The table tints the ranks with these two, so the suits match them.
SUIT_RED = "#b00c1e"
SUIT_BLACK = "#15151c"

GOLD_METAL = vertical(GOLD_LIGHT, (0.35, GOLD), (0.7, GOLD_DARK), "#e6b548")
GOLD_LEAF = vertical("#fffbe0", (0.4, "#ffdf78"), (0.62, "#eeb232"), "#d18d1c")
SILVER_METAL = vertical(WHITE, (0.4, SILVER), (0.75, "#7f8998"), "#bcc4d0")
BRONZE_METAL = vertical("#ffd9b0", (0.4, BRONZE), (0.75, "#83471c"), "#bd7a40")
PANEL_FACE = vertical("#44102a", (0.3, MAROON_DARK), MAROON_DEEP)
BAND_FACE = vertical(MAROON_LIGHT, (0.55, "#6d1733"), "#521028")

# Dark to light, for `recoloured`.
GOLD_CAST = (GOLD_DEEP, "#96600f", "#dfa62e", "#ffdc70", "#fffbe0")

# The tones that buttons, ribbons and bars come in: green for go, red for pack or cancel.
TONES = {"green": GREEN, "red": RED, "gold": "#eda922", "blue": BLUE, "orange": ORANGE, "plum": "#742a70",
         "maroon": "#7c1b39", "grey": GREY}
