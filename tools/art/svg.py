"""A few words of SVG Tiny, the dialect Qt reads: no filters, masks, clip paths or patterns.

Every function returns markup as a string. Keyword arguments become attributes, with "_" for "-".
"""

import math
import re
import zlib

_gradients = {}


def _value(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def tag(name, content="", **attributes):
    written = "".join(
        f' {key.replace("_", "-")}="{_value(value)}"' for key, value in attributes.items()
    )
    return f"<{name}{written}>{content}</{name}>" if content else f"<{name}{written}/>"


def document(width, height, *parts):
    """A whole file, with the definitions of just the gradients that it uses."""
    body = "".join(parts)
    used = sorted(set(re.findall(r"url\(#(\w+)\)", body)))
    return tag(
        "svg",
        tag("defs", "".join(_gradients[name] for name in used)) + body,
        xmlns="http://www.w3.org/2000/svg",
        viewBox=f"0 0 {width} {height}",
        width=width,
        height=height,
        stroke_linecap="round",
        stroke_linejoin="round",
    )


def _gradient(kind, stops, **geometry):
    """Stops are evenly spread colours, or (offset, colour) or (offset, colour, opacity)."""
    markup = ""
    for index, stop in enumerate(stops):
        if isinstance(stop, str):
            stop = (index / (len(stops) - 1), stop)
        offset, colour, opacity = (*stop, 1)[:3]
        markup += tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
    name = f"g{zlib.crc32(f'{markup}{geometry}'.encode()):x}"
    _gradients[name] = tag(kind, markup, id=name, **geometry)
    return f"url(#{name})"


def linear(*stops, towards=(0, 1)):
    """A paint that runs across the shape it fills, from the top down unless told otherwise."""
    return _gradient("linearGradient", stops, x1=0, y1=0, x2=towards[0], y2=towards[1])


def radial(*stops, at=(0.5, 0.5), reach=0.5):
    """A paint that spreads from a point, in fractions of the shape it fills."""
    return _gradient("radialGradient", stops, cx=at[0], cy=at[1], r=reach)


def spread(radius, *stops):
    """A paint that spreads from the origin, whatever shape it fills."""
    return _gradient("radialGradient", stops, cx=0, cy=0, r=radius, gradientUnits="userSpaceOnUse")


def path(outline, fill, **style):
    return tag("path", d=outline, fill=fill, **style)


def line(outline, colour, width, **style):
    return path(outline, "none", stroke=colour, stroke_width=width, **style)


def rect(x, y, width, height, radius, fill, **style):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def frame(x, y, width, height, radius, colour, thickness, **style):
    return rect(x, y, width, height, radius, "none", stroke=colour, stroke_width=thickness, **style)


def circle(x, y, radius, fill, **style):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ring(x, y, radius, colour, width, **style):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def text(words, x, y, size, fill, serif=False, anchor="middle"):
    """Bold Inter, or EB Garamond; y is the baseline."""
    family, weight = ("EB Garamond", 400) if serif else ("Inter", 700)
    font = dict(font_family=family, font_weight=weight, font_size=size)
    return tag("text", words, x=x, y=y, fill=fill, text_anchor=anchor, **font)


def group(*parts, **style):
    return tag("g", "".join(parts), **style)


def place(x, y, *parts, scale=1, turn=0):
    """Puts the parts' origin at (x, y). The scale is one number or an (x, y) pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return group(*parts, transform=f"translate({x:g} {y:g}) rotate({turn:g}) scale({sx:g} {sy:g})")


def mirrored(*parts):
    """The parts and their reflection in the y axis."""
    return "".join(parts) + place(0, 0, *parts, scale=(-1, 1))


def around(count, *parts):
    """The parts repeated evenly round the origin."""
    return "".join(place(0, 0, *parts, turn=360 * i / count) for i in range(count))


def polar(radius, degrees):
    """A point at an angle measured clockwise from straight up."""
    angle = math.radians(degrees)
    return round(radius * math.sin(angle), 2), round(-radius * math.cos(angle), 2)


def polyline(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def star(points, outer, inner):
    """The outline of a star round the origin."""
    corners = (polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))
    return polyline(corners) + "Z"


def arc(radius, start, end):
    """The outline of a clockwise arc round the origin."""
    (x0, y0), (x1, y1) = polar(radius, start), polar(radius, end)
    return f"M{x0} {y0}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1} {y1}"


def halo(x, y, width, height, radius, colour, reach, strength):
    """A soft edge round a rounded box, baked as stacked translucent bands since there is no blur."""
    bands, covered = "", 0
    for wide in range(reach, 0, -2):
        wanted = strength * (1 - (wide - 1) / reach) ** 2
        box = (x - wide / 2, y - wide / 2, width + wide, height + wide, radius + wide / 2)
        bands += frame(*box, colour, wide, stroke_opacity=(wanted - covered) / (1 - covered))
        covered = wanted
    return bands


def hatching(segments, colour, width, opacity=1):
    """Many straight strokes, kept apart: Qt draws them far faster than one long path."""
    strokes = (tag("line", x1=a, y1=b, x2=c, y2=d) for a, b, c, d in segments)
    style = dict(stroke=colour, stroke_width=width, stroke_opacity=opacity, stroke_linecap="butt")
    return group(*strokes, **style)


def glow(x, y, rx, ry, colour, strength=1.0):
    """A soft-edged patch of light or shade."""
    falloff = ((0, 1), (0.25, 0.8), (0.5, 0.42), (0.75, 0.12), (1, 0))
    return ellipse(x, y, rx, ry, radial(*((at, colour, strength * part) for at, part in falloff)))
