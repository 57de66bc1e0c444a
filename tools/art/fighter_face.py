"""Faces: features only (eyes, brows, nose, mouth), drawn on the head's canvas so that a
face sprite lies exactly over the head sprite. Semi-transparent marks (nose, blush,
stubble) keep working on every skin tone."""

import geometry as G
import svgkit as K
from sprite import Sprite

INK = "#2a1f1c"
BROW = "#2b1d16"
MOUTH = "#7a2326"
TONGUE = "#e8707a"
TEETH = "#ffffff"
EX = 44          # eye centres are this far either side of the middle
EY = 238
BY = 200         # brow height
NY = 272         # nose
MY = 304         # mouth


def cx():
    return G.HEAD_C[0]


def eye(x, y, rx=22, ry=26, look=(0, 2), pupil=11.5, lid=0.0):
    """An open eye; lid (0..1) hides its top part behind a heavy lid line, so the skin of
    the head shows above it whatever the tint."""
    out = K.flat(K.ellipse_path(x, y, rx, ry), "#ffffff", INK, 3.5)
    out += K.flat(K.circle_path(x + look[0], y + look[1], pupil), INK)
    out += K.flat(K.circle_path(x + look[0] - 4, y + look[1] - 5, 3.6), "#ffffff")
    if lid > 0:
        cut = y - ry + 2 * ry * lid
        ids = K.Ids()
        below = "M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z" % (
            K.f(x - rx - 6), K.f(cut + 1), K.f(x), K.f(cut - 6), K.f(x + rx + 6), K.f(cut + 1),
            K.f(x + rx + 6), K.f(y + ry + 6), K.f(x - rx - 6), K.f(y + ry + 6))
        out = K.clip_group(ids, below, out)
        out += K.stroke("M%s,%s Q%s,%s %s,%s" % (K.f(x - rx - 3), K.f(cut + 1), K.f(x), K.f(cut - 6),
                                                K.f(x + rx + 3), K.f(cut + 1)), INK, 5)
    return out


def closed_eye(x, y, up=True, w=22):
    """A happy closed eye: an arch."""
    if up:
        return K.stroke("M%s,%s Q%s,%s %s,%s" % (x - w, y + 6, x, y - 18, x + w, y + 6), INK, 6)
    return K.stroke("M%s,%s Q%s,%s %s,%s" % (x - w, y - 4, x, y + 12, x + w, y - 4), INK, 6)


def brow(x, y, tilt=0.0, w=26, thick=9, arch=-6):
    """A rounded brow stroke; tilt > 0 lowers its inner end (the end nearer the middle)."""
    if x < cx():
        ya, yb = y - tilt / 2, y + tilt / 2
    else:
        ya, yb = y + tilt / 2, y - tilt / 2
    return K.stroke("M%s,%s Q%s,%s %s,%s" % (K.f(x - w), K.f(ya), K.f(x), K.f(y + arch),
                                            K.f(x + w), K.f(yb)), BROW, thick)


def brows(tilt=0.0, y=BY, **kw):
    return brow(cx() - EX, y, tilt, **kw) + brow(cx() + EX, y, tilt, **kw)


def nose(y=NY, w=9):
    c = cx()
    return (K.stroke("M%s,%s Q%s,%s %s,%s" % (c - w, y - 8, c, y + 12, c + w, y - 8), INK, 4, 0.45)
            + K.flat(K.ellipse_path(c, y + 2, w + 3, 6), "#000000", opacity=0.08))


def blush(op=0.22):
    c = cx()
    return "".join(K.flat(K.ellipse_path(c + s * 72, 286, 18, 11), "#ff5a6e", opacity=op)
                   for s in (-1, 1))


def mouth_smile(w=34, depth=16, y=MY):
    c = cx()
    return K.stroke("M%s,%s Q%s,%s %s,%s" % (c - w, y - 4, c, y + depth, c + w, y - 4), INK, 5.5)


def mouth_open_smile(w=34, depth=30, y=MY, teeth=True, tongue=True, guard=None):
    c = cx()
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (c - w, y - 6, c, y - 2, c + w, y - 6,
                                              c, y + depth * 1.6, c - w, y - 6)
    ids = K.Ids()
    inner = K.flat(d, MOUTH)
    if tongue:
        inner += K.flat(K.ellipse_path(c + 4, y + depth * 0.95, w * 0.55, 14), TONGUE)
    if teeth:
        inner += '<rect x="%s" y="%s" width="%s" height="12" fill="%s"/>' % (
            c - w, y - 8, 2 * w, guard or TEETH)
        if guard:
            inner += K.stroke("M%s,%s L%s,%s" % (c - w, y + 4, c + w, y + 4), K.darken(guard, 0.6), 3)
    return K.clip_group(ids, d, inner) + K.stroke(d, INK, 5)


