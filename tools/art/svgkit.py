"""Small helpers for writing the game's SVG sprites by hand in Python.

Everything here is plain string building: a sprite is an SVG document string that
`render` turns into a PNG with rsvg-convert. Coordinates are SVG pixels (y down).
"""

import math
import subprocess

# --------------------------------------------------------------------------- colours


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    """Blend two hex colours; t = 0 gives a, t = 1 gives b."""
    ra, rb = rgb(a), rgb(b)
    return hexc(*(ra[i] + (rb[i] - ra[i]) * t for i in range(3)))


def darken(c, f):
    """Multiply a colour by f (0..1): the outline and shade colours of a fill."""
    return hexc(*(v * f for v in rgb(c)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def outline_of(c):
    return darken(c, 0.42)


def shade_of(c):
    return darken(c, 0.80)


# --------------------------------------------------------------------------- numbers


def f(v):
    """Short, stable number text for SVG attributes."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


# --------------------------------------------------------------------------- documents


class Ids:
    """Unique element ids (clip paths, gradients). The counter is shared by every Ids
    object, so helpers that make their own still never collide inside one document."""

    n = 0

    def __call__(self, stem="i"):
        Ids.n += 1
        return "%s%d" % (stem, Ids.n)


def doc(w, h, body, defs=""):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" '
        'xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="%d" height="%d" viewBox="0 0 %d %d">'
        "<defs>%s</defs>%s</svg>" % (w, h, w, h, defs, body)
    )


def render(svg_text, out_png, w, h):
    """Draw one SVG document to a PNG of exactly w x h pixels."""
    subprocess.run(
        ["rsvg-convert", "--format", "png", "--width", str(w), "--height", str(h),
         "--output", str(out_png)],
        input=svg_text.encode("utf-8"),
        check=True,
    )


# --------------------------------------------------------------------------- paths


def circle_path(cx, cy, r):
    return "M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z" % (
        f(cx - r), f(cy), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r))


def ellipse_path(cx, cy, rx, ry):
    return "M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z" % (
        f(cx - rx), f(cy), f(rx), f(ry), f(2 * rx), f(rx), f(ry), f(-2 * rx))


def rrect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (
        "M%s,%s H%s A%s,%s 0 0,1 %s,%s V%s A%s,%s 0 0,1 %s,%s H%s "
        "A%s,%s 0 0,1 %s,%s V%s A%s,%s 0 0,1 %s,%s Z"
        % (f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r),
           f(r), f(r), f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r),
           f(y + r), f(r), f(r), f(x + r), f(y))
    )


def poly_path(points, close=True):
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if close else "")


def capsule(cx, ya, ra, yb, rb):
    """A vertical tapered capsule: circle (cx, ya, ra) joined to circle (cx, yb, rb) below it
    by their outer tangents. Limbs are built from these so that a limb turning about the
    centre of its end circle never opens a gap at the joint."""
    length = yb - ya
    th = math.acos(max(-1.0, min(1.0, (ra - rb) / length)))
    a1, a2 = math.pi / 2 - th, math.pi / 2 + th
    ar = (cx + ra * math.cos(a1), ya + ra * math.sin(a1))
    al = (cx + ra * math.cos(a2), ya + ra * math.sin(a2))
    br = (cx + rb * math.cos(a1), yb + rb * math.sin(a1))
    bl = (cx + rb * math.cos(a2), yb + rb * math.sin(a2))
    return "M%s,%s L%s,%s A%s,%s 0 0,1 %s,%s L%s,%s A%s,%s 0 1,1 %s,%s Z" % (
        f(ar[0]), f(ar[1]), f(br[0]), f(br[1]), f(rb), f(rb), f(bl[0]), f(bl[1]),
        f(al[0]), f(al[1]), f(ra), f(ra), f(ar[0]), f(ar[1]))


def capsule_halfwidth(ya, ra, yb, rb, y):
    """Half width of `capsule` at height y (close enough for hems and stripes)."""
    length = yb - ya
    th = math.acos(max(-1.0, min(1.0, (ra - rb) / length)))
    ta = ya + ra * math.sin(math.pi / 2 - th)
    tb = yb + rb * math.sin(math.pi / 2 - th)
    wa = ra * math.cos(math.pi / 2 - th)
    wb = rb * math.cos(math.pi / 2 - th)
    if y <= ta:
        dy = ya - y
        return math.sqrt(max(0.0, ra * ra - dy * dy))
    if y >= tb:
        dy = y - yb
        return math.sqrt(max(0.0, rb * rb - dy * dy))
    return wa + (wb - wa) * (y - ta) / (tb - ta)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def gear_path(cx, cy, r_out, r_in, teeth, hole):
    pts_ = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step
        for da, r in ((-0.30, r_in), (-0.17, r_out), (0.17, r_out), (0.30, r_in)):
            pts_.append((cx + r * math.cos(a + da * step * 1.6),
                         cy + r * math.sin(a + da * step * 1.6)))
    d = poly_path(pts_)
    return d + " " + circle_path(cx, cy, hole)


def rounded_poly(points, r):
    """A closed polygon with its corners rounded by quadratic curves of size r."""
    n = len(points)
    d = []
    for i in range(n):
        p0 = points[i - 1]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*v1) or 1
        l2 = math.hypot(*v2) or 1
        rr = min(r, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * rr, p1[1] + v1[1] / l1 * rr)
        b = (p1[0] + v2[0] / l2 * rr, p1[1] + v2[1] / l2 * rr)
        d.append(("M" if i == 0 else "L") + "%s,%s Q%s,%s %s,%s" % (
            f(a[0]), f(a[1]), f(p1[0]), f(p1[1]), f(b[0]), f(b[1])))
    return " ".join(d) + " Z"


# --------------------------------------------------------------------------- styled shapes


def toon(ids, d, fill, *, line=None, sw=4.0, shade=None, shade_dx=0.0, shade_dy=7.0,
         hi=True, hi_shape=None, hi_opacity=0.38, extra="", fill_rule="nonzero"):
    """A flat cartoon shape: the fill, a shade crescent along the lower edge (the shape
    drawn again in the shade colour and covered by a copy shifted up), a soft highlight,
    anything in `extra` (patterns, clipped to the shape), then the darker outline."""
    line = line or outline_of(fill)
    shade = shade or shade_of(fill)
    cid = ids("c")
    out = ['<clipPath id="%s"><path d="%s" fill-rule="%s"/></clipPath>' % (cid, d, fill_rule)]
    out.append('<g clip-path="url(#%s)">' % cid)
    out.append('<path d="%s" fill="%s" fill-rule="%s"/>' % (d, shade if (shade_dx or shade_dy) else fill, fill_rule))
    if shade_dx or shade_dy:
        out.append('<path d="%s" fill="%s" fill-rule="%s" transform="translate(%s,%s)"/>' % (
            d, fill, fill_rule, f(-shade_dx), f(-shade_dy)))
    if extra:
        out.append(extra)
    if hi and hi_shape:
        out.append('<path d="%s" fill="#ffffff" opacity="%s"/>' % (hi_shape, f(hi_opacity)))
    out.append("</g>")
    if sw > 0:
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                   'stroke-linejoin="round" stroke-linecap="round" fill-rule="%s"/>' % (
                       d, line, f(sw), fill_rule))
    return "".join(out)


def flat(d, fill, line=None, sw=4.0, opacity=None, fill_rule="nonzero"):
    op = ' opacity="%s"' % f(opacity) if opacity is not None else ""
    st = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
        line, f(sw)) if line else ""
    return '<path d="%s" fill="%s" fill-rule="%s"%s%s/>' % (d, fill, fill_rule, st, op)


def stroke(d, colour, sw, opacity=None, cap="round"):
    op = ' opacity="%s"' % f(opacity) if opacity is not None else ""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
            'stroke-linejoin="round"%s/>' % (d, colour, f(sw), cap, op))


def clip_group(ids, d, content, fill_rule="nonzero"):
    cid = ids("k")
    return ('<clipPath id="%s"><path d="%s" fill-rule="%s"/></clipPath>'
            '<g clip-path="url(#%s)">%s</g>' % (cid, d, fill_rule, cid, content))


def group(content, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += ' transform="%s"' % transform
    if opacity is not None:
        attrs += ' opacity="%s"' % f(opacity)
    return "<g%s>%s</g>" % (attrs, content)


def radial_glow(ids, cx, cy, r, colour, opacity=1.0):
    gid = ids("g")
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
            '<circle cx="%s" cy="%s" r="%s" fill="url(#%s)"/>' % (
                gid, f(cx), f(cy), f(r), colour, f(opacity), colour, f(cx), f(cy), f(r), gid))


def linear_grad(ids, x1, y1, x2, y2, stops):
    """Returns (id, definition); stops = [(offset, colour, opacity), ...]."""
    gid = ids("l")
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a))
                for o, c, a in stops)
    return gid, ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s" '
                 'gradientUnits="userSpaceOnUse">%s</linearGradient>' % (
                     gid, f(x1), f(y1), f(x2), f(y2), s))


def toon_union(ids, paths, fill, *, line=None, sw=4.0, shade=None, shade_dx=0.0, shade_dy=7.0,
               hi_shape=None, hi_opacity=0.38, extra=""):
    """`toon` for several overlapping shapes drawn as one: only the silhouette of their
    union is outlined (each outline is doubled, then the fills cover the inner halves)."""
    line = line or outline_of(fill)
    shade = shade or shade_of(fill)
    out = "".join('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                  % (d, line, f(2 * sw)) for d in paths)
    cid = ids("c")
    out += '<clipPath id="%s">%s</clipPath>' % (cid, "".join('<path d="%s"/>' % d for d in paths))
    out += '<g clip-path="url(#%s)">' % cid
    out += "".join('<path d="%s" fill="%s"/>' % (d, shade) for d in paths)
    out += '<g transform="translate(%s,%s)">%s</g>' % (
        f(-shade_dx), f(-shade_dy), "".join('<path d="%s" fill="%s"/>' % (d, fill) for d in paths))
    out += extra
    if hi_shape:
        out += '<path d="%s" fill="#ffffff" opacity="%s"/>' % (hi_shape, f(hi_opacity))
    out += "</g>"
    return out
