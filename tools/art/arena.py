"""The ring, seen from the front and a little from above: a dark lit arena behind, crowd
figures (separate sprites so each can bob), a barrier, corner posts, ropes, and the mat
with its apron. Big pieces use fewer pixels per unit (given in their sidecars) to keep
the files small. layout.json says where each piece goes, in world units relative to the
arena's origin (fighters stand 3.5 above it, their soles 2.2 below it)."""

import math

import svgkit as K
from sprite import Sprite

INK = "#10131f"

# Ring geometry in world units (y up), relative to the arena origin.
MAT_FAR_Y = 3.0          # far (back) edge of the mat
MAT_NEAR_Y = -8.5       # near (front) edge
MAT_FAR_HALF = 25.0      # half width at the far edge
MAT_NEAR_HALF = 29.0     # half width at the near edge
APRON = 3.2              # height of the platform's front face below the near edge
POST_PADS = (2.0, 3.8, 5.6)   # rope heights on a post of scale 1, world units above its foot
POST_H = 7.0
BACK_SCALE = 0.8         # far posts and ropes are drawn smaller


# --------------------------------------------------------------------------- backdrop


def backdrop():
    ids = K.Ids()
    ppu = 16
    wu, hu = 100, 52          # world units
    w, h = wu * ppu, hu * ppu
    defs = ""
    gid, gdef = K.linear_grad(ids, 0, 0, 0, h, [(0, "#07080f", 1), (0.55, "#151a33", 1), (1, "#0a0c16", 1)])
    defs += gdef
    out = '<rect width="%d" height="%d" fill="url(#%s)"/>' % (w, h, gid)
    # Tiers of seats: dim rows of round heads in the dark, rising away from the ring.
    rows = 9
    for r in range(rows):
        y = h * 0.30 + r * 22
        shade = K.mix("#1a1f3a", "#2a3158", r / rows)
        out += '<rect x="0" y="%d" width="%d" height="22" fill="%s"/>' % (y, w, shade)
        step = 26
        off = (r % 2) * 13
        heads = []
        for i in range(int(w / step) + 2):
            x = i * step + off
            jitter = ((i * 37 + r * 11) % 7) - 3
            heads.append(K.circle_path(x, y + 4 + jitter * 0.6, 8 + (i + r) % 3))
        out += K.flat(" ".join(heads), K.mix(shade, "#000000", 0.35))
    # Lighting truss across the top with lamps.
    out += '<rect x="0" y="56" width="%d" height="14" fill="#2b2f3d"/>' % w
    for i in range(0, w, 24):
        out += K.stroke("M%d,56 L%d,70 M%d,70 L%d,56" % (i, i + 12, i + 12, i + 24), "#454b5e", 3)
    lamp_xs = [w * t for t in (0.18, 0.34, 0.5, 0.66, 0.82)]
    for x in lamp_xs:
        out += K.flat(K.rrect_path(x - 16, 66, 32, 24, 6), "#3a3f52", INK, 3)
        out += K.flat(K.ellipse_path(x, 90, 12, 5), "#fff6d8")
    # Soft beams from the lamps down towards the ring.
    for i, x in enumerate(lamp_xs):
        target = w / 2 + (x - w / 2) * 0.35
        gid, gdef = K.linear_grad(ids, 0, 90, 0, h * 0.95, [(0, "#fff3c4", 0.30), (1, "#fff3c4", 0)])
        defs += gdef
        out += '<path d="M%s,90 L%s,90 L%s,%s L%s,%s Z" fill="url(#%s)"/>' % (
            K.f(x - 10), K.f(x + 10), K.f(target + 150), K.f(h * 0.95), K.f(target - 150), K.f(h * 0.95), gid)
    # A glow where the beams meet the ring.
    out += K.radial_glow(ids, w / 2, h * 0.66, w * 0.36, "#5b6bd6", 0.35)
    svg = K.doc(w, h, out, defs=defs)
    return Sprite("Arena/backdrop", svg, w, h, ppu=ppu)


# --------------------------------------------------------------------------- mat and apron


