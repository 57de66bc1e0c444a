"""The fighter: every sprite of assets/Sprite/Fighter and rig.json, the description of
the jointed figure that the fighter templates are built from."""

import geometry as G
import svgkit as K
import fighter_body
import fighter_face
import fighter_hair
import fighter_clothes

SP = "Sprite/Fighter/"


def sprites():
    return (fighter_body.sprites() + fighter_face.sprites() + fighter_hair.sprites()
            + fighter_clothes.sprites())


def u(px):
    """Sprite pixels -> world units (100 pixels per unit)."""
    return round(px / G.PPU, 4)


def vec(px, py):
    """A sprite-space offset (y down) -> a world offset (y up)."""
    return [u(px), u(-py)]


# Draw order inside one fighter (sortingOrder; add one base per fighter). Both sides of a
# limb share the order: left and right never overlap in a way that shows.
ORDER = {
    "shin": 1, "pant.sprLowers": 2, "shoes": 3,
    "thigh": 4, "pant.sprUppers": 5,
    "neck": 6, "torso": 7, "shirt.sprBody": 8, "pant.sprBody": 9,
    "head": 10, "face": 11, "hair": 12,
    "forearm": 13, "shirt.sprLowers": 14, "upper_arm": 15, "shirt.sprUppers": 16,
    "gloves": 17,
}


def layer(role, sprite=None, tint=False):
    out = {"role": role, "order": ORDER[role if role in ORDER else sprite]}
    if sprite:
        out["sprite"] = SP + sprite
        out["order"] = ORDER[sprite]
    if tint:
        out["tint"] = "skin"
    return out


def part(name, parent, anchor, size, pivot, layers, limits=None, flip=False, collider=None):
    p = {"name": name, "parent": parent}
    if anchor is not None:
        p["anchor"] = anchor
    p["size"] = size
    p["pivot"] = pivot
    p["flipX"] = flip
    if limits is not None:
        p["limits"] = limits
    p["layers"] = layers
    if collider:
        p["collider"] = collider
    return p


def limb_info(name):
    w, h, pv = G.limb_canvas(name)
    ra, length, rb, _ = G.LIMBS[name]
    return {"size": [u(w), u(h)], "pivot": G.pivot01(w, h, pv), "length": u(length),
            "collider": {"shape": "capsule", "center": [0, u(-length / 2)],
                         "size": [u(2 * max(ra, rb) - 6), u(length + ra + rb - 6)]}}


def mirror_limits(lim):
    return [-lim[1], -lim[0]]


