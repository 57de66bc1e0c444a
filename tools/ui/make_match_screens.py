#!/usr/bin/env python3
"""Writes the in-match screens' templates (the HUD, the fight intro, the pause screen and the
result) as JSON under assets/Prefab/UI/Dialog/. Layout is in reference pixels of the 1920x1080
canvas. Run: python3 tools/ui/make_match_screens.py [--assets DIR]; the output is committed."""
import argparse
import json
import os

# --assets DIR writes into another content folder (default: the repository's assets/).
_parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
_parser.add_argument("--assets", default=os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
ROOT = _parser.parse_args().assets
INK = "#2b3550"  # dark text on the cream panels


def write(path, data):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, stretch=False):
    r = {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    if stretch:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
                  "anchoredPosition": [0, 0]})
    return r


def image(name, sprite, r, color=None, sliced=False, extra=None, children=None, active=True):
    img = {"type": "UiImage", "sprite": sprite}
    if sliced:
        img["imageType"] = "Sliced"
    if color:
        img["color"] = color
    if extra:
        img.update(extra)
    n = {"name": name, "components": [r, img], "children": children or []}
    if not active:
        n["active"] = False
    return n


def text(name, value, r, size=40, color="#ffffff", bold=True, align=None, active=True):
    t = {"type": "UiText", "text": value, "fontSize": size, "color": color, "bold": bold}
    if align:
        t["align"] = align
    n = {"name": name, "components": [r, t]}
    if not active:
        n["active"] = False
    return n


def button(name, sprite, r, label, icon=None, size=44):
    children = []
    w, h = r["sizeDelta"]
    icon_x = -0.32 * w
    if icon:
        children.append(image("icon", icon, rect(size=(64, 64), pos=(icon_x, 4))))
    if label and icon:
        # The label takes the room right of the icon, a gap away from it.
        left, right = icon_x + 32 + 16, w / 2 - 24
        children.append(text("label", label, rect(pos=((left + right) / 2, 0), size=(right - left, h - 20)),
                             size=size))
    elif label:
        children.append(text("label", label, rect(stretch=True), size=size))
    n = image(name, sprite, r, sliced=True, children=children)
    n["components"].append({"type": "UiButton"})
    n["components"].append({"type": "ButtonEffector"})
    return n


# A screen's shade is drawn over the whole window, letterbox bars included.
COVER_WINDOW = {"coverWindow": True}


def screen(name, comp, children, order=0):
    return {"name": name, "components": [
        {"type": "UiRect"}, {"type": "Canvas", "sortingOrder": order}, {"type": "CanvasScaler"},
        comp], "children": children}


def lbl_hp(name, anchor, x, fill, origin):
    right = origin == "Right"
    align = "MiddleRight" if right else "MiddleLeft"
    pivot = (1, 1) if right else (0, 1)
    return {"name": name, "components": [
        rect(anchor, (x, -28), (660, 150), pivot=pivot),
        {"type": "LblHp", "imgValue": "bar/fill", "txtName": "name", "txtHp": "bar/hp"}],
        "children": [
            image("plate", "Sprite/UI/panel_dark", rect(stretch=True), sliced=True, color="#ffffffd8"),
            text("name", "", rect((0.5, 1), (0, -34), (600, 56)), 40, align=align),
            image("bar", "Sprite/UI/bar_frame", rect((0.5, 0), (0, 42), (612, 54)), sliced=True,
                  children=[
                      image("fill", fill, rect(stretch=True) | {"sizeDelta": [-16, -14]},
                            sliced=True, extra={"fillMethod": "Horizontal",
                                                "horizontalOrigin": origin}),
                      text("hp", "", rect(stretch=True), 36)])]}


def ui_gameplay():
    tutorial = {"name": "tutorial", "active": False, "components": [rect(stretch=True)],
                "children": [
                    image("dim", "Sprite/UI/overlay", rect(stretch=True), color="#000000a0",
                          extra=COVER_WINDOW),
                    image("hand", "Sprite/UI/hint_hand", rect((0.3, 0.32), (60, 30), (200, 200))),
                    # Low on the screen, under the fighters' feet (higher up it hid the player),
                    # and above the advertising banner's band.
                    # Two lines: how to steer on the device in hand (the HUD sets the words)
                    # and to press in.
                    image("card", "Sprite/UI/ribbon", rect((0.5, 0.1), (0, 110), (1300, 190)),
                          sliced=True, children=[
                              text("text", "Touch and drag to move your boxer",
                                   rect(stretch=True) | {"sizeDelta": [-120, -40]}, 40)])]}
    clock = image("clock", "Sprite/UI/panel_dark", rect((0.5, 1), (0, -28), (230, 130), (0.5, 1)),
                  sliced=True, color="#ffffffe8", children=[
                      image("icon", "Sprite/UI/clock", rect((0, 0.5), (46, 0), (60, 60))),
                      text("txtTimer", "60", rect((0.5, 0.5), (26, 0), (150, 110)), 68)])
    pause = button("btnPausing", "Sprite/UI/button_blue", rect((0.5, 1), (0, -178), (110, 100), (0.5, 1)),
                   None)
    pause["children"].append(image("icon", "Sprite/UI/pause", rect(size=(56, 56))))
    comp = {"type": "UIGameplay", "btnPausing": "btnPausing", "txtTimer": "clock/txtTimer",
            "tutorial": "tutorial", "Cancelable": False,
            "lblCharacters": [{"character": "Player", "lblHp": "lblLeft"},
                              {"character": "Enemy", "lblHp": "lblRight"}]}
    write("Prefab/UI/Dialog/UIGameplay", screen("UIGameplay", comp, [
        lbl_hp("lblLeft", (0, 1), 28, "Sprite/UI/bar_fill_green", "Left"),
        lbl_hp("lblRight", (1, 1), -28, "Sprite/UI/bar_fill_red", "Right"),
        clock, pause, tutorial], 500))


