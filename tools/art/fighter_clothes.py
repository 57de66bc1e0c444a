"""Clothes: shirts (body, upper and lower sleeve pieces), gloves, trousers (body, thigh and
shin pieces) and shoes. Every piece is drawn on the canvas of the skin part it covers,
with the same pivot, so it lies exactly over that part. Designs come from a few templates
filled with colours and patterns."""

import geometry as G
import svgkit as K
from sprite import Sprite

EMPTY = "Sprite/Fighter/empty"
SW = 4.0


# --------------------------------------------------------------------------- patterns


def stripes_h(colour, y0, y1, step, width, x0=-200, x1=200, op=1.0):
    return "".join('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" opacity="%s"/>' % (
        K.f(x0), K.f(y), K.f(x1 - x0), K.f(width), colour, K.f(op))
        for y in _frange(y0, y1, step))


def dots(colour, x0, y0, x1, y1, step, r, op=1.0):
    out = []
    row = 0
    for y in _frange(y0, y1, step * 0.87):
        off = (step / 2) if row % 2 else 0
        for x in _frange(x0 + off, x1, step):
            out.append(K.flat(K.circle_path(x, y, r), colour, opacity=op))
        row += 1
    return "".join(out)


def checks(colour, x0, y0, x1, y1, size, op=1.0):
    out = []
    j = 0
    for y in _frange(y0, y1, size):
        i = 0
        for x in _frange(x0, x1, size):
            if (i + j) % 2 == 0:
                out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" opacity="%s"/>' % (
                    K.f(x), K.f(y), K.f(size), K.f(size), colour, K.f(op)))
            i += 1
        j += 1
    return "".join(out)


def stars(colour, points, r, line=None):
    return "".join(K.flat(K.poly_path(K.star_points(x, y, r, r * 0.45)), colour, line, 2.5)
                   for x, y in points)


def bolt(cx, cy, s, fill, line):
    p = [(0, -1.0), (0.55, -1.0), (0.2, -0.15), (0.62, -0.15), (-0.25, 1.05), (0.02, 0.12),
         (-0.42, 0.12)]
    return K.flat(K.poly_path([(cx + x * s, cy + y * s) for x, y in p]), fill, line, 3.5)


def flames(colour, inner, x0, x1, y_base, h, n=5, up=True):
    """A row of flame tongues rising from y_base (or hanging down when up is False)."""
    out_pts = [(x0, y_base + (40 if up else -40))]
    w = (x1 - x0) / n
    sgn = -1 if up else 1
    for i in range(n):
        xa = x0 + i * w
        out_pts += [(xa + w * 0.15, y_base + sgn * h * 0.25), (xa + w * 0.35, y_base + sgn * h * (0.9 if i % 2 else 0.7)),
                    (xa + w * 0.55, y_base + sgn * h * 0.3), (xa + w * 0.8, y_base + sgn * h * (0.6 if i % 2 else 1.0)),
                    (xa + w, y_base + sgn * h * 0.1)]
    out_pts.append((x1, y_base + (40 if up else -40)))
    d = K.rounded_poly(out_pts, 5)
    inner_pts = [(x, y_base + (y - y_base) * 0.55) for x, y in out_pts]
    return K.flat(d, colour) + K.flat(K.rounded_poly(inner_pts, 4), inner)


def _frange(a, b, step):
    v = a
    while v < b:
        yield v
        v += step


# --------------------------------------------------------------------------- shirts


def torso_outline(neck="crew"):
    half = G.TORSO_HALF
    if neck == "crew":
        return G.sym_path((0, -113), [("C", (20, -113), (34, -124), (40, -136))] + half[1:])
    if neck == "vneck":
        return G.sym_path((0, -84), [("L", (42, -136))] + half[1:])
    if neck == "tank":
        return G.sym_path((0, -96), [
            ("C", (24, -96), (34, -114), (36, -136)),
            ("L", (68, -136)),
            ("C", (72, -96), (100, -44), (124, -24)),
            ("C", (121, -14), (119, -6), (118, 0)),
        ] + half[3:])
    raise ValueError(neck)


