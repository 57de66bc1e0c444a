"""Screen sprites: 9-slice buttons, panels, rows and bars (borders in the sidecar), icons,
the stick, badges and rings. Drawn for a 1920x1080 reference screen; glyph icons meant to
sit on buttons are white with a dark navy outline and a drop shadow."""

import math

import svgkit as K
from sprite import Sprite

INK = "#1f2a44"
WHITE = "#ffffff"
GOLD = "#ffc933"
GOLD_LINE = "#9a6400"

BUTTONS = {
    "green": "#4cd137",
    "blue": "#2d9cff",
    "red": "#ff5247",
    "yellow": "#ffc933",
    "grey": "#b7bcc4",
}


# --------------------------------------------------------------------------- 9-slice


def button(name, colour):
    """A chunky rounded button with a darker lip along the bottom. 9-slice: the corners and
    the lip stay, the middle stretches."""
    size = 128
    line = K.darken(colour, 0.42) if name != "grey" else "#5e646e"
    lip = K.darken(colour, 0.72)
    out = K.flat(K.rrect_path(5, 5, 118, 118, 30), lip, line, 6)
    face = K.rrect_path(5, 5, 118, 106, 30)
    out += K.flat(face, colour)
    out += K.flat(K.rrect_path(16, 13, 96, 34, 17), WHITE, opacity=0.32)
    out += K.stroke(K.rrect_path(5, 5, 118, 118, 30), line, 6)
    return Sprite("UI/button_%s" % name, K.doc(size, size, out), size, size, border=[44, 52, 44, 44])


def panel(name, fill, line, inner=None, size=160, r=40, border=56, shadow=True, opacity=None):
    out = ""
    if shadow:
        out += K.flat(K.rrect_path(6, 12, size - 12, size - 14, r), "#000000", opacity=0.25)
    body = K.flat(K.rrect_path(6, 6, size - 12, size - 14, r), fill, line, 6, opacity=opacity)
    out += body
    if inner:
        out += K.stroke(K.rrect_path(16, 16, size - 32, size - 34, r - 10), inner, 4, 0.8)
    return Sprite("UI/" + name, K.doc(size, size, out), size, size,
                  border=[border, border, border, border])


def row(name, fill, line, accent=None):
    w, h = 128, 80
    out = K.flat(K.rrect_path(3, 3, w - 6, h - 8, 20), "#000000", opacity=0.18)
    out += K.flat(K.rrect_path(3, 3, w - 6, h - 10, 20), fill, line, 4)
    out += K.flat(K.rrect_path(12, 9, w - 24, 18, 9), WHITE, opacity=0.35)
    if accent:
        out += K.flat(K.rrect_path(3, 3, 18, h - 10, 9), accent)
        out += K.stroke(K.rrect_path(3, 3, w - 6, h - 10, 20), line, 4)
    return Sprite("UI/" + name, K.doc(w, h, out), w, h, border=[30, 30, 30, 30])


def bar_frame():
    w, h = 128, 48
    out = K.flat(K.rrect_path(3, 3, w - 6, h - 6, 21), "#273047", INK, 5)
    out += K.flat(K.rrect_path(9, 9, w - 18, 10, 5), "#000000", opacity=0.3)
    return Sprite("UI/bar_frame", K.doc(w, h, out), w, h, border=[22, 20, 22, 20])


def bar_fill(name, colour):
    w, h = 112, 36
    out = K.flat(K.rrect_path(0, 0, w, h, 18), colour)
    out += K.clip_group(K.Ids(), K.rrect_path(0, 0, w, h, 18),
                        '<rect x="0" y="%d" width="%d" height="8" fill="%s"/>' % (h - 8, w, K.darken(colour, 0.86)))
    out += K.flat(K.rrect_path(12, 6, w - 24, 8, 4), WHITE, opacity=0.5)
    return Sprite("UI/bar_fill_%s" % name, K.doc(w, h, out), w, h, border=[18, 14, 18, 14])


def overlay():
    out = '<rect width="16" height="16" fill="#0b0f1a" opacity="0.66"/>'
    return Sprite("UI/overlay", K.doc(16, 16, out), 16, 16, border=[0, 0, 0, 0])


def ribbon():
    """A title banner (9-slice across its flat middle)."""
    ids = K.Ids()
    w, h = 320, 120
    tail = K.darken("#ff5247", 0.7)
    out = K.flat(K.poly_path([(4, 44), (56, 44), (56, 104), (4, 104), (22, 74)]), tail, INK, 5)
    out += K.flat(K.poly_path([(w - 4, 44), (w - 56, 44), (w - 56, 104), (w - 4, 104), (w - 22, 74)]),
                  tail, INK, 5)
    out += K.flat(K.poly_path([(40, 92), (56, 104), (56, 92)]), K.darken(tail, 0.6), INK, 4)
    out += K.flat(K.poly_path([(w - 40, 92), (w - 56, 104), (w - 56, 92)]), K.darken(tail, 0.6), INK, 4)
    body = K.rrect_path(36, 12, w - 72, 82, 14)
    out += K.toon(ids, body, "#ff5247", line=INK, sw=5, shade_dy=10,
                  hi_shape=K.rrect_path(48, 20, w - 96, 18, 9), hi_opacity=0.35)
    return Sprite("UI/ribbon", K.doc(w, h, out), w, h, border=[80, 40, 80, 40])


