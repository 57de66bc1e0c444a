#!/usr/bin/env python3
"""Writes the hub screens' templates (league table, season reward, notice, pre-match show, the
table row) as JSON under assets/Prefab/UI/. Layout is in reference pixels of the 1920x1080
canvas, y up. Run from the repository root: python3 tools/ui/make_screens.py"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Prefab", "UI")
INK = "#2b3550"        # dark text on the cream panels
PAPER = "#fff8e8"
NIGHT = "#17202f"


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    r = {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    return r


def stretch(inset=0):
    return rect((0, 0), (-2 * inset, -2 * inset), (0, 0), (1, 1))


def node(name, r, *components, children=None, active=True):
    n = {"name": name, "components": [r] + list(components)}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def image(sprite="", color="#ffffff", sliced=False, raycast=False, **extra):
    c = {"type": "UiImage", "sprite": sprite, "color": color, "raycastTarget": raycast}
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def text(t, size=32, color=INK, align="MiddleCenter", bold=False):
    return {"type": "UiText", "text": t, "fontSize": size, "color": color, "align": align, "bold": bold}


def label(name, t, pos, size, font=32, color=INK, align="MiddleCenter", bold=False, anchor=(0.5, 0.5),
          pivot=(0.5, 0.5), extra=()):
    return node(name, rect(pos, size, anchor, pivot=pivot), text(t, font, color, align, bold), *extra)


def button(name, sprite, pos, size, caption=None, icon=None, font=44, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    kids = []
    if icon:
        isz = min(size[0], size[1]) * 0.62
        ipos = (-size[0] / 2 + size[1] / 2 + 6, 4) if caption else (0, 4)
        kids.append(node("icon", rect(ipos, (isz, isz)), image("Sprite/UI/" + icon)))
    if caption:
        off = size[1] * 0.3 if icon else 0
        kids.append(node("caption", rect((off, 4), (size[0] - 2 * off - 20, size[1] - 20)),
                         text(caption, font, "#ffffff", bold=True)))
    return node(name, rect(pos, size, anchor, pivot=pivot),
                image("Sprite/UI/" + sprite, sliced=True, raycast=True), {"type": "UiButton"},
                children=kids)


def screen(cls, fields, children, destroy=True):
    comp = {"type": cls, "DestroyWhenClosed": destroy, "Cancelable": True}
    comp.update(fields)
    return {"name": cls, "components": [
        {"type": "UiRect"}, {"type": "Canvas"}, {"type": "CanvasScaler"}, comp], "children": children}


def ribbon(name, t, pos, width, font=52, anchor=(0.5, 0.5)):
    return node(name, rect(pos, (width, 130), anchor), image("Sprite/UI/ribbon", sliced=True),
                children=[node("text", rect((0, 8), (width - 160, 90)), text(t, font, "#ffffff", bold=True))])


def coin_badge(pos, anchor):
    """Coin balance pill, counting when the balance moves."""
    return node("coins", rect(pos, (330, 96), anchor, pivot=anchor), image("Sprite/UI/panel_dark", sliced=True),
                children=[node("icon", rect((50, 0), (84, 84), (0, 0.5)), image("Sprite/UI/coin")),
                          node("txtCoin", rect((30, 0), (210, 80)),
                               text("0", 48, "#ffd84a", "MiddleRight", True),
                               {"type": "TxtCurrency", "currency": "coin"})])


def hint(name, t, bubble_pos, hand_pos, width=520):
    return node(name, rect((0, 0), (0, 0), (0, 0), (1, 1)), active=False, children=[
        node("bubble", rect(bubble_pos, (width, 150)), image("Sprite/UI/panel_dark", sliced=True),
             children=[node("text", rect((0, 0), (width - 50, 120)), text(t, 36, "#ffffff", bold=True))]),
        node("hand", {**rect(hand_pos, (180, 180))}, image("Sprite/UI/hint_hand")),
    ])


# --- the league table ---------------------------------------------------------------------------
COLS = [  # name, x of the centre from the row's left edge, width, alignment
    ("txtRank", 70, 80, "MiddleCenter"),
    ("txtName", 420, 420, "MiddleLeft"),
    ("txtMatch", 760, 110, "MiddleCenter"),
    ("txtWin", 870, 110, "MiddleCenter"),
    ("txtLose", 980, 110, "MiddleCenter"),
    ("txtPoint", 1090, 110, "MiddleCenter"),
]
# The table keeps the bottom band of the screen clear for the advertising banner.
ROW_H = 51
ROW_STEP = 55
TABLE_W = 1160


def league_adapter():
    kids = [node("imgDot", rect((22, 0), (26, 26), (0, 0.5)), image("Sprite/UI/dot", "#ffc93c"), active=False),
            node("imgFlag", rect((160, 0), (72, 48), (0, 0.5)), image("Sprite/Flag/flag_13"))]
    for name, x, w, align in COLS:
        kids.append(node(name, rect((x, 0), (w, ROW_H - 8), (0, 0.5)),
                         text("", 32, INK, align, name in ("txtName", "txtPoint"))))
    return {"name": "league_adapter", "components": [
        rect((0, 0), (TABLE_W, ROW_H), (0, 1), (1, 1), (0.5, 1)),
        image("Sprite/UI/league_row", sliced=True),
        {"type": "LeagueAdapter", "imgDot": "imgDot", "imgFlag": "imgFlag", "txtRank": "txtRank",
         "txtName": "txtName", "txtMatch": "txtMatch", "txtWin": "txtWin", "txtLose": "txtLose",
         "txtPoint": "txtPoint"},
    ], "children": kids}


def league():
    header = [node(n, rect((x, 0), (w, 48), (0, 0.5)), text(t, 28, "#8a7a5a", a, True))
              for (n, x, w, a), t in zip(COLS, ["#", "CHAMPION", "M", "W", "L", "PTS"])]
    grid = node("grid", rect((0, -80), (TABLE_W, 14 * ROW_STEP), (0.5, 1), pivot=(0.5, 1)),
                children=[node("header", rect((0, 0), (0, ROW_STEP), (0, 1), (1, 1), (0.5, 1)), children=header)])
    panel = node("panel", rect((-300, 25), (1240, 870)), image("Sprite/UI/panel", sliced=True, raycast=True),
                 children=[ribbon("title", "LEAGUE", (0, 0), 640, anchor=(0.5, 1)), grid])
    side_x = 650
    reward = node("reward", rect((side_x, 230), (480, 400)), image("Sprite/UI/panel", sliced=True), children=[
        label("caption", "SEASON REWARD", (0, 150), (420, 60), 36, INK, bold=True),
        node("trophy", rect((0, 25), (180, 180)), image("Sprite/UI/trophy")),
        # The coin and the amount are centred as a pair, a gap apart (the amount is ~150 wide).
        node("coin", rect((-83, -120), (80, 80)), image("Sprite/UI/coin")),
        label("txtReward", "2000", (83, -120), (220, 80), 60, "#e0a100", "MiddleLeft", True),
    ])
    side_buttons = [
        button("btnPlay", "button_green", (side_x, -70), (480, 170), "PLAY", "play", 72),
        button("btnShop", "button_yellow", (side_x - 165, -250), (150, 130), None, "coin"),
        button("btnGym", "button_blue", (side_x, -250), (150, 130), None, "power"),
        button("btnSetting", "button_blue", (side_x + 165, -250), (150, 130), None, "settings"),
    ]
    children = [
        node("background", stretch(), image("", NIGHT, raycast=True)),
        node("glow", rect((-300, 0), (1700, 1400)), image("Sprite/Arena/spot_pool", "#ffffff30")),
        panel, reward, *side_buttons,
        coin_badge((-40, -30), (1, 1)),
        button("btnClose", "button_red", (-400, -30), (110, 100), None, "close", anchor=(1, 1), pivot=(1, 1)),
        # Beside PLAY, above the banner's band at the bottom of the screen.
        hint("tutorial", "Tap PLAY to meet your next opponent!", (side_x - 530, -70), (side_x + 215, -130)),
    ]
    fields = {"btnSetting": "btnSetting", "btnClose": "btnClose", "btnPlay": "btnPlay", "btnShop": "btnShop",
              "btnGym": "btnGym", "txtReward": "reward/txtReward", "grid": "panel/grid", "tutorial": "tutorial",
              "rowHeight": ROW_STEP}
    return screen("UILeage", fields, children)


def dim():
    return node("dim", stretch(), image("", "#0a0f18c8", raycast=True, coverWindow=True))


def reward_dialog():
    panel = node("panel", rect((0, -30), (980, 780)), image("Sprite/UI/panel", sliced=True, raycast=True), children=[
        ribbon("title", "CHAMPION!", (0, 10), 700, 60, anchor=(0.5, 1)),
        node("trophy", rect((0, 190), (220, 220)), image("Sprite/UI/trophy")),
        label("message", "You finished the season on top of the league!", (0, 30), (860, 70), 38, INK),
        node("plate", rect((0, -90), (460, 130)), image("Sprite/UI/panel_dark", sliced=True), children=[
            node("coin", rect((-130, 0), (100, 100)), image("Sprite/UI/coin")),
            label("txtReward", "2000", (50, 0), (260, 110), 84, "#ffeb04", "MiddleLeft", True)]),
        # Well inside the panel's lower edge.
        button("btnClose", "button_green", (0, -255), (420, 140), "CLAIM", "check", 60),
    ])
    return screen("UILeageReward", {"txtReward": "panel/plate/txtReward", "btnClose": "panel/btnClose"}, [dim(), panel])


def unlocked_dialog():
    panel = node("panel", rect((0, 0), (900, 560)), image("Sprite/UI/panel", sliced=True, raycast=True), children=[
        node("medal", rect((0, 280), (200, 200)), image("Sprite/UI/medal")),
        label("txtNote", "NEW UNLOCKED", (0, 90), (820, 110), 64, INK, bold=True),
        node("itemPlate", rect((0, -40), (720, 110)), image("Sprite/UI/panel_dark", sliced=True), children=[
            label("txtItem", "", (0, 0), (680, 90), 54, "#ffd84a", bold=True)]),
        button("btnClose", "button_green", (0, -190), (360, 130), "OK", None, 60),
    ])
    return screen("UIUnlocked", {"txtNote": "panel/txtNote", "txtItem": "panel/itemPlate/txtItem",
                                 "btnClose": "panel/btnClose"}, [dim(), panel])


# --- the pre-match show -------------------------------------------------------------------------
FEET = 5.7 * 50  # canvas units from a display fighter's root down to its soles


def bar(name, pos, icon, fill):
    return node(name + "Row", rect(pos, (440, 52)), children=[
        node("icon", rect((-250, 0), (60, 60)), image("Sprite/UI/" + icon)),
        node("frame", rect((10, 0), (420, 44)), image("Sprite/UI/bar_frame", sliced=True), children=[
            node(name, rect((0, 0), (-16, -14), (0, 0), (1, 1)),
                 image("Sprite/UI/" + fill, sliced=False, fillMethod="Horizontal", fillAmount=0.5))]),
    ])


def podium(side, x):
    plate = node("plate", rect((0, 270), (600, 290), (0.5, 0)), image("Sprite/UI/panel", sliced=True), children=[
        node("imgFlag", rect((-220, 85), (96, 64)), image("Sprite/Flag/flag_13")),
        label("txtName", "", (50, 85), (420, 70), 44, INK, "MiddleLeft", True),
        label("txtRank", "RANK: 1", (-170, 25), (200, 50), 32, "#8a5a00", "MiddleLeft", True),
        label("txtWin", "W: 0", (40, 25), (160, 50), 32, "#2f9a3a", "MiddleLeft", True),
        label("txtLose", "L:0", (190, 25), (150, 50), 32, "#c8402e", "MiddleLeft", True),
        bar("imgHp", (20, -40), "heart", "bar_fill_green"),
        bar("imgDamage", (20, -100), "power", "bar_fill_yellow"),
    ])
    stand = node("stand", rect((0, 405), (340, 170), (0.5, 0), pivot=(0.5, 0)), image("Sprite/UI/podium"))
    root = node("root", rect((0, 515 + FEET), (10, 10), (0.5, 0)), {"type": "UiSpriteFigure"})
    return node(side, rect((x, 0), (700, 0), (0.5, 0), (0.5, 1)), children=[
        node("shadow", rect((0, 525), (300, 56), (0.5, 0)), image("Sprite/Fighter/shadow", "#00000080")),
        stand, root, plate]), {
        "side": side, "root": side + "/root", "txtName": side + "/plate/txtName", "txtRank": side + "/plate/txtRank",
        "txtWin": side + "/plate/txtWin", "txtLose": side + "/plate/txtLose",
        "imgHp": side + "/plate/imgHpRow/frame/imgHp", "imgDamage": side + "/plate/imgDamageRow/frame/imgDamage",
        "imgFlag": side + "/plate/imgFlag"}


def preshow():
    left, lb = podium("left", -560)
    right, rb = podium("right", 560)
    children = [
        node("background", stretch(), image("", NIGHT, raycast=True)),
        node("spotL", rect((-520, 140), (900, 1300)), image("Sprite/Arena/spot_cone", "#ffffff50")),
        node("spotR", rect((520, 140), (900, 1300)), image("Sprite/Arena/spot_cone", "#ffffff50")),
        left, right,
        node("vs", rect((0, 120), (300, 262)), image("Sprite/UI/vs_badge")),
        node("headline", rect((0, -40), (620, 210), (0.5, 1), pivot=(0.5, 1)), image("Sprite/UI/ribbon", sliced=True),
             children=[label("txtMatch", "MATCH \n1", (0, 10), (480, 170), 60, "#ffffff", bold=True)]),
        button("btnStart", "button_green", (0, -290), (380, 160), "FIGHT!", None, 72),
        button("btnClose", "button_red", (-40, -40), (110, 100), None, "back", anchor=(1, 1), pivot=(1, 1)),
        hint("tutorial", "Tap FIGHT! to step into the ring", (0, -110), (150, -360), 420),
    ]
    fields = {"txtMatch": "headline/txtMatch", "btnStart": "btnStart", "btnClose": "btnClose",
              "tutorial": "tutorial", "showBases": [lb, rb]}
    return screen("UIPreShow", fields, children)


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


write("Common/league_adapter.json", league_adapter())
write("Dialog/UILeage.json", league())
write("Dialog/UILeageReward.json", reward_dialog())
write("Dialog/UIUnlocked.json", unlocked_dialog())
write("Dialog/UIPreShow.json", preshow())