def shirt_body(d, neck, fill, extra="", trim=None, hood=None, line=None):
    ids = K.Ids()
    line = line or K.outline_of(fill)
    body = K.toon(ids, d, fill, line=line, sw=SW, shade_dy=12, extra=extra,
                  hi_shape=K.ellipse_path(-60, -96, 40, 18), hi_opacity=0.3)
    if trim:
        # A contrasting collar band just inside the neckline.
        band = {"crew": "M-40,-134 C-34,-124 -20,-113 0,-113 C20,-113 34,-124 40,-134",
                "vneck": "M-40,-134 L0,-86 L40,-134",
                "tank": "M-36,-134 C-34,-114 -24,-96 0,-96 C24,-96 34,-114 36,-134"}[neck]
        body += K.clip_group(ids, d, K.stroke(band, trim, 14))
        body += K.stroke(band, line, SW)
    if hood:
        hd = ("M-70,-136 C-64,-104 -34,-92 0,-92 C34,-92 64,-104 70,-136 "
              "C52,-150 -52,-150 -70,-136 Z")
        inner = "M-44,-134 C-36,-116 -18,-108 0,-108 C18,-108 36,-116 44,-134 Z"
        body += K.toon(ids, hd + " " + inner, hood, sw=SW, shade_dy=6, fill_rule="evenodd")
        body += K.stroke("M-18,-100 L-22,-40", "#f0f0f0", 4) + K.stroke("M18,-100 L22,-40", "#f0f0f0", 4)
        body += K.flat(K.circle_path(-22, -38, 5), "#f0f0f0", K.darken(hood, 0.5), 2.5)
        body += K.flat(K.circle_path(22, -38, 5), "#f0f0f0", K.darken(hood, 0.5), 2.5)
    svg_body = K.group(body, "translate(%s,%s) scale(1.02,1)" % G.TORSO_PIVOT)
    return K.doc(G.TORSO_W, G.TORSO_H, svg_body)


def sleeve(part, fill, length, extra="", cuff=None, line=None):
    """A sleeve piece on an arm canvas: 'short' ends part-way down the upper arm, 'full'
    covers the whole part. cuff colours a band at the sleeve's end."""
    ids = K.Ids()
    w, h, (px, py) = G.limb_canvas(part)
    ra, length_px, rb, _ = G.LIMBS[part]
    line = line or K.outline_of(fill)
    grow = 6
    if length == "short":
        hem = py + 64
        hw = K.capsule_halfwidth(py, ra + grow, py + length_px, rb + grow, hem) + 4
        R = ra + grow
        d = "M%s,%s A%s,%s 0 0,1 %s,%s L%s,%s Q%s,%s %s,%s Z" % (
            K.f(px - R), K.f(py), K.f(R), K.f(R), K.f(px + R), K.f(py), K.f(px + hw), K.f(hem),
            K.f(px), K.f(hem + 8), K.f(px - hw), K.f(hem))
        band = ("M%s,%s Q%s,%s %s,%s" % (K.f(px - hw), K.f(hem - 6), K.f(px), K.f(hem + 2),
                                         K.f(px + hw), K.f(hem - 6)))
    else:
        d = K.capsule(px, py, ra + grow, py + length_px, rb + grow)
        end = py + length_px + rb * 0.2
        hw = K.capsule_halfwidth(py, ra + grow, py + length_px, rb + grow, end)
        band = "M%s,%s L%s,%s" % (K.f(px - hw), K.f(end - 14), K.f(px + hw), K.f(end - 14))
    hi = K.ellipse_path(px - ra * 0.4, py + 10, ra * 0.3, 20)
    body = K.toon(ids, d, fill, line=line, sw=SW, shade_dx=9, shade_dy=0, extra=extra,
                  hi_shape=hi, hi_opacity=0.18)
    if cuff:
        if length == "short":
            body += K.clip_group(ids, d, K.stroke(band, cuff, 12))
        else:
            body += K.clip_group(ids, d, '<rect x="0" y="%s" width="%s" height="%s" fill="%s"/>' % (
                K.f(py + length_px - 8), w, h, cuff)) + K.stroke(band, line, 3, 0.6)
        body += K.stroke(d, line, SW)
    return K.doc(w, h, body)