# --------------------------------------------------------------------------- glyph helpers


def glyph(d, fill=WHITE, sw=7.0, fill_rule="nonzero", shadow=True):
    out = ""
    if shadow:
        out += '<g transform="translate(0,5)">%s</g>' % K.flat(d, INK, INK, sw, opacity=0.35,
                                                            fill_rule=fill_rule)
    out += K.flat(d, fill, INK, sw, fill_rule=fill_rule)
    return out


def stroke_glyph(d, width, colour=WHITE, sw=7.0, shadow=True):
    out = ""
    if shadow:
        out += '<g transform="translate(0,5)">%s</g>' % K.stroke(d, INK, width + 2 * sw, 0.35)
    out += K.stroke(d, INK, width + 2 * sw) + K.stroke(d, colour, width)
    return out


def icon(name, body, size=128):
    return Sprite("UI/" + name, K.doc(size, size, body), size, size)


def shine(ids, d, fill, line=INK, sw=6.0, hi=None, shade_dy=8, shade_dx=0, extra=""):
    return K.toon(ids, d, fill, line=line, sw=sw, shade_dy=shade_dy, shade_dx=shade_dx,
                  hi_shape=hi, hi_opacity=0.5, extra=extra)


# --------------------------------------------------------------------------- glyph icons


def pause():
    return icon("pause", glyph(K.rrect_path(32, 26, 24, 76, 10)) + glyph(K.rrect_path(72, 26, 24, 76, 10)))


def play():
    return icon("play", glyph(K.rounded_poly([(40, 24), (106, 64), (40, 104)], 12)))


def close():
    return icon("close", stroke_glyph("M38,38 L90,90 M90,38 L38,90", 18))


def back():
    d = K.rounded_poly([(20, 64), (62, 24), (62, 46), (106, 46), (106, 82), (62, 82), (62, 104)], 7)
    return icon("back", glyph(d))


def settings():
    d = K.gear_path(64, 64, 52, 38, 8, 17)
    return icon("settings", glyph(d, fill_rule="evenodd"))


def speaker():
    return K.rounded_poly([(16, 48), (36, 48), (62, 24), (62, 104), (36, 80), (16, 80)], 6)


def sound_on():
    out = glyph(speaker())
    out += stroke_glyph("M76,46 Q88,64 76,82", 9)
    out += stroke_glyph("M90,32 Q114,64 90,96", 9)
    return icon("sound_on", out)


def sound_off():
    out = glyph(speaker())
    out += stroke_glyph("M80,48 L108,80 M108,48 L80,80", 10, colour="#ff5247")
    return icon("sound_off", out)


def note_shape():
    heads = K.ellipse_path(38, 94, 17, 13) + " " + K.ellipse_path(88, 84, 17, 13)
    stems = "M45,92 L45,30 L105,18 L105,82 L95,82 L95,44 L55,52 L55,92 Z"
    return heads, stems


def music_on():
    heads, stems = note_shape()
    out = ('<g transform="translate(0,5)">%s</g>' % K.flat(heads + " " + stems, INK, INK, 7, opacity=0.35))
    out += K.stroke(heads, INK, 14) + K.stroke(stems, INK, 14)
    out += K.flat(stems, WHITE) + K.flat(heads, WHITE)
    return icon("music_on", out)


def music_off():
    s = music_on()
    body = s.svg.split("<defs></defs>", 1)[1].rsplit("</svg>", 1)[0]
    body += stroke_glyph("M22,22 L106,106", 8, colour="#ff5247", sw=5, shadow=False)
    return icon("music_off", body)


# --------------------------------------------------------------------------- coloured icons


def coin(name="coin", size=128):
    ids = K.Ids()
    c = size / 2
    r = size * 0.42
    out = K.flat(K.circle_path(c, c + 5, r), K.darken(GOLD, 0.62), GOLD_LINE, 5)
    out += shine(ids, K.circle_path(c, c, r), GOLD, line=GOLD_LINE, sw=5,
                 hi=K.ellipse_path(c - r * 0.4, c - r * 0.45, r * 0.3, r * 0.16))
    out += K.stroke(K.circle_path(c, c, r * 0.74), K.darken(GOLD, 0.7), 4, 0.8)
    out += K.flat(K.rounded_poly(K.star_points(c, c + 2, r * 0.46, r * 0.21), 3), "#ffe58a",
                  K.darken(GOLD, 0.6), 3.5)
    return icon(name, out, size)


