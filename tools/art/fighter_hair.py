"""Hair styles, drawn on the head's canvas. Each style is a hair mass with the face cut
out of it (a 'window' up to the hairline), so one sprite lies over the skull and the face
without hiding the eyes."""

import math

import geometry as G
import svgkit as K
from sprite import Sprite

C = G.HEAD_C[0]
CY = G.HEAD_C[1]
RX, RY = G.HEAD_RX, G.HEAD_RY


def arc_points(inflate, y_cut, n=64, cx=C, cy=CY, rx=RX, ry=RY, bump=None):
    """Points along the top of the (inflated) skull from the left side at height y_cut,
    over the crown, to the right side at the same height."""
    rx, ry = rx + inflate, ry + inflate
    s = max(-1.0, min(1.0, (y_cut - cy) / ry))
    a0 = math.pi - math.asin(s)      # left side, y = y_cut
    a1 = 2 * math.pi + math.asin(s)  # right side
    pts = []
    for i in range(n + 1):
        a = a0 + (a1 - a0) * i / n
        k = 1.0 if bump is None else bump(a)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return pts


def cap_mass(inflate, y_cut, bump=None):
    return K.poly_path(arc_points(inflate, y_cut, bump=bump))


def window(hairline, temple=98, side_y=236, out=170, fringe=None, peak=0):
    """The face region the hair must leave clear: up the temples to the hairline and, below
    side_y, everything beside the head too (the ears). `fringe` replaces the hairline curve
    with points (left to right) for jagged or swept bangs."""
    if fringe:
        body = " ".join("L%s,%s" % (K.f(x), K.f(y)) for x, y in fringe)
    else:
        body = "C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
            K.f(C - temple), K.f(hairline + 40), K.f(C - 60), K.f(hairline - peak), K.f(C),
            K.f(hairline + peak),
            K.f(C + 60), K.f(hairline - peak), K.f(C + temple), K.f(hairline + 40),
            K.f(C + temple), K.f(side_y))
    return ("M%s,%s L%s,%s L%s,%s %s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        K.f(C - out), 420, K.f(C - out), K.f(side_y), K.f(C - temple), K.f(side_y), body,
        K.f(C + temple), K.f(side_y), K.f(C + out), K.f(side_y), K.f(C + out), 420,
        K.f(C - out), 420))


def hair(ids, mass, win, fill, line=None, extra="", hi_shape=None, sw=4.5):
    """A hair mass minus the face window, cartoon-shaded, with the hairline outlined."""
    line = line or K.darken(fill, 0.45)
    outside = ids("w")
    out = ('<clipPath id="%s"><path d="M0,0 H%d V%d H0 Z %s" clip-rule="evenodd"/></clipPath>'
           % (outside, G.HEAD_W, G.HEAD_H, win))
    masses = mass if isinstance(mass, list) else [mass]
    body = K.toon_union(ids, masses, fill, line=line, sw=sw, shade_dy=10, extra=extra,
                        hi_shape=hi_shape, hi_opacity=0.28)
    out += '<g clip-path="url(#%s)">%s</g>' % (outside, body)
    inside = ids("m")
    out += '<clipPath id="%s">%s</clipPath>' % (inside, "".join('<path d="%s"/>' % m for m in masses))
    out += '<g clip-path="url(#%s)">%s</g>' % (inside, K.stroke(win, line, sw * 2))
    return out


def curve(*pts):
    """A smooth stroke path through points, as quadratic segments via midpoints."""
    d = "M%s,%s" % (K.f(pts[0][0]), K.f(pts[0][1]))
    for i in range(1, len(pts) - 1):
        mx = (pts[i][0] + pts[i + 1][0]) / 2
        my = (pts[i][1] + pts[i + 1][1]) / 2
        d += " Q%s,%s %s,%s" % (K.f(pts[i][0]), K.f(pts[i][1]), K.f(mx), K.f(my))
    d += " L%s,%s" % (K.f(pts[-1][0]), K.f(pts[-1][1]))
    return d


