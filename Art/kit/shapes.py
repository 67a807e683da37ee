"""Shapes, paints, transforms and effects. Each returns SVG text, so drawings combine with + or as arguments.

Units are points, with y growing downwards. Further keywords become attributes: stroke_width=2, opacity=0.5.
"""

import hashlib
import math
import re

_definitions = {}


def join(parts):
    """Flattens strings, lists and generators of them; None and False draw nothing."""
    return "".join(part if isinstance(part, str) else join(part) for part in parts if part)


def _value(value):
    return f"{round(value, 4):g}" if isinstance(value, float) else value


def element(tag, *children, **attributes):
    written = "".join(f' {name.replace("_", "-")}="{_value(value)}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{join(children)}</{tag}>"


def define(tag, *children, **attributes):
    """Registers a gradient, filter, pattern or mask and returns its address. It is named after its content."""
    content = join(children)
    name = "d" + hashlib.sha1(f"{tag}{content}{attributes}".encode()).hexdigest()[:10]
    if name not in _definitions:
        _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def definitions_for(body):
    needed, unread = {}, [body]
    while unread:
        for name in re.findall(r"url\(#(\w+)\)", unread.pop()):
            if name in _definitions and name not in needed:
                needed[name] = _definitions[name]
                unread.append(needed[name])
    return "".join(needed.values())


# Colours

def _channels(colour):
    digits = colour[1:] if len(colour) > 4 else "".join(digit * 2 for digit in colour[1:])
    return [int(digits[at:at + 2], 16) for at in (0, 2, 4)]


def mix(colour, other, share):
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in zip(_channels(colour), _channels(other)))


def lighter(colour, share=0.25):
    return mix(colour, "#ffffff", share)


def darker(colour, share=0.25):
    return mix(colour, "#12020a", share)


def alpha(colour, opacity):
    return "rgba({},{},{},{:.3f})".format(*_channels(colour), opacity)


# Paints. A stop is a colour or (offset, colour); plain colours are spaced evenly.

def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour = stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop)
        yield element("stop", offset=float(offset), stop_color=colour)


def vertical(*stops):
    return define("linearGradient", _stops(stops), x2=0, y2=1)


def horizontal(*stops):
    return define("linearGradient", _stops(stops))


def diagonal(*stops):
    return define("linearGradient", _stops(stops), x2=1, y2=1)


def radial(*stops, centre=(0.5, 0.5), reach=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=reach)


def lit(colour):
    """The colour on a rounded surface under the game's light, which comes from above."""
    return radial(lighter(colour, 0.3), (0.5, colour), darker(colour, 0.35), centre=(0.4, 0.25), reach=0.85)


def pattern(width, height, *parts):
    return define("pattern", *parts, width=width, height=height, patternUnits="userSpaceOnUse")


# Shapes

def rect(x, y, width, height, fill="none", radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **style)


def circle(x, y, radius, fill="none", **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill="none", **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def path(outline, fill="none", **style):
    return element("path", d=outline, fill=fill, **{"stroke_linejoin": "round", "stroke_linecap": "round", **style})


def stroke(outline, colour, width=1, **style):
    return path(outline, stroke=colour, stroke_width=width, **style)


def polygon(points, fill="none", **style):
    return path("M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z", fill, **style)


def polar(x, y, radius, degrees):
    """The point at that distance from (x, y), clockwise from the top."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, radius, fill, points=5, inner=0.48, **style):
    corners = (polar(x, y, radius * (inner if n % 2 else 1), 180 * n / points) for n in range(2 * points))
    return polygon(corners, fill, **style)


def emoji(characters, x, y, size, **placing):
    """A colour emoji centred on (x, y); sharp up to about 64 points. Takes the keywords of `at`."""
    width = size * 136 / 128
    image = element("image", href=f"emoji:{characters}", x=-width / 2, y=-size / 2, width=width, height=size)
    return at(x, y, image, **placing)


# Arranging

def group(*parts, **style):
    return element("g", *parts, **style)


def at(x, y, *parts, scale=1, rotate=0, **style):
    """Moves the parts' origin to (x, y), turned clockwise and scaled about it. `scale` may be a pair."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    return group(*parts, transform=f"translate({x:.3f} {y:.3f}) rotate({rotate:.2f}) scale({across:.5f} {down:.5f})",
                 **style)


