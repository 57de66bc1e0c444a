#!/usr/bin/env python3
"""Writes the match's content: fighter templates and their animations from the rig, the arena
from its layout, the hit effects, the camera animation and the fight scene (the in-match
screens are tools/ui/make_match_screens.py's). Run: python3 tools/make_fight_assets.py
[--assets DIR]; the output is committed."""
import argparse
import json
import math
import os

# --assets DIR reads and writes another content folder (default: the repository's assets/).
_parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
_parser.add_argument("--assets", default=os.path.join(os.path.dirname(__file__), "..", "assets"))
ROOT = _parser.parse_args().assets
RIG = json.load(open(os.path.join(ROOT, "Sprite/Fighter/rig.json")))
LAYOUT = json.load(open(os.path.join(ROOT, "Sprite/Arena/layout.json")))


def write(path, data):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# --- fighter -----------------------------------------------------------------------------------

PARTS = {p["name"]: p for p in RIG["parts"]}

# The stance a fighter is spawned in: arms raised toward both sides, gloves at chin height, so
# whichever side the opponent comes from a glove meets it first. Angles of the right side parts
# (the left ones are mirrored), degrees counter-clockwise from hanging straight down.
FIGHT_POSE = {"upperArm": 72, "forearm": 48, "glove": 0, "thigh": 6, "shin": -4, "shoe": 0}
KIND = lambda name: name.replace("Right", "").replace("Left", "")

# Mass and feel per part kind: (density kg/unit², linear damping 1/s, angular damping 1/s).
FEEL = {
    "torso": (1.6, 16.0, 0.0),
    "head": (0.6, 2.0, 6.0),
    "hips": (1.0, 2.0, 6.0),
    "upperArm": (0.7, 1.0, 5.0),
    "forearm": (0.7, 1.0, 5.0),
    "glove": (0.9, 1.0, 5.0),
    "thigh": (0.8, 2.0, 8.0),
    "shin": (0.8, 2.0, 8.0),
    "shoe": (0.8, 2.0, 8.0),
}
# Joint friction (kg·units²/s²): holds a limb in its stance until a blow moves it.
FRICTION = {"head": 400, "hips": 800, "upperArm": 120, "forearm": 80, "glove": 60,
            "thigh": 300, "shin": 300, "shoe": 200}


def pose_angle(name, pose):
    kind = KIND(name)
    a = pose.get(kind, 0)
    return -a if PARTS[name]["flipX"] else a


def path_of(name):
    chain = []
    p = PARTS[name]
    while p["parent"] is not None:
        chain.append(p["name"])
        p = PARTS[p["parent"]]
    return "/".join(reversed(chain))


def collider(part):
    c = part.get("collider")
    if not c:
        return []
    if c["shape"] == "circle":
        return [{"type": "CircleCollider", "radius": c["radius"], "offset": c["center"],
                 "friction": 0.3}]
    return [{"type": "BoxCollider", "size": c["size"], "offset": c["center"], "friction": 0.3}]


def renderer_node(part, layer, base_order):
    role = layer["role"]
    name = {"skin": "skin", "face": "face", "hair": "hair", "gloves": "glove",
            "shoes": "shoe"}.get(role, role.split(".")[0])
    comp = {"type": "SpriteRenderer", "sortingOrder": base_order + layer["order"],
            "flipX": part["flipX"]}
    if "sprite" in layer:
        comp["sprite"] = layer["sprite"]
    return {"name": name, "components": [comp]}