def star_full(name="star_full"):
    ids = K.Ids()
    d = K.rounded_poly(K.star_points(64, 68, 58, 27), 8)
    out = shine(ids, d, GOLD, line=GOLD_LINE, sw=6, hi=K.ellipse_path(46, 44, 12, 7))
    return icon(name, out)


def star_empty():
    ids = K.Ids()
    d = K.rounded_poly(K.star_points(64, 68, 58, 27), 8)
    out = K.toon(ids, d, "#7b849a", line=INK, sw=6, shade="#5b6378", shade_dy=-6, hi=False)
    return icon("star_empty", out)


def trophy():
    ids = K.Ids()
    s = 256
    out = ""
    # Handles behind the cup.
    out += K.stroke("M74,72 C24,72 26,142 88,150", INK, 30) + K.stroke("M74,72 C24,72 26,142 88,150", GOLD, 16)
    out += K.stroke("M182,72 C232,72 230,142 168,150", INK, 30) + K.stroke("M182,72 C232,72 230,142 168,150", GOLD, 16)
    cup = "M62,40 L194,40 C194,120 170,168 128,172 C86,168 62,120 62,40 Z"
    out += shine(ids, cup, GOLD, line=GOLD_LINE, sw=7, shade_dx=10, shade_dy=0,
                 hi="M80,52 L100,52 C100,100 108,132 118,150 C96,138 82,104 80,52 Z")
    out += K.flat(K.rrect_path(56, 30, 144, 22, 10), "#ffe58a", GOLD_LINE, 7)
    out += shine(ids, K.rrect_path(112, 168, 32, 32, 6), K.darken(GOLD, 0.85), line=GOLD_LINE, sw=7)
    out += shine(ids, K.rrect_path(74, 196, 108, 34, 10), "#8a5a2b", line=INK, sw=7)
    out += K.flat(K.rrect_path(98, 205, 60, 14, 5), GOLD, GOLD_LINE, 3)
    out += K.flat(K.rounded_poly(K.star_points(128, 98, 30, 13), 4), "#fff3b8", GOLD_LINE, 4)
    return icon("trophy", out, s)


def medal():
    ids = K.Ids()
    out = K.flat(K.poly_path([(40, 6), (64, 6), (78, 58), (54, 58)]), "#2d9cff", INK, 5)
    out += K.flat(K.poly_path([(88, 6), (64, 6), (50, 58), (74, 58)]), "#ff5247", INK, 5)
    out += shine(ids, K.circle_path(64, 84, 36), GOLD, line=GOLD_LINE, sw=5,
                 hi=K.ellipse_path(50, 70, 10, 6))
    out += K.stroke(K.circle_path(64, 84, 26), K.darken(GOLD, 0.7), 3.5, 0.8)
    out += K.flat(K.rounded_poly(K.star_points(64, 86, 17, 7.5), 2), "#fff3b8", GOLD_LINE, 3)
    return icon("medal", out)


def lock():
    ids = K.Ids()
    out = K.stroke("M40,62 L40,44 C40,14 88,14 88,44 L88,62", INK, 26)
    out += K.stroke("M40,62 L40,44 C40,14 88,14 88,44 L88,62", "#c9ced8", 12)
    out += shine(ids, K.rrect_path(22, 56, 84, 62, 14), GOLD, line=GOLD_LINE, sw=6,
                 hi=K.rrect_path(32, 64, 40, 10, 5))
    out += K.flat(K.circle_path(64, 82, 9) + " M58,86 L70,86 L73,104 L55,104 Z", "#5a3a00")
    return icon("lock", out)


def check():
    return icon("check", stroke_glyph("M26,66 L54,94 L104,34", 20, colour="#4cd137"))


def digit_path(ch, x, y, h):
    """Thick-stroke digits 1, 2 and 3 (the podium has no font)."""
    w = h * 0.55
    if ch == "1":
        return "M%s,%s L%s,%s L%s,%s" % (K.f(x - w * 0.3), K.f(y + h * 0.2), K.f(x + w * 0.1), K.f(y),
                                        K.f(x + w * 0.1), K.f(y + h))
    if ch == "2":
        return "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s L%s,%s" % (
            K.f(x - w / 2), K.f(y + h * 0.25), K.f(x - w / 2), K.f(y - h * 0.05), K.f(x + w / 2),
            K.f(y - h * 0.05), K.f(x + w / 2), K.f(y + h * 0.28), K.f(x + w / 2), K.f(y + h * 0.5),
            K.f(x - w / 2), K.f(y + h * 0.75), K.f(x - w / 2), K.f(y + h), K.f(x + w / 2), K.f(y + h))
    return "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
        K.f(x - w / 2), K.f(y + h * 0.1), K.f(x), K.f(y - h * 0.12), K.f(x + w * 0.75), K.f(y + h * 0.3),
        K.f(x - w * 0.05), K.f(y + h * 0.47), K.f(x + w * 0.8), K.f(y + h * 0.58), K.f(x + w * 0.2),
        K.f(y + h * 1.18), K.f(x - w / 2), K.f(y + h * 0.9))


