#!/usr/bin/env python3
"""Writes the demo scene (assets/Scene/demo.json) and its ragdoll template
(assets/Prefab/Demo/ragdoll.json) from the fighter rig (assets/Sprite/Fighter/rig.json).

The demo shows the engine layer on its own: a floor, two jointed ragdolls that fall, settle
and can be dragged with the mouse, a button that plays a sound, a label, a slider and a
radial-filled ring. Run: python3 tools/make_demo.py [--assets DIR]
"""
import argparse
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
# --assets DIR reads and writes another content folder (default: the repository's assets/).
_parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
_parser.add_argument("--assets", default=os.path.join(HERE, "..", "assets"))
ASSETS = _parser.parse_args().assets

# The outfit the demo figures wear: role -> sprite (the starter items of the catalogue).
OUTFIT = {
    "face": "Sprite/Fighter/face_1",
    "hair": "Sprite/Fighter/hair_2",
    "shirt.sprBody": "Sprite/Fighter/shirt_body_1",
    "shirt.sprUppers": "Sprite/Fighter/shirt_upper_1",
    "shirt.sprLowers": "Sprite/Fighter/empty",
    "gloves": "Sprite/Fighter/glove_0",
    "pant.sprBody": "Sprite/Fighter/pant_body_1",
    "pant.sprUppers": "Sprite/Fighter/pant_upper_1",
    "pant.sprLowers": "Sprite/Fighter/empty",
    "shoes": "Sprite/Fighter/shoe_0",
}


def collider(c):
    if not c:
        return []
    if c["shape"] == "circle":
        return [{"type": "CircleCollider", "radius": c["radius"], "offset": c["center"], "friction": 0.5}]
    return [{"type": "BoxCollider", "size": c["size"], "offset": c["center"], "friction": 0.5}]


def build_part(part, parts, skin):
    node = {"name": part["name"], "components": [{"type": "RigidBody", "angularDamping": 3.0,
                                                  "linearDamping": 0.3}]}
    node["components"] += collider(part.get("collider"))
    if part["parent"]:
        node["position"] = part["anchor"]
        lo, hi = part["limits"]
        node["components"].append({"type": "HingeJoint", "connectedBody": "..", "useLimits": True,
                                   "lowerAngle": lo, "upperAngle": hi})
    layers = []
    for layer in part["layers"]:
        sprite = layer.get("sprite") or OUTFIT.get(layer["role"])
        if not sprite:
            continue
        r = {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": layer["order"],
             "flipX": part["flipX"]}
        if layer.get("tint") == "skin":
            r["color"] = skin
        layers.append({"name": layer["role"].replace(".", "_"), "components": [r]})
    children = layers + [build_part(p, parts, skin) for p in parts if p["parent"] == part["name"]]
    if children:
        node["children"] = children
    return node