def mirrored(*parts, about=0):
    """The parts together with their reflection in the line x = about."""
    body = join(parts)
    return body + at(2 * about, 0, body, scale=(-1, 1))


def around(x, y, count, *parts, start=0):
    """Copies of the parts turned evenly about their origin, which is placed at (x, y)."""
    body = join(parts)
    return join(at(x, y, body, rotate=start + 360 * n / count) for n in range(count))


def clipped(shape, *parts):
    """The parts, cut to plain shapes (not groups)."""
    return group(*parts, clip_path=define("clipPath", shape))


def masked(mask, *parts):
    """The parts, showing as far as the mask is white."""
    return group(*parts, mask=define("mask", mask, maskUnits="userSpaceOnUse", x=-600, y=-600, width=1800, height=1800))


# Effects

def _filtered(parts, *steps, room=1.0, **style):
    edge, span = f"{-100 * room:g}%", f"{100 + 200 * room:g}%"
    return group(*parts, filter=define("filter", *steps, x=edge, y=edge, width=span, height=span), **style)


def _halo(colour, spread, drop, grow=0):
    """The steps that put a blurred, coloured copy of a drawing's shape under it."""
    return [element("feMorphology", operator="dilate", radius=grow, **{"in": "SourceAlpha"}) if grow else None,
            element("feGaussianBlur", stdDeviation=spread),
            element("feOffset", dy=drop, result="shape"),
            element("feFlood", flood_color=colour),
            element("feComposite", in2="shape", operator="in"),
            element("feMerge", element("feMergeNode"), element("feMergeNode", **{"in": "SourceGraphic"}))]


def shadow(*parts, depth=1.0, opacity=0.55):
    """The game's one shadow. It reaches about 2 x depth sideways and 3 x depth down."""
    return _filtered(parts, _halo(alpha("#0c0206", opacity), depth * 0.9, depth))


def glow(*parts, colour="#ffd45e", spread=2.0):
    return _filtered(parts, _halo(colour, spread, 0, grow=spread / 3))


def outlined(*parts, colour="#fff", width=1.0):
    return _filtered(parts, _halo(colour, 0.25, 0, grow=width))


def blurred(spread, *parts, **style):
    return _filtered(parts, element("feGaussianBlur", stdDeviation=spread), **style)


def greyed(*parts, saturation=0.0, **style):
    return _filtered(parts, element("feColorMatrix", type="saturate", values=saturation), room=0.3, **style)


def hue_turned(degrees, *parts):
    return _filtered(parts, element("feColorMatrix", type="hueRotate", values=degrees), room=0.3)


def channels_mixed(red, green, blue, *parts):
    """Each new channel is given as its shares of the old (red, green, blue)."""
    rows = " ".join(f"{r} {g} {b} 0 0" for r, g, b in (red, green, blue))
    return _filtered(parts, element("feColorMatrix", values=f"{rows} 0 0 0 1 0"), room=0.3)


def recoloured(colours, *parts):
    """Maps the parts' brightness onto colours given from dark to light: an emoji cast in gold, say."""
    tables = zip(*(_channels(colour) for colour in colours))
    transfers = (element(f"feFunc{channel}", type="table", tableValues=" ".join(f"{v / 255:.3f}" for v in table))
                 for channel, table in zip("RGB", tables))
    return _filtered(parts, element("feColorMatrix", type="saturate", values=0),
                     element("feComponentTransfer", join(transfers)), room=0.3)


def grain(width, height, opacity=0.12, frequency=1.4):
    """Fine dark noise to lay over cloth. A frequency such as "0.02 0.6" gives wood."""
    noise = element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=2)
    shade = element("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  3 0 0 0 -1")
    return _filtered([rect(0, 0, width, height, "#000")], noise, shade, room=0, opacity=opacity)