def mat():
    ids = K.Ids()
    ppu = 25
    wu = 2 * MAT_NEAR_HALF + 1.0
    hu = (MAT_FAR_Y - MAT_NEAR_Y) + APRON + 0.6
    w, h = int(wu * ppu), int(hu * ppu)

    def px(x, y):
        return (w / 2 + x * ppu, (MAT_FAR_Y + 0.3 - y) * ppu)

    fl, fr = px(-MAT_FAR_HALF, MAT_FAR_Y), px(MAT_FAR_HALF, MAT_FAR_Y)
    nl, nr = px(-MAT_NEAR_HALF, MAT_NEAR_Y), px(MAT_NEAR_HALF, MAT_NEAR_Y)
    al, ar = px(-MAT_NEAR_HALF, MAT_NEAR_Y - APRON), px(MAT_NEAR_HALF, MAT_NEAR_Y - APRON)
    out = ""
    # Apron: the platform's front face, a skirt with a gold band and stars.
    apron = K.poly_path([nl, nr, ar, al])
    skirt = "#7a1f2b"
    extra = '<rect x="0" y="%s" width="%d" height="%s" fill="#f2b720"/>' % (
        K.f(nl[1] + 0.55 * ppu), w, K.f(0.35 * ppu))
    for i in range(13):
        x = nl[0] + (i + 0.5) * (nr[0] - nl[0]) / 13
        extra += K.flat(K.poly_path(K.star_points(x, nl[1] + 1.9 * ppu, 0.55 * ppu, 0.24 * ppu)),
                        "#f2b720", opacity=0.85)
    out += K.toon(ids, apron, skirt, line=INK, sw=3, shade_dy=0.8 * ppu, extra=extra, hi=False)
    # The mat itself: canvas blue, lighter in the middle where the lights fall.
    top = K.poly_path([fl, fr, nr, nl])
    gid, gdef = K.linear_grad(ids, 0, fl[1], 0, nl[1], [(0, "#2d5fa8", 1), (0.55, "#4f8de0", 1), (1, "#3a72c4", 1)])
    out = '<defs>%s</defs>' % gdef + out
    out += K.flat(top, "url(#%s)" % gid, INK, 3)
    # Worn patches and a centre logo ring drawn in perspective (squashed).
    cx, cy = px(0, (MAT_FAR_Y + MAT_NEAR_Y) / 2)
    out += K.stroke(K.ellipse_path(cx, cy, 8.5 * ppu, 2.6 * ppu), "#ffffff", 0.35 * ppu, 0.5)
    out += K.stroke(K.ellipse_path(cx, cy, 7.4 * ppu, 2.2 * ppu), "#ffffff", 0.12 * ppu, 0.35)
    for k in range(5):
        a = math.radians(180 + 20 + k * 35)
        sx, sy = cx + 8.5 * ppu * math.cos(a) * 0.0 + (k - 2) * 2.6 * ppu, cy - 0.2 * ppu
        out += K.flat(K.poly_path([(x, cy + (y - cy) * 0.45) for x, y in
                                   K.star_points(sx, sy, 0.9 * ppu, 0.38 * ppu)]), "#ffffff", opacity=0.45)
    # A white rim along the mat's edges, and the near edge's cushion.
    out += K.stroke("M%s,%s L%s,%s L%s,%s L%s,%s" % (K.f(nl[0]), K.f(nl[1]), K.f(fl[0]), K.f(fl[1]),
                                                    K.f(fr[0]), K.f(fr[1]), K.f(nr[0]), K.f(nr[1])),
                    "#e8eef8", 0.22 * ppu, 0.9)
    out += K.flat(K.poly_path([(nl[0] - 4, nl[1] - 0.25 * ppu), (nr[0] + 4, nr[1] - 0.25 * ppu),
                               (nr[0] + 4, nr[1] + 0.25 * ppu), (nl[0] - 4, nl[1] + 0.25 * ppu)]),
                  "#e8eef8", INK, 3)
    svg = K.doc(w, h, out)
    # Pivot: the arena origin (x = 0, y = 0) inside this picture.
    pivot = [0.5, round(1 - (MAT_FAR_Y + 0.3) * ppu / h, 4)]
    return Sprite("Arena/mat", svg, w, h, pivot=pivot, ppu=ppu)


def spot_pool():
    """The pool of light on the mat: a radial glow drawn in a square, squashed flat."""
    ppu = 20
    w, h = 36 * ppu, 9 * ppu
    inner = K.radial_glow(K.Ids(), w / 2, w / 2, w / 2, "#fff6d8", 0.45)
    svg = K.doc(w, h, '<g transform="scale(1,%s)">%s</g>' % (K.f(h / w), inner))
    return Sprite("Arena/spot_pool", svg, w, h, ppu=ppu)