def shirt_designs():
    """(name, neck, fill, pattern for the body, sleeves 'none'/'short'/'long', options)."""
    return [
        dict(name="Training Tank", neck="tank", fill="#f4f4f2", trim="#c8ccd4", sleeves="none"),
        dict(name="Red Tee", neck="crew", fill="#e23b3b", trim="#ffffff", sleeves="short",
             cuff="#ffffff"),
        dict(name="Sailor Stripes", neck="crew", fill="#f7f7f7", trim="#1f3b7a", sleeves="short",
             pattern=lambda: stripes_h("#1f3b7a", -136, 150, 36, 16),
             sleeve_pattern=lambda: stripes_h("#1f3b7a", 60, 200, 36, 16),
             line="#1a2540"),
        dict(name="Forest Long Sleeve", neck="crew", fill="#3e9a4d", trim="#bfe8a8",
             sleeves="long", cuff="#bfe8a8"),
        dict(name="Midnight Hoodie", neck="crew", fill="#3a3f4a", sleeves="long", cuff="#2c3038",
             hood="#4a505c",
             pattern=lambda: K.flat("M-62,40 L62,40 L74,118 L-74,118 Z", "#323640",
                                    "#1c1f26", 3.5) + K.stroke("M-62,40 L62,40", "#ffffff", 2, 0.15)),
        dict(name="Thunder Tank", neck="tank", fill="#ffd43a", trim="#1e1e1e", sleeves="none",
             pattern=lambda: bolt(0, 0, 62, "#1e1e1e", "#000000")),
        dict(name="Polka Tee", neck="crew", fill="#8a4fd8", trim="#ffffff", sleeves="short",
             cuff="#ffffff",
             pattern=lambda: dots("#ffffff", -140, -120, 150, 150, 46, 9, 0.9),
             sleeve_pattern=lambda: dots("#ffffff", 0, 20, 140, 200, 40, 7, 0.9)),
        dict(name="Sunset Raglan", neck="crew", fill="#fbfbf8", trim="#ff7a21", sleeves="long",
             sleeve_fill="#ff7a21", cuff="#fbfbf8",
             pattern=lambda: K.flat("M-150,-150 L-40,-150 L-40,-134 C-60,-110 -96,-90 -150,-30 Z "
                                    "M150,-150 L40,-150 L40,-134 C60,-110 96,-90 150,-30 Z", "#ff7a21")
             + K.stroke("M-40,-134 C-60,-110 -96,-90 -150,-30 M40,-134 C60,-110 96,-90 150,-30",
                        "#8a3a06", 3.5)),
        dict(name="Teal Checks", neck="crew", fill="#1fb5a8", trim="#0d5c55", sleeves="short",
             cuff="#0d5c55",
             pattern=lambda: checks("#0f8a80", -150, -150, 150, 160, 34, 0.85),
             sleeve_pattern=lambda: checks("#0f8a80", 0, 0, 140, 220, 30, 0.85)),
        dict(name="Champion Robe", neck="vneck", fill="#f2b720", trim="#1b1b1b", sleeves="long",
             cuff="#1b1b1b",
             pattern=lambda: stripes_h("#ffffff", -60, 140, 70, 6, op=0.18)
             + K.stroke("M-42,-136 L0,-84 L42,-136", "#1b1b1b", 30)
             + stars("#1b1b1b", [(-70, 40), (70, 40)], 14)),
    ]


def shirts():
    out, cat = [], []
    for i, s in enumerate(shirt_designs()):
        neck = s["neck"]
        d = torso_outline(neck)
        extra = s["pattern"]() if "pattern" in s else ""
        body = shirt_body(d, neck, s["fill"], extra=extra, trim=s.get("trim"), hood=s.get("hood"),
                          line=s.get("line"))
        out.append(_part_sprite("shirt_body_%d" % i, body, G.TORSO_W, G.TORSO_H, G.TORSO_PIVOT))
        entry = {"name": s["name"], "sprBody": "Sprite/Fighter/shirt_body_%d" % i,
                 "sprUpper": EMPTY, "sprLower": EMPTY}
        sfill = s.get("sleeve_fill", s["fill"])
        sx = s["sleeve_pattern"]() if "sleeve_pattern" in s else ""
        if s["sleeves"] in ("short", "long"):
            kind = "short" if s["sleeves"] == "short" else "full"
            svg = sleeve("upper_arm", sfill, kind, extra=sx,
                         cuff=s.get("cuff") if kind == "short" else None, line=s.get("line"))
            out.append(_limb_sprite("shirt_upper_%d" % i, svg, "upper_arm"))
            entry["sprUpper"] = "Sprite/Fighter/shirt_upper_%d" % i
        if s["sleeves"] == "long":
            svg = sleeve("forearm", sfill, "full", extra=sx, cuff=s.get("cuff"), line=s.get("line"))
            out.append(_limb_sprite("shirt_lower_%d" % i, svg, "forearm"))
            entry["sprLower"] = "Sprite/Fighter/shirt_lower_%d" % i
        entry["sleeves"] = s["sleeves"]
        cat.append(entry)
    return out, cat


