"""Painted text. (x, y) is the middle of the capitals' height; `fit` is a width that the text shrinks to stay within."""

from collections import namedtuple
from html import escape

from kit.fonts import metrics
from kit.palette import *
from kit.shapes import *

Font = namedtuple("Font", "family style weight capital")

HEAVY = Font("Lato", "Black", 900, 0.72)  # captions and numbers
BODY = Font("Lato", "Semibold", 600, 0.72)  # running text
DISPLAY = Font("Vollkorn", "Black", 900, 0.68)  # titles; its figures are old-style
LABEL = Font("Liberation Sans", "Regular", 400, 0.69)  # what the game's own labels use

# Text is set large and scaled down, which keeps its spacing even at small sizes.
_EM = 100


def text_width(words, size, font=HEAVY):
    return size * sum(metrics(font.family, font.style).advance(character) for character in words)


def _fitted(words, size, font, fit):
    return min(size, fit / text_width(words, 1, font)) if fit and words else size


def text(words, x, y, size, fill=WHITE, font=HEAVY, anchor="middle", fit=None, edge=None, edge_width=1.0, **style):
    """One line. `anchor` is start, middle or end; `edge` is the colour of an outline."""
    scale = _fitted(words, size, font, fit) / _EM

    def layer(**paint):
        return element("text", escape(words), y=font.capital * _EM / 2, font_family=font.family, font_size=_EM,
                       font_weight=font.weight, text_anchor=anchor, **paint)

    outline = edge and layer(fill=edge, stroke=edge, stroke_width=2 * edge_width / scale, stroke_linejoin="round")
    return at(x, y, outline, layer(fill=fill), scale=scale, **style)


def narrowed_text(words, x, y, size, width, fill=WHITE, font=HEAVY):
    """Centred, and squeezed to `width` if it is wider, at its full height."""
    # rsvg-convert misplaces centred text under an uneven scale, so the start is worked out here.
    natural = text_width(words, size, font)
    return at(x, y, text(words, -natural / 2, 0, size, fill, font, "start"), scale=(min(1, width / natural), 1))


def paragraph(words, x, y, width, size, fill=CREAM, font=BODY, leading=1.35, **style):
    """Text wrapped at `width` and at line feeds; (x, y) is the start of the first line."""
    lines = []
    for given in words.split("\n"):
        lines.append("")
        for word in given.split():
            if lines[-1] and text_width(f"{lines[-1]} {word}", size, font) > width:
                lines.append("")
            lines[-1] = f"{lines[-1]} {word}".lstrip()
    style.setdefault("anchor", "start")
    return join(text(line, x, y + n * size * leading, size, fill, font, **style) for n, line in enumerate(lines))


def raised_text(words, x, y, size, fill=WHITE, edge=INK, font=HEAVY, **style):
    """Outlined, and standing on a little depth of its outline's colour: legible on any ground."""
    size = _fitted(words, size, font, style.pop("fit", None))
    style = {"font": font, "edge": edge, "edge_width": 0.35 + size * 0.035, **style}
    return text(words, x, y + size * 0.06, size, edge, **style) + text(words, x, y, size, fill, **style)


def gold_text(words, x, y, size, font=DISPLAY, **style):
    return shadow(raised_text(words, x, y, size, GOLD_LEAF, GOLD_DEEP, font, **style), depth=min(1.5, size / 20))