def part_node(name, side_layer, base_order, children_of, style):
    part = PARTS[name]
    kind = KIND(name)
    density, lin, ang = style["feel"].get(kind, (1, 1, 1))
    pose = style["pose"]
    node = {"name": name, "layer": side_layer if part["parent"] is None else "Limb",
            "rotation": pose_angle(name, pose), "components": [], "children": []}
    if part["parent"] is not None:
        node["position"] = part["anchor"]
    has_body = name != "neck"
    if has_body:
        body = {"type": "RigidBody", "gravityScale": 0, "linearDamping": lin,
                "angularDamping": ang}
        if part["parent"] is None:
            body["fixedRotation"] = True
        if kind == "glove":
            body["bullet"] = True
        node["components"].append(body)
        for c in collider(part):
            c["density"] = density
            node["components"].append(c)
        if part["parent"] is not None:
            parent = part["parent"]
            hops = ".."
            if parent == "neck":  # the neck is drawn only; the head hangs on the torso
                parent, hops = "torso", "../.."
            lo, hi = part["limits"]
            rest = pose_angle(name, pose)
            if kind in style.get("limits", {}):
                lo, hi = style["limits"][kind]
                if PARTS[name]["flipX"]:
                    lo, hi = -hi, -lo
            node["components"].append({
                "type": "HingeJoint", "connectedBody": hops, "useLimits": True,
                # The limits are relative to the stance the joint is made in.
                "lowerAngle": lo - rest, "upperAngle": hi - rest,
                "useMotor": True, "motorSpeed": 0, "maxMotorTorque": style["friction"].get(kind, 100)})
    if kind == "glove":
        node["components"].append({"type": "HitBox"})
    for layer in part["layers"]:
        node["children"].append(renderer_node(part, layer, base_order))
    for child in children_of.get(name, []):
        node["children"].append(part_node(child, side_layer, base_order, children_of, style))
    return node


# How each fighter's limbs are built. The computer opponent holds a tighter guard than the
# player (gloves nearer its chin) and keeps its arms within 10 degrees of it (right side values,
# degrees; the left side is mirrored): its lunge then arrives glove first instead of with the
# arms flung back behind it, and up close its gloves stay between the two bodies, so a player
# who just stands there is hit, while one who steers in under the guard lands the punch.
PLAYER_STYLE = {"pose": FIGHT_POSE, "feel": FEEL, "friction": FRICTION}
ENEMY_STYLE = dict(PLAYER_STYLE, pose=dict(FIGHT_POSE, upperArm=55, forearm=70),
                   limits={"upperArm": (45, 65), "forearm": (60, 80)})


def fighter(kind, base_order):
    children_of = {}
    for p in RIG["parts"]:
        if p["parent"] is not None:
            children_of.setdefault(p["parent"], []).append(p["name"])
    side_layer = "Player" if kind == "player" else "Enemy"
    root = part_node("torso", side_layer, base_order, children_of,
                     PLAYER_STYLE if kind == "player" else ENEMY_STYLE)
    root["name"] = kind
    root["tag"] = "Player" if kind == "player" else "Enemy"
    root["children"].insert(0, {"name": "shadow", "position": RIG["shadow"]["offset"],
                                "components": [{"type": "SpriteRenderer",
                                                "sprite": RIG["shadow"]["sprite"],
                                                "sortingOrder": base_order}]})

    def r(part, role):
        base = path_of(part)
        return base + "/" + role if base else role

    skins = []
    for p in RIG["parts"]:
        for layer in p["layers"]:
            if layer["role"] == "skin":
                skins.append(r(p["name"], "skin"))
    root["components"] += [
        {"type": "RagdollGroup"},
        {"type": "Body"},
        {"type": "Equiptment", "skins": skins, "sprFaceHurt": RIG["hurtFace"],
         "equiptmentRenderer": {
             "face": r("head", "face"), "hair": r("head", "hair"),
             "shirt": {"sprBody": r("torso", "shirt"),
                       "sprUppers": [r("upperArmRight", "shirt"), r("upperArmLeft", "shirt")],
                       "sprLowers": [r("forearmRight", "shirt"), r("forearmLeft", "shirt")]},
             "gloves": [r("gloveRight", "glove"), r("gloveLeft", "glove")],
             "pant": {"sprBody": r("hips", "pant"),
                      "sprUppers": [r("thighRight", "pant"), r("thighLeft", "pant")],
                      "sprLowers": [r("shinRight", "pant"), r("shinLeft", "pant")]},
             "shoes": [r("shoeRight", "shoe"), r("shoeLeft", "shoe")]}},
        {"type": "Player" if kind == "player" else "Enemy"},
        {"type": "Animator", "controller": "Anim/fighter", "enabled": False},
    ]
    write("Prefab/Object/Gameplay/" + kind, root)