def ui_fight():
    write("Prefab/UI/Dialog/UIFight", screen("UIFight", {"type": "UIFight", "delay": 1.6,
                                                         "Cancelable": False}, [
        image("badge", "Sprite/UI/vs_badge", rect((0.5, 0.6), (0, 120), (220, 220))),
        image("ribbon", "Sprite/UI/ribbon", rect((0.5, 0.5), (0, -40), (980, 210)), sliced=True,
              children=[text("title", "FIGHT!", rect(stretch=True), 120, "#fff6d0")]),
        text("hint", "Knock your opponent out before the bell!", rect((0.5, 0.32), (0, 0), (1200, 70)),
             42)]))


def slider(name, y, icon, label):
    return {"name": name, "components": [
        rect((0.5, 0.5), (110, y), (520, 56)),
        {"type": "UiSlider", "fillRect": "fill", "handleRect": "handle"}],
        "children": [
            image("icon", icon, rect((0, 0.5), (-70, 0), (72, 72))),
            text("label", label, rect((0, 0.5), (-230, 0), (200, 60)), 40, INK, align="MiddleRight"),
            image("bg", "Sprite/UI/bar_frame", rect(stretch=True), sliced=True),
            image("fill", "Sprite/UI/bar_fill_yellow", rect(stretch=True) | {"sizeDelta": [-14, -14]},
                  sliced=True),
            image("handle", "Sprite/UI/dot", rect(size=(70, 70)), color="#ffffff")]}


def ui_pause():
    panel = image("panel", "Sprite/UI/panel", rect((0.5, 0.5), (0, 0), (1000, 760)), sliced=True,
                  children=[
                      image("header", "Sprite/UI/ribbon", rect((0.5, 1), (0, 10), (700, 150)),
                            sliced=True, children=[text("title", "PAUSED", rect(stretch=True), 64)]),
                      slider("sldMusic", 120, "Sprite/UI/music_on", "Music"),
                      slider("sldSound", -20, "Sprite/UI/sound_on", "Sound"),
                      button("btnPlay", "Sprite/UI/button_green", rect((0.5, 0), (-220, 120), (380, 130)),
                             "RESUME", "Sprite/UI/play"),
                      button("btnQuit", "Sprite/UI/button_red", rect((0.5, 0), (220, 120), (380, 130)),
                             "GIVE UP", "Sprite/UI/close")])
    write("Prefab/UI/Dialog/UIPause", screen("UIPause", {
        "type": "UIPause", "btnPlay": "panel/btnPlay", "btnQuit": "panel/btnQuit",
        "sldMusic": "panel/sldMusic", "sldSound": "panel/sldSound"}, [
        image("dim", "Sprite/UI/overlay", rect(stretch=True), color="#000000b0", extra=COVER_WINDOW),
        panel]))


def ui_finish():
    row = lambda name, y, icon, total, bonus: {"name": name, "components": [rect((0.5, 0.5), (0, y), (760, 120))],
                                              "children": [
        image("plate", "Sprite/UI/panel_inner", rect(stretch=True), sliced=True),
        image("icon", icon, rect((0, 0.5), (80, 0), (90, 90))),
        text(total, "0", rect((0.5, 0.5), (-20, 0), (360, 100)), 64, INK),
        text(bonus, "+0", rect((1, 0.5), (-110, 0), (200, 100)), 54, "#2f9a3a")]}
    panel = image("panel", "Sprite/UI/panel", rect((0.5, 0.5), (0, -20), (1000, 800)), sliced=True,
                  children=[
                      # Each ribbon carries its own picture below it: the trophy only for a win. The
                      # picture sits close under the ribbon so the rows keep a gap above CONTINUE.
                      image("lblVictory", "Sprite/UI/ribbon", rect((0.5, 1), (0, 30), (820, 190)),
                            sliced=True, children=[
                                text("title", "VICTORY!", rect(stretch=True), 96, "#fff6d0"),
                                image("trophy", "Sprite/UI/trophy", rect(pos=(0, -260), size=(150, 150)))]),
                      image("lblGameOver", "Sprite/UI/ribbon", rect((0.5, 1), (0, 30), (820, 190)),
                            sliced=True, color="#8a8a9a", active=False,
                            children=[text("title", "DEFEAT", rect(stretch=True), 96),
                                      image("glove", "Sprite/UI/power", rect(pos=(0, -260), size=(140, 140)),
                                            color="#9a9aa8")]),
                      row("coins", 10, "Sprite/UI/coin", "txtCoin", "txtBonusCoin"),
                      row("points", -125, "Sprite/UI/medal", "txtPoint", "txtBonusPoint"),
                      button("btnClose", "Sprite/UI/button_green", rect((0.5, 0), (0, 110), (460, 130)),
                             "CONTINUE")])
    write("Prefab/UI/Dialog/UIFinish", screen("UIFinish", {
        "type": "UIFinish", "btnClose": "panel/btnClose", "lblVictory": "panel/lblVictory",
        "lblGameOver": "panel/lblGameOver", "txtBonusPoint": "panel/points/txtBonusPoint",
        "txtBonusCoin": "panel/coins/txtBonusCoin", "txtCoin": "panel/coins/txtCoin",
        "txtPoint": "panel/points/txtPoint"}, [
        image("dim", "Sprite/UI/overlay", rect(stretch=True), color="#000000b8", extra=COVER_WINDOW),
        panel]))


if __name__ == "__main__":
    ui_gameplay()
    ui_fight()
    ui_pause()
    ui_finish()
