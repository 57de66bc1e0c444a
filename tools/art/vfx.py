"""Hit effects: stun stars, water/sweat splashes, hit sparks. World sprites at 100 pixels
per unit, pivot in the centre (they are spawned at the hit point or on the head)."""

import math

import svgkit as K
from sprite import Sprite

STAR = "#ffd83a"
STAR_LINE = "#a86a00"
WATER = "#8fd8ff"
WATER_DEEP = "#3aa6e8"
WATER_LINE = "#1d5f96"


def star_shape(ids, cx, cy, r, rot=-90.0, fill=STAR, line=STAR_LINE):
    d = K.rounded_poly(K.star_points(cx, cy, r, r * 0.48, 5, rot), r * 0.12)
    hi = K.ellipse_path(cx - r * 0.22, cy - r * 0.3, r * 0.22, r * 0.14)
    out = K.toon(ids, d, fill, line=line, sw=max(3.0, r * 0.12), shade_dx=r * 0.08,
                 shade_dy=r * 0.12, hi_shape=hi, hi_opacity=0.7)
    return out


def stun_stars():
    """Five stars on a circle: turning the sprite by 72 degrees gives the same picture,
    so a steady spin loops without a seam."""
    ids = K.Ids()
    size = 280
    c = size / 2
    R = 100
    out = K.stroke(K.circle_path(c, c, R), "#fff6c0", 6, 0.35)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        x, y = c + R * math.cos(a), c + R * math.sin(a)
        out += star_shape(ids, x, y, 34, rot=-90 + i * 72)
        # A small sparkle between two stars.
        a2 = math.radians(-90 + i * 72 + 36)
        sx, sy = c + R * math.cos(a2), c + R * math.sin(a2)
        out += K.flat(K.poly_path(K.star_points(sx, sy, 11, 3, 4, -90 + i * 72 + 36)), "#ffffff",
                      opacity=0.9)
    return Sprite("Vfx/stun_stars", K.doc(size, size, out), size, size)


def single_star():
    ids = K.Ids()
    return Sprite("Vfx/stun_star", K.doc(96, 96, star_shape(ids, 48, 50, 40)), 96, 96)