def pose_tracks(pose, extra=None):
    tracks = []
    for p in RIG["parts"]:
        if p["parent"] is None or p["name"] == "neck":
            continue
        keys = [[0, pose_angle(p["name"], pose)]]
        if extra and KIND(p["name"]) in extra:
            keys = [[t, pose_angle(p["name"], {KIND(p["name"]): v})] for t, v in extra[KIND(p["name"])]]
        tracks.append({"path": path_of(p["name"]), "property": "localRotation", "keys": keys})
    return tracks


def anim_fighter():
    poses = RIG["poses"]
    idle, guard = poses["idle"], poses["guard"]
    bob = lambda amp, length: {"path": "", "property": "localPosition",
                               "keys": [[0, 0, 0, 0], [length / 2, 0, amp, 0], [length, 0, 0, 0]]}
    states = {
        "anim_tpose": {"length": 0, "tracks": pose_tracks(poses["tpose"])},
        "anim_idle": {"length": 1.6, "loop": True,
                      "tracks": pose_tracks(idle, {"upperArm": [[0, 18], [0.8, 24], [1.6, 18]]})
                      + [bob(0.12, 1.6)]},
        "anim_idle_2": {"length": 1.2, "loop": True,
                        "tracks": pose_tracks(guard, {"upperArm": [[0, 13], [0.6, 18], [1.2, 13]]})
                        + [bob(0.15, 1.2)]},
        "anim_gym_idle": {"length": 1.0, "loop": True,
                          "tracks": pose_tracks(guard) + [bob(0.2, 1.0)]},
        "anim_crit_trainning": {"length": 0.6, "loop": True,
                                "tracks": pose_tracks(guard, {
                                    "upperArm": [[0, 13], [0.15, 95], [0.3, 13], [0.6, 13]],
                                    "forearm": [[0, -167], [0.15, -10], [0.3, -167], [0.6, -167]]})},
        "anim_stun_trainning": {"length": 0.8, "loop": True,
                                "tracks": pose_tracks(idle) + [{
                                    "path": "", "property": "localRotation",
                                    "keys": [[0, 0], [0.2, 6], [0.4, 0], [0.6, -6], [0.8, 0]]}]},
    }
    write("Anim/fighter", {"defaultState": "anim_idle", "states": states})


def anim_camera():
    keys = [[0, 0, 0, 0], [0.04, 0.45, 0.3, 0], [0.08, -0.4, -0.2, 0], [0.12, 0.3, -0.3, 0],
            [0.16, -0.2, 0.2, 0], [0.2, 0, 0, 0]]
    write("Anim/camera", {"states": {
        "anim_rest": {"length": 0, "tracks": [{"path": "lens", "property": "localPosition",
                                               "keys": [[0, 0, 0, 0]]}]},
        "anim_vibrate": {"length": 0.2, "tracks": [{"path": "lens", "property": "localPosition",
                                                    "keys": keys}]}},
        "defaultState": "anim_rest"})


# --- arena -------------------------------------------------------------------------------------

# Where a fighter's root may go, in arena units: the walls stop the torso there.
ROOT_X = 21.0
ROOT_Y = (-1.5, 5.5)
TORSO_HALF = (1.15, 1.4)