# --------------------------------------------------------------------------- trousers


def pants_body_path():
    half = [("L", (98, -10)), ("Q", (108, -10), (109, 0)), ("L", (113, 46)),
            ("C", (115, 66), (117, 86), (113, 94)), ("Q", (102, 100), (72, 98)),
            ("C", (42, 96), (20, 90), (0, 82))]
    return G.sym_path((0, -10), half)


def pants_body(p):
    ids = K.Ids()
    d = pants_body_path()
    fill, band = p["fill"], p["band"]
    line = p.get("line") or K.outline_of(fill)
    extra = ""
    if p.get("side"):
        extra += '<rect x="94" y="20" width="12" height="90" fill="%s"/>' % p["side"]
        extra += '<rect x="-106" y="20" width="12" height="90" fill="%s"/>' % p["side"]
        if p.get("double_side"):
            extra += '<rect x="78" y="20" width="8" height="90" fill="%s"/>' % p["side"]
            extra += '<rect x="-86" y="20" width="8" height="90" fill="%s"/>' % p["side"]
    if p.get("pattern_body"):
        extra += p["pattern_body"]()
    extra += '<rect x="-130" y="-20" width="260" height="42" fill="%s"/>' % band
    extra += K.stroke("M-120,22 L120,22", line, 3.5)
    if p.get("long"):
        extra += K.stroke("M0,22 L0,78", line, 3, 0.6)
        if p.get("drawstring"):
            extra += K.stroke("M-8,10 Q-14,30 -18,46 M8,10 Q14,30 18,46", "#f4f4f4", 4)
    body = K.toon(ids, d, fill, line=line, sw=SW, shade_dy=10, extra=extra,
                  hi_shape=K.ellipse_path(-54, 40, 34, 12), hi_opacity=0.25)
    if p.get("emblem"):
        body += p["emblem"]()
    svg = K.doc(G.HIPS_W, G.HIPS_H, K.group(body, "translate(%s,%s)" % G.HIPS_PIVOT))
    return svg


def pants_leg(p, part):
    """The trousers' piece on a thigh (shorts or long) or a shin (long only)."""
    ids = K.Ids()
    w, h, (px, py) = G.limb_canvas(part)
    ra, length, rb, _ = G.LIMBS[part]
    fill = p["fill"]
    line = p.get("line") or K.outline_of(fill)
    extra = ""
    if part == "thigh" and not p.get("long"):
        R = ra + 12
        hem = py + 96
        hw = K.capsule_halfwidth(py, ra, py + length, rb, hem) + 15
        d = "M%s,%s A%s,%s 0 0,1 %s,%s L%s,%s Q%s,%s %s,%s Z" % (
            K.f(px - R), K.f(py), K.f(R), K.f(R), K.f(px + R), K.f(py), K.f(px + hw), K.f(hem),
            K.f(px), K.f(hem + 6), K.f(px - hw), K.f(hem))
        if p.get("hem"):
            extra += K.stroke("M%s,%s Q%s,%s %s,%s" % (K.f(px - hw), K.f(hem - 5), K.f(px), K.f(hem + 1),
                                                       K.f(px + hw), K.f(hem - 5)), p["hem"], 12)
    else:
        grow = 6
        d = K.capsule(px, py, ra + grow, py + length, rb + grow)
        if part == "shin" and p.get("cuff"):
            extra += '<rect x="0" y="%s" width="%s" height="80" fill="%s"/>' % (K.f(py + length - 10), w, p["cuff"])
    if p.get("side"):
        # A stripe down the outer side (the +x side; the left leg is the mirror image).
        x = px + (ra if part == "thigh" else ra) + (6 if p.get("long") else 6)
        extra += '<rect x="%s" y="0" width="14" height="%s" fill="%s"/>' % (K.f(x - 16), h, p["side"])
        if p.get("double_side"):
            extra += '<rect x="%s" y="0" width="8" height="%s" fill="%s"/>' % (K.f(x - 32), h, p["side"])
    if p.get("pattern_leg"):
        extra += p["pattern_leg"](px, py, part)
    if p.get("denim") and part in ("thigh", "shin"):
        extra += K.stroke("M%s,0 L%s,%s" % (K.f(px - ra + 6), K.f(px - rb + 4), h), "#c9a24a", 2.5, 0.8)
    hi = K.ellipse_path(px - ra * 0.4, py + 40, ra * 0.26, 30)
    body = K.toon(ids, d, fill, line=line, sw=SW, shade_dx=9, shade_dy=0, extra=extra,
                  hi_shape=hi, hi_opacity=0.14)
    return K.doc(w, h, body)