def drop_path(x, y, angle, length, width):
    """A teardrop whose round end sits at (x, y) and whose tip points along angle (deg)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    tip = (x + ux * length, y + uy * length)
    w = width / 2
    l1 = (x + px * w, y + py * w)
    l2 = (x - px * w, y - py * w)
    back = (x - ux * w, y - uy * w)
    return "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        K.f(tip[0]), K.f(tip[1]),
        K.f(l1[0] + ux * length * 0.35), K.f(l1[1] + uy * length * 0.35), K.f(l1[0]), K.f(l1[1]),
        K.f(l1[0] - ux * w), K.f(l1[1] - uy * w), K.f(back[0]), K.f(back[1]),
        K.f(l2[0] - ux * w), K.f(l2[1] - uy * w), K.f(l2[0]), K.f(l2[1]),
        K.f(l2[0] + ux * length * 0.35), K.f(l2[1] + uy * length * 0.35), K.f(tip[0]), K.f(tip[1]))


def water_drop_shape(ids, x, y, angle, length, width):
    d = drop_path(x, y, angle, length, width)
    a = math.radians(angle)
    hx, hy = x + math.cos(a) * width * 0.1 - width * 0.12, y + math.sin(a) * width * 0.1 - width * 0.15
    return K.toon(ids, d, WATER, line=WATER_LINE, sw=3.5, shade=WATER_DEEP, shade_dx=3, shade_dy=4,
                  hi_shape=K.ellipse_path(hx, hy, width * 0.16, width * 0.12), hi_opacity=0.85)


def splash(stage):
    """A splash of sweat flung from a punch: stage 0 (tight), 1 (full), 2 (breaking up)."""
    ids = K.Ids()
    size = 300
    c = size / 2
    out = ""
    spread = (0.62, 1.0, 1.18)[stage]
    core = (34, 26, 0)[stage]
    n = 9
    for i in range(n):
        ang = -90 + i * 360 / n + (11 if i % 2 else -7)
        dist = (22 + (i % 3) * 8) * spread
        length = (58 + (i % 2) * 18) * spread * (0.8 if stage == 2 else 1.0)
        width = (24 - (i % 3) * 3) * (1.0 if stage < 2 else 0.75)
        a = math.radians(ang)
        x, y = c + dist * math.cos(a), c + dist * math.sin(a)
        # Round end outward, tail pointing back at the hit: drops flying off.
        far = length * 1.15
        out += water_drop_shape(ids, x + math.cos(a) * far, y + math.sin(a) * far,
                                ang + 180, length, width)
    # Loose droplets beyond the crown.
    for i in range(7):
        ang = math.radians(-70 + i * 52)
        r = (86 + (i % 3) * 12) * spread
        rr = (9 - i % 3 * 2) * (1.0 if stage < 2 else 0.8)
        x, y = c + r * math.cos(ang), c + r * math.sin(ang)
        out += K.toon(ids, K.circle_path(x, y, rr), WATER, line=WATER_LINE, sw=3, shade=WATER_DEEP,
                      shade_dx=2, shade_dy=2, hi=False)
    if core:
        blob = K.rounded_poly(K.star_points(c, c, core * 1.25, core * 0.95, 8, -90), 10)
        out += K.toon(ids, blob, "#d8f3ff", line=WATER_LINE, sw=3.5, shade=WATER, shade_dy=5,
                      hi_shape=K.ellipse_path(c - 8, c - 10, 9, 6), hi_opacity=0.9)
    name = "Vfx/water_splash_%d" % stage
    return Sprite(name, K.doc(size, size, out), size, size)


def water_splash_main():
    s = splash(1)
    return Sprite("Vfx/water_splash", s.svg, s.w, s.h)


def sweat_drop():
    ids = K.Ids()
    return Sprite("Vfx/sweat_drop", K.doc(64, 64, water_drop_shape(ids, 32, 40, -90, 34, 30)), 64, 64)


def burst_points(cx, cy, r_out, r_in, n, jitter, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out * (1 - jitter * ((i * 7) % 5) / 5) if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def hit_spark(name="Vfx/hit_spark", outer="#ffb21e", mid="#ffe45c", core="#ffffff",
              line="#c2410c", size=240, n=11):
    c = size / 2
    out = ""
    out += K.flat(K.rounded_poly(burst_points(c, c, size * 0.45, size * 0.22, n, 0.35), 4), outer, line, 4.5)
    out += K.flat(K.rounded_poly(burst_points(c, c, size * 0.33, size * 0.16, n, 0.3, -90 + 180 / n), 4),
                  mid)
    out += K.flat(K.rounded_poly(burst_points(c, c, size * 0.18, size * 0.1, 8, 0.2), 3), core)
    # Speed streaks between the points.
    for i in range(6):
        a = math.radians(-60 + i * 60)
        x1, y1 = c + size * 0.36 * math.cos(a), c + size * 0.36 * math.sin(a)
        x2, y2 = c + size * 0.47 * math.cos(a), c + size * 0.47 * math.sin(a)
        out += K.stroke("M%s,%s L%s,%s" % (K.f(x1), K.f(y1), K.f(x2), K.f(y2)), "#ffffff", 5, 0.9)
    return Sprite(name, K.doc(size, size, out), size, size)


def hit_ring():
    size = 240
    c = size / 2
    out = K.stroke(K.circle_path(c, c, 100), "#ffffff", 14, 0.9)
    out += K.stroke(K.circle_path(c, c, 100), "#ffe45c", 5)
    for i in range(12):
        a = math.radians(i * 30)
        out += K.stroke("M%s,%s L%s,%s" % (K.f(c + 78 * math.cos(a)), K.f(c + 78 * math.sin(a)),
                                           K.f(c + 62 * math.cos(a)), K.f(c + 62 * math.sin(a))),
                        "#ffffff", 5, 0.8)
    return Sprite("Vfx/hit_ring", K.doc(size, size, out), size, size)


def dust_puff():
    ids = K.Ids()
    w, h = 220, 140
    blobs = [(60, 92, 40), (104, 74, 50), (152, 90, 40), (184, 106, 24), (30, 110, 22)]
    paths = [K.circle_path(x, y, r) for x, y, r in blobs]
    out = K.toon_union(ids, paths, "#e8e1d6", line="#9a8c78", sw=4, shade="#c9bfae", shade_dy=8,
                       hi_shape=K.ellipse_path(92, 52, 20, 10), hi_opacity=0.6)
    return Sprite("Vfx/dust_puff", K.doc(w, h, out), w, h)


def sprites():
    return ([stun_stars(), single_star()] + [splash(i) for i in range(3)] +
            [water_splash_main(), sweat_drop(), hit_spark(),
             hit_spark("Vfx/crit_spark", outer="#ff4a3a", mid="#ffb21e", core="#fff6c0",
                       line="#8a1010", size=300, n=13),
             hit_ring(), dust_puff()])