def arena():
    pieces, crowd = [], []
    for i, p in enumerate(LAYOUT["pieces"]):
        node = {"name": os.path.basename(p["sprite"]) + "_%d" % i, "position": p["position"],
                "components": [{"type": "SpriteRenderer", "sprite": p["sprite"],
                                "sortingOrder": p["order"], "flipX": p.get("flipX", False)}]}
        if "scale" in p:
            node["scale"] = p["scale"]
        if "rotation" in p:
            node["rotation"] = p["rotation"]
        (crowd if p.get("group") == "crowd" else pieces).append(node)
    wall = lambda name, c, s: {"name": name, "layer": "Ring", "position": c, "components": [
        {"type": "BoxCollider", "size": s, "friction": 0.0, "collidesWith": ["Player", "Enemy"]}]}
    t = 3.0
    left = -ROOT_X - TORSO_HALF[0] - t / 2
    floor_y = ROOT_Y[0] - TORSO_HALF[1] - t / 2
    top_y = ROOT_Y[1] + TORSO_HALF[1] + t / 2
    walls = {"name": "walls", "children": [
        wall("floor", [0, floor_y], [2 * ROOT_X + 8, t]),
        wall("back", [0, top_y], [2 * ROOT_X + 8, t]),
        wall("left", [left, 2], [t, 20]),
        wall("right", [-left, 2], [t, 20])]}
    write("Prefab/Object/Gameplay/area", {
        "name": "area", "components": [{"type": "Area", "publicser": "publicser"}],
        "children": pieces + [{"name": "publicser", "children": crowd}, walls]})


# --- effects -----------------------------------------------------------------------------------

def vfx():
    write("Prefab/Object/Vfx/vfx_stun", {
        "name": "vfx_stun", "components": [{"type": "Vfx", "time": 2.5, "isLoop": False},
                                           {"type": "Animator", "controller": "Anim/vfx_stun"}],
        # A stun must read at a glance even in a small window: a wide ring of stars over the
        # head that swells and shrinks as it spins.
        "children": [{"name": "halo", "position": RIG["stun"]["offset"], "scale": [1, 0.5],
                      "children": [{"name": "stars", "scale": [1.9, 1.9], "components": [
                          {"type": "SpriteRenderer", "sprite": RIG["stun"]["sprite"],
                           "sortingOrder": 560}]}]}]})
    write("Anim/vfx_stun", {"defaultState": "spin", "states": {"spin": {
        "length": 0.6, "loop": True, "tracks": [{"path": "halo/stars", "property": "localRotation",
                                                 "keys": [[0, 0], [0.6, 72]]},
                                                {"path": "halo/stars", "property": "localScale",
                                                 "keys": [[0, 1.8], [0.3, 2.25], [0.6, 1.8]]}]}}})
    write("Prefab/Object/Vfx/vfx_water_hit", {
        "name": "vfx_water_hit", "components": [{"type": "Vfx", "time": 0.45},
                                                {"type": "Animator", "controller": "Anim/vfx_splash"}],
        "children": [{"name": "splash", "components": [
            {"type": "SpriteRenderer", "sprite": "Sprite/Vfx/water_splash_0", "sortingOrder": 570,
             "size": [3.2, 3.2]}]}]})
    write("Anim/vfx_splash", {"defaultState": "pop", "states": {"pop": {"length": 0.45, "tracks": [
        {"path": "splash", "property": "sprite",
         "keys": [[0, "Sprite/Vfx/water_splash_0"], [0.15, "Sprite/Vfx/water_splash_1"],
                  [0.3, "Sprite/Vfx/water_splash_2"]]},
        {"path": "splash", "property": "localScale", "keys": [[0, 0.7], [0.45, 1.25]]}]}}})
    for name, color, size in (("txt_hit", "#ffffff", 54), ("txt_crit_hit", "#ffd23a", 54)):
        write("Prefab/Object/Vfx/" + name, {
            "name": name, "components": [
                {"type": "UiRect", "sizeDelta": [420, 90]},
                {"type": "UiText", "fontSize": size, "bold": True, "color": color},
                # Grows 1.2 of its scale and drifts 1.2 world units (about 40 pixels at
                # 1080p) a second.
                {"type": "TxtHit", "speed": 1.2},
                {"type": "Vfx", "time": 0.9}],
            "children": []})