def pant_designs():
    star_body = lambda: stars("#ffe14a", [(-60, 56), (58, 64), (0, 50), (-30, 82), (34, 86)], 11, "#8a6a00")
    star_leg = lambda px, py, part: stars("#ffe14a", [(px - 14, py + 30), (px + 22, py + 62),
                                                      (px - 24, py + 78)], 11, "#8a6a00")
    flame_body = lambda: flames("#ff8a1e", "#ffd23a", -120, 120, 100, 60, n=6)
    flame_leg = lambda px, py, part: flames("#ff8a1e", "#ffd23a", px - 70, px + 70, py + 98, 56, n=4)
    return [
        dict(name="Red Trunks", fill="#d92b2b", band="#ffffff", side="#ffffff"),
        dict(name="Blue Trunks", fill="#2a62d6", band="#ffd43a", side="#ffffff", hem="#ffd43a"),
        dict(name="Black & Gold", fill="#222226", band="#e8b21e", side="#e8b21e", line="#050506"),
        dict(name="White Trunks", fill="#f6f6f4", band="#d92b2b", hem="#d92b2b", line="#5a5a66"),
        dict(name="Star Trunks", fill="#2fa84f", band="#ffffff", pattern_body=star_body,
             pattern_leg=star_leg),
        dict(name="Sweatpants", fill="#9aa0aa", band="#80868f", long=True, cuff="#80868f",
             drawstring=True),
        dict(name="Denim", fill="#3d5f9e", band="#34528a", long=True, denim=True,
             emblem=lambda: K.flat(K.circle_path(0, 6, 6), "#c9a24a", "#6a5218", 2.5)),
        dict(name="Flame Trunks", fill="#6a2fc0", band="#1b1b1b", pattern_body=flame_body,
             pattern_leg=flame_leg),
        dict(name="Gold Trunks", fill="#f2b720", band="#1b1b1b", side="#1b1b1b", double_side=True),
        dict(name="Track Pants", fill="#26272d", band="#26272d", long=True, side="#f2f2f2",
             double_side=True, cuff="#1a1a1e", line="#050506"),
    ]


def pants():
    out, cat = [], []
    for i, p in enumerate(pant_designs()):
        out.append(_part_sprite("pant_body_%d" % i, pants_body(p), G.HIPS_W, G.HIPS_H, G.HIPS_PIVOT))
        out.append(_limb_sprite("pant_upper_%d" % i, pants_leg(p, "thigh"), "thigh"))
        entry = {"name": p["name"], "sprBody": "Sprite/Fighter/pant_body_%d" % i,
                 "sprUpper": "Sprite/Fighter/pant_upper_%d" % i, "sprLower": EMPTY,
                 "length": "long" if p.get("long") else "shorts"}
        if p.get("long"):
            out.append(_limb_sprite("pant_lower_%d" % i, pants_leg(p, "shin"), "shin"))
            entry["sprLower"] = "Sprite/Fighter/pant_lower_%d" % i
        cat.append(entry)
    return out, cat


# --------------------------------------------------------------------------- gloves


