#!/usr/bin/env python3
"""Writes the hub screens' templates (league table, season summary, season reward, notice, the
quit question, pre-match show, gym, shop, settings, daily rewards, wheel, quests, the table row
and the shop cell) as JSON under assets/Prefab/UI/, and the
gym's fade under assets/Anim/. Layout is in reference pixels of the 1920x1080 canvas, y up.
Run: python3 tools/ui/make_screens.py [--assets DIR]"""
import argparse
import json
import math
import os

# --assets DIR writes into another content folder (default: the repository's assets/).
_parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
_parser.add_argument("--assets", default=os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
ROOT = os.path.join(_parser.parse_args().assets, "Prefab", "UI")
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


# A main action's button that can be unavailable (too few coins, nothing to claim) fades whole,
# caption and icon included, so it never looks pressable while it is not.
FADED = 0.45


def button(name, sprite, pos, size, caption=None, icon=None, font=44, anchor=(0.5, 0.5), pivot=(0.5, 0.5),
           fade=False):
    kids = []
    if icon:
        isz = min(size[0], size[1]) * 0.62
        ipos = (-size[0] / 2 + size[1] / 2 + 6, 4) if caption else (0, 4)
        kids.append(node("icon", rect(ipos, (isz, isz)), image("Sprite/UI/" + icon)))
    if caption:
        off = size[1] * 0.3 if icon else 0
        kids.append(node("caption", rect((off, 4), (size[0] - 2 * off - 20, size[1] - 20)),
                         text(caption, font, "#ffffff", bold=True)))
    extra = [{"type": "UiButton", "disabledAlpha": FADED}, {"type": "UiGroup"}] if fade else [{"type": "UiButton"}]
    return node(name, rect(pos, size, anchor, pivot=pivot),
                image("Sprite/UI/" + sprite, sliced=True, raycast=True), *extra,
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


def hint(name, t, bubble_pos, hand_pos, width=520, height=150, font=36, hand=180):
    return node(name, rect((0, 0), (0, 0), (0, 0), (1, 1)), active=False, children=[
        node("bubble", rect(bubble_pos, (width, height)), image("Sprite/UI/panel_dark", sliced=True),
             children=[node("text", rect((0, 0), (width - 50, height - 30)), text(t, font, "#ffffff", bold=True))]),
        node("hand", {**rect(hand_pos, (hand, hand))}, image("Sprite/UI/hint_hand")),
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
        # In the corner below the side buttons, right of the banner's band, so it covers no row of
        # the table; the hand stays on PLAY, its arrows clear of the caption.
        hint("tutorial", "Tap PLAY to meet your next opponent!", (side_x + 65, -395), (side_x + 230, -95),
             450, height=130, font=32),
    ]
    fields = {"btnSetting": "btnSetting", "btnClose": "btnClose", "btnPlay": "btnPlay", "btnShop": "btnShop",
              "btnGym": "btnGym", "txtReward": "reward/txtReward", "grid": "panel/grid", "tutorial": "tutorial",
              "rowHeight": ROW_STEP}
    return screen("UILeage", fields, children)


def dim():
    return node("dim", stretch(), image("", "#0a0f18c8", raycast=True, coverWindow=True))


def reward_dialog():
    # The panel's foot keeps a gap above the banner.
    panel = node("panel", rect((0, -15), (980, 760)), image("Sprite/UI/panel", sliced=True, raycast=True), children=[
        ribbon("title", "CHAMPION!", (0, 10), 700, 60, anchor=(0.5, 1)),
        node("trophy", rect((0, 190), (220, 220)), image("Sprite/UI/trophy")),
        # One line with room to spare, so it wraps nowhere at any window size.
        label("message", "You finished the season on top of the league!", (0, 30), (900, 70), 34, INK),
        node("plate", rect((0, -90), (460, 130)), image("Sprite/UI/panel_dark", sliced=True), children=[
            node("coin", rect((-130, 0), (100, 100)), image("Sprite/UI/coin")),
            label("txtReward", "2000", (50, 0), (260, 110), 84, "#ffeb04", "MiddleLeft", True)]),
        # Well inside the panel's lower edge.
        button("btnClose", "button_green", (0, -255), (420, 140), "CLAIM", "check", 60),
    ])
    return screen("UILeageReward", {"txtReward": "panel/plate/txtReward", "btnClose": "panel/btnClose"}, [dim(), panel])


def unlocked_dialog():
    # The note may take two lines ("NEW SEASON STARTED!"), so it has room for both above the plate.
    panel = node("panel", rect((0, 0), (900, 600)), image("Sprite/UI/panel", sliced=True, raycast=True), children=[
        node("medal", rect((0, 300), (200, 200)), image("Sprite/UI/medal")),
        label("txtNote", "NEW UNLOCKED", (0, 105), (800, 140), 52, INK, bold=True),
        node("itemPlate", rect((0, -45), (720, 110)), image("Sprite/UI/panel_dark", sliced=True), children=[
            label("txtItem", "", (0, 0), (680, 90), 54, "#ffd84a", bold=True)]),
        button("btnClose", "button_green", (0, -200), (360, 130), "OK", None, 60),
    ])
    return screen("UIUnlocked", {"txtNote": "panel/txtNote", "txtItem": "panel/itemPlate/txtItem",
                                 "btnClose": "panel/btnClose"}, [dim(), panel])


def season_end_dialog():
    """Where the player finished, before the next season starts."""
    def stat(name, caption, x, color):
        return node(name + "Cell", rect((x, 0), (240, 150)), children=[
            label("caption", caption, (0, 40), (220, 50), 32, "#c9c2b0", bold=True),
            label(name, "0", (0, -25), (220, 80), 64, color, bold=True)])
    panel = node("panel", rect((0, -10), (1000, 760)), image("Sprite/UI/panel", sliced=True, raycast=True), children=[
        ribbon("title", "SEASON OVER", (0, 10), 700, 60, anchor=(0.5, 1)),
        node("medal", rect((0, 205), (170, 170)), image("Sprite/UI/medal")),
        label("txtRank", "You finished 1st of 14", (0, 75), (900, 80), 52, INK, bold=True),
        node("plate", rect((0, -65), (780, 170)), image("Sprite/UI/panel_dark", sliced=True), children=[
            stat("txtWin", "WINS", -250, "#7ee07e"), stat("txtLose", "LOSSES", 0, "#ff8a78"),
            stat("txtPoint", "POINTS", 250, "#ffd84a")]),
        # One line with room to spare at any window size.
        label("txtReward", "", (0, -185), (940, 60), 32, "#6a5a3a"),
        button("btnClose", "button_green", (0, -290), (420, 130), "CONTINUE", None, 52),
    ])
    return screen("UISeasonEnd", {"txtRank": "panel/txtRank", "txtWin": "panel/plate/txtWinCell/txtWin",
                                  "txtLose": "panel/plate/txtLoseCell/txtLose",
                                  "txtPoint": "panel/plate/txtPointCell/txtPoint", "txtReward": "panel/txtReward",
                                  "btnClose": "panel/btnClose"}, [dim(), panel])


def quit_dialog():
    """The league's red X asks first: a second click meant for a dialog's close must not quit."""
    panel = node("panel", rect((0, 20), (900, 480)), image("Sprite/UI/panel", sliced=True, raycast=True), children=[
        label("txtQuestion", "Leave the game?", (0, 95), (800, 100), 60, INK, bold=True),
        label("txtNote", "Your career is saved.", (0, 10), (800, 60), 36, "#6a5a3a"),
        button("btnLeave", "button_red", (-200, -130), (340, 130), "LEAVE", None, 56),
        button("btnStay", "button_green", (200, -130), (340, 130), "STAY", None, 56),
    ])
    return screen("UIQuit", {"btnLeave": "panel/btnLeave", "btnStay": "panel/btnStay"}, [dim(), panel])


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
        # Wide enough that the words wrap the same way at every window size.
        hint("tutorial", "Tap FIGHT! to step into the ring", (0, -110), (150, -360), 480),
    ]
    fields = {"txtMatch": "headline/txtMatch", "btnStart": "btnStart", "btnClose": "btnClose",
              "tutorial": "tutorial", "showBases": [lb, rb]}
    return screen("UIPreShow", fields, children)


# --- gym and shop: a display fighter on a podium beside a cream panel ------------------------
DISPLAY_SCALE = 40  # canvas units per fighter unit (UIGym/UIShop::kModelScale)
STAND_TOP = -230    # canvas y of the podium's top; the bottom band stays clear for the banner


def display_stand(x, name="playerRoot"):
    """A podium with the fighter's root placed so the soles rest on it, and the pinch gesture
    that resizes the figure (the mouse wheel does the same on a desktop)."""
    soles = STAND_TOP - 60
    # The pinch scales "figure", which stands at the soles: the fighter grows up from the podium.
    root = node("figure", rect((x, soles), (10, 10)), children=[
        node(name, rect((0, 5.7 * DISPLAY_SCALE), (10, 10)), {"type": "UiSpriteFigure"})])
    return [
        node("spot", rect((x, 40), (760, 1100)), image("Sprite/Arena/spot_cone", "#ffffff40")),
        node("shadow", rect((x, soles - 6), (300, 56)), image("Sprite/Fighter/shadow", "#00000080")),
        node("stand", rect((x, STAND_TOP - 170), (340, 170), pivot=(0.5, 0)), image("Sprite/UI/podium")),
        root,
    ]


def pinch(model_path):
    # The points are plain nodes: their world position is a window position, as the gesture
    # measures it.
    return {"name": "pinch", "components": [
        {"type": "Scale2DInputor", "scalingModel": "../" + model_path, "firstPoint": "firstPoint",
         "secondPoint": "secondPoint", "scalingSpeed": 0.02, "min": 0.7, "max": 1.4}],
        "children": [{"name": "firstPoint"}, {"name": "secondPoint"}]}


def dismissable_hint(name, t, bubble_pos, hand_pos, width=560, **look):
    """A one-time hint over the whole screen; a tap anywhere closes it."""
    h = hint(name, t, bubble_pos, hand_pos, width, **look)
    h["components"] += [image("", "#0a0f1860", raycast=True), {"type": "UiButton", "pressedTint": [1, 1, 1, 1]}]
    return h


def fader():
    return node("fader", stretch(), image("", "#0a0f1800", raycast=True),
                {"type": "Animator", "controller": "Anim/ui_fade"}, active=False)


def fade_anim():
    return {"defaultState": "anim_fade", "states": {"anim_fade": {"length": 0.35, "tracks": [
        {"path": "", "property": "color", "keys": [[0, 0.04, 0.06, 0.09, 0.0], [0.12, 0.04, 0.06, 0.09, 0.7],
                                                   [0.35, 0.04, 0.06, 0.09, 0.0]]}]}}}


GYM_X = 330  # centre of the gym's panel


def gym_row(name, y, icon, title, kind):
    """One training: icon, title, gauge with the rate, the gain of one step and its choice."""
    cap = kind.capitalize()
    return node(name, rect((0, y), (1020, 210)), image("Sprite/UI/panel_inner", sliced=True), children=[
        node("icon", rect((-410, 0), (150, 150)), image("Sprite/UI/" + icon)),
        label("title", title, (-90, 55), (460, 60), 40, INK, "MiddleLeft", True),
        node("frame", rect((-90, -25), (460, 56), pivot=(0.5, 0.5)), image("Sprite/UI/bar_frame", sliced=True),
             children=[node("img" + cap, rect((0, 0), (-16, -14), (0, 0), (1, 1)),
                            image("Sprite/UI/bar_fill_" + ("red" if kind == "crit" else "blue"),
                                  fillMethod="Horizontal", fillAmount=0.1))]),
        label("txt" + cap, "10%", (215, -25), (140, 60), 44, INK, "MiddleCenter", True),
        label("txt" + cap + "Bonus", "+ 1%", (215, 55), (160, 56), 40, "#2f9a3a", "MiddleCenter", True),
        button("btn" + cap + "Upgrade", "button_green", (390, 0), (210, 130), "TRAIN", None, 44),
    ])


def gym():
    # The panel's top stays below the back button in the top corner.
    panel = node("panel", rect((GYM_X, 0), (1140, 820)), image("Sprite/UI/panel", sliced=True, raycast=True), children=[
        ribbon("title", "GYM", (0, 0), 560, anchor=(0.5, 1)),
        label("intro", "Each training step adds 1% for good.", (0, 268), (1000, 60), 36, "#6a5a3a"),
        gym_row("critRow", 128, "gym_crit", "CRITICAL HIT", "crit"),
        gym_row("stunRow", -100, "gym_stun", "STUN", "stun"),
        node("btnUpgrade", rect((0, -315), (580, 140)), image("Sprite/UI/button_green", sliced=True, raycast=True),
             {"type": "UiButton", "disabledAlpha": FADED}, {"type": "UiGroup"}, children=[
                 label("caption", "TRAIN", (-150, 4), (220, 100), 56, "#ffffff", bold=True),
                 node("txtPrice", rect((170, 4), (180, 90)), text("100", 52, "#ffeb04", "MiddleLeft", True),
                      children=[node("coin", rect((-40, 0), (70, 70), (0, 0.5)), image("Sprite/UI/coin"))])]),
    ])
    children = [
        node("background", stretch(), image("", NIGHT, raycast=True)),
        *display_stand(-600),
        panel,
        coin_badge((40, -20), (0, 1)),
        button("btnBack", "button_red", (-40, -20), (110, 100), None, "back", anchor=(1, 1), pivot=(1, 1)),
        pinch("figure"),
        fader(),
        dismissable_hint("critTutorial", "Train critical hits: a crit punch hits twice as hard!",
                         (GYM_X - 80, -300), (GYM_X + 430, 20), 720),
        dismissable_hint("stunTutorial", "Train stun: a stunned opponent cannot fight back for a moment!",
                         (GYM_X - 80, -300), (GYM_X + 430, -210), 720),
    ]
    fields = {"btnBack": "btnBack", "btnCritUpgrade": "panel/critRow/btnCritUpgrade",
              "btnStunUpgrade": "panel/stunRow/btnStunUpgrade", "btnUpgrade": "panel/btnUpgrade",
              "imgCrit": "panel/critRow/frame/imgCrit", "imgStun": "panel/stunRow/frame/imgStun",
              "txtCrit": "panel/critRow/txtCrit", "txtStun": "panel/stunRow/txtStun",
              "txtPrice": "panel/btnUpgrade/txtPrice", "txtCritBonus": "panel/critRow/txtCritBonus",
              "txtStunBonus": "panel/stunRow/txtStunBonus", "fader": "fader", "playerRoot": "figure/playerRoot",
              "critTutorial": "critTutorial", "stunTutorial": "stunTutorial"}
    return screen("UIGym", fields, children)


# --- the shop ----------------------------------------------------------------------------------
CELL_W, CELL_H = 190, 240
CELL_STEP = 215
TABS = ["skin", "face", "hair", "shirt", "gloves", "pant", "shoes"]  # in Atlas order


def slot(name, size, pos=(0, 20), sprite="", color="#ffffff"):
    return node(name, rect(pos, size), image(sprite, color), active=False)


def shop_adapter():
    def pieces(name):
        # A shirt's sleeves hang beside its body; trousers' legs hang below the waist.
        if name == "shirt":
            side, body = [((-58, 14), (44, 78)), ((58, 14), (44, 78))], rect((0, 0), (96, 100))
        else:
            side, body = [((-27, 12), (52, 92)), ((27, 12), (52, 92))], rect((0, 30), (110, 58))
        return node(name, rect((0, 10), (0, 0)), active=False, children=[
            node("left", rect(side[0][0], side[0][1], pivot=(0.5, 1)), image("")),
            node("right", rect(side[1][0], side[1][1], pivot=(0.5, 1)), image("")),
            node("mid", body, image(""))])
    kids = [
        node("frame", stretch(7), image("Sprite/UI/cell", sliced=True)),
        slot("skin", (110, 110), sprite="Sprite/UI/dot"),
        slot("face", (210, 221), (0, 45)),
        slot("hair", (150, 158), (0, -12)),
        pieces("shirt"),
        pieces("pant"),
        slot("glove", (92, 102)),
        slot("shoe", (110, 78)),
        node("icoSelect", rect((14, 14), (54, 54), (1, 1), pivot=(1, 1)), image("Sprite/UI/check"), active=False),
        node("icoValue", rect((18, -32), (40, 40), (0, 1), pivot=(0, 0.5)), image("Sprite/UI/power"), active=False),
        node("txtValue", rect((62, -32), (100, 44), (0, 1), pivot=(0, 0.5)), text("", 30, "#2f9a3a", "MiddleLeft", True)),
        node("icoPrice", rect((20, 32), (40, 40), (0, 0), pivot=(0, 0.5)), image("Sprite/UI/coin"), active=False),
        node("txtPrice", rect((14, 32), (150, 44), (0.5, 0), pivot=(0.5, 0.5)), text("", 28, INK, "MiddleCenter", True)),
    ]
    lay = lambda n, two=False: ({"mid": n + "/mid", "left": n + "/left", "right": n + "/right"} if two
                                else {"mid": n})
    return {"name": "shop_adapter", "components": [
        rect((0, 0), (CELL_W, CELL_H)),
        image("Sprite/UI/cell_equipped", sliced=True, raycast=True, color="#ffffff00"),
        {"type": "UiButton"}, {"type": "UiGroup"},
        {"type": "ShopAdapter", "txtPrice": "txtPrice", "txtValue": "txtValue", "icoPrice": "icoPrice",
         "icoValue": "icoValue", "icoSelect": "icoSelect", "sprHp": "Sprite/UI/heart", "sprPower": "Sprite/UI/power",
         "skin": lay("skin"), "face": lay("face"), "hair": lay("hair"), "shirt": lay("shirt", True),
         "glove": lay("glove"), "pant": lay("pant", True), "shoe": lay("shoe")},
    ], "children": kids}


SHOP_X = 300  # centre of the shop's panel


def shop():
    tabs = []
    for i, t in enumerate(TABS):
        tabs.append(node("tab%d" % i, rect((-480 + 160 * i, 0), (140, 120)),
                         image("Sprite/UI/panel_inner", sliced=True, raycast=True),
                         {"type": "UiButton", "disabledTint": [1, 1, 1, 1]}, {"type": "BtnTab", "shop": t},
                         children=[node("icon", rect((0, 0), (96, 96)), image("Sprite/UI/tab_" + t))]))
    row = node("row", rect((0, 48), (1160, CELL_H + 60)), image("", "#00000000", raycast=True), {
        "type": "SnapScroll", "kind": "HORIZONTAL", "speed": 1, "margin": CELL_STEP, "scale": 0,
        "contents": 0, "canvas": "/UIShop", "grid": "content", "visibleFrom": -0.5 * CELL_STEP,
        "visibleTo": 4.5 * CELL_STEP}, children=[node("content", rect((-2 * CELL_STEP, 0), (0, 0)))])
    price = node("pricePanel", rect((270, -270), (560, 130)), active=False, children=[
        node("coin", rect((-235, 0), (76, 76)), image("Sprite/UI/coin")),
        label("txtPrice", "0", (-100, 0), (190, 90), 56, "#e0a100", "MiddleLeft", True),
        button("btnBuy", "button_green", (140, 0), (260, 120), "BUY", None, 56, fade=True),
    ])
    # The panel's top stays below the coin badge in the top corner.
    panel = node("panel", rect((SHOP_X, 0), (1220, 820)), image("Sprite/UI/panel", sliced=True, raycast=True), children=[
        ribbon("title", "SHOP", (-220, 0), 560, anchor=(0.5, 1)),
        node("tabs", rect((0, 258), (0, 0)), children=tabs),
        row,
        node("namePlate", rect((-300, -270), (520, 110)), children=[
            label("txtName", "", (0, 0), (480, 90), 48, INK, "MiddleCenter", True)]),
        label("hint", "Drag the row to see more. Tap an item to try it on.", (0, -160), (1100, 50), 32, "#6a5a3a"),
        price,
    ])
    stats = node("stats", rect((-600, 380), (460, 96)), image("Sprite/UI/panel_dark", sliced=True), children=[
        node("heart", rect((-185, 0), (64, 64)), image("Sprite/UI/heart")),
        label("txtHp", "0", (-90, 0), (120, 70), 48, "#ffffff", "MiddleLeft", True),
        node("power", rect((35, 0), (64, 64)), image("Sprite/UI/power")),
        label("txtPower", "0", (130, 0), (120, 70), 48, "#ffffff", "MiddleLeft", True),
    ])
    children = [
        node("background", stretch(), image("", NIGHT, raycast=True)),
        *display_stand(-600), stats, panel,
        coin_badge((-170, -20), (1, 1)),
        button("btnClose", "button_red", (-40, -20), (110, 100), None, "close", anchor=(1, 1), pivot=(1, 1)),
        pinch("figure"),
        # Each bubble takes three lines in the gap between the stats and the fighter's head, the
        # hand beside it pointing up at its icon.
        dismissable_hint("hpTutorial", "Shirts and trousers give hit points: the heart shows your total.",
                         (-565, 212), (-845, 322), 470, height=190, font=30, hand=150),
        dismissable_hint("powerTutorial", "Hair, gloves and shoes give power: every punch hits harder.",
                         (-710, 212), (-395, 300), 470, height=190, font=30, hand=150),
    ]
    fields = {"btnClose": "btnClose", "btnBuy": "panel/pricePanel/btnBuy", "txtName": "panel/namePlate/txtName",
              "txtPrice": "panel/pricePanel/txtPrice", "txtHp": "stats/txtHp", "txtPower": "stats/txtPower",
              "playerRoot": "figure/playerRoot", "content": "panel/row/content", "pricePanel": "panel/pricePanel",
              "hpTutorial": "hpTutorial", "powerTutorial": "powerTutorial",
              "tabs": [{"atlas": i, "btn": "panel/tabs/tab%d" % i} for i in range(len(TABS))]}
    return screen("UIShop", fields, children)


# --- settings with the rating panel ------------------------------------------------------------
def slider(name, pos, icon, caption):
    return node(name + "Row", rect(pos, (820, 110)), children=[
        node("icon", rect((-360, 0), (90, 90)), image("Sprite/UI/" + icon)),
        label("caption", caption, (-210, 0), (200, 60), 38, INK, "MiddleLeft", True),
        node(name, rect((130, 0), (520, 50)), image("Sprite/UI/bar_frame", sliced=True, raycast=True),
             {"type": "UiSlider", "fillRect": "fillArea/fill", "handleRect": "handleArea/handle"},
             children=[
                 node("fillArea", rect((0, 0), (-16, -14), (0, 0), (1, 1)), children=[
                     node("fill", rect((0, 0), (0, 0), (0, 0), (1, 1)), image("Sprite/UI/bar_fill_green", sliced=True))]),
                 node("handleArea", rect((0, 0), (-40, 0), (0, 0), (1, 1)), children=[
                     node("handle", rect((0, 0), (64, 64)), image("Sprite/UI/stick_knob"))]),
             ]),
    ])


def setting():
    stars = [node("star%d" % i, rect((-240 + 120 * i, 0), (104, 104)),
                  image("Sprite/UI/star_full", "#808080ff", raycast=True),
                  {"type": "UiButton", "disabledTint": [1, 1, 1, 1]}) for i in range(5)]
    rating = node("rating", rect((0, -175), (820, 250)), image("Sprite/UI/panel_inner", sliced=True),
                  {"type": "RatingPanel", "txtTitle": "txtTitle", "gridStar": "gridStar"}, children=[
                      label("txtTitle", "ENJOYING RINGSIDE? RATE US!", (0, 70), (780, 60), 38, INK, bold=True),
                      node("gridStar", rect((0, -35), (0, 0)), children=stars)])
    panel = node("panel", rect((0, 20), (980, 800)), image("Sprite/UI/panel", sliced=True, raycast=True), children=[
        ribbon("title", "SETTINGS", (0, 0), 600, anchor=(0.5, 1)),
        slider("sldMusic", (0, 200), "music_on", "MUSIC"),
        slider("sldSound", (0, 60), "sound_on", "SOUND"),
        rating,
        button("btnClose", "button_red", (-30, -30), (110, 100), None, "close", anchor=(1, 1), pivot=(1, 1)),
    ])
    fields = {"btnClose": "panel/btnClose", "sldMusic": "panel/sldMusicRow/sldMusic",
              "sldSound": "panel/sldSoundRow/sldSound"}
    return screen("UISetting", fields, [dim(), panel])
# --- daily rewards, fortune wheel and quests ----------------------------------------------------
def flight_parts(fields):
    """The coin label, the parabola paths and the coin flight a paying screen carries."""
    fields = dict(fields)
    extra = [{"type": "CurveParabola", "animationCurve": [[0, 0], [0.5, 120], [1, 0]]},
             {"type": "CoinFlight", "target": "coins/txtCoin", "paths": ".", "layer": "."}]
    fields["flight"] = "."
    return fields, extra


def paying_screen(cls, fields, children, extra_components=()):
    fields, extra = flight_parts(fields)
    data = screen(cls, fields, children + [coin_badge((-40, -30), (1, 1))])
    data["components"] += list(extra_components) + extra
    return data


def panel_close(name="btnClose"):
    """A dialog's close button in its panel's top corner, well clear of the league's red X that
    leaves the game (the league's sits in the screen's top corner, above the panel's edge)."""
    return button(name, "button_red", (-30, -30), (110, 100), None, "close", anchor=(1, 1), pivot=(1, 1))


DAY_W, DAY_H, DAY_STEP = 168, 250, 182


def day_cell(i, special):
    x = (i - 3) * DAY_STEP
    kids = [
        label("txtDay", "DAY %d" % (i + 1), (0, 88), (DAY_W - 16, 50), 30, INK, bold=True),
        node("coin", rect((0, 14), (86, 86)), image("Sprite/UI/" + ("trophy" if special else "coin"))),
        label("txtValue", "0", (0, -58), (DAY_W - 16, 60), 40, "#c07a00", bold=True),
        node("imgCheck", rect((44, -92), (70, 70)), image("Sprite/UI/check"), active=False),
        node("imgToday", rect((0, 0), (DAY_W + 26, DAY_H + 26)), image("Sprite/UI/slot_border", sliced=True),
             active=False),
    ]
    sprite = "Sprite/UI/league_row_player" if special else "Sprite/UI/panel_inner"
    return node("day%d" % (i + 1), rect((x, 0), (DAY_W, DAY_H)), image(sprite, sliced=True), children=kids)


def checkin_dialog():
    days = node("days", rect((0, 75), (7 * DAY_STEP, DAY_H)), children=[day_cell(i, i == 6) for i in range(7)])
    claim = button("btnClaim", "button_green", (0, -250), (560, 130), "CLAIM", "check", 48, fade=True)
    panel = node("panel", rect((0, -10), (1400, 700)), image("Sprite/UI/panel", sliced=True, raycast=True), children=[
        ribbon("title", "DAILY REWARDS", (0, 0), 760, anchor=(0.5, 1)),
        days,
        label("note", "Come back every day: each day pays more!", (0, -110), (1200, 60), 36, INK),
        claim,
        panel_close(),
    ])
    fields = {"days": "panel/days", "btnClaim": "panel/btnClaim", "txtClaim": "panel/btnClaim/caption",
              "btnClose": "panel/btnClose"}
    return paying_screen("UICheckIn", fields, [dim(), panel])


WHEEL_R = 240
SLOT = 150


def wheel_slot(i):
    a = math.radians(90 - i * 45)
    pos = (round(WHEEL_R * math.cos(a)), round(WHEEL_R * math.sin(a)))
    return node("slot%d" % i, rect(pos, (SLOT, SLOT)), image("Sprite/UI/panel_inner", sliced=True), children=[
        node("coin", rect((0, 22), (70, 70)), image("Sprite/UI/coin")),
        label("txtValue", "0", (0, -40), (SLOT - 10, 50), 38, "#c07a00", bold=True),
    ])


def fortune_dialog():
    wheel = node("wheel", rect((-270, -20), (2 * WHEEL_R + SLOT, 2 * WHEEL_R + SLOT)), children=[
        # The wheel turns under its fixed pointer while the border walks (LuckySpin).
        node("hub", rect((0, 0), (230, 230)), children=[
            node("disc", rect((0, 0), (230, 230)), image("Sprite/UI/wheel_disc")),
            node("pointer", rect((0, 112), (84, 84)), image("Sprite/UI/wheel_pointer"))]),
        node("container", stretch(), children=[wheel_slot(i) for i in range(8)]),
        node("border", rect((0, WHEEL_R), (SLOT + 34, SLOT + 34)), image("Sprite/UI/slot_border", sliced=True)),
    ])
    side_x = 370
    info = node("info", rect((side_x, 150), (440, 250)), image("Sprite/UI/panel_inner", sliced=True), children=[
        label("txtCurrentPlayTurn", "Play Turn \n5", (0, 50), (400, 120), 44, INK, bold=True),
        label("txtResetTime", "", (0, -70), (400, 100), 36, "#c8402e", bold=True),
    ])
    panel = node("panel", rect((0, -10), (1400, 760)), image("Sprite/UI/panel", sliced=True, raycast=True), children=[
        ribbon("title", "LUCKY WHEEL", (0, 0), 700, anchor=(0.5, 1)),
        wheel, info,
        button("btnStart", "button_green", (side_x, -90), (440, 140), "SPIN", "play", 56, fade=True),
        button("btnMoreTurn", "button_blue", (side_x, -250), (440, 120), "MORE SPINS", "video_ad", 40, fade=True),
        panel_close(),
    ])
    spin = {"type": "SpinController", "updateTime": 0.01, "varianceRound": [1, 3],
            "slotBoder": "panel/wheel/border", "container": "panel/wheel/container",
            "txtCurrentPlayTurn": "panel/info/txtCurrentPlayTurn", "txtResetTime": "panel/info/txtResetTime",
            "btnStart": "panel/btnStart", "btnMoreTurn": "panel/btnMoreTurn", "btnClose": "panel/btnClose",
            "wheel": "."}
    # spinSpeed: degrees a frame at the start of a spin, easing to one.
    turning = {"type": "LuckySpin", "slotContainer": "panel/wheel/hub/disc", "spinSpeed": 12, "spinAngle": 45}
    return paying_screen("UIFortune", {"spin": "."}, [dim(), panel], [spin, turning])


def quest_row(i):
    y = 120 - i * 230
    return node("quest%d" % i, rect((0, y), (1200, 200)), image("Sprite/UI/panel_inner", sliced=True), children=[
        node("imgAvatar", rect((-510, 0), (140, 140)), image("Sprite/UI/trophy")),
        label("txtStory", "", (-120, 45), (640, 60), 40, INK, "MiddleLeft", True),
        node("frame", rect((-150, -35), (580, 48)), image("Sprite/UI/bar_frame", sliced=True), children=[
            node("imgProgress", rect((0, 0), (-16, -14), (0, 0), (1, 1)),
                 image("Sprite/UI/bar_fill_green", fillMethod="Horizontal", fillAmount=0))]),
        label("txtProgress", "0/0", (210, -35), (140, 50), 34, INK, bold=True),
        # The reward reads on the title's line; the claim sits below it with a gap between.
        node("coin", rect((380, 55), (56, 56)), image("Sprite/UI/coin")),
        label("txtReward", "0", (470, 55), (120, 56), 40, "#c07a00", "MiddleLeft", True),
        button("btnClaim", "button_green", (470, -35), (250, 100), "CLAIM", None, 40, fade=True),
    ])


def quest_dialog():
    panel = node("panel", rect((0, -10), (1320, 700)), image("Sprite/UI/panel", sliced=True, raycast=True), children=[
        ribbon("title", "QUESTS", (0, 0), 600, anchor=(0.5, 1)),
        node("list", rect((0, 10), (1200, 460)), children=[quest_row(i) for i in range(2)]),
        label("note", "Goals and rewards grow with every claim.", (0, -290), (1200, 60), 34, "#8a7a5a"),
        panel_close(),
    ])
    return paying_screen("UIQuest", {"list": "panel/list", "btnClose": "panel/btnClose"}, [dim(), panel])


def hub_reward_buttons(hub):
    """The hub's way to the daily rewards, the wheel and the quests: a row of buttons along the
    top, left of the close button, each with a badge while something waits there."""
    kinds = [("Daily", "calendar", "button_yellow"), ("Wheel", "wheel", "button_blue"), ("Quest", "scroll", "button_green")]
    fields = {"type": "HubRewards"}
    for k, (name, icon_name, sprite) in enumerate(kinds):
        b = button("btn" + name, sprite, (-770 + k * 120, -30), (110, 100), None, icon_name, anchor=(1, 1), pivot=(1, 1))
        b["children"].append(node("badge", rect((44, 40), (46, 46)), image("Sprite/UI/badge"), active=False))
        hub["children"].append(b)
        fields["btn" + name] = "btn" + name
        fields["badge" + name] = "btn" + name + "/badge"
    hub["components"].append(fields)
    return hub


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


write("Common/league_adapter.json", league_adapter())
write("Dialog/UILeage.json", hub_reward_buttons(league()))
write("Dialog/UILeageReward.json", reward_dialog())
write("Dialog/UIUnlocked.json", unlocked_dialog())
write("Dialog/UIQuit.json", quit_dialog())
write("Dialog/UISeasonEnd.json", season_end_dialog())
write("Dialog/UIPreShow.json", preshow())
write("Common/shop_adapter.json", shop_adapter())
write("Dialog/UIGym.json", gym())
write("Dialog/UIShop.json", shop())
write("Dialog/UISetting.json", setting())
write("../../Anim/ui_fade.json", fade_anim())
write("Dialog/UICheckIn.json", checkin_dialog())
write("Dialog/UIFortune.json", fortune_dialog())
write("Dialog/UIQuest.json", quest_dialog())