def podium():
    ids = K.Ids()
    s = 256
    out = ""
    blocks = [("2", 20, 110, "#c9d3e0"), ("1", 92, 70, GOLD), ("3", 164, 136, "#e09a5a")]
    for ch, x, top, colour in blocks:
        d = K.rrect_path(x, top, 72, 226 - top, 8)
        out += shine(ids, d, colour, line=INK, sw=6, shade_dx=8, shade_dy=0,
                     hi=K.rrect_path(x + 8, top + 8, 12, 226 - top - 20, 6))
        out += stroke_glyph(digit_path(ch, x + 36, top + 20, 44), 9, shadow=False, sw=5)
    out += K.flat(K.rrect_path(10, 222, 236, 18, 8), "#5a6478", INK, 6)
    return icon("podium", out, s)


def clock():
    ids = K.Ids()
    out = K.flat(K.rrect_path(52, 4, 24, 16, 5), "#ff5247", INK, 5)
    out += shine(ids, K.circle_path(64, 70, 50), "#ff5247", sw=6, hi=None)
    out += K.flat(K.circle_path(64, 70, 38), WHITE, INK, 4)
    for i in range(12):
        a = math.radians(i * 30)
        r1 = 31 if i % 3 else 27
        out += K.stroke("M%s,%s L%s,%s" % (K.f(64 + r1 * math.cos(a)), K.f(70 + r1 * math.sin(a)),
                                           K.f(64 + 34 * math.cos(a)), K.f(70 + 34 * math.sin(a))),
                        INK, 3.5 if i % 3 == 0 else 2)
    out += K.stroke("M64,70 L64,44", INK, 6) + K.stroke("M64,70 L82,80", INK, 6)
    out += K.flat(K.circle_path(64, 70, 5), "#ff5247", INK, 2.5)
    return icon("clock", out)


def glove_icon(fill, line=None, size=128):
    """A boxing glove seen from the side, knuckles up: for the gloves tab and the crit fist."""
    ids = K.Ids()
    line = line or INK
    fist = "M30,70 C22,36 50,14 80,16 C108,18 120,42 116,64 C112,90 96,100 72,100 L46,100 C36,96 32,84 30,70 Z"
    out = shine(ids, fist, fill, line=line, sw=6, shade_dy=8,
                hi="M46,34 C56,24 74,20 88,24 C72,28 60,36 52,48 Z")
    thumb = "M30,66 C18,66 16,84 30,90 C44,94 60,90 62,80 C62,70 48,64 30,66 Z"
    out += shine(ids, thumb, fill, line=line, sw=5, shade_dy=4)
    out += shine(ids, K.rrect_path(40, 96, 52, 26, 8), WHITE, line=line, sw=6, shade_dy=5)
    out += K.stroke("M52,100 L52,120 M66,100 L66,120 M80,100 L80,120", "#c9ced8", 3)
    return out


def gym_crit():
    burst = K.rounded_poly([(64 + r * math.cos(math.radians(-90 + i * 22.5)),
                             62 + r * math.sin(math.radians(-90 + i * 22.5)))
                            for i, r in enumerate([60, 40] * 8)], 4)
    out = K.flat(burst, GOLD, GOLD_LINE, 5)
    out += '<g transform="translate(8,6) scale(0.9)">%s</g>' % glove_icon("#ff5247")
    return icon("gym_crit", out)


def bolt_path(cx, cy, s):
    p = [(0.05, -1.0), (0.62, -1.0), (0.2, -0.15), (0.62, -0.15), (-0.28, 1.05), (0.0, 0.12),
         (-0.45, 0.12)]
    return K.rounded_poly([(cx + x * s, cy + y * s) for x, y in p], 3)


def gym_stun():
    ids = K.Ids()
    out = shine(ids, bolt_path(68, 64, 56), GOLD, line=INK, sw=6, shade_dx=6, shade_dy=4)
    for x, y, r in ((24, 30, 12), (104, 100, 10), (22, 96, 8)):
        out += K.flat(K.rounded_poly(K.star_points(x, y, r, r * 0.45), 2), "#fff3b8", GOLD_LINE, 3)
    return icon("gym_stun", out)


def heart():
    ids = K.Ids()
    d = ("M64,112 C30,88 12,68 12,44 C12,24 28,12 44,12 C54,12 60,18 64,26 "
         "C68,18 74,12 84,12 C100,12 116,24 116,44 C116,68 98,88 64,112 Z")
    return icon("heart", shine(ids, d, "#ff4d6d", line=INK, sw=6, hi=K.ellipse_path(38, 36, 12, 8)))