def glove_svg(g):
    ids = K.Ids()
    fill = g["fill"]
    line = g.get("line") or K.outline_of(fill)
    cuff_fill = g.get("cuff", fill)
    out = ""
    # The cuff first: the fist overlaps its lower edge.
    cuff = K.rrect_path(44, 4, 88, 74, 18)
    cuff_extra = ""
    if g.get("band"):
        cuff_extra += '<rect x="0" y="50" width="176" height="16" fill="%s"/>' % g["band"]
    if g.get("laces"):
        cuff_extra += '<rect x="78" y="0" width="20" height="80" fill="%s" opacity="0.9"/>' % K.darken(cuff_fill, 0.75)
        for y in range(12, 70, 12):
            cuff_extra += K.stroke("M76,%d L100,%d M76,%d L100,%d" % (y, y + 10, y + 10, y), g["laces"], 3.5)
    out += K.toon(ids, cuff, cuff_fill, line=line, sw=SW, shade_dx=8, shade_dy=0, extra=cuff_extra,
                  hi=False)
    fist = "M40,98 C34,62 66,54 96,56 C138,56 162,78 162,120 C162,164 134,190 96,190 C56,190 30,166 32,132 Z"
    fist_extra = g["pattern"]() if g.get("pattern") else ""
    if g.get("split"):
        fist_extra += '<rect x="96" y="0" width="100" height="200" fill="%s"/>' % g["split"]
    out += K.toon(ids, fist, fill, line=line, sw=SW + 0.5, shade_dx=10, shade_dy=8, extra=fist_extra,
                  hi_shape="M58,86 C64,70 84,64 104,66 C90,74 74,84 66,100 Z", hi_opacity=0.45)
    # Knuckle fold and the thumb on the inner side.
    out += K.stroke("M62,160 Q100,178 148,150", line, 3.5, 0.6)
    thumb_fill = g.get("thumb", fill)
    thumb = ("M44,94 C22,98 14,124 22,146 C28,162 44,168 56,160 C66,152 62,132 58,116 "
             "C56,104 54,96 44,94 Z")
    out += K.toon(ids, thumb, thumb_fill, line=line, sw=SW, shade_dx=6, shade_dy=6,
                  hi_shape=K.ellipse_path(32, 118, 6, 12), hi_opacity=0.4)
    if g.get("emblem"):
        out += g["emblem"]()
    return K.doc(G.GLOVE_W, G.GLOVE_H, out)


def glove_designs():
    return [
        dict(name="Classic Red", fill="#e02a2a", band="#ffffff"),
        dict(name="Royal Blue", fill="#2a5fe0", band="#ffffff"),
        dict(name="Black Gold", fill="#26262b", band="#e8b21e", laces="#e8b21e", line="#050506",
             emblem=lambda: K.flat(K.poly_path(K.star_points(110, 124, 18, 8)), "#e8b21e", "#6a4c00", 3)),
        dict(name="Snow White", fill="#f7f7f5", band="#e02a2a", laces="#e02a2a", line="#5a5a66"),
        dict(name="Golden Champ", fill="#f5b921", band="#1b1b1b", line="#6e4a00",
             emblem=lambda: K.flat(K.poly_path(K.star_points(110, 124, 20, 9)), "#ffffff", "#6e4a00", 3)),
        dict(name="Lime Punch", fill="#7ed321", band="#1b1b1b", line="#2f5a06"),
        dict(name="Bubblegum", fill="#ff6fb0", band="#ffffff",
             pattern=lambda: dots("#ffffff", 40, 70, 170, 200, 30, 6, 0.85)),
        dict(name="Starry Night", fill="#5b34c7", band="#ffd43a",
             pattern=lambda: stars("#ffd43a", [(76, 92), (124, 100), (98, 138), (140, 150), (70, 168)], 10)),
        dict(name="Hot Flame", fill="#2a2a2e", band="#ff8a1e", line="#050506",
             pattern=lambda: flames("#ff6a1e", "#ffd23a", 20, 176, 196, 96, n=4)),
        dict(name="Split Decision", fill="#1fb5c9", split="#ff7a21", band="#ffffff", thumb="#1fb5c9",
             line="#0b3f47"),
    ]


def gloves():
    out, cat = [], []
    for i, g in enumerate(glove_designs()):
        out.append(_part_sprite("glove_%d" % i, glove_svg(g), G.GLOVE_W, G.GLOVE_H, G.GLOVE_PIVOT))
        cat.append({"name": g["name"], "spr": "Sprite/Fighter/glove_%d" % i})
    return out, cat


# --------------------------------------------------------------------------- shoes


