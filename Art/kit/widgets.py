"""Panels, buttons and their kin. Each fills the box from (0, 0) to (width, height), its shadow included.

A `tone` is a name in TONES or a colour.
"""

from kit import icons
from kit.lettering import *
from kit.palette import *
from kit.shapes import *


def _inset(width, height, by, fill="none", radius=RADIUS, **style):
    return rect(by, by, width - 2 * by, height - 2 * by, fill, max(radius - by, 0), **style)


def damask(colour=GOLD, opacity=0.05):
    """A paint: the house wallpaper, a lattice with a suit in each lozenge."""
    suits = [("spade", 18, 24), *(("diamond", x, y) for x in (0, 36) for y in (0, 48))]
    return pattern(36, 48, group(stroke("M18 0L36 24 18 48 0 24Z", colour, 0.6),
                                 [icons.icon(name, x, y, 11, colour) for name, x, y in suits], opacity=opacity))


def backdrop(width, height, colour=MAROON):
    """A wall for a whole screen, lit from above."""
    light = radial(lighter(colour, 0.06), (0.5, darker(colour, 0.3)), darker(colour, 0.8), centre=(0.5, 0.25),
                   reach=0.85)
    return rect(0, 0, width, height, light) + rect(0, 0, width, height, damask(opacity=0.06))


def felt(width, height):
    """Table cloth under a lamp; cut it to shape with `clipped`."""
    light = radial(FELT_LIGHT, (0.55, FELT), FELT_DARK, centre=(0.5, 0.42), reach=0.68)
    return rect(0, 0, width, height, light) + grain(width, height, 0.1)


def corner_scrolls(width, height, by=5, top=True):
    """Fine gold ornaments inside a frame's corners."""
    scroll = (stroke("M0 22V7Q0 0 7 0H22M3 13Q3 3 13 3", GOLD, 0.6) + circle(0, 24.5, 0.8, GOLD) + circle(24.5, 0, 0.8,
                                                                                                          GOLD)
              + icons.icon("diamond", 8.5, 8.5, 5, GOLD, rotate=-45))
    return group(mirrored(top and at(by, by, scroll), at(by, height - by, scroll, scale=(1, -1)), about=width / 2),
                 opacity=0.45)


def panel(width, height, *contents, band=0, title=None, margin=4, face=PANEL_FACE, plain=False):
    """A gold-edged window whose frame lies `margin` inside the box.

    `band` is the height of a title band, and `title` is painted on it. `contents` are cut to the window.
    A `plain` panel has no wallpaper, and so can be stretched as a nine-slice.
    """
    w, h, radius = width - 2 * margin, height - 2 * margin, RADIUS + 2
    inside = _inset(w, h, 2.2, face, radius)
    heading = band and [rect(0, band, w, 5, vertical(alpha(INK, 0.6), alpha(INK, 0))),
                        rect(0, 0, w, band, BAND_FACE), rect(0, 0, w, band / 2, alpha(WHITE, 0.05)),
                        at(0, band - 1, divider(w, 1)),
                        title and gold_text(title, w / 2, band / 2 + 1, band * 0.58, fit=w - 50)]
    return at(margin, margin,
              shadow(_inset(w, h, 0, GOLD_DEEP, radius), depth=margin / 3, opacity=0.7),
              _inset(w, h, 0.5, GOLD_METAL, radius), inside,
              clipped(inside, not plain and rect(0, 0, w, h, damask(opacity=0.028)), heading,
                      at(-margin, -margin, contents)),
              _inset(w, h, 2.4, radius=radius, stroke=alpha(INK, 0.75), stroke_width=0.7))


def well(width, height, opacity=0.5):
    """A dark recess in a panel, for lists and details. Stretches as a nine-slice."""
    edge = vertical(alpha(GOLD_DARK, 0.3), alpha(GOLD, 0.45))
    return _inset(width, height, 0.5, alpha("#0e0208", opacity), stroke=edge, stroke_width=0.8)


def tile(width, height, colour=MAROON, selected=False):
    """A raised card on a panel: a list row or a grid cell. CREAM gives a ground for dark text."""
    w, h = width - 2, height - 3
    edge = {"stroke": GOLD_METAL, "stroke_width": 1.4} if selected else {"stroke": alpha(GOLD, 0.4),
                                                                         "stroke_width": 0.6}
    return at(1, 0.5, shadow(_inset(w, h, 0.5, vertical(lighter(colour, 0.07), darker(colour, 0.2))), depth=0.7),
              _inset(w, h, 0.6, vertical(alpha(WHITE, 0.1), (0.4, alpha(WHITE, 0))), **edge))


def plate(width, height, opacity=0.72, radius=None):
    """A dark glass pill that makes a light label readable on any ground."""
    glass = vertical(alpha(MAROON_DEEP, opacity), alpha("#0c0206", opacity))
    return _inset(width, height, 0.5, glass, height / 2 if radius is None else radius, stroke=GOLD_METAL,
                  stroke_width=0.8)


def field(width, height, dark=False):
    """The ground of an edit box: ivory for dark text, or `dark` for light text."""
    face = vertical("#0c0208", "#1e0813") if dark else vertical("#d9c8ac", (0.18, "#fbf2e0"), "#fffcf4")
    return _inset(width, height, 0.6, face, stroke=GOLD_DARK, stroke_width=1)