def sheen(cx=C - 40, cy=148, rx=48, ry=16, rot=-18):
    """The soft highlight on a hair mass: a tilted ellipse."""
    return _rot_ellipse(cx, cy, rx, ry, rot)


def _rot_ellipse(cx, cy, rx, ry, rot, n=32):
    pts = []
    a = math.radians(rot)
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    return K.poly_path(pts)


# --------------------------------------------------------------------------- styles


def buzz(ids):
    fill = "#3b302a"
    dots = "".join(K.flat(K.circle_path(x, y, 1.8), "#ffffff", opacity=0.13)
                   for x, y in _scatter(150, C, 170, 120, 70))
    return hair(ids, cap_mass(4, 244), window(176, temple=100, side_y=234), fill,
                extra=dots, hi_shape=sheen(), sw=4)


def mohawk(ids):
    shaved = '<g opacity="0.45">%s</g>' % hair(ids, cap_mass(3, 240), window(178, side_y=232),
                                               "#3b302a", sw=3)
    crest_pts = [(C - 26, 196), (C - 34, 130), (C - 56, 88), (C - 32, 92), (C - 44, 44),
                 (C - 16, 64), (C - 4, 8), (C + 14, 58), (C + 44, 40), (C + 32, 92),
                 (C + 58, 86), (C + 34, 130), (C + 26, 196)]
    crest = K.rounded_poly(crest_pts, 10)
    fill = "#ff3d5f"
    streak = K.stroke(curve((C - 4, 180), (C - 10, 120), (C - 4, 40)), "#ffffff", 6, 0.35)
    return shaved + K.toon(ids, crest, fill, sw=4.5, shade_dx=8, shade_dy=4, extra=streak)


def afro(ids):
    def bump(a):
        return 1.0 + 0.045 * math.cos(15 * a)
    pts = []
    cx, cy, rx, ry = C, 196, 166, 150
    for i in range(240):
        a = 2 * math.pi * i / 240
        k = bump(a)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    mass = K.poly_path(pts)
    fill = "#33231b"
    curls = ""
    for x, y in _scatter(46, C, 150, 150, 120, seed=3):
        curls += K.stroke("M%s,%s q6,-9 12,0" % (K.f(x), K.f(y)), "#6a4a38", 3, 0.7)
    win = window(168, temple=102, side_y=330, out=105)
    return hair(ids, mass, win, fill, extra=curls, hi_shape=sheen(C - 60, 110, 70, 26), sw=5)


def ponytail(ids):
    fill = "#e9b949"
    line = "#7a5a14"
    # The tail first, hanging behind the right side of the head.
    tail = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        C + 80, 130, C + 150, 120, C + 178, 190, C + 168, 262,
        C + 160, 312, C + 176, 350, C + 150, 372,
        C + 146, 320, C + 120, 270, C + 96, 170))
    tail_lines = (K.stroke(curve((C + 120, 160), (C + 150, 220), (C + 150, 330)), line, 3, 0.5)
                  + K.stroke(curve((C + 136, 170), (C + 162, 240), (C + 160, 310)), line, 3, 0.4))
    out = K.toon(ids, tail, fill, line=line, sw=4.5, shade_dx=8, shade_dy=2, extra=tail_lines)
    # Swept fringe: the hairline dips low on the left and rises to the right.
    fringe = [(C - 98, 236), (C - 98, 200), (C - 86, 176), (C - 60, 186), (C - 30, 178),
              (C + 10, 166), (C + 60, 170), (C + 92, 190), (C + 98, 236)]
    main = hair(ids, cap_mass(6, 246), window(0, side_y=236, fringe=fringe), fill, line=line,
                extra=K.stroke(curve((C - 70, 180), (C - 20, 140), (C + 40, 120)), line, 3, 0.45),
                hi_shape=sheen(C - 30, 142, 52, 16))
    tie = K.flat(K.rrect_path(C + 100, 140, 34, 22, 8), "#ff4f8b", "#8e1f48", 3.5)
    return out + main + tie


