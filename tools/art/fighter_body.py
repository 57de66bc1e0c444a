"""The fighter's skin parts: drawn in light neutral grey so that the sprite renderer's colour
tint turns them into any skin tone (the tint multiplies: the base grey keeps 91 % of the
tone, the shade 76 %, the outline about a third)."""

import geometry as G
import svgkit as K
from sprite import Sprite

SKIN = "#e8e8e8"
SKIN_SHADE = "#c2c2c2"
SKIN_LINE = "#585858"
SKIN_DETAIL = "#8a8a8a"
SW = 4.0


def skin_shape(ids, d, shade_dx=0.0, shade_dy=8.0, hi_shape=None):
    return K.toon(ids, d, SKIN, line=SKIN_LINE, shade=SKIN_SHADE, sw=SW, shade_dx=shade_dx,
                  shade_dy=shade_dy, hi_shape=hi_shape, hi_opacity=0.55)


def torso_path():
    return G.sym_path(G.TORSO_START, G.TORSO_HALF)


def torso():
    ids = K.Ids()
    cx, cy = G.TORSO_PIVOT
    d = torso_path()
    hi = K.ellipse_path(-55, -95, 45, 22)
    body = skin_shape(ids, d, shade_dy=10, hi_shape=hi)
    det = SKIN_DETAIL
    # Collarbones, chest, belly: faint lines that read as muscle without fuss.
    body += K.stroke("M-62,-118 Q-36,-108 -14,-114", det, 3, 0.8)
    body += K.stroke("M62,-118 Q36,-108 14,-114", det, 3, 0.8)
    body += K.stroke("M-92,-58 Q-60,-30 -10,-46", det, 3.5, 0.9)
    body += K.stroke("M92,-58 Q60,-30 10,-46", det, 3.5, 0.9)
    body += K.stroke("M0,-44 L0,60", det, 2.5, 0.5)
    for y in (0, 34):
        body += K.stroke("M-34,%d Q-17,%d -6,%d" % (y, y + 6, y), det, 2.5, 0.55)
        body += K.stroke("M34,%d Q17,%d 6,%d" % (y, y + 6, y), det, 2.5, 0.55)
    body += K.stroke("M-5,92 Q0,100 5,92", det, 3, 0.8)
    svg = K.doc(G.TORSO_W, G.TORSO_H, K.group(body, "translate(%s,%s)" % (cx, cy)))
    return Sprite("Fighter/torso", svg, G.TORSO_W, G.TORSO_H,
                  G.pivot01(G.TORSO_W, G.TORSO_H, G.TORSO_PIVOT))


def neck():
    ids = K.Ids()
    px = G.NECK_PIVOT[0]
    d = K.rrect_path(px - 32, 4, 64, G.NECK_H - 8, 22)
    # Under-chin shadow so the head sits on the neck rather than floating in front of it.
    body = K.clip_group(ids, d, K.flat(d, SKIN) +
                        '<rect x="0" y="0" width="80" height="40" fill="%s"/>' % SKIN_SHADE) + \
        K.stroke(d, SKIN_LINE, SW)
    svg = K.doc(G.NECK_W, G.NECK_H, body)
    return Sprite("Fighter/neck", svg, G.NECK_W, G.NECK_H, G.pivot01(G.NECK_W, G.NECK_H, G.NECK_PIVOT))


def head_path():
    cx, cy = G.HEAD_C
    return K.ellipse_path(cx, cy, G.HEAD_RX, G.HEAD_RY)


def head():
    ids = K.Ids()
    cx, cy = G.HEAD_C
    rx, ry = G.HEAD_RX, G.HEAD_RY
    out = ""
    for side in (-1, 1):
        ex = cx + side * (rx - 4)
        ear = K.ellipse_path(ex, cy + 14, 24, 32)
        out += skin_shape(ids, ear, shade_dx=0, shade_dy=5)
        out += K.stroke("M%s,%s Q%s,%s %s,%s" % (ex + side * 6, cy, ex + side * 12, cy + 14,
                                                 ex + side * 4, cy + 30), SKIN_DETAIL, 3)
    # The head is the union of the skull and a broader, lower jaw: outline both with a
    # doubled stroke, then fill both over its inner half so only the silhouette has a line.
    skull = head_path()
    jaw = K.ellipse_path(cx, cy + 44, rx - 4, ry - 44)
    hi = K.ellipse_path(cx - 40, cy - 80, 46, 24)
    out += K.stroke(skull, SKIN_LINE, SW * 2) + K.stroke(jaw, SKIN_LINE, SW * 2)
    clip = ids("s")
    out += '<clipPath id="%s"><path d="%s"/><path d="%s"/></clipPath>' % (clip, skull, jaw)
    out += '<g clip-path="url(#%s)">' % clip
    out += K.flat(skull, SKIN_SHADE) + K.flat(jaw, SKIN_SHADE)
    out += '<g transform="translate(0,-11)">%s%s</g>' % (K.flat(skull, SKIN), K.flat(jaw, SKIN))
    out += K.flat(hi, "#ffffff", opacity=0.55)
    out += "</g>"
    svg = K.doc(G.HEAD_W, G.HEAD_H, out)
    return Sprite("Fighter/head", svg, G.HEAD_W, G.HEAD_H,
                  G.pivot01(G.HEAD_W, G.HEAD_H, G.HEAD_PIVOT))


def limb(name):
    ids = K.Ids()
    w, h, (px, py) = G.limb_canvas(name)
    ra, length, rb, _ = G.LIMBS[name]
    d = K.capsule(px, py, ra, py + length, rb)
    hi = K.ellipse_path(px - ra * 0.35, py + length * 0.25, ra * 0.28, length * 0.3)
    body = skin_shape(ids, d, shade_dx=9, shade_dy=0, hi_shape=hi)
    if name == "upper_arm":
        body += K.stroke("M%s,%s Q%s,%s %s,%s" % (px + 6, py + 18, px + 20, py + 48, px + 8, py + 80),
                         SKIN_DETAIL, 3, 0.7)
    if name == "thigh":
        body += K.stroke("M%s,%s Q%s,%s %s,%s" % (px - 10, py + length - 18, px, py + length - 8,
                                                  px + 10, py + length - 18), SKIN_DETAIL, 3, 0.7)
    svg = K.doc(w, h, body)
    return Sprite("Fighter/" + name, svg, w, h, G.pivot01(w, h, (px, py)))


def shadow():
    w, h = 360, 90
    body = '<ellipse cx="180" cy="45" rx="170" ry="38" fill="#000000" opacity="0.18"/>'
    body += '<ellipse cx="180" cy="45" rx="120" ry="26" fill="#000000" opacity="0.14"/>'
    return Sprite("Fighter/shadow", K.doc(w, h, body), w, h)


def empty():
    return Sprite("Fighter/empty", K.doc(2, 2, ""), 2, 2)


def sprites():
    return [torso(), neck(), head()] + [limb(n) for n in G.LIMBS] + [shadow(), empty()]