def main():
    rig = json.load(open(os.path.join(ASSETS, "Sprite", "Fighter", "rig.json")))
    parts = rig["parts"]
    root = next(p for p in parts if p["parent"] is None)
    skin = rig["skinPalette"][3]
    ragdoll = build_part(root, parts, skin)
    ragdoll["name"] = "ragdoll"
    ragdoll["components"].insert(0, {"type": "RagdollGroup"})
    os.makedirs(os.path.join(ASSETS, "Prefab", "Demo"), exist_ok=True)
    with open(os.path.join(ASSETS, "Prefab", "Demo", "ragdoll.json"), "w") as f:
        json.dump(ragdoll, f, indent=1)
        f.write("\n")

    def ui(name, anchor, pos, size, comps, children=None, pivot=(0.5, 0.5)):
        n = {"name": name, "components": [{"type": "UiRect", "anchorMin": anchor, "anchorMax": anchor,
                                           "pivot": list(pivot), "anchoredPosition": pos,
                                           "sizeDelta": size}] + comps}
        if children:
            n["children"] = children
        return n

    def text(name, value, size, font, align="MiddleCenter", color="#ffffff"):
        return {"name": name, "components": [
            {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "UiText", "text": value, "fontSize": font, "align": align, "color": color,
             "bold": True}]}

    panel = ui("panel", [1, 1], [-30, -30], [520, 560],
               [{"type": "UiImage", "sprite": "Sprite/UI/panel", "imageType": "Sliced"}], pivot=(1, 1), children=[
        ui("title", [0.5, 1], [0, -60], [440, 70], [], [text("txt", "Ringside demo", 0, 44, color="#3b2a1e")]),
        ui("btnSound", [0.5, 1], [0, -160], [360, 100],
           [{"type": "UiImage", "sprite": "Sprite/UI/button_green", "imageType": "Sliced"},
            {"type": "UiButton", "targetGraphic": "."}], [text("txt", "Play a sound", 0, 38)]),
        ui("txtLabel", [0.5, 1], [0, -250], [440, 60], [
            {"type": "UiText", "text": "Drag the boxers", "fontSize": 34, "color": "#7a4a12",
             "bold": True}]),
        ui("sldPower", [0.5, 1], [0, -330], [400, 40], [
            {"type": "UiImage", "sprite": "Sprite/UI/bar_frame", "imageType": "Sliced"},
            {"type": "UiSlider", "value": 0.65, "fillRect": "fill", "handleRect": "handle"}], [
            {"name": "fill", "components": [
                {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-12, -12]},
                {"type": "UiImage", "sprite": "Sprite/UI/bar_fill_yellow", "imageType": "Sliced"}]},
            {"name": "handle", "components": [
                {"type": "UiRect", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [56, 56]},
                {"type": "UiImage", "sprite": "Sprite/UI/stick_knob", "raycastTarget": True}]}]),
        ui("ring", [0.5, 0], [0, 110], [150, 150], [
            {"type": "UiImage", "sprite": "Sprite/UI/ring_radial_bg"}], [
            {"name": "fill", "components": [
                {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "UiImage", "sprite": "Sprite/UI/ring_radial", "fillMethod": "Radial360",
                 "fillAmount": 0.65}]}]),
    ])
    canvas = {"name": "Canvas", "components": [
        {"type": "UiRect"}, {"type": "Canvas", "sortingOrder": 10}, {"type": "CanvasScaler"},
        {"type": "DemoPanel", "button": "panel/btnSound", "slider": "panel/sldPower",
         "label": "panel/txtLabel", "ring": "panel/ring/fill", "player": "/Sound"}],
        "children": [panel]}

    def block(name, pos, size, colour, sprite="Sprite/Shape/square"):
        return {"name": name, "position": pos, "components": [
            {"type": "BoxCollider", "size": size, "friction": 0.8},
            {"type": "SpriteRenderer", "sprite": sprite, "size": size, "color": colour, "sortingOrder": -5}]}

    scene = {"nodes": [
        {"name": "Main Camera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 12, "background": "#1d2238"}]},
        {"name": "Backdrop", "position": [0, 1, 5], "scale": 0.5,
         "components": [{"type": "SpriteRenderer", "sprite": "Sprite/Arena/backdrop", "sortingOrder": -20}]},
        block("Floor", [0, -11], [60, 2], "#3d6fb6"),
        block("WallLeft", [-22, 0], [2, 40], "#2a3350"),
        block("WallRight", [22, 0], [2, 40], "#2a3350"),
        {"template": "Prefab/Demo/ragdoll", "name": "Boxer A", "position": [-6, 2]},
        {"template": "Prefab/Demo/ragdoll", "name": "Boxer B", "position": [12, 4], "rotation": 20},
        {"name": "Dragger", "components": [{"type": "DragBody"}]},
        {"name": "Sound", "components": [{"type": "SoundPlayer"}]},
        canvas,
    ]}
    os.makedirs(os.path.join(ASSETS, "Scene"), exist_ok=True)
    with open(os.path.join(ASSETS, "Scene", "demo.json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
