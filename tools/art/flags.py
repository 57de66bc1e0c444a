"""Made-up flags for the champions: simple geometric patterns in distinct colours, 3:2.
None of them is a real country's flag."""

import svgkit as K
from sprite import Sprite

W, H = 192, 128


def rect(x, y, w, h, c):
    return '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (K.f(x), K.f(y), K.f(w), K.f(h), c)


def star(cx, cy, r, c, n=5):
    return K.flat(K.poly_path(K.star_points(cx, cy, r, r * 0.42, n)), c)


def waves(y, c, amp=6, width=6):
    d = "M-10,%s" % y + "".join(" q12,%s 24,0 q12,%s 24,0" % (-amp, amp) for _ in range(9))
    return K.stroke(d, c, width)


def designs():
    return [
        # 0 Coralia: teal over coral on the diagonal, white star.
        K.flat("M0,0 L192,0 L0,128 Z", "#17b3a3") + K.flat("M192,0 L192,128 L0,128 Z", "#ff6f59")
        + star(96, 64, 26, "#ffffff"),
        # 1 Solandra: purple field, sun in the canton, three gold bars below.
        rect(0, 0, W, H, "#5b2a86") + K.flat(K.circle_path(46, 40, 22), "#ffd23f")
        + "".join(rect(0, y, W, 8, "#ffd23f") for y in (84, 98, 112)),
        # 2 Vardenmark: orange field, navy chevron from the hoist, white disc.
        rect(0, 0, W, H, "#ff9f1c") + K.flat("M0,0 L90,64 L0,128 Z", "#1d3557")
        + K.flat(K.circle_path(30, 64, 14), "#ffffff"),
        # 3 Menthe: mint, black and rose bands.
        rect(0, 0, W, 43, "#7ee0b8") + rect(0, 43, W, 42, "#1b1b1e") + rect(0, 85, W, 43, "#ff8fb1"),
        # 4 Lumbria: lime and navy halves, white diamond on the seam.
        rect(0, 0, 96, H, "#9bd42a") + rect(96, 0, 96, H, "#22306b")
        + K.flat("M96,28 L124,64 L96,100 L68,64 Z", "#ffffff"),
        # 5 Quadrante: magenta and cyan quarters, gold ring.
        rect(0, 0, 96, 64, "#e0218a") + rect(96, 0, 96, 64, "#19c3e6") + rect(0, 64, 96, 64, "#19c3e6")
        + rect(96, 64, 96, 64, "#e0218a") + K.stroke(K.circle_path(96, 64, 28), "#ffd23f", 12),
        # 6 Zigoria: navy with a gold zig-zag band.
        rect(0, 0, W, H, "#14213d")
        + K.stroke("M-8,76 L24,50 L56,76 L88,50 L120,76 L152,50 L184,76 L216,50", "#fca311", 18),
        # 7 Anellia: white field, red ring, blue foot band.
        rect(0, 0, W, H, "#f7f7f2") + K.stroke(K.circle_path(96, 54, 30), "#d62839", 14)
        + rect(0, 102, W, 26, "#2b59c3"),
        # 8 Marisol: sky field, three white waves, gold sun at the fly.
        rect(0, 0, W, H, "#4cc9f0") + K.flat(K.circle_path(156, 36, 20), "#ffd23f")
        + waves(70, "#ffffff") + waves(90, "#ffffff") + waves(110, "#ffffff"),
        # 9 Nocturna: black field, rose diagonal band edged in gold.
        rect(0, 0, W, H, "#1a1a1d") + K.stroke("M-10,138 L202,-10", "#ffd23f", 46)
        + K.stroke("M-10,138 L202,-10", "#ff5d8f", 30),
        # 10 Cafeta: five brown and cream stripes, a cream star on the middle one.
        "".join(rect(i * W / 5, 0, W / 5 + 0.5, H, "#7b4b2a" if i % 2 == 0 else "#f3e3c3") for i in range(5))
        + star(96, 64, 24, "#f3e3c3"),
        # 11 Verdanta: green field, yellow triangle hanging from the top, red dot.
        rect(0, 0, W, H, "#2d9b56") + K.flat("M36,0 L156,0 L96,96 Z", "#ffd23f")
        + K.flat(K.circle_path(96, 34, 12), "#d62839"),
        # 12 Fulgora: indigo and orange halves, white lightning across.
        rect(0, 0, 96, H, "#3a0ca3") + rect(96, 0, 96, H, "#ff7b00")
        + K.flat("M104,10 L78,66 L100,66 L86,118 L122,54 L100,54 L118,10 Z", "#ffffff"),
        # 13 Quadrata: slate field, nested squares at the hoist.
        rect(0, 0, W, H, "#5c7a99") + rect(14, 14, 76, 76, "#ffffff") + rect(26, 26, 52, 52, "#e63946")
        + rect(40, 40, 24, 24, "#ffffff") + rect(0, 104, W, 24, "#ffffff"),
    ]


def sprites():
    out = []
    for i, body in enumerate(designs()):
        ids = K.Ids()
        shape = K.rrect_path(2, 2, W - 4, H - 4, 8)
        gloss = K.flat("M0,0 L192,0 L192,30 Q96,52 0,30 Z", "#ffffff", opacity=0.14)
        svg = K.doc(W, H, K.clip_group(ids, shape, body + gloss) + K.stroke(shape, "#1f2a44", 3.5))
        out.append(Sprite("Flag/flag_%d" % i, svg, W, H))
    return out


def layout():
    return {}