def spiky(ids):
    fill = "#242837"
    line = "#0c0e16"
    n = 9
    pts = []
    a0, a1 = math.radians(188), math.radians(352)
    base = arc_points(8, 244, n=2)  # just the two side points
    pts.append(base[0])
    for i in range(2 * n + 1):
        a = a0 + (a1 - a0) * i / (2 * n)
        r = 1.0 if i % 2 == 0 else 1.42 - 0.06 * abs(i - n) / 2
        pts.append((C + (RX + 8) * r * math.cos(a), CY + (RY + 8) * r * math.sin(a)))
    pts.append(base[-1])
    mass = K.rounded_poly(pts, 6)
    fringe = [(C - 98, 236), (C - 98, 196), (C - 78, 206), (C - 62, 172), (C - 40, 200),
              (C - 18, 168), (C + 4, 204), (C + 26, 170), (C + 46, 202), (C + 66, 174),
              (C + 82, 206), (C + 98, 196), (C + 98, 236)]
    glint = K.stroke(curve((C - 80, 140), (C - 30, 96), (C + 30, 92)), "#6a86d8", 8, 0.55)
    return hair(ids, mass, window(0, side_y=236, fringe=fringe), fill, line=line, extra=glint)


def cap(ids):
    under = hair(ids, cap_mass(3, 244), window(182, side_y=236), "#4a3426", sw=4)
    fill = "#2f6fe0"
    dome = K.poly_path(arc_points(9, 176, n=48))
    seams = (K.stroke("M%s,%s L%s,%s" % (C, 104, C, 170), K.darken(fill, 0.55), 3, 0.7)
             + K.stroke("M%s,%s Q%s,%s %s,%s" % (C - 6, 104, C - 70, 118, C - 86, 170),
                        K.darken(fill, 0.55), 3, 0.6)
             + K.stroke("M%s,%s Q%s,%s %s,%s" % (C + 6, 104, C + 70, 118, C + 86, 170),
                        K.darken(fill, 0.55), 3, 0.6))
    logo = K.flat(K.poly_path(K.star_points(C, 140, 20, 8.5)), "#ffd23c", "#8a5a00", 3)
    out = under + K.toon(ids, dome, fill, sw=4.5, shade_dy=8, extra=seams,
                         hi_shape=sheen(C - 44, 128, 40, 13)) + logo
    out += K.flat(K.circle_path(C, 102, 9), fill, K.darken(fill, 0.42), 4)
    brim = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        C - 132, 178, C, 150, C + 132, 178, C + 140, 198, C + 104, 204,
        C, 182 + 22, C - 104, 204, C - 140, 198, C - 132, 178))
    brim_fill = K.darken(fill, 0.85)
    out += K.toon(ids, brim, brim_fill, line=K.darken(fill, 0.42), sw=4.5, shade_dy=6)
    return out


def headband(ids):
    fill = "#6b3f22"
    def bump(a):
        return 1.0 + 0.06 * max(0.0, math.cos(11 * a)) if math.sin(a) < -0.3 else 1.0
    mass = cap_mass(7, 244, bump=bump)
    out = hair(ids, mass, window(176, side_y=236), fill,
               extra=K.stroke(curve((C - 60, 150), (C - 10, 120), (C + 50, 130)), "#3a2010", 3, 0.5),
               hi_shape=sheen(C - 30, 128, 46, 14))
    band_fill = "#e8343c"
    tails = ("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        C + 104, 176, C + 136, 186, C + 156, 200, C + 178, 236,
        C + 160, 246, C + 140, 216, C + 124, 206, C + 104, 200))
    tails2 = ("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        C + 106, 184, C + 130, 210, C + 140, 236, C + 140, 276,
        C + 122, 274, C + 124, 240, C + 114, 216, C + 100, 200))
    out += K.toon(ids, tails2, K.darken(band_fill, 0.85), sw=4, shade_dy=4)
    out += K.toon(ids, tails, band_fill, sw=4, shade_dy=4)
    band = ("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        C - 117, 182, C, 140, C + 117, 182, C + 114, 210, C, 170, C - 114, 210))
    stripe = K.stroke("M%s,%s Q%s,%s %s,%s" % (C - 116, 196, C, 156, C + 116, 196), "#ffffff", 5, 0.85)
    out += K.toon(ids, band, band_fill, sw=4.5, shade_dy=5, extra=stripe)
    return out


def quiff(ids):
    fill = "#7a4a2a"
    dark = "#3e2210"
    sides = cap_mass(5, 244)
    pomp = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s "
            "C%s,%s %s,%s %s,%s Z" % (
                C - 104, 150,
                C - 112, 96, C - 70, 52, C - 10, 50,
                C + 50, 46, C + 104, 70, C + 110, 112,
                C + 112, 136, C + 96, 150, C + 80, 146,
                C + 20, 176, C - 60, 176, C - 104, 150))
    fringe = [(C - 98, 236), (C - 98, 196), (C - 86, 172), (C - 58, 162), (C - 20, 162),
              (C + 24, 168), (C + 60, 178), (C + 88, 198), (C + 98, 236)]
    lines = (K.stroke(curve((C - 92, 140), (C - 80, 78), (C - 10, 62), (C + 60, 70)), dark, 3.5, 0.55)
             + K.stroke(curve((C - 56, 156), (C - 40, 100), (C + 20, 84), (C + 90, 100)), dark, 3.5, 0.5)
             + K.stroke(curve((C - 10, 164), (C + 10, 124), (C + 70, 120), (C + 96, 132)), dark, 3.5, 0.45))
    return hair(ids, [sides, pomp], window(0, side_y=236, fringe=fringe), fill, extra=lines,
                hi_shape=sheen(C - 40, 76, 46, 14, -16))


