"""The fighter's proportions, shared by the body parts, the clothes drawn over them and
rig.json. All numbers are sprite pixels at 100 pixels per world unit; y points down
inside a sprite, as in SVG.

Every limb is a tapered capsule between two joint circles: the sprite's pivot is the
centre of the top circle (the joint it hangs from) and the next joint is the centre of the
bottom circle, so a limb turning about its pivot never opens a gap at the joint.
"""

PPU = 100

# Torso: canvas and pivot (the centre); joint points relative to the pivot, y down.
TORSO_W, TORSO_H = 300, 310
TORSO_PIVOT = (150, 155)
SHOULDER = (105, -100)     # right shoulder; the left one is mirrored
NECK_BASE = (0, -128)
WAIST = (0, 128)

# Right half of the torso outline, from the top centre round to the bottom centre.
TORSO_HALF = [
    ("L", (40, -136)),
    ("C", (80, -136), (120, -132), (130, -108)),
    ("C", (138, -88), (128, -40), (118, 0)),
    ("C", (110, 40), (104, 90), (102, 128)),
    ("Q", (100, 145), (80, 145)),
    ("L", (0, 145)),
]
TORSO_START = (0, -136)

# Neck: a short rounded column; pivot at its base.
NECK_W, NECK_H = 80, 84
NECK_PIVOT = (40, 70)
NECK_TOP = 44              # head joint, pixels above the neck pivot

# Head: one canvas shared by the skull, every face and every hair style, so they line
# up with no offsets. The pivot is the chin, where the neck joint is.
HEAD_W, HEAD_H = 380, 400
HEAD_PIVOT = (190, 352)
HEAD_C = (190, 232)        # centre of the skull ellipse
HEAD_RX, HEAD_RY = 112, 121

# Limbs: (top circle radius, joint-to-joint length, bottom circle radius, side margin).
LIMBS = {
    "upper_arm": (40, 120, 33, 24),
    "forearm": (34, 105, 29, 24),
    "thigh": (50, 150, 41, 28),
    "shin": (41, 140, 32, 18),
}
LIMB_MARGIN = 10
# Extra room above the joint circle: the shorts' legs are wider than the thigh.
LIMB_TOP_EXTRA = {"thigh": 16, "upper_arm": 4}


def limb_canvas(name):
    ra, length, rb, mx = LIMBS[name]
    w = 2 * max(ra, rb) + 2 * mx
    top = LIMB_MARGIN + LIMB_TOP_EXTRA.get(name, 0) + ra
    h = top + length + rb + LIMB_MARGIN
    h += h % 2
    return w, h, (w / 2, top)


# Hips (the trousers' body piece; there is no skin here). Pivot at the waist joint.
HIPS_W, HIPS_H = 250, 132
HIPS_PIVOT = (125, 14)
HIP = (58, 70)             # right hip joint relative to the hips pivot

# Glove: pivot at the wrist, inside the cuff.
GLOVE_W, GLOVE_H = 176, 196
GLOVE_PIVOT = (88, 22)

# Shoe: pivot at the ankle, inside the boot's shaft.
SHOE_W, SHOE_H = 164, 116
SHOE_PIVOT = (82, 24)


def pivot01(canvas_w, canvas_h, pivot_px):
    """Pivot in 0..1 from the bottom left, as the sprite sidecar wants it."""
    return [round(pivot_px[0] / canvas_w, 4), round(1 - pivot_px[1] / canvas_h, 4)]


def sym_path(start, half):
    """A left-right symmetric closed path (about x = 0) from the right half's segments."""
    from svgkit import f

    def p(pt):
        return "%s,%s" % (f(pt[0]), f(pt[1]))

    def m(pt):
        return (-pt[0], pt[1])

    d = ["M" + p(start)]
    cur = start
    back = []
    for seg in half:
        kind = seg[0]
        if kind == "L":
            d.append("L" + p(seg[1]))
            back.append(("L", cur))
            cur = seg[1]
        elif kind == "Q":
            d.append("Q%s %s" % (p(seg[1]), p(seg[2])))
            back.append(("Q", seg[1], cur))
            cur = seg[2]
        elif kind == "C":
            d.append("C%s %s %s" % (p(seg[1]), p(seg[2]), p(seg[3])))
            back.append(("C", seg[2], seg[1], cur))
            cur = seg[3]
    for seg in reversed(back):
        if seg[0] == "L":
            d.append("L" + p(m(seg[1])))
        elif seg[0] == "Q":
            d.append("Q%s %s" % (p(m(seg[1])), p(m(seg[2]))))
        else:
            d.append("C%s %s %s" % (p(m(seg[1])), p(m(seg[2])), p(m(seg[3]))))
    d.append("Z")
    return " ".join(d)


def translate_half(half, dx, dy):
    out = []
    for seg in half:
        out.append((seg[0],) + tuple((x + dx, y + dy) for x, y in seg[1:]))
    return out