def spot_cone():
    ids = K.Ids()
    ppu = 10
    w, h = 14 * ppu, 34 * ppu
    gid, gdef = K.linear_grad(ids, 0, 0, 0, h, [(0, "#fff6d8", 0.5), (1, "#fff6d8", 0.0)])
    body = '<path d="M%s,3 L%s,3 L%s,%s L%s,%s Z" fill="url(#%s)"/>' % (
        K.f(w / 2 - 8), K.f(w / 2 + 8), K.f(w - 3), h - 3, 3, h - 3, gid)
    return Sprite("Arena/spot_cone", K.doc(w, h, body, defs=gdef), w, h, pivot=[0.5, 1.0], ppu=ppu)


# --------------------------------------------------------------------------- posts and ropes


ROPE_COLOURS = {"red": "#e0343c", "white": "#f2f2ee", "blue": "#2d6fe0"}
PAD_COLOURS = {"red": "#e0343c", "blue": "#2d6fe0", "white": "#f2f2ee"}


def post(name):
    ids = K.Ids()
    ppu = 50
    w, h = int(1.2 * ppu), int((POST_H + 0.5) * ppu)
    colour = PAD_COLOURS[name]
    cx = w / 2
    foot = h - 0.2 * ppu
    out = K.toon(ids, K.rrect_path(cx - 0.22 * ppu, 0.3 * ppu, 0.44 * ppu, foot - 0.3 * ppu, 6),
                 "#b8bfcc", line=INK, sw=3, shade_dx=6, shade_dy=0,
                 hi_shape=K.rrect_path(cx - 0.16 * ppu, 0.3 * ppu, 5, foot - 0.5 * ppu, 2), hi_opacity=0.7)
    out += K.flat(K.circle_path(cx, 0.36 * ppu, 0.26 * ppu), "#8a93a6", INK, 3)
    for y in POST_PADS:
        py = foot - y * ppu
        pad = K.rrect_path(cx - 0.5 * ppu, py - 0.42 * ppu, ppu, 0.84 * ppu, 0.3 * ppu)
        out += K.toon(ids, pad, colour, line=INK, sw=3, shade_dx=5, shade_dy=4,
                      hi_shape=K.rrect_path(cx - 0.38 * ppu, py - 0.32 * ppu, 6, 0.5 * ppu, 3), hi_opacity=0.5)
    # Pivot at the post's foot, so a post is placed where it stands on the mat.
    return Sprite("Arena/post_%s" % name, K.doc(w, h, out), w, h,
                  pivot=[0.5, round(1 - foot / h, 4)], ppu=ppu)


def rope(name):
    """A 10-unit rope; the layout scales its length and turns it."""
    ids = K.Ids()
    ppu = 50
    w, h = 10 * ppu, 22
    colour = ROPE_COLOURS[name]
    d = K.rrect_path(3, 4, w - 6, h - 8, 7)
    twist = "".join(K.stroke("M%d,%d L%d,%d" % (x, h - 5, x + 10, 5), K.darken(colour, 0.75), 2.5, 0.8)
                    for x in range(-10, w, 14))
    out = K.toon(ids, d, colour, line=INK, sw=2.5, shade_dy=4, extra=twist,
                 hi_shape=K.rrect_path(6, 6, w - 12, 3, 1.5), hi_opacity=0.7)
    return Sprite("Arena/rope_%s" % name, K.doc(w, h, out), w, h, ppu=ppu)


def barrier():
    ppu = 25
    w, h = 20 * ppu, 3 * ppu
    out = K.flat(K.rrect_path(1, 1, w - 2, h - 2, 6), "#1c2136", INK, 3)
    colours = ["#ff5247", "#ffc933", "#2d9cff", "#4cd137"]
    for i in range(4):
        x = 10 + i * (w - 20) / 4
        bw = (w - 20) / 4 - 10
        out += K.flat(K.rrect_path(x, 10, bw, h - 22, 8), colours[i], INK, 2.5, opacity=0.85)
        # Made-up sponsor marks: a stripe and a dot, no words.
        out += K.flat(K.rrect_path(x + 14, h / 2 - 6, bw * 0.5, 12, 6), "#ffffff", opacity=0.8)
        out += K.flat(K.circle_path(x + bw - 24, h / 2, 12), "#ffffff", opacity=0.8)
    out += K.flat(K.rrect_path(1, 1, w - 2, 8, 4), "#ffffff", opacity=0.12)
    return Sprite("Arena/barrier", K.doc(w, h, out), w, h, ppu=ppu)


# --------------------------------------------------------------------------- crowd