# --- scene -------------------------------------------------------------------------------------

STICK_RADIUS = 2.0  # units the drawn knob may stray from the base


def camera_node():
    return {"name": "Main Camera", "components": [
        {"type": "MainCamera", "clamp": [4.0, 0.5]},
        {"type": "Animator", "controller": "Anim/camera"}],
        "children": [
            {"name": "lens", "components": [{"type": "Camera", "orthographicSize": 13,
                                             "background": "#141a33"}]},
            # z +10 below the camera puts the stick on the game's plane (z 0)
            {"name": "stickRoot", "position": [-16, -7.5, 10]},
            {"name": "stick", "position": [-16, -7.5, 10], "components": [
                {"type": "StickDrager", "root": "../stickRoot", "stick": "base", "handle": "knob",
                 "looker": "arrow", "stickCLamp": "arrow/clamp", "clampLayer": ["Stick"]}],
             "children": [
                {"name": "area", "layer": "Stick", "components": [
                    {"type": "CircleCollider", "radius": STICK_RADIUS, "isTrigger": True,
                     "collidesWith": []}]},
                # See-through, so boxers pushed to the ropes show under the stick.
                {"name": "base", "components": [{"type": "SpriteRenderer", "sprite": "Sprite/UI/stick_base",
                                                 "sortingOrder": 900, "size": [4.6, 4.6],
                                                 "color": "#ffffff6c"}]},
                {"name": "arrow", "active": False, "components": [
                    {"type": "SpriteRenderer", "sprite": "Sprite/UI/stick_arrow", "sortingOrder": 901,
                     "size": [5.4, 5.4], "color": "#ffffff94"}],
                 "children": [{"name": "clamp", "position": [0, STICK_RADIUS]}]},
                {"name": "knob", "components": [{"type": "SpriteRenderer", "sprite": "Sprite/UI/stick_knob",
                                                 "sortingOrder": 902, "size": [2.2, 2.2],
                                                 "color": "#ffffffa8"}]}]}]}


def scene():
    clips = {"bgHipHopMusic": "Audio/bg_music", "bgStadiumAmosphere": "Audio/bg_crowd",
             "sfxBell": "Audio/sfx_bell", "sfxBubble": "Audio/sfx_bubble", "sfxClick": "Audio/sfx_click",
             "sfxComplete": "Audio/sting_victory", "sfxParrot": "Audio/sting_victory",
             "sfxPunch": "Audio/sfx_punch", "sfxUnlock": "Audio/sfx_unlock"}
    write("Scene/fight", {"nodes": [
        camera_node(),
        {"name": "HitPool", "components": [{"type": "UiRect"}, {"type": "Canvas", "sortingOrder": 400},
                                           {"type": "CanvasScaler"}]},
        {"name": "GameManager", "position": [0, -1.5, 0],
         "components": [{"type": "GameManager", "isSave": True, "uiPool": "/HitPool"}]},
        {"name": "CharacterManager", "components": [{"type": "CharacterManager"}]},
        {"name": "EquiptmentManger", "components": [{"type": "EquiptmentManger"}]},
        {"name": "TutorialManager", "components": [{"type": "TutorialManager"}]},
        {"name": "CurrencyManager", "components": [{"type": "CurrencyManager"}]},
        {"name": "Audio", "components": [{"type": "AudioManager", "sound": "sound", "music": "music"},
                                         dict({"type": "SoundManager"}, **clips)],
         "children": [{"name": "sound", "components": [{"type": "SoundPlayer"}]},
                      {"name": "music", "components": [{"type": "SoundPlayer", "loop": True}]}]},
        {"name": "UIManager", "components": [{"type": "UIManager"}]},
        {"name": "FightStarter", "components": [{"type": "FightStarter"}]}]})


if __name__ == "__main__":
    fighter("player", 100)
    fighter("enemy", 200)
    anim_fighter()
    anim_camera()
    arena()
    vfx()
    scene()
