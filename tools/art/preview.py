#!/usr/bin/env python3
"""Check pictures for the generated sprites (not content; written to tools/art/preview/,
which git ignores):

    contact_sheet.png   every sprite of the five folders, labelled, on a checkerboard
    fighters.png        dressed fighters assembled from rig.json, the sidecars and the PNGs
                        exactly as a template would place them, in several poses
    arena.png           the ring assembled from Arena/layout.json with two fighters

    python3 tools/art/preview.py
"""

import base64
import json
import math
import struct
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import svgkit as K  # noqa: E402

ROOT = HERE.parent.parent
ASSETS = ROOT / "assets"
OUT = HERE / "preview"
FOLDERS = ["Fighter", "Arena", "Vfx", "UI", "Flag"]

_uri_cache = {}


def png_size(path):
    with open(path, "rb") as fh:
        head = fh.read(24)
    w, h = struct.unpack(">II", head[16:24])
    return w, h


def data_uri(path):
    if path not in _uri_cache:
        _uri_cache[path] = "data:image/png;base64," + base64.b64encode(Path(path).read_bytes()).decode()
    return _uri_cache[path]


def sprite_facts(asset_path):
    """(png file, width, height, pivot, ppu) for "Sprite/Fighter/torso"."""
    png = ASSETS / (asset_path + ".png")
    side = png.with_suffix(".json")
    pivot, ppu = [0.5, 0.5], 100.0
    if side.exists():
        j = json.loads(side.read_text())
        pivot = j.get("pivot", pivot)
        ppu = j.get("pixelsPerUnit", ppu)
    w, h = png_size(png)
    return png, w, h, pivot, ppu


# --------------------------------------------------------------------------- affine maths


def mul(a, b):
    """3x2 affine matrices as (a, b, c, d, e, f), SVG order."""
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def translate(x, y):
    return (1, 0, 0, 1, x, y)


def rotate(deg):
    r = math.radians(deg)
    return (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)


def scale(sx, sy):
    return (sx, 0, 0, sy, 0, 0)


def matrix(m):
    return "matrix(%s)" % " ".join("%.5f" % v for v in m)