CROWD = [
    ("#8c2f39", "both_up"), ("#1f7a74", "one_up"), ("#5b3f91", "clap"), ("#c2621b", "scarf"),
    ("#2c4a8a", "both_up"), ("#3f7d2c", "sign"), ("#b08a1e", "one_up"), ("#a33c75", "clap"),
]


def crowd_figure(i):
    ids = K.Ids()
    ppu = 50
    w, h = 180, 234
    colour, pose = CROWD[i]
    body_c = K.darken(colour, 0.7)
    skin = ["#c98e66", "#8a5a3c", "#e8b896", "#5e3b26"][i % 4]
    skin = K.mix(skin, "#1a1f3a", 0.35)
    line = INK
    cx = w / 2
    out = ""
    if pose in ("both_up", "scarf", "sign"):
        arms = ["M%s,120 Q%s,80 %s,38" % (cx - 40, cx - 60, cx - 58),
                "M%s,120 Q%s,80 %s,38" % (cx + 40, cx + 60, cx + 58)]
    elif pose == "one_up":
        # One fist in the air, the other pumping at shoulder height.
        arms = ["M%s,120 Q%s,80 %s,36" % (cx + 40, cx + 58, cx + 50),
                "M%s,124 Q%s,128 %s,92" % (cx - 40, cx - 76, cx - 66)]
    else:
        arms = []

    def draw_arms(paths):
        res = ""
        for a in paths:
            res += K.stroke(a, line, 30) + K.stroke(a, body_c, 22)
        for a in paths:
            x, y = (float(v) for v in a.split()[-1].split(","))
            res += K.flat(K.circle_path(x, y, 14), skin, line, 4)
        return res

    out += draw_arms(arms)
    torso = ("M%s,212 L%s,140 C%s,108 %s,100 %s,100 C%s,100 %s,108 %s,140 L%s,212 "
             "Q%s,224 %s,224 L%s,224 Q%s,224 %s,212 Z" % (
                 cx - 62, cx - 56, cx - 54, cx - 30, cx, cx + 30, cx + 54, cx + 56, cx + 62,
                 cx + 62, cx + 50, cx - 50, cx - 62, cx - 62))
    out += K.toon(ids, torso, body_c, line=line, sw=4, shade_dy=0, hi=False,
                  extra='<rect x="0" y="100" width="%d" height="14" fill="#ffffff" opacity="0.12"/>' % w)
    out += K.toon(ids, K.circle_path(cx, 74, 34), skin, line=line, sw=4, shade_dy=-6, shade=K.mix(skin, "#ffffff", 0.25),
                  hi=False)
    if pose == "clap":
        # Hands together in front of the chest, drawn over the body.
        out += draw_arms(["M%s,122 Q%s,150 %s,136" % (cx - 46, cx - 30, cx - 8),
                          "M%s,122 Q%s,150 %s,136" % (cx + 46, cx + 30, cx + 8)])
    # Rim light from the spots above.
    out += K.stroke("M%s,52 Q%s,36 %s,50" % (cx - 24, cx, cx + 24), "#fff3c4", 4, 0.5)
    if pose == "scarf":
        s = "M%s,38 L%s,38" % (cx - 58, cx + 58)
        out += K.stroke(s, line, 22) + K.stroke(s, "#ffc933", 14)
        out += "".join('<rect x="%s" y="31" width="10" height="14" fill="#ff5247"/>' % K.f(cx - 50 + k * 20)
                       for k in range(5))
    if pose == "sign":
        out += K.flat(K.rrect_path(cx - 72, 6, 144, 44, 6), "#f4f4ee", line, 4)
        out += K.flat(K.poly_path(K.star_points(cx - 40, 27, 14, 6)), "#ff5247")
        out += K.flat(K.poly_path(K.star_points(cx + 40, 27, 14, 6)), "#ff5247")
        out += K.flat(K.rrect_path(cx - 16, 20, 32, 14, 6), "#2d9cff")
    # Pivot at the bottom centre: figures bob up and down from where they sit.
    return Sprite("Arena/crowd_%d" % i, K.doc(w, h, out), w, h, pivot=[0.5, 0.0], ppu=ppu)


def sprites():
    return ([backdrop(), mat(), spot_pool(), spot_cone(), barrier()]
            + [post(n) for n in ("red", "blue", "white")]
            + [rope(n) for n in ("red", "white", "blue")]
            + [crowd_figure(i) for i in range(len(CROWD))])


# --------------------------------------------------------------------------- layout


