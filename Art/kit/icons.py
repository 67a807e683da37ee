"""One-colour glyphs, drawn on a grid of 24."""

from kit.palette import *
from kit.shapes import *


def _disc(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def _gear():
    corners = (polar(12, 12, reach, 45 * tooth + turn)
               for tooth in range(8) for reach, turn in ((8, -15), (11, -9), (11, 9), (8, 15)))
    return "M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in corners) + "Z" + _disc(12, 12, 3.8)


def _chip():
    spots = ("M" + " ".join("{:.2f} {:.2f}".format(*polar(12, 12, reach, 60 * spot + turn))
                            for reach, turn in ((7.4, -13), (9.9, -12), (9.9, 12), (7.4, 13))) + "Z"
             for spot in range(6))
    return _disc(12, 12, 11) + _disc(12, 12, 6.2) + _disc(12, 12, 4.9) + "".join(spots)


_PERSON = _disc(9, 7.5, 4.5) + "M1 21c0-5.5 3.5-7.5 8-7.5s8 2 8 7.5Z"
_SPEAKER = "M2 8.5h4.5L12.5 3v18l-6-5.5H2Z"

# name: (filled outline, stroked outline, stroke width)
ICONS = {
    "spade": ("M12 .5C9.5 5 2 9 2 14.2c0 4.8 5.8 6.4 9 2.7-.2 3-1.2 5-3 6.6h8c-1.8-1.6-2.8-3.6-3-6.6"
              " 3.2 3.7 9 2.1 9-2.7C22 9 14.5 5 12 .5Z", "", 0),
    "heart": ("M12 23C9.5 18.5 1 13.5 1 7.6 1 1 9.8-.4 12 6 14.2-.4 23 1 23 7.6 23 13.5 14.5 18.5 12 23Z", "", 0),
    "diamond": ("M12 0Q16 6.8 21.5 12 16 17.2 12 24 8 17.2 2.5 12 8 6.8 12 0Z", "", 0),
    "club": ("M8.6 10a5.3 5.3 0 1 1 6.8 0 5.3 5.3 0 1 1-2.4 6.4c.1 3.3 1.2 5.5 3 7.1H8c1.8-1.6 2.9-3.8 3-7.1"
             "A5.3 5.3 0 1 1 8.6 10Z", "", 0),
    "close": ("", "M5.5 5.5l13 13m0-13l-13 13", 4.2),
    "check": ("", "M4 12.5l5.5 6L20 6", 4.2),
    "plus": ("", "M12 4v16M4 12h16", 4.4),
    "minus": ("M4 9.8h16a2.2 2.2 0 0 1 0 4.4H4a2.2 2.2 0 0 1 0-4.4Z", "", 0),
    "back": ("M1.5 11L11 2.5V7.5C18.5 7.8 22.5 13 22.5 21.5 20 16.5 16.5 14.6 11 14.5v5Z", "", 0),
    "left": ("", "M15.5 4l-8 8 8 8", 4),
    "right": ("", "M8.5 4l8 8-8 8", 4),
    "up": ("", "M4 15.5l8-8 8 8", 4),
    "down": ("", "M4 8.5l8 8 8-8", 4),
    "play": ("M6 3.5L20 12 6 20.5Z", "M6 3.5L20 12 6 20.5Z", 2),
    "menu": ("", "M4 5.5h16M4 12h16M4 18.5h16", 3.2),
    "gear": (_gear(), "", 0),
    "help": (_disc(12, 20.5, 2.3), "M6.8 7.5c0-6.2 10.4-6.2 10.4 0 0 3.8-5.2 3.6-5.2 7.3", 3.6),
    "info": (_disc(12, 4, 2.6), "M9 10.5h3.3V20M8.5 20.5h7.5", 3.2),
    "person": (_disc(12, 7, 5) + "M3 22c0-6 4-8.3 9-8.3s9 2.3 9 8.3Z", "", 0),
    "friends": (_PERSON + _disc(18, 8.5, 3.4) + "M16 13.6c4.5-1 7.5 1.4 7.5 6.4h-5c-.1-2.8-.8-4.9-2.5-6.4Z", "", 0),
    "add_friend": (_PERSON, "M19.5 6.5v7M16 10h7", 2.2),
    "remove_friend": (_PERSON, "M16 10h7", 2.4),
    "chat": ("M6 3h12a5 5 0 0 1 5 5v5a5 5 0 0 1-5 5h-6l-6.5 5v-5A5 5 0 0 1 1 13V8a5 5 0 0 1 5-5Z"
             + _disc(7, 10.5, 1.6) + _disc(12, 10.5, 1.6) + _disc(17, 10.5, 1.6), "", 0),
    "smile": (_disc(12, 12, 11) + _disc(8, 9, 1.7) + _disc(16, 9, 1.7) + "M6 13.5h12c-1 7.3-11 7.3-12 0Z", "", 0),
    "mail": ("M2.5 4h19L12 12.5ZM1 5.5l11 9.7 11-9.7V19q0 1.5-1.5 1.5h-19Q1 20.5 1 19Z", "", 0),
    "horn": ("M3 8h5c4 0 7-2.5 10-5.5v18c-3-3-5.5-5.2-8.5-5.5l1.5 7H7l-1.8-7H3q-2 0-2-2v-3q0-2 2-2Z",
             "M21 8.5q2.6 3 0 6", 2),
    "cart": ("M5.5 6H23l-2.5 9.5H8Z" + _disc(9.5, 21.3, 1.9) + _disc(18.5, 21.3, 1.9), "M1.5 3h3l3.7 14.7H20", 2),
    "gift": ("M2 7.5h9v4.5H2ZM13 7.5h9v4.5h-9ZM3.5 13.3H11V23H3.5ZM13 13.3h7.5V23H13Z",
             "M12 6.5C3 7.5 6.5-2.5 12 6.5 17.5-2.5 21 7.5 12 6.5", 1.8),
    "trophy": ("M6 2h12v7c0 3.5-2 5.5-4.5 6.2V18.5h2l2 4h-11l2-4h2v-3.3C8 14.5 6 12.5 6 9Z",
               "M6 4.5H2c0 4 1.5 6.5 5 7M18 4.5h4c0 4-1.5 6.5-5 7", 1.8),
    "crown": ("M1 7l6 5 5-9 5 9 6-5-2.5 11h-17ZM3.7 19.3h16.6V22H3.7Z", "", 0),
    "star": ("M12 1l3.3 7.2 7.9.9-5.9 5.4 1.6 7.8L12 18.4l-6.9 3.9 1.6-7.8L.8 9.1l7.9-.9Z", "", 0),
    "bolt": ("M14.5 .5L4 14h6.5L9 23.5 20 9.5h-6.8Z", "", 0),
    "eye": ("M.5 12C6 2.5 18 2.5 23.5 12 18 21.5 6 21.5 .5 12Z" + _disc(12, 12, 5) + _disc(12, 12, 2.8), "", 0),
    "clock": ("", _disc(12, 12, 9.7) + "M12 6.5V12l4 2.5", 2.4),
    "search": ("", _disc(10, 10, 6.8) + "M15.5 15.5l5.5 5.5", 3),
    "pencil": ("M2 22l1.5-6.5L14 5l5 5L8.5 20.5ZM15.2 3.8l2-2q1-.8 2 0l3 3q.8 1 0 2l-2 2Z", "", 0),
    "camera": ("M3 6h3.5l2-3h7l2 3H21q2 0 2 2v11q0 2-2 2H3q-2 0-2-2V8q0-2 2-2Z" + _disc(12, 13, 5.2) + _disc(12, 13, 3.3), "", 0),
    "trash": ("M3 4h5.5l1-2h5l1 2H21v2.7H3ZM4.8 8h14.4L18 22.5H6ZM9 10.5V20h1.6v-9.5ZM13.4 10.5V20H15v-9.5Z", "", 0),
    "lock": ("M4 10.5h16V22.5H4Z" + _disc(12, 16.3, 2.1), "M7.5 10V7a4.5 4.5 0 0 1 9 0v3", 2.6),
    "phone": ("M8 1h8q2.5 0 2.5 2.5v17Q18.5 23 16 23H8q-2.5 0-2.5-2.5v-17Q5.5 1 8 1ZM7.3 4v14h9.4V4Z"
              + _disc(12, 20.5, 1.1), "", 0),
    "sound": (_SPEAKER, "M16 8.5q2.8 3.5 0 7M19 5.5q5.4 6.5 0 13", 2),
    "exit": ("", "M11 3H3.5v18H11M10 12h11m-4.5-5l5 5-5 5", 2.7),
    "again": ("M22.5 2v9h-9Z", "M19 7.5A8.5 8.5 0 1 0 19.5 16", 3.2),
    "calendar": ("M2 4h20v18H2ZM4 10v10h16V10ZM6 12h3v2.5H6Zm4.5 0h3v2.5h-3Zm4.5 0h3v2.5h-3ZM6 16h3v2.5H6Zm4.5 0h3v2.5h-3Z",
                 "M7 2v3M17 2v3", 2.4),
    "cards": ("M11 2l11.5 2.5-3.8 17.5-11.5-2.5ZM15.6 7.5L11.8 11.4 14 16.5l3.8-3.9ZM1 5.5l8.2-2L5.5 20.5l-.8.2Z", "",
              0),
    "chip": (_chip(), "", 0),
}


def icon(name, x, y, size, colour=WHITE, **placing):
    """A glyph of ICONS centred on (x, y). Takes the keywords of `at`."""
    filled, stroked, width = ICONS[name]
    glyph = [filled and path(filled, colour, fill_rule="evenodd"), stroked and stroke(stroked, colour, width)]
    return at(x, y, at(-12, -12, glyph), scale=size / 24, **placing)


def gold_icon(name, x, y, size):
    # Painted through a mask, so that one gradient runs across all the strokes.
    leaf = masked(icon(name, x, y, size), rect(x - size * 0.55, y - size * 0.55, size * 1.1, size * 1.1, GOLD_LEAF))
    return shadow(icon(name, x, y + size * 0.04, size, GOLD_DEEP), leaf, depth=size / 36)