def power():
    out = ""
    for y, l in ((44, 30), (64, 40), (84, 30)):
        out += K.stroke("M%d,%d L%d,%d" % (8, y, 8 + l, y), INK, 12) + K.stroke("M%d,%d L%d,%d" % (8, y, 8 + l, y), WHITE, 5)
    out += '<g transform="translate(14,4) scale(0.92)">%s</g>' % glove_icon("#ff8a1e")
    return icon("power", out)


# --------------------------------------------------------------------------- shop tabs


def tab_skin():
    ids = K.Ids()
    out = ""
    for (x, y), c in zip(((44, 48), (84, 48), (64, 84)), ("#f9cfae", "#b97a4f", "#55321d")):
        out += shine(ids, K.circle_path(x, y, 28), c, sw=6, hi=K.ellipse_path(x - 10, y - 10, 8, 5))
    return icon("tab_skin", out)


def tab_face():
    ids = K.Ids()
    out = shine(ids, K.circle_path(64, 64, 52), "#f9cfae", sw=6, hi=K.ellipse_path(44, 36, 14, 8))
    out += K.flat(K.ellipse_path(46, 58, 8, 10), INK) + K.flat(K.ellipse_path(82, 58, 8, 10), INK)
    out += K.stroke("M40,80 Q64,102 88,80", INK, 7)
    return icon("tab_face", out)


def tab_hair():
    ids = K.Ids()
    out = K.flat(K.circle_path(64, 74, 42), "#e6e9ef", INK, 6)
    spikes = K.rounded_poly([(20, 78), (24, 40), (36, 48), (42, 16), (58, 36), (70, 8), (80, 36),
                             (98, 18), (100, 48), (112, 42), (108, 80), (92, 58), (64, 54), (36, 60)], 4)
    out += shine(ids, spikes, "#8a4f2a", sw=6, hi=K.ellipse_path(52, 34, 10, 5))
    return icon("tab_hair", out)


def tab_shirt():
    ids = K.Ids()
    d = K.rounded_poly([(40, 16), (52, 22), (64, 26), (76, 22), (88, 16), (120, 38), (106, 62),
                        (94, 54), (94, 112), (34, 112), (34, 54), (22, 62), (8, 38)], 6)
    out = shine(ids, d, "#ff5247", sw=6, hi=K.rrect_path(40, 36, 12, 50, 6))
    out += K.stroke("M52,22 Q64,34 76,22", WHITE, 5)
    return icon("tab_shirt", out)


def tab_gloves():
    return icon("tab_gloves", glove_icon("#2d9cff"))


def tab_pant():
    ids = K.Ids()
    d = K.rounded_poly([(22, 24), (106, 24), (114, 108), (72, 108), (64, 70), (56, 108), (14, 108)], 8)
    out = shine(ids, d, "#2d9cff", sw=6,
                extra='<rect x="0" y="24" width="128" height="18" fill="%s"/>' % WHITE +
                      '<rect x="98" y="40" width="8" height="70" fill="%s"/>' % WHITE +
                      '<rect x="22" y="40" width="8" height="70" fill="%s"/>' % WHITE)
    out += K.stroke("M18,42 L110,42", INK, 4)
    return icon("tab_pant", out)


def tab_shoes():
    ids = K.Ids()
    d = ("M30,14 L70,14 L72,62 C86,64 112,70 118,86 L118,100 L14,100 L14,84 C22,70 28,52 30,14 Z")
    out = shine(ids, d, "#26262b", sw=6, line="#0a0a0e", hi=K.rrect_path(38, 22, 10, 40, 5))
    out += K.flat(K.rrect_path(10, 94, 112, 20, 9), WHITE, INK, 5)
    for y in (26, 40, 54):
        out += K.stroke("M48,%d L68,%d" % (y, y + 4), WHITE, 4)
    return icon("tab_shoes", out)


# --------------------------------------------------------------------------- the stick


def stick_base():
    s = 320
    c = s / 2
    out = K.flat(K.circle_path(c, c, 150), "#0b0f1a", opacity=0.28)
    out += K.stroke(K.circle_path(c, c, 146), WHITE, 12, 0.85)
    out += K.stroke(K.circle_path(c, c, 146), INK, 3, 0.5)
    out += K.stroke(K.circle_path(c, c, 118), WHITE, 3, 0.35)
    return icon("stick_base", out, s)


def stick_knob():
    ids = K.Ids()
    s = 150
    c = s / 2
    out = K.flat(K.circle_path(c, c + 6, 62), "#000000", opacity=0.3)
    out += K.toon(ids, K.circle_path(c, c, 62), "#f2f5fa", line=INK, sw=6, shade="#c9d1de", shade_dy=10,
                  hi_shape=K.ellipse_path(c - 20, c - 24, 20, 12), hi_opacity=0.9)
    out += K.flat(K.circle_path(c, c, 30), "#2d9cff", "#1a5fb0", 5)
    return icon("stick_knob", out, s)