def rig():
    arm_up, arm_lo, thigh, shin = (limb_info(n) for n in ("upper_arm", "forearm", "thigh", "shin"))
    sx, sy = G.SHOULDER
    hx, hy = G.HIP
    parts = []
    parts.append(part(
        "torso", None, None, [u(G.TORSO_W), u(G.TORSO_H)],
        G.pivot01(G.TORSO_W, G.TORSO_H, G.TORSO_PIVOT),
        [layer("skin", "torso", True), layer("shirt.sprBody")],
        collider={"shape": "box", "center": [0, 0.05], "size": [2.3, 2.7]}))
    parts.append(part(
        "neck", "torso", vec(*G.NECK_BASE), [u(G.NECK_W), u(G.NECK_H)],
        G.pivot01(G.NECK_W, G.NECK_H, G.NECK_PIVOT), [layer("skin", "neck", True)],
        limits=[-8, 8]))
    parts.append(part(
        "head", "neck", [0, u(G.NECK_TOP)], [u(G.HEAD_W), u(G.HEAD_H)],
        G.pivot01(G.HEAD_W, G.HEAD_H, G.HEAD_PIVOT),
        [layer("skin", "head", True), layer("face"), layer("hair")],
        limits=[-22, 22],
        collider={"shape": "circle", "center": vec(0, G.HEAD_C[1] - G.HEAD_PIVOT[1]),
                  "radius": u(G.HEAD_RX - 4)}))
    parts.append(part(
        "hips", "torso", vec(*G.WAIST), [u(G.HIPS_W), u(G.HIPS_H)],
        G.pivot01(G.HIPS_W, G.HIPS_H, G.HIPS_PIVOT), [layer("pant.sprBody")],
        limits=[-12, 12],
        collider={"shape": "box", "center": [0, -0.55], "size": [2.1, 0.9]}))
    glove_col = {"shape": "circle", "center": [0, u(-(G.GLOVE_H - G.GLOVE_PIVOT[1]) * 0.55)],
                 "radius": 0.62}
    shoe_col = {"shape": "box", "center": [0, -0.42], "size": [1.3, 0.6]}
    for side, flip, s in (("Right", False, 1), ("Left", True, -1)):
        def lim(lo, hi):
            return [lo, hi] if s > 0 else mirror_limits([lo, hi])
        parts.append(part(
            "upperArm" + side, "torso", vec(s * sx, sy), arm_up["size"], arm_up["pivot"],
            [layer("skin", "upper_arm", True), layer("shirt.sprUppers")],
            limits=lim(-40, 170), flip=flip, collider=arm_up["collider"]))
        parts.append(part(
            "forearm" + side, "upperArm" + side, [0, -arm_up["length"]], arm_lo["size"],
            arm_lo["pivot"], [layer("skin", "forearm", True), layer("shirt.sprLowers")],
            limits=lim(-170, 10), flip=flip, collider=arm_lo["collider"]))
        parts.append(part(
            "glove" + side, "forearm" + side, [0, -arm_lo["length"]],
            [u(G.GLOVE_W), u(G.GLOVE_H)], G.pivot01(G.GLOVE_W, G.GLOVE_H, G.GLOVE_PIVOT),
            [layer("gloves")], limits=lim(-30, 30), flip=flip, collider=glove_col))
        parts.append(part(
            "thigh" + side, "hips", vec(s * hx, hy), thigh["size"], thigh["pivot"],
            [layer("skin", "thigh", True), layer("pant.sprUppers")],
            limits=lim(-20, 45), flip=flip, collider=thigh["collider"]))
        parts.append(part(
            "shin" + side, "thigh" + side, [0, -thigh["length"]], shin["size"], shin["pivot"],
            [layer("skin", "shin", True), layer("pant.sprLowers")],
            limits=lim(-15, 15), flip=flip, collider=shin["collider"]))
        parts.append(part(
            "shoe" + side, "shin" + side, [0, -shin["length"]], [u(G.SHOE_W), u(G.SHOE_H)],
            G.pivot01(G.SHOE_W, G.SHOE_H, G.SHOE_PIVOT), [layer("shoes")],
            limits=lim(-15, 15), flip=flip, collider=shoe_col))

    head_to_centre = u(G.HEAD_PIVOT[1] - G.HEAD_C[1])
    return {
        "about": [
            "A front-facing boxer built as a jointed ragdoll. Units are world units "
            "(100 sprite pixels per unit); y points up; angles are degrees, counter-clockwise "
            "positive.",
            "Each part is one rigid body whose node sits at its pivot. 'anchor' is where that "
            "pivot joins the parent, in the parent's local units measured from the parent's "
            "pivot. 'limits' are suggested hinge limits of the part relative to its parent.",
            "Left and Right are screen sides (x < 0 and x > 0). Left parts use the same "
            "sprites as Right ones with flipX; their anchors and limits are mirrored.",
            "A part's layers are sprite renderers on the part's node, all with the part's "
            "pivot: every sprite of one slot has the same canvas and pivot, so items swap "
            "without offsets. 'role' names the dressing field the renderer belongs to "
            "(skin = tinted by the skin colour; face = the face renderer, whose node is the "
            "head; shirt.sprBody, shirt.sprUppers, ...). 'order' is the sortingOrder inside "
            "one fighter.",
            "The figure stands with its soles 'feetBelowRoot' below the torso's pivot and is "
            "about 'height' tall (hair may add up to 1.1 more). Every flipped sprite has its "
            "pivot at x = 0.5, so flipping about the pivot or the centre is the same.",
            "'headCentre' and 'headCrown' are points in the head's local units (its node is the "
            "face renderer's): 'stun' says where to put the stun stars relative to that node.",
        ],
        "pixelsPerUnit": G.PPU,
        "root": "torso",
        "height": round(_height(), 2),
        "feetBelowRoot": round(_feet(), 2),
        "headCentre": [0, head_to_centre],
        "headCrown": [0, u(G.HEAD_PIVOT[1] - (G.HEAD_C[1] - G.HEAD_RY))],
        "hurtFace": SP + "face_hurt",
        "emptySprite": SP + "empty",
        "shadow": {"sprite": SP + "shadow", "offset": [0, round(-_feet(), 2)], "order": 0},
        "parts": parts,
        "poses": POSES,
        "stun": {"sprite": "Sprite/Vfx/stun_stars", "offset": [0, round(u(G.HEAD_PIVOT[1] - (G.HEAD_C[1] - G.HEAD_RY)) + 0.25, 2)],
                 "note": "spin the stars (72 degrees repeat the picture) on a child of a node "
                         "scaled (1, 0.4) for a tilted halo"},
        "skinPalette": [c for c, _ in SKIN_PALETTE],
        "skinPaletteRGBA": [[round(v / 255, 4) for v in K.rgb(c)] + [1.0] for c, _ in SKIN_PALETTE],
        "skinNames": [n for _, n in SKIN_PALETTE],
        "items": {
            "faces": fighter_face.catalogue(),
            "hairs": fighter_hair.catalogue(),
            "shirts": fighter_clothes.shirt_catalogue(),
            "gloves": fighter_clothes.glove_catalogue(),
            "pants": fighter_clothes.pant_catalogue(),
            "shoes": fighter_clothes.shoe_catalogue(),
        },
    }


def _feet():
    """Torso pivot down to the soles, world units, with every joint straight."""
    waist = G.WAIST[1]
    hip = G.HIP[1]
    thigh = G.LIMBS["thigh"][1]
    shin = G.LIMBS["shin"][1]
    shoe = G.SHOE_H - G.SHOE_PIVOT[1] - 10   # sole bottom; 10 px of margin below it
    return (waist + hip + thigh + shin + shoe) / G.PPU


def _height():
    crown = -G.NECK_BASE[1] + G.NECK_TOP + (G.HEAD_PIVOT[1] - (G.HEAD_C[1] - G.HEAD_RY))
    return _feet() + crown / G.PPU


# Suggested local rotations (degrees) for the posed figure in the menus and the rest
# pose; parts not named stay at 0. Right-side values; Left takes the negatives.
POSES = {
    "tpose": {"upperArm": 90, "forearm": 0, "glove": 0, "thigh": 4, "shin": -2, "shoe": 0},
    "idle": {"upperArm": 18, "forearm": -8, "glove": -4, "thigh": 5, "shin": -3},
    "guard": {"upperArm": 13, "forearm": -167, "glove": -25, "thigh": 8, "shin": -6, "shoe": -4},
}

SKIN_PALETTE = [
    ("#ffe3cc", "porcelain"),
    ("#f9cfae", "peach"),
    ("#eeb68e", "honey"),
    ("#d79a6c", "tan"),
    ("#b97a4f", "bronze"),
    ("#96603c", "chestnut"),
    ("#744628", "cocoa"),
    ("#55321d", "ebony"),
    ("#9fdc7c", "lime (fun)"),
    ("#8ec9ff", "sky (fun)"),
]