def layout():
    pieces = []

    def add(sprite, pos, order, scale=None, rotation=None, flip=False, group=None):
        p = {"sprite": "Sprite/Arena/" + sprite, "position": [round(pos[0], 3), round(pos[1], 3)],
             "order": order}
        if scale:
            p["scale"] = [round(scale[0], 4), round(scale[1], 4)]
        if rotation:
            p["rotation"] = round(rotation, 3)
        if flip:
            p["flipX"] = True
        if group:
            p["group"] = group
        pieces.append(p)

    add("backdrop", (0, MAT_FAR_Y + 5), -100)
    # Crowd: a back row (smaller) and a front row whose legs the barrier hides. The
    # "crowd" group is the node whose children are the bobbing spectators.
    xs_back = [-30, -21, -12, -3, 6, 15, 24, 33]
    for k, x in enumerate(xs_back):
        add("crowd_%d" % ((k + 3) % 8), (x, MAT_FAR_Y + 4.2), -92, scale=(0.8, 0.8), group="crowd")
    xs_front = [-34, -25.5, -17, -8.5, 0, 8.5, 17, 25.5, 34]
    for k, x in enumerate(xs_front):
        add("crowd_%d" % (k % 8), (x, MAT_FAR_Y + 2.2), -90, group="crowd", flip=(k % 2 == 1))
    for k in range(5):
        add("barrier", (-40 + k * 20, MAT_FAR_Y + 3.2), -85)
    add("spot_cone", (-12, MAT_FAR_Y + 19), -84, scale=(1.4, 1.0), rotation=-8)
    add("spot_cone", (12, MAT_FAR_Y + 19), -84, scale=(1.4, 1.0), rotation=8)
    add("mat", (0, 0), -80)
    add("spot_pool", (0, -2.6), -79)
    # Far posts and ropes (smaller), then the side ropes from each far post to the near one.
    bs = BACK_SCALE
    for side, colour in ((-1, "red"), (1, "blue")):
        add("post_" + colour, (side * MAT_FAR_HALF, MAT_FAR_Y), -78, scale=(bs, bs))
    rope_cols = ("red", "white", "blue")
    far_len = 2 * MAT_FAR_HALF
    for k, hgt in enumerate(POST_PADS):
        add("rope_" + rope_cols[k], (0, MAT_FAR_Y + hgt * bs), -77, scale=(far_len / 10, bs))
    for side in (-1, 1):
        for k, hgt in enumerate(POST_PADS):
            x0, y0 = side * MAT_FAR_HALF, MAT_FAR_Y + hgt * bs
            x1, y1 = side * MAT_NEAR_HALF, MAT_NEAR_Y + hgt
            length = math.hypot(x1 - x0, y1 - y0)
            ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
            add("rope_" + rope_cols[k], ((x0 + x1) / 2, (y0 + y1) / 2), -76,
                scale=(length / 10, 0.9), rotation=ang)
    # Near posts and ropes are drawn behind the fighters, above the rest of the ring: in front
    # of them they hid the fighters' legs.
    near_len = 2 * MAT_NEAR_HALF
    for k, hgt in enumerate(POST_PADS):
        add("rope_" + rope_cols[k], (0, MAT_NEAR_Y + hgt), -74, scale=(near_len / 10, 1.1))
    for side in (-1, 1):
        add("post_white", (side * MAT_NEAR_HALF, MAT_NEAR_Y), -73)
    return {
        "about": [
            "Where each arena piece goes: world units relative to the arena's origin, y up; "
            "'order' is the sortingOrder (every piece draws below -72, fighters above it, "
            "for example from 0 up); 'scale' and 'rotation' (degrees, counter-clockwise) are the piece "
            "node's local scale and rotation; a piece's own pivot is in its sidecar.",
            "Pieces with group 'crowd' are the spectators: make them children of one node "
            "(the arena's spectator container) so each can bob on its own.",
            "Fighters spawn with their root 3.5 above the origin; their soles are then 2.2 "
            "below it, on the mat. The mat's walkable floor runs from y %.1f (far edge) to "
            "%.1f (near edge), x within about +-%.0f." % (MAT_FAR_Y, MAT_NEAR_Y, MAT_FAR_HALF - 1),
        ],
        "mat": {"farY": MAT_FAR_Y, "nearY": MAT_NEAR_Y, "farHalfWidth": MAT_FAR_HALF,
                "nearHalfWidth": MAT_NEAR_HALF},
        "fighterRoot": [[-15.5, 3.5], [15.5, 3.5]],
        "fighterOrder": 0,
        "pieces": pieces,
    }