def stick_arrow():
    """Same canvas as the base ring; the chevron sits just outside the ring's top, so the
    arrow turns about the stick's centre and points along the drag."""
    s = 320
    c = s / 2
    d = K.rounded_poly([(c - 44, 40), (c, 4), (c + 44, 40), (c + 28, 50), (c, 28), (c - 28, 50)], 5)
    out = '<g transform="translate(0,3)">%s</g>' % K.flat(d, INK, opacity=0.35)
    out += K.flat(d, GOLD, INK, 4)
    return icon("stick_arrow", out, s)


# --------------------------------------------------------------------------- badges and hints


def hint_hand():
    ids = K.Ids()
    s = 256
    out = ""
    # Two curved arrows either side: "drag".
    for sgn in (-1, 1):
        x0 = 128 + sgn * 50
        x1 = 128 + sgn * 98
        arc = "M%d,92 Q%d,64 %d,92" % (x0, (x0 + x1) / 2, x1)
        out += stroke_glyph(arc, 9, colour=GOLD, sw=5)
        head = K.rounded_poly([(x1 + sgn * 14, 96), (x1 - sgn * 10, 108), (x1 - sgn * 4, 80)], 3)
        out += K.flat(head, GOLD, INK, 5)
    hand = ("M112,60 C112,46 132,46 132,60 L132,128 L140,128 L140,112 C140,100 158,100 158,112 "
            "L158,130 L164,130 L164,118 C164,106 182,106 182,118 L182,134 L186,134 L186,126 "
            "C186,114 204,114 204,126 L204,176 C204,214 180,236 150,236 L140,236 "
            "C118,236 104,226 94,206 L70,160 C64,148 72,138 84,140 C92,142 100,150 112,168 Z")
    out += '<g transform="translate(0,6)">%s</g>' % K.flat(hand, INK, opacity=0.3)
    out += K.toon(ids, hand, WHITE, line=INK, sw=7, shade="#d6dce8", shade_dx=-6, shade_dy=8,
                  hi=False)
    out += K.stroke("M140,130 L140,150 M164,132 L164,152 M186,136 L186,154", "#b9c1d0", 4)
    out += K.flat(K.circle_path(122, 40, 14), "none", "#ffffff", 5)
    out += K.stroke(K.circle_path(122, 40, 24), WHITE, 4, 0.5)
    return icon("hint_hand", out, s)


def letter_v(x, y, h):
    return "M%s,%s L%s,%s L%s,%s" % (K.f(x - h * 0.32), K.f(y), K.f(x), K.f(y + h), K.f(x + h * 0.32), K.f(y))


def letter_s(x, y, h):
    w = h * 0.34
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
        K.f(x + w), K.f(y + h * 0.12), K.f(x + w * 0.4), K.f(y - h * 0.08), K.f(x - w * 1.1), K.f(y + h * 0.02),
        K.f(x - w * 0.8), K.f(y + h * 0.28),
        K.f(x - w * 0.5), K.f(y + h * 0.5), K.f(x + w * 1.1), K.f(y + h * 0.45), K.f(x + w * 0.9), K.f(y + h * 0.74),
        K.f(x + w * 0.7), K.f(y + h * 1.04), K.f(x - w * 0.6), K.f(y + h * 1.04), K.f(x - w), K.f(y + h * 0.86)))


def vs_badge():
    ids = K.Ids()
    w, h = 256, 224
    burst = K.rounded_poly(K.star_points(128, 110, 102, 76, 12, -90), 8)
    out = '<g transform="translate(0,6)">%s</g>' % K.flat(burst, INK, opacity=0.35)
    out += K.flat(burst, "#ff5247", INK, 7)
    out += K.clip_group(ids, burst, K.flat(K.poly_path([(150, 0), (256, 0), (256, 224), (96, 224)]),
                                            "#2d9cff"))
    out += K.stroke(burst, INK, 7)
    out += K.flat(K.circle_path(128, 112, 70), "#1f2a44", opacity=0.25)
    v = letter_v(94, 70, 84)
    s = letter_s(166, 70, 84)
    for d in (v, s):
        out += '<g transform="translate(0,5)">%s</g>' % K.stroke(d, INK, 36, 0.4)
        out += K.stroke(d, INK, 36) + K.stroke(d, GOLD, 20)
        out += K.stroke(d, "#fff3b8", 6, 0.7)
    return Sprite("UI/vs_badge", K.doc(w, h, out), w, h)