def mouth_grit(w=34, h=20, y=MY, guard=None):
    """Clenched teeth (or a mouthguard) between tight lips."""
    c = cx()
    d = K.rrect_path(c - w, y - h / 2, 2 * w, h, 9)
    fill = guard or TEETH
    out = K.flat(d, fill, INK, 4.5)
    out += K.stroke("M%s,%s L%s,%s" % (c - w + 3, y, c + w - 3, y), INK if not guard else K.darken(guard, 0.55), 3)
    for i in range(1, 4):
        x = c - w + i * (2 * w) / 4
        out += K.stroke("M%s,%s L%s,%s" % (K.f(x), y - h / 2 + 2, K.f(x), y + h / 2 - 2),
                        INK if not guard else K.darken(guard, 0.55), 2.5, 0.7)
    return out


def face_sprite(name, body):
    svg = K.doc(G.HEAD_W, G.HEAD_H, body)
    return Sprite("Fighter/" + name, svg, G.HEAD_W, G.HEAD_H,
                  G.pivot01(G.HEAD_W, G.HEAD_H, G.HEAD_PIVOT))


def faces():
    c = cx()
    L, R = c - EX, c + EX
    out = []
    # 0 Rookie: friendly and keen.
    out.append(("Rookie", eye(L, EY) + eye(R, EY) + brows(0, arch=-5) + nose() +
                mouth_smile() + blush(0.16)))
    # 1 Grinner: big grin over a blue mouthguard, brows up.
    out.append(("Grinner", eye(L, EY, look=(2, 1)) + eye(R, EY, look=(2, 1)) +
                brows(-6, y=BY - 8, arch=-8) + nose() +
                mouth_open_smile(w=40, depth=26, tongue=False, guard="#39a0ff")))
    # 2 Fury: brows down to a V, narrowed eyes, gritted teeth.
    out.append(("Fury", eye(L, EY + 2, ry=21, look=(0, 3), lid=0.28) +
                eye(R, EY + 2, ry=21, look=(0, 3), lid=0.28) +
                brows(22, y=BY + 8, thick=11) + nose() + mouth_grit(w=32, h=20)))
    # 3 Smooth: heavy lids, one brow up, a sideways smirk.
    smirk = K.stroke("M%s,%s Q%s,%s %s,%s" % (c - 26, MY + 2, c + 6, MY + 10, c + 30, MY - 8), INK, 5.5)
    out.append(("Smooth", eye(L, EY, lid=0.42, look=(3, 3)) + eye(R, EY, lid=0.42, look=(3, 3)) +
                brow(L, BY + 4, 2) + brow(R, BY - 10, -8, arch=-10) + nose() + smirk))
    # 4 Sunny: happy closed eyes, laughing mouth, rosy cheeks.
    out.append(("Sunny", closed_eye(L, EY) + closed_eye(R, EY) + brows(-4, y=BY - 10) + nose() +
                mouth_open_smile(w=32, depth=24) + blush(0.3)))
    # 5 Veteran: thick level brows, a scar through one, a flat frown and stubble.
    c0 = G.HEAD_C[1] + 44
    shadow = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        c - 96, MY - 16, c, MY - 30, c + 96, MY - 16, c + 90, c0 + 60, c, G.HEAD_PIVOT[1] - 2,
        c - 90, c0 + 60, c - 96, MY - 16))
    stubble = K.clip_group(K.Ids(), K.ellipse_path(c, c0, G.HEAD_RX - 6, G.HEAD_RY - 46),
                           K.flat(shadow, "#000000", opacity=0.1))
    stubble += "".join(K.flat(K.circle_path(x, y, 1.6), "#000000", opacity=0.2)
                       for x, y in _stubble_points()[:110])
    scar = (K.stroke("M%s,%s L%s,%s" % (R - 14, BY - 22, R + 6, EY - 22), "#b04a4a", 5, 0.75)
            + K.stroke("M%s,%s L%s,%s M%s,%s L%s,%s" % (R - 12, BY - 13, R - 2, BY - 17,
                                                       R - 6, BY - 2, R + 4, BY - 6), "#b04a4a", 3, 0.75))
    frown = K.stroke("M%s,%s Q%s,%s %s,%s" % (c - 28, MY + 6, c, MY - 4, c + 28, MY + 6), INK, 6)
    out.append(("Veteran", stubble + eye(L, EY, ry=22, lid=0.2) + eye(R, EY, ry=22, lid=0.2) +
                brows(6, y=BY + 2, thick=13, w=28, arch=-2) + scar + nose(w=11) + frown))
    # 6 Baron: a grand moustache and a calm, sure look.
    tache = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s "
             "C%s,%s %s,%s %s,%s Z" % (
                 c, MY - 16,
                 c - 20, MY - 28, c - 50, MY - 22, c - 62, MY - 2,
                 c - 44, MY - 8, c - 22, MY - 2, c, MY - 8,
                 c + 22, MY - 2, c + 44, MY - 8, c + 62, MY - 2,
                 c + 50, MY - 22, c + 20, MY - 28, c, MY - 16))
    out.append(("Baron", eye(L, EY, look=(-2, 2)) + eye(R, EY, look=(-2, 2)) +
                brows(-2, thick=10) + nose(y=NY - 4) +
                K.stroke("M%s,%s Q%s,%s %s,%s" % (c - 18, MY + 10, c, MY + 18, c + 18, MY + 10), INK, 5) +
                K.flat(tache, "#4a3022", "#241510", 4)))
    # 7 Joker: a wink and a cheeky tongue.
    tongue_out = (K.flat("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (c - 8, MY + 2, c - 8, MY + 34, c + 10, MY + 32,
                                                               c + 24, MY + 30, c + 20, MY + 2),
                         TONGUE, INK, 4)
                  + K.stroke("M%s,%s L%s,%s" % (c + 7, MY + 8, c + 8, MY + 22), "#b8454f", 3))
    out.append(("Joker", eye(L, EY, look=(3, 0)) + closed_eye(R, EY + 4, up=False) +
                brow(L, BY - 8, -4, arch=-9) + brow(R, BY + 6, 4) + nose() +
                K.stroke("M%s,%s Q%s,%s %s,%s" % (c - 34, MY - 6, c - 4, MY + 12, c + 32, MY - 2), INK, 5.5) +
                tongue_out + blush(0.2)))
    return out