def shoe_svg(s):
    ids = K.Ids()
    fill = s["fill"]
    line = s.get("line") or K.outline_of(fill)
    out = ""
    shaft = K.rrect_path(44, 6, 76, 62, 16)
    shaft_extra = ""
    if s.get("top"):
        shaft_extra += '<rect x="0" y="0" width="164" height="20" fill="%s"/>' % s["top"]
    if s.get("stripe"):
        shaft_extra += '<rect x="0" y="36" width="164" height="10" fill="%s"/>' % s["stripe"]
    if s.get("pattern"):
        shaft_extra += s["pattern"]()
    out += K.toon(ids, shaft, fill, line=line, sw=SW, shade_dx=8, shade_dy=0, extra=shaft_extra,
                  hi_shape=K.rrect_path(52, 10, 10, 40, 5), hi_opacity=0.35)
    # Tongue and laces down the front of the shaft.
    laces = s.get("laces", "#f4f4f4")
    out += K.flat(K.rrect_path(70, 8, 24, 56, 8), K.darken(fill, 0.82) if not s.get("tongue") else s["tongue"],
                  line, 3)
    for y in range(16, 58, 11):
        out += K.stroke("M70,%d L94,%d M70,%d L94,%d" % (y, y + 8, y + 8, y), laces, 3.5)
    foot = "M40,54 C24,60 14,78 16,94 L148,94 C150,78 140,60 124,54 Z"
    toe = s.get("toe", fill)
    out += K.toon(ids, foot, toe, line=line, sw=SW, shade_dy=7,
                  hi_shape=K.ellipse_path(60, 72, 16, 7), hi_opacity=0.45,
                  extra=s["foot_pattern"]() if s.get("foot_pattern") else "")
    sole = s.get("sole", "#f4f4f4")
    out += K.toon(ids, K.rrect_path(10, 88, 144, 18, 9), sole, line=K.outline_of(sole) if sole != "#f4f4f4" else "#5a5a66",
                  sw=SW, shade_dy=5, hi=False)
    return K.doc(G.SHOE_W, G.SHOE_H, out)


def shoe_designs():
    return [
        dict(name="Classic Black", fill="#26262b", line="#050506", sole="#f4f4f4"),
        dict(name="Ring White", fill="#f4f4f2", line="#5a5a66", laces="#2a2a2e", sole="#2a2a2e",
             stripe="#d92b2b"),
        dict(name="Red Rush", fill="#d92b2b", top="#ffffff"),
        dict(name="Blue High-Tops", fill="#2a62d6", toe="#f4f4f4", top="#ffffff", line="#142f6a"),
        dict(name="Gold Boots", fill="#f2b720", laces="#1b1b1b", sole="#1b1b1b", line="#6e4a00"),
        dict(name="Lime Kicks", fill="#7ed321", toe="#f4f4f4", laces="#2f5a06", line="#2f5a06"),
        dict(name="Zebra", fill="#f4f4f2", line="#26262b", laces="#26262b", sole="#26262b",
             pattern=lambda: "".join('<rect x="0" y="%d" width="164" height="7" fill="#26262b"/>' % y
                                     for y in range(6, 70, 16))),
        dict(name="Storm Purple", fill="#6a2fc0", laces="#ffd43a",
             pattern=lambda: bolt(106, 32, 22, "#ffd43a", "#6a4c00")),
        dict(name="Tangerine", fill="#ff7a21", toe="#1fb5a8", laces="#ffffff", line="#7a3206"),
        dict(name="Retro Grey", fill="#9aa0aa", toe="#d92b2b", laces="#ffffff", sole="#f4f4f4",
             line="#3a3e46", foot_pattern=lambda: K.stroke("M30,84 Q82,66 134,84", "#ffffff", 5, 0.9)),
    ]


def shoes():
    out, cat = [], []
    for i, s in enumerate(shoe_designs()):
        out.append(_part_sprite("shoe_%d" % i, shoe_svg(s), G.SHOE_W, G.SHOE_H, G.SHOE_PIVOT))
        cat.append({"name": s["name"], "spr": "Sprite/Fighter/shoe_%d" % i})
    return out, cat


# --------------------------------------------------------------------------- helpers


def _part_sprite(name, svg, w, h, pivot_px):
    return Sprite("Fighter/" + name, svg, w, h, G.pivot01(w, h, pivot_px))


def _limb_sprite(name, svg, part):
    w, h, pv = G.limb_canvas(part)
    return Sprite("Fighter/" + name, svg, w, h, G.pivot01(w, h, pv))


def sprites():
    return shirts()[0] + gloves()[0] + pants()[0] + shoes()[0]


def shirt_catalogue():
    return shirts()[1]


def glove_catalogue():
    return gloves()[1]


def pant_catalogue():
    return pants()[1]


def shoe_catalogue():
    return shoes()[1]