def image(ids, asset_path, world, tint=None, flip=False, defs=None):
    """An <image> of a sprite placed by a world matrix (world units, y up) that `world`
    already maps to picture pixels."""
    png, w, h, pivot, ppu = sprite_facts(asset_path)
    fx = -1 if flip else 1
    # Sprite pixel (u, v; v down from the top) -> part-local world units (y up).
    local = (fx / ppu, 0, 0, -1 / ppu, -fx * pivot[0] * w / ppu, (1 - pivot[1]) * h / ppu)
    m = mul(world, local)
    filt = ""
    if tint:
        r, g, b = (c / 255 for c in K.rgb(tint))
        fid = ids("t")
        defs.append('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                    'values="%.4f 0 0 0 0 0 %.4f 0 0 0 0 0 %.4f 0 0 0 0 0 1 0"/></filter>' % (fid, r, g, b))
        filt = ' filter="url(#%s)"' % fid
    return '<image width="%d" height="%d" transform="%s"%s xlink:href="%s"/>' % (
        w, h, matrix(m), filt, data_uri(png))


# --------------------------------------------------------------------------- fighters


def dress_sprites(rig, dress):
    items = rig["items"]
    shirt = items["shirts"][dress["shirt"]]
    pant = items["pants"][dress["pant"]]
    return {
        "face": items["faces"][dress["face"]]["spr"] if dress["face"] >= 0 else rig["hurtFace"],
        "hair": items["hairs"][dress["hair"]]["spr"],
        "shirt.sprBody": shirt["sprBody"], "shirt.sprUppers": shirt["sprUpper"],
        "shirt.sprLowers": shirt["sprLower"],
        "gloves": items["gloves"][dress["glove"]]["spr"],
        "pant.sprBody": pant["sprBody"], "pant.sprUppers": pant["sprUpper"],
        "pant.sprLowers": pant["sprLower"],
        "shoes": items["shoes"][dress["shoe"]]["spr"],
    }


def fighter(ids, defs, rig, dress, pose, view, joints=False):
    """SVG for one fighter: `view` maps world units (y up) to picture pixels, with the
    root (torso pivot) at the world origin."""
    parts = {p["name"]: p for p in rig["parts"]}
    angles = {}
    for name in parts:
        base = name.replace("Right", "").replace("Left", "")
        poses = dict(rig["poses"], **EXTRA_POSES)
        a = poses.get(pose, {}).get(base, 0) if pose else 0
        angles[name] = -a if name.endswith("Left") else a
    world = {}

    def place(name):
        if name in world:
            return world[name]
        p = parts[name]
        if p["parent"] is None:
            m = rotate(angles[name])
        else:
            pm = place(p["parent"])
            m = mul(pm, mul(translate(*p["anchor"]), rotate(angles[name])))
        world[name] = m
        return m

    sprites = dress_sprites(rig, dress)
    layers = []
    for name, p in parts.items():
        m = place(name)
        for L in p["layers"]:
            spr = L.get("sprite") or sprites[L["role"]]
            layers.append((L["order"], name, spr, L.get("tint") == "skin", p["flipX"], m))
    if "shadow" in rig:
        s = rig["shadow"]
        layers.append((s["order"] - 1, "shadow", s["sprite"], False, False, translate(*s["offset"])))
    layers.sort(key=lambda t: t[0])
    out = []
    for _, _, spr, tinted, flip, m in layers:
        if spr.endswith("/empty"):
            continue
        out.append(image(ids, spr, mul(view, m), tint=dress["skin"] if tinted else None, flip=flip,
                         defs=defs))
    if dress.get("stun"):
        s = rig["stun"]
        m = mul(world["head"], mul(translate(*s["offset"]), mul(scale(1, 0.4), rotate(20))))
        out.append(image(ids, s["sprite"], mul(view, m), defs=defs))
    if joints:
        for name, m in world.items():
            wm = mul(view, m)
            out.append('<circle cx="%.1f" cy="%.1f" r="3" fill="#ff00ff"/>' % (wm[4], wm[5]))
    return "".join(out)


# Poses for checking only: limbs far round their joints to show any gap.
EXTRA_POSES = {
    "stretch": {"upperArm": 150, "forearm": -100, "glove": 25, "thigh": 40, "shin": -15,
                "shoe": 15, "hips": 10, "head": 20, "neck": 6},
    "crouch": {"upperArm": -35, "forearm": -120, "glove": -30, "thigh": -18, "shin": 15,
               "shoe": -15, "hips": -10, "head": -20, "neck": -6},
}

DRESSES = [
    dict(skin="#f9cfae", face=0, hair=0, shirt=0, glove=0, pant=0, shoe=0),
    dict(skin="#744628", face=1, hair=2, shirt=1, glove=1, pant=1, shoe=1),
    dict(skin="#d79a6c", face=2, hair=1, shirt=2, glove=2, pant=2, shoe=2),
    dict(skin="#ffe3cc", face=3, hair=3, shirt=3, glove=3, pant=3, shoe=3),
    dict(skin="#b97a4f", face=4, hair=4, shirt=4, glove=4, pant=4, shoe=4),
    dict(skin="#eeb68e", face=5, hair=5, shirt=5, glove=5, pant=5, shoe=5),
    dict(skin="#55321d", face=6, hair=6, shirt=6, glove=6, pant=6, shoe=6),
    dict(skin="#96603c", face=7, hair=7, shirt=7, glove=7, pant=7, shoe=7),
    dict(skin="#9fdc7c", face=-1, hair=8, shirt=8, glove=8, pant=8, shoe=8, stun=True),
    dict(skin="#f9cfae", face=0, hair=9, shirt=9, glove=9, pant=9, shoe=9),
]


def fighters_sheet(path):
    rig = json.loads((ASSETS / "Sprite/Fighter/rig.json").read_text())
    ids = K.Ids()
    defs = []
    px_per_unit = 40
    cell_w, cell_h = 5.4 * px_per_unit, 12 * px_per_unit
    cols = 5
    body = []
    poses = ["idle", "guard", None, "idle", "guard", "idle", None, "guard", "idle", "guard"]
    for i, dress in enumerate(DRESSES):
        cx = (i % cols + 0.5) * cell_w
        base = (i // cols + 1) * cell_h - 0.3 * px_per_unit
        feet = rig["feetBelowRoot"]
        view = mul(translate(cx, base - feet * px_per_unit), scale(px_per_unit, -px_per_unit))
        body.append(fighter(ids, defs, rig, dress, poses[i], view))
    # Big figures in the T pose (joints marked) and in two extreme poses, to check that
    # the parts meet at every joint.
    big = 60
    for k, (pose, dress) in enumerate((("tpose", 1), ("stretch", 6), ("crouch", 9))):
        bx = cols * cell_w + (k + 0.5) * 8.5 * big
        view = mul(translate(bx, 2 * cell_h - 0.3 * big - rig["feetBelowRoot"] * big), scale(big, -big))
        body.append(fighter(ids, defs, rig, DRESSES[dress], pose, view, joints=(pose == "tpose")))
    W = int(cols * cell_w + 3 * 8.5 * big)
    H = int(2 * cell_h)
    svg = K.doc(W, H, '<rect width="%d" height="%d" fill="#6f8aa6"/>' % (W, H) + "".join(body),
                defs="".join(defs))
    K.render(svg, path, W, H)


def heads_sheet(path):
    """Every face (and the hurt face) and every hair style on tinted heads, large."""
    rig = json.loads((ASSETS / "Sprite/Fighter/rig.json").read_text())
    ids = K.Ids()
    defs = []
    faces = [f["spr"] for f in rig["items"]["faces"]] + [rig["hurtFace"]]
    hairs = [h["spr"] for h in rig["items"]["hairs"]]
    tones = rig["skinPalette"]
    n = max(len(faces), len(hairs))
    ppu = 70
    cw, ch = 3.9 * ppu, 4.2 * ppu
    body = []
    for row, (kind, lst) in enumerate((("face", faces), ("hair", hairs))):
        for i, spr in enumerate(lst):
            view = mul(translate((i + 0.5) * cw, (row + 1) * ch - 0.6 * ppu), scale(ppu, -ppu))
            tone = tones[i % len(tones)]
            body.append(image(ids, "Sprite/Fighter/neck", mul(view, translate(0, -0.44)), tint=tone, defs=defs))
            body.append(image(ids, "Sprite/Fighter/head", view, tint=tone, defs=defs))
            body.append(image(ids, spr if kind == "face" else faces[0], view, defs=defs))
            if kind == "hair":
                body.append(image(ids, spr, view, defs=defs))
    W, H = int(n * cw), int(2 * ch)
    svg = K.doc(W, H, '<rect width="%d" height="%d" fill="#6f8aa6"/>' % (W, H) + "".join(body),
                defs="".join(defs))
    K.render(svg, path, W, H)


# --------------------------------------------------------------------------- arena


def arena_sheet(path):
    layout_file = ASSETS / "Sprite/Arena/layout.json"
    if not layout_file.exists():
        return
    layout = json.loads(layout_file.read_text())
    rig = json.loads((ASSETS / "Sprite/Fighter/rig.json").read_text())
    ids = K.Ids()
    defs = []
    view_w, view_h = 60, 33.75
    ppu = 30
    W, H = int(view_w * ppu), int(view_h * ppu)
    centre = [0, 1.5]
    view = mul(translate(W / 2 - centre[0] * ppu, H / 2 + centre[1] * ppu), scale(ppu, -ppu))
    items = []
    for piece in layout["pieces"]:
        m = mul(translate(*piece["position"]), mul(rotate(piece.get("rotation", 0)),
                                                   scale(*piece.get("scale", [1, 1]))))
        items.append((piece["order"], image(ids, piece["sprite"], mul(view, m),
                                            flip=piece.get("flipX", False), defs=defs)))
    spawn = layout.get("fighterRoot", [[-15.5, 3.5], [15.5, 3.5]])
    for k, (x, y) in enumerate(spawn):
        fview = mul(view, translate(x, y))
        items.append((layout.get("fighterOrder", 0) + k * 0.1,
                      fighter(ids, defs, rig, dict(DRESSES[k * 3 + 1], stun=(k == 1)), "guard", fview)))
    effects = [{"sprite": "Sprite/Vfx/hit_spark", "position": [0.5, 5.6]},
               {"sprite": "Sprite/Vfx/water_splash", "position": [-1.0, 6.4]}]
    for k, v in enumerate(effects):
        m = mul(translate(*v["position"]), scale(v.get("scale", 1), v.get("scale", 1)))
        items.append((900 + k, image(ids, v["sprite"], mul(view, m), defs=defs)))
    items.sort(key=lambda t: t[0])
    svg = K.doc(W, H, '<rect width="%d" height="%d" fill="#000"/>' % (W, H) + "".join(s for _, s in items),
                defs="".join(defs))
    K.render(svg, path, W, H)


# --------------------------------------------------------------------------- screens


def nine_slice(ids, asset_path, x, y, w, h, fill=1.0):
    """A 9-slice sprite stretched to the rectangle (x, y, w, h) in picture pixels (y down),
    cut by the border of its sidecar; fill < 1 clips it from the right (a bar)."""
    png = ASSETS / (asset_path + ".png")
    sw, sh = png_size(png)
    side = json.loads(png.with_suffix(".json").read_text())
    l, b, r, t = side.get("border", [0, 0, 0, 0])
    xs_src = [0, l, sw - r, sw]
    ys_src = [0, t, sh - b, sh]
    xs_dst = [x, x + l, x + w - r, x + w]
    ys_dst = [y, y + t, y + h - b, y + h]
    out = []
    uri = data_uri(png)
    for i in range(3):
        for j in range(3):
            sx0, sx1 = xs_src[i], xs_src[i + 1]
            sy0, sy1 = ys_src[j], ys_src[j + 1]
            dx0, dx1 = xs_dst[i], xs_dst[i + 1]
            dy0, dy1 = ys_dst[j], ys_dst[j + 1]
            if sx1 <= sx0 or sy1 <= sy0 or dx1 <= dx0 or dy1 <= dy0:
                continue
            kx = (dx1 - dx0) / (sx1 - sx0)
            ky = (dy1 - dy0) / (sy1 - sy0)
            cid = ids("n")
            out.append('<clipPath id="%s"><rect x="%.2f" y="%.2f" width="%.2f" height="%.2f"/></clipPath>'
                       % (cid, dx0, dy0, dx1 - dx0, dy1 - dy0))
            out.append('<g clip-path="url(#%s)"><image width="%d" height="%d" transform="matrix(%.4f 0 0 %.4f %.2f %.2f)" '
                       'xlink:href="%s"/></g>' % (cid, sw, sh, kx, ky, dx0 - sx0 * kx, dy0 - sy0 * ky, uri))
    body = "".join(out)
    if fill < 1.0:
        cid = ids("f")
        body = ('<clipPath id="%s"><rect x="%.2f" y="%.2f" width="%.2f" height="%.2f"/></clipPath>'
                '<g clip-path="url(#%s)">%s</g>' % (cid, x, y, w * fill, h, cid, body))
    return body


def ui_image(asset_path, x, y, size=None):
    png = ASSETS / (asset_path + ".png")
    w, h = png_size(png)
    if size:
        k = size / max(w, h)
        w, h = w * k, h * k
    return '<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" xlink:href="%s"/>' % (
        x - w / 2, y - h / 2, w, h, data_uri(png))


def screen_mock(path):
    """A 1920x1080 screen built from the UI sprites: stretched panels, buttons, rows and
    bars, to check the 9-slice borders."""
    ids = K.Ids()
    W, H = 1920, 1080
    U = "Sprite/UI/"
    b = ['<rect width="%d" height="%d" fill="#3b5b8c"/>' % (W, H)]
    b.append(nine_slice(ids, U + "overlay", 0, 0, W, H))
    b.append(nine_slice(ids, U + "panel", 360, 120, 1200, 840))
    b.append(nine_slice(ids, U + "ribbon", 660, 70, 600, 130))
    b.append(nine_slice(ids, U + "panel_inner", 420, 230, 1080, 520))
    for k in range(5):
        y = 250 + k * 98
        b.append(nine_slice(ids, U + ("league_row_player" if k == 2 else "league_row"), 440, y, 1040, 88))
        b.append(ui_image("Sprite/Flag/flag_%d" % k, 540, y + 42, 90))
        if k == 2:
            b.append(ui_image(U + "dot", 480, y + 42, 40))
        b.append(ui_image(U + "star_full" if k < 3 else U + "star_empty", 1400, y + 42, 56))
    names = ["button_green", "button_blue", "button_red", "button_yellow", "button_grey"]
    icons = ["play", "settings", "close", "coin", "lock"]
    for k, (n, ic) in enumerate(zip(names, icons)):
        x = 420 + k * 220
        b.append(nine_slice(ids, U + n, x, 790, 200, 110))
        b.append(ui_image(U + ic, x + 100, 840, 76))
    # HUD bits along the top: hit-point bars, the clock, the pause button, coins.
    for k, (x, fillv, col) in enumerate(((40, 0.7, "green"), (1380, 0.35, "red"))):
        b.append(nine_slice(ids, U + "bar_frame", x, 24, 500, 56))
        b.append(nine_slice(ids, U + "bar_fill_" + col, x + 8, 32, 484, 40, fill=fillv))
    b.append(ui_image(U + "clock", 900, 52, 84))
    b.append(ui_image(U + "ring_radial_bg", 1010, 52, 84))
    b.append(ui_image(U + "ring_radial", 1010, 52, 84))
    b.append(ui_image(U + "pause", 1860, 150, 90))
    b.append(ui_image(U + "coin", 80, 150, 80))
    # The stick, the drag hint and some badges down the sides.
    b.append(ui_image(U + "stick_base", 200, 880, 300))
    b.append(ui_image(U + "stick_arrow", 200, 880, 300))
    b.append(ui_image(U + "stick_knob", 230, 860, 140))
    b.append(ui_image(U + "hint_hand", 200, 600, 220))
    b.append(ui_image(U + "vs_badge", 1740, 420, 220))
    b.append(ui_image("Sprite/UI/trophy", 1740, 680, 200))
    for k, t in enumerate(["skin", "face", "hair", "shirt", "gloves", "pant", "shoes"]):
        x = 560 + k * 120
        b.append(nine_slice(ids, U + ("cell_equipped" if k == 3 else "cell"), x - 52, 950, 104, 104))
        b.append(ui_image(U + "tab_" + t, x, 1002, 80))
    svg = K.doc(W, H, "".join(b))
    K.render(svg, path, W, H)


# --------------------------------------------------------------------------- contact sheet


def contact_sheet(path, folders=FOLDERS, cell=150, cols=12):
    files = []
    for folder in folders:
        files += sorted((ASSETS / "Sprite" / folder).rglob("*.png"))
    if not files:
        return
    label_h = 16
    rows = (len(files) + cols - 1) // cols
    W, H = cols * cell, rows * (cell + label_h)
    body = ['<rect width="%d" height="%d" fill="#ffffff"/>' % (W, H)]
    defs = ('<pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
            '<rect width="16" height="16" fill="#d8d8d8"/><rect width="8" height="8" fill="#f4f4f4"/>'
            '<rect x="8" y="8" width="8" height="8" fill="#f4f4f4"/></pattern>')
    for i, p in enumerate(files):
        x = (i % cols) * cell
        y = (i // cols) * (cell + label_h)
        w, h = png_size(p)
        s = min((cell - 8) / w, (cell - 8) / h, 1.0)
        iw, ih = w * s, h * s
        body.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#chk)" stroke="#999"/>' % (
            x + 1, y + 1, cell - 2, cell - 2))
        body.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" preserveAspectRatio="none" '
                    'xlink:href="%s"/>' % (x + (cell - iw) / 2, y + (cell - ih) / 2, iw, ih, data_uri(p)))
        name = str(p.relative_to(ASSETS / "Sprite"))[:-4]
        body.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="10" fill="#222">%s %dx%d</text>' % (
            x + 3, y + cell + 12, name[-24:], w, h))
    svg = K.doc(W, H, "".join(body), defs=defs)
    K.render(svg, path, W, H)


def main(argv):
    OUT.mkdir(exist_ok=True)
    which = argv[1:] or ["sheet", "fighters", "heads", "arena", "screen"]
    if "fighters" in which:
        fighters_sheet(OUT / "fighters.png")
    if "arena" in which:
        arena_sheet(OUT / "arena.png")
    if "sheet" in which:
        contact_sheet(OUT / "contact_sheet.png")
        for f in FOLDERS:
            contact_sheet(OUT / ("sheet_%s.png" % f), [f])
    if "screen" in which:
        screen_mock(OUT / "screen.png")
    if "heads" in which:
        heads_sheet(OUT / "heads.png")
    print("wrote", ", ".join(sorted(p.name for p in OUT.glob("*.png"))))


if __name__ == "__main__":
    main(sys.argv)