def bell():
    ids = K.Ids()
    d = "M64,14 C40,14 30,34 30,58 L30,80 L16,98 L112,98 L98,80 L98,58 C98,34 88,14 64,14 Z"
    out = K.flat(K.circle_path(64, 12, 8), GOLD, GOLD_LINE, 5)
    out += shine(ids, d, GOLD, line=GOLD_LINE, sw=6, shade_dx=8, shade_dy=0,
                 hi="M44,36 C48,26 56,22 62,22 C54,30 50,44 48,64 L42,64 Z")
    out += K.flat(K.rrect_path(12, 94, 104, 12, 6), K.darken(GOLD, 0.8), GOLD_LINE, 5)
    out += K.flat(K.circle_path(64, 112, 11), "#8a5a2b", INK, 5)
    out += K.stroke("M12,42 L5,36 M116,42 L123,36 M13,62 L6,64 M115,62 L122,64", GOLD, 5)
    return icon("bell", out)


def video_ad():
    ids = K.Ids()
    out = shine(ids, K.rrect_path(8, 30, 84, 68, 14), "#2d9cff", sw=6, hi=K.rrect_path(18, 38, 40, 10, 5))
    out += shine(ids, K.rounded_poly([(92, 54), (120, 36), (120, 92), (92, 74)], 6), "#2d9cff", sw=6)
    out += K.flat(K.rounded_poly([(38, 46), (66, 64), (38, 82)], 5), WHITE, INK, 4)
    return icon("video_ad", out)


def wifi_off():
    out = ""
    for r in (56, 38, 20):
        d = "M%s,%s A%s,%s 0 0,1 %s,%s" % (K.f(64 - r * 0.86), K.f(96 - r * 0.5), r, r,
                                           K.f(64 + r * 0.86), K.f(96 - r * 0.5))
        out += K.stroke(d, INK, 20) + K.stroke(d, "#c9ced8", 8)
    out += K.flat(K.circle_path(64, 98, 9), "#c9ced8", INK, 5)
    out += stroke_glyph("M22,18 L106,110", 10, colour="#ff5247", sw=6)
    return icon("wifi_off", out)


def plus():
    ids = K.Ids()
    out = shine(ids, K.circle_path(64, 64, 52), "#4cd137", sw=6, hi=K.ellipse_path(44, 36, 14, 8))
    out += stroke_glyph("M64,36 L64,92 M36,64 L92,64", 14, sw=5, shadow=False)
    return icon("plus", out)


def dot():
    ids = K.Ids()
    out = shine(ids, K.circle_path(32, 32, 24), GOLD, line=INK, sw=5, hi=K.ellipse_path(24, 24, 7, 4))
    return icon("dot", out, 64)


def ring_radial(name, colour, opacity=1.0, width=26):
    s = 256
    c = s / 2
    out = K.stroke(K.circle_path(c, c, 104), INK, width + 10, opacity)
    out += K.stroke(K.circle_path(c, c, 104), colour, width, opacity)
    out += K.stroke(K.circle_path(c, c, 110), WHITE, 4, 0.4 * opacity)
    return icon(name, out, s)


# --------------------------------------------------------------------------- daily rewards, wheel, quests


def calendar():
    """The daily-rewards button: a desk calendar with a star on today's page."""
    ids = K.Ids()
    out = shine(ids, K.rrect_path(14, 22, 100, 92, 14), WHITE, sw=6, hi=None)
    out += K.flat(K.rrect_path(14, 22, 100, 30, 12), "#ff5247", INK, 6)
    for x in (40, 88):
        out += K.flat(K.rrect_path(x - 6, 10, 12, 26, 6), "#c9ced8", INK, 4)
    out += K.flat(K.poly_path(K.star_points(64, 82, 24, 11)), GOLD, INK, 4)
    return icon("calendar", out)


def wheel():
    """The fortune-wheel button: eight coloured slices round a gold hub, a pointer on top."""
    ids = K.Ids()
    cx, cy, r = 64, 68, 50
    colours = ["#ff5247", GOLD, "#2d9cff", "#4cd137"] * 2
    out = K.flat(K.circle_path(cx, cy, r + 4), INK, INK, 2)
    for i, c in enumerate(colours):
        a0 = math.radians(i * 45 - 90)
        a1 = math.radians(i * 45 - 45)
        d = "M%s,%s L%s,%s A%s,%s 0 0,1 %s,%s Z" % (
            K.f(cx), K.f(cy), K.f(cx + r * math.cos(a0)), K.f(cy + r * math.sin(a0)), r, r,
            K.f(cx + r * math.cos(a1)), K.f(cy + r * math.sin(a1)))
        out += K.flat(d, c, INK, 3)
    out += shine(ids, K.circle_path(cx, cy, 12), GOLD, sw=4, hi=None)
    out += K.flat(K.rounded_poly([(50, 6), (78, 6), (64, 30)], 4), WHITE, INK, 5)
    return icon("wheel", out)


