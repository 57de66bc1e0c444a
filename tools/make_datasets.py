#!/usr/bin/env python3
"""Writes the game's data sets (champions, equipment catalogue, league) under assets/Dataset/.

The item names and sprite paths come from the fighter rig (assets/Sprite/Fighter/rig.json);
prices and bonuses are set here so the shop is a real progression: entry 0 of every list is
the free starter, and the strongest shirt and trousers together stay within 100 hit points.
Run it again after changing the numbers below; the output is deterministic.
"""
import argparse
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
# --assets DIR reads and writes another content folder (default: the repository's assets/).
_parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
_parser.add_argument("--assets", default=os.path.join(HERE, "..", "assets"))
ASSETS = _parser.parse_args().assets

# Bonuses per catalogue index 0..9. The starter outfit (index 0) has 50 hit points and power 3.
# Strength (as the career bot's spend advisor counts it: hp x power x (1 + crit/100) x
# (1 + stun/100)) grows by a third with each of the first power steps and more slowly after,
# while the top gloves, hair and shoes let power climb far past the starter's.
SHIRT_HP = [30, 33, 36, 40, 44, 48, 52, 55, 57, 60]
PANT_HP = [20, 22, 24, 27, 30, 33, 36, 38, 40, 40]
HAIR_POWER = [0, 1, 1, 2, 2, 3, 4, 6, 8, 10]
GLOVE_POWER = [2, 3, 4, 5, 6, 8, 11, 15, 20, 26]
SHOE_POWER = [1, 1, 2, 2, 3, 3, 4, 6, 8, 10]
# Coin prices per index. A won match pays 50 and a season won 2000; the daily reward, the wheel
# and the quests add about as much again as the wins in the first season and ever more after.
# The first step costs about a win, so spending shows within a match or two; the middle steps
# are what a first season buys, and the whole top outfit costs about a season and a half of
# the winner's reward, so the top of the table takes two or three seasons of gear.
ITEM_PRICE = [0, 60, 110, 180, 250, 300, 360, 430, 520, 630]
SKIN_PRICE = [0, 100, 100, 150, 150, 200, 200, 250, 500, 500]
FACE_PRICE = [0, 100, 150, 200, 250, 300, 400, 500]

# The champions in first-season order, weakest first: name, flag, seconds between lunges,
# crit %, stun %, skin, face, hair, shirt, glove, pant, shoe. The comment is the champion's
# strength as a multiple of a new player's. The first four lunge every 1.3-1.4 s, so standing
# still is punished from the first match, and a player who steers well beats them in the
# starter outfit. From the fifth on they hit far harder and lunge ever faster (1.8 s down to
# 0.9 s), so the second half of the table needs the gear a season or two of wins buys.
CHAMPIONS = [
    ("Benny Brick", 0, 1.3, 3, 2, 3, 2, 0, 2, 0, 1, 0),  # x1.0
    ("Marta Blaze", 1, 1.3, 5, 4, 2, 4, 0, 0, 2, 0, 2),  # x1.8
    ("Ozzy Thunder", 2, 1.35, 7, 6, 5, 2, 1, 1, 2, 3, 4),  # x3.0
    ("Lulu Quickstep", 3, 1.4, 9, 8, 1, 3, 2, 2, 5, 3, 2),  # x4.5
    ("Gus Granite", 4, 1.8, 11, 10, 6, 5, 3, 4, 5, 6, 4),  # x7.0
    ("Rita Rapid", 5, 1.6, 13, 12, 3, 1, 4, 6, 5, 7, 7),  # x10.0
    ("Tank Tremaine", 6, 1.4, 15, 14, 7, 6, 5, 6, 6, 8, 6),  # x12.0
    ("Sasha Storm", 7, 1.3, 17, 16, 4, 7, 5, 7, 6, 6, 8),  # x15.0
    ("Dizzy Delgado", 8, 1.2, 19, 18, 8, 2, 5, 7, 8, 6, 6),  # x19.0
    ("Ivy Ironfist", 9, 1.1, 21, 20, 2, 4, 6, 6, 8, 7, 8),  # x23.0
    ("Bruno Bulldozer", 10, 1.0, 23, 22, 6, 5, 9, 8, 7, 8, 9),  # x28.1
    ("King Kappa", 11, 0.9, 25, 24, 9, 6, 7, 6, 9, 8, 9),  # x33.0
]

# Kit a champion wears instead of its items' own, for looks only (the items keep their hit
# points and power): the first champion would otherwise wear the starter's red and white.
LOOKS = {
    "Benny Brick": {"lookShirt": 2, "lookGlove": 1, "lookPant": 1},
}


def main():
    rig = json.load(open(os.path.join(ASSETS, "Sprite", "Fighter", "rig.json")))
    items = rig["items"]

    def rgba(hex_colour):
        return hex_colour if hex_colour.startswith("#") else "#" + hex_colour

    catalogue = {
        "skins": [{"color": rgba(c), "price": SKIN_PRICE[i]} for i, c in enumerate(rig["skinPalette"])],
        "faces": [{"name": f["name"], "spr": f["spr"], "price": FACE_PRICE[i]}
                  for i, f in enumerate(items["faces"])],
        "hairs": [{"name": h["name"], "spr": h["spr"], "power": HAIR_POWER[i], "price": ITEM_PRICE[i]}
                  for i, h in enumerate(items["hairs"])],
        "shirts": [{"name": s["name"], "sprBody": s["sprBody"], "sprUpper": s["sprUpper"],
                    "sprLower": s["sprLower"], "hp": SHIRT_HP[i], "price": ITEM_PRICE[i]}
                   for i, s in enumerate(items["shirts"])],
        "gloves": [{"name": g["name"], "spr": g["spr"], "power": GLOVE_POWER[i], "price": ITEM_PRICE[i]}
                   for i, g in enumerate(items["gloves"])],
        "pants": [{"name": p["name"], "sprBody": p["sprBody"], "sprUpper": p["sprUpper"],
                   "sprLower": p["sprLower"], "hp": PANT_HP[i], "price": ITEM_PRICE[i]}
                  for i, p in enumerate(items["pants"])],
        "shoes": [{"name": s["name"], "spr": s["spr"], "power": SHOE_POWER[i], "price": ITEM_PRICE[i]}
                  for i, s in enumerate(items["shoes"])],
    }
    assert len(catalogue["skins"]) >= 6 and len(catalogue["faces"]) >= 6
    for key in ("hairs", "shirts", "gloves", "pants", "shoes"):
        assert len(catalogue[key]) >= 8, key
    assert max(SHIRT_HP) + max(PANT_HP) <= 100

    enemies = []
    for (name, flag, delay, crit, stun, skin, face, hair, shirt, glove, pant, shoe) in CHAMPIONS:
        enemies.append({"name": name, "national": "Sprite/Flag/flag_%d" % flag, "attackDelay": delay,
                        "critRate": crit, "stunRate": stun, "skin": skin, "face": face, "hair": hair,
                        "shirt": shirt, "glove": glove, "pant": pant, "shoe": shoe})
    assert len({e["name"] for e in enemies}) == len(enemies)
    for e in enemies:
        e.update(LOOKS.get(e["name"], {}))

    out = os.path.join(ASSETS, "Dataset")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "Equiptment Dataset.json"), "w") as f:
        json.dump(catalogue, f, indent=1)
        f.write("\n")
    with open(os.path.join(out, "Enemy Dataset.json"), "w") as f:
        json.dump({"enemies": enemies}, f, indent=1)
        f.write("\n")
    with open(os.path.join(out, "League Dataset.json"), "w") as f:
        json.dump({"champions": [e["name"] for e in enemies]}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