def _stubble_points():
    """A deterministic scatter over the jaw below the nose, leaving the mouth clear."""
    c = cx()
    jx, jy, jrx, jry = c, G.HEAD_C[1] + 44, G.HEAD_RX - 14, G.HEAD_RY - 52
    pts = []
    seed = 12345
    while len(pts) < 260:
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        x = c - 100 + 200 * (seed / (1 << 31))
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        y = MY - 22 + 80 * (seed / (1 << 31))
        if ((x - jx) / jrx) ** 2 + ((y - jy) / jry) ** 2 > 1:
            continue
        if ((x - c) / 44) ** 2 + ((y - MY - 2) / 14) ** 2 < 1:
            continue
        pts.append((round(x, 1), round(y, 1)))
    return pts


def hurt():
    c = cx()
    L, R = c - EX, c + EX
    squeeze = ""
    for x, s in ((L, 1), (R, -1)):
        # ">" on the left eye and "<" on the right: eyes screwed shut.
        squeeze += K.stroke("M%s,%s L%s,%s L%s,%s" % (x - s * 18, EY - 16, x + s * 14, EY,
                                                      x - s * 18, EY + 16), INK, 7)
    wobble = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (
        c - 36, MY + 6, c - 27, MY - 6, c - 18, MY + 6, c - 9, MY + 18, c, MY + 6,
        c + 9, MY - 6, c + 18, MY + 6, c + 27, MY + 18, c + 36, MY + 6))
    mouth = K.flat("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (c - 38, MY - 4, c, MY - 14, c + 38, MY - 4,
                                                          c, MY + 34, c - 38, MY - 4), MOUTH, INK, 5)
    mouth += K.stroke(wobble, "#ffffff", 5)
    sx, sy = R + 70, BY - 30
    sweat = K.flat("M%s,%s C%s,%s %s,%s %s,%s A16,16 0 1,0 %s,%s C%s,%s %s,%s %s,%s Z" % (
        sx, sy - 30, sx - 4, sy - 18, sx - 16, sy - 6, sx - 16, sy + 6, sx + 16, sy + 6,
        sx + 16, sy - 6, sx + 4, sy - 18, sx, sy - 30), "#9fdcff", "#2b6f9e", 3.5)
    sweat += K.flat(K.ellipse_path(sx - 6, sy + 4, 4, 6), "#ffffff", opacity=0.8)
    bruise = K.flat(K.ellipse_path(L - 6, EY + 30, 22, 13), "#7a3cff", opacity=0.22)
    return (bruise + squeeze + brows(-14, y=BY - 2, thick=10) + nose() + mouth + sweat +
            blush(0.35))


def sprites():
    out = [face_sprite("face_%d" % i, body) for i, (_, body) in enumerate(faces())]
    out.append(face_sprite("face_hurt", hurt()))
    return out


def catalogue():
    return [{"name": name, "spr": "Sprite/Fighter/face_%d" % i} for i, (name, _) in enumerate(faces())]