def bald(ids):
    shine = K.flat(_rot_ellipse(C - 46, 150, 40, 14, -32), "#ffffff", opacity=0.55)
    shine += K.flat(_rot_ellipse(C - 4, 124, 12, 6, -10), "#ffffff", opacity=0.5)
    return shine


def topknot(ids):
    fill = "#1f1a1a"
    out = ""
    bun = K.circle_path(C, 92, 36)
    out += K.toon(ids, bun, fill, sw=4.5, shade_dy=6,
                  extra=K.stroke("M%s,%s q14,-12 28,0" % (C - 14, 84), "#5b5050", 3, 0.6),
                  hi_shape=sheen(C - 12, 78, 14, 6, -20))
    slick = (K.stroke(curve((C - 80, 176), (C - 70, 130), (C - 20, 112)), "#5b5050", 3, 0.6)
             + K.stroke(curve((C + 80, 176), (C + 70, 130), (C + 20, 112)), "#5b5050", 3, 0.6)
             + K.stroke(curve((C, 172), (C, 140), (C, 116)), "#5b5050", 3, 0.5))
    out += hair(ids, cap_mass(5, 242), window(172, side_y=234, peak=-6), fill, extra=slick,
                hi_shape=sheen(C - 36, 140, 46, 14))
    out += K.flat(K.rrect_path(C - 26, 116, 52, 16, 7), "#d23c3c", "#6e1414", 3.5)
    return out


STYLES = [
    ("Buzz Cut", buzz),
    ("Mohawk", mohawk),
    ("Afro", afro),
    ("Ponytail", ponytail),
    ("Spikes", spiky),
    ("Ball Cap", cap),
    ("Sweatband", headband),
    ("Quiff", quiff),
    ("Shiny Dome", bald),
    ("Top Knot", topknot),
]


def _scatter(n, cx, cy, rx, ry, seed=1):
    """A deterministic, even-looking spread of points in an ellipse (golden-angle spiral)."""
    pts = []
    for i in range(n):
        r = math.sqrt((i + 0.5) / n)
        a = i * 2.39996 + seed
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return pts


def sprites():
    out = []
    for i, (_, fn) in enumerate(STYLES):
        svg = K.doc(G.HEAD_W, G.HEAD_H, fn(K.Ids()))
        out.append(Sprite("Fighter/hair_%d" % i, svg, G.HEAD_W, G.HEAD_H,
                          G.pivot01(G.HEAD_W, G.HEAD_H, G.HEAD_PIVOT)))
    return out


def catalogue():
    return [{"name": name, "spr": "Sprite/Fighter/hair_%d" % i} for i, (name, _) in enumerate(STYLES)]