def wheel_disc():
    """The fortune dialog's turning wheel: the button's eight slices and hub without the pointer,
    centred, slice 0 centred straight up (slot i rests under the pointer after i eighths)."""
    ids = K.Ids()
    cx, cy, r = 64, 64, 58
    colours = ["#ff5247", GOLD, "#2d9cff", "#4cd137"] * 2
    out = K.flat(K.circle_path(cx, cy, r + 4), INK, INK, 2)
    for i, c in enumerate(colours):
        a0 = math.radians(i * 45 - 90 - 22.5)
        a1 = math.radians(i * 45 - 45 - 22.5)
        d = "M%s,%s L%s,%s A%s,%s 0 0,1 %s,%s Z" % (
            K.f(cx), K.f(cy), K.f(cx + r * math.cos(a0)), K.f(cy + r * math.sin(a0)), r, r,
            K.f(cx + r * math.cos(a1)), K.f(cy + r * math.sin(a1)))
        out += K.flat(d, c, INK, 3)
    out += shine(ids, K.circle_path(cx, cy, 13), GOLD, sw=4, hi=None)
    return icon("wheel_disc", out)


def wheel_pointer():
    """The fixed pointer over the turning wheel."""
    out = K.flat(K.rounded_poly([(36, 10), (92, 10), (64, 58)], 6), WHITE, INK, 7)
    return icon("wheel_pointer", out)


def scroll():
    """The quests button: a paper scroll with ticked lines."""
    ids = K.Ids()
    out = shine(ids, K.rrect_path(24, 16, 80, 96, 10), "#fff1c9", sw=6, hi=None)
    out += K.flat(K.rrect_path(16, 10, 96, 16, 8), "#e0b860", INK, 5)
    out += K.flat(K.rrect_path(16, 102, 96, 16, 8), "#e0b860", INK, 5)
    for y in (44, 66, 88):
        out += K.stroke("M38,%d L46,%d L54,%d" % (y, y + 6, y - 6), "#2f9a3a", 5)
        out += K.stroke("M64,%d L90,%d" % (y, y), INK, 5)
    return icon("scroll", out)


def badge():
    """The red dot that says something is waiting behind a button."""
    ids = K.Ids()
    out = shine(ids, K.circle_path(32, 32, 24), "#ff5247", line=INK, sw=5, hi=K.ellipse_path(24, 22, 7, 4))
    out += K.stroke("M32,20 L32,34", WHITE, 7) + K.flat(K.circle_path(32, 44, 4), WHITE)
    return icon("badge", out, 64)


def slot_border():
    """The wheel's highlight frame, drawn over one slot (9-slice)."""
    size = 96
    d = K.rrect_path(9, 9, size - 18, size - 18, 18)
    out = K.stroke(d, INK, 18) + K.stroke(d, GOLD, 10) + K.stroke(d, WHITE, 3, 0.6)
    return Sprite("UI/slot_border", K.doc(size, size, out), size, size, border=[30, 30, 30, 30])


def reward_sprites():
    return [calendar(), wheel(), wheel_disc(), wheel_pointer(), scroll(), badge(), slot_border()]


def sprites():
    out = [button(n, c) for n, c in BUTTONS.items()]
    out += [
        panel("panel", "#fff7e6", INK, inner="#f0dfbd"),
        panel("panel_dark", "#2b3550", "#11182a", inner="#3d4a6e", opacity=0.94),
        panel("panel_inner", "#f3e6c8", "#c9b48a", shadow=False, size=96, r=22, border=30),
        row("league_row", "#ffffff", "#b9c1d0"),
        row("league_row_player", "#fff1b8", GOLD_LINE, accent="#ffc933"),
        row("cell", "#ffffff", "#b9c1d0"),
        row("cell_equipped", "#c9f5b8", "#2a8a1e", accent="#4cd137"),
        bar_frame(),
        bar_fill("green", "#4cd137"), bar_fill("red", "#ff5247"), bar_fill("yellow", "#ffc933"),
        bar_fill("blue", "#2d9cff"), bar_fill("white", "#f4f6fa"),
        overlay(), ribbon(),
        coin(), pause(), play(), close(), back(), settings(), sound_on(), sound_off(),
        music_on(), music_off(), star_full(), star_empty(), trophy(), medal(), lock(), check(),
        podium(), clock(), gym_crit(), gym_stun(), heart(), power(),
        tab_skin(), tab_face(), tab_hair(), tab_shirt(), tab_gloves(), tab_pant(), tab_shoes(),
        stick_base(), stick_knob(), stick_arrow(), hint_hand(), vs_badge(), bell(), video_ad(),
        wifi_off(), plus(), dot(),
        ring_radial("ring_radial", "#ffc933"), ring_radial("ring_radial_bg", "#2b3550", 0.6),
    ]
    out += reward_sprites()
    return out