def _face(width, height, colour, radius, pressed=False):
    """A glossy key in a gold rim."""
    shades = (darker(colour, 0.4), darker(colour, 0.15)) if pressed else (
        lighter(colour, 0.22), (0.5, colour), darker(colour, 0.28))
    key = _inset(width, height, 1.5, vertical(*shades), radius)
    gloss = rect(2.5, 2.3, width - 5, height * 0.44, vertical(alpha(WHITE, 0.3), alpha(WHITE, 0.04)),
                 max(radius - 2.5, 0))
    bounce = ellipse(width / 2, height, width * 0.45, height * 0.3,
                     radial(alpha(lighter(colour, 0.5), 0.5), alpha(colour, 0)))
    return join([shadow(_inset(width, height, 0, GOLD_DEEP, radius), depth=0.4 if pressed else 0.9),
                 _inset(width, height, 0.35, GOLD_METAL, radius), key, not pressed and clipped(key, gloss, bounce),
                 _inset(width, height, 1.6, radius=radius, stroke=alpha(darker(colour, 0.7), 0.7), stroke_width=0.5)])


def _caption(width, height, colour, words, glyph, size):
    edge, y = darker(colour, 0.62), height / 2
    glyph_size = (size * 1.15 if words else min(width, height) * 0.58) if glyph else 0
    gap = size * 0.35 if glyph and words else 0
    span = min(text_width(words or "", size), width - 12 - glyph_size - gap)
    left = (width - glyph_size - gap - span) / 2
    return join([glyph and [icons.icon(glyph, left + glyph_size / 2, y + 0.9, glyph_size, edge),
                            icons.icon(glyph, left + glyph_size / 2, y, glyph_size)],
                 words and raised_text(words, left + glyph_size + gap, y, size, edge=edge, anchor="start", fit=span)])


def button(width, height, tone="green", caption=None, icon=None, state="normal", size=None, radius=RADIUS):
    """`state` is normal, pressed or disabled. The shadow puts the face's middle 1 point above the box's."""
    colour, pressed = TONES.get(tone, tone), state == "pressed"
    w, h = width - 2, height - 3
    drawn = at(1, 1.5 if pressed else 0.5, _face(w, h, colour, min(radius, h / 2), pressed),
               _caption(w, h, colour, caption, icon, size or h * 0.48))
    return greyed(drawn, saturation=0.08, opacity=0.6) if state == "disabled" else drawn


def round_button(size, tone="maroon", icon=None, state="normal", gold=None):
    """A round button with a glyph, which is gold on the dark tones and white on the others."""
    gold = tone in ("maroon", "plum") if gold is None else gold
    side = size - 4
    body = at(1, 0, button(side + 2, side + 3, tone, icon=None if gold else icon, state=state, radius=side))
    return at(0, 0.5, body, gold and icon and icons.gold_icon(icon, size / 2, side / 2 + 0.5, side * 0.56))


def tab(width, height, caption=None, selected=False, icon=None):
    if selected:
        face = _face(width - 2, height - 3, TONES["plum"], RADIUS)
    else:
        face = well(width - 2, height - 3, 0.35)
    words = _caption(width - 2, height - 3, MAROON, caption, icon, height * 0.45)
    return at(1, 1, face, group(words, opacity=1 if selected else 0.6))


def bar_track(width, height):
    return _inset(width, height, 0.4, vertical("#080104", "#2a0c1a"), height / 2, stroke=GOLD_DARK, stroke_width=0.7)


def bar_fill(width, height, tone="gold"):
    """Lies exactly inside a `bar_track` of the same size."""
    colour = TONES.get(tone, tone)
    return _inset(width, height, 1.2, vertical(lighter(colour, 0.55), (0.5, colour), darker(colour, 0.25)), height / 2)


def divider(width, opacity=0.6):
    """A gold hairline, 2 high, that fades out at both ends."""
    def fading(colour):
        return horizontal(alpha(colour, 0), (0.2, colour), (0.8, colour), alpha(colour, 0))
    return group(rect(0, 0.5, width, 0.5, fading(GOLD)), rect(0, 1, width, 0.5, fading(INK)), opacity=opacity)


def ribbon(width, height, tone="red", caption=None):
    """A banner with forked tails. Its face is the upper three quarters of the box."""
    colour, face, fold = TONES.get(tone, tone), height * 0.72, height * 0.17
    end = min(height * 0.55, width * 0.12)
    tail = (polygon([(1, fold), (end * 1.6, fold), (end * 1.6, face + fold), (1, face + fold),
                     (end * 0.55, face / 2 + fold)],
                    darker(colour, 0.25), stroke=GOLD_DARK, stroke_width=0.5)
            + polygon([(end, face), (end * 1.6, face), (end * 1.6, face + fold)], darker(colour, 0.65)))
    front = rect(end, 0.5, width - 2 * end, face, vertical(lighter(colour, 0.2), colour, darker(colour, 0.25)), 1,
                 stroke=GOLD_METAL, stroke_width=0.9)
    return join([shadow(mirrored(tail, about=width / 2), front, depth=0.6),
                 caption and raised_text(caption, width / 2, face / 2 + 0.3, face * 0.72, vertical(WHITE, GOLD_LIGHT),
                                         darker(colour, 0.65), fit=width - 2 * end - 6)])
