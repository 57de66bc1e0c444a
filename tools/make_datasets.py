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
# Strength (as the career bot's spend advisor counts it: hp x power x
# (1 + (CRIT_FACTOR - 1) x crit/100) x (1 + stun/100)) grows by a third with each of the first power steps and more slowly after,
# while the top gloves, hair and shoes let power climb far past the starter's.
# A critical hit's damage over a plain punch's: kCritFactor in game/fight/PunchRules.h, which
# the content check reads to keep the two equal.
CRIT_FACTOR = 2
SHIRT_HP = [30, 33, 36, 40, 44, 48, 52, 55, 57, 60]
PANT_HP = [20, 22, 24, 27, 30, 33, 36, 38, 40, 40]
HAIR_POWER = [0, 1, 1, 2, 2, 3, 4, 6, 8, 10]
GLOVE_POWER = [2, 3, 4, 5, 6, 8, 11, 15, 20, 26]
SHOE_POWER = [1, 1, 2, 2, 3, 3, 4, 6, 8, 10]
# Coin prices per index. A won match pays 50 and a season won 2000; the daily reward, the wheel
# and the quests add about as much again as the wins in the first season and ever more after
# (every claim of a quest pays more than the one before). The first step costs more than three
# wins, so a first season buys two or three small steps and is decided mostly by steering; each
# step above costs little more than the one below while adding ever more, so the growing coins
# of the second and third seasons buy the big steps, and the whole top outfit costs 3000.
ITEM_PRICE = [0, 180, 280, 340, 380, 400, 420, 450, 500, 600]
SKIN_PRICE = [0, 100, 100, 150, 150, 200, 200, 250, 500, 500]
FACE_PRICE = [0, 100, 150, 200, 250, 300, 400, 500]

# The champions in first-season order, weakest first: name, flag, seconds between lunges,
# crit %, stun %, skin, face, hair, shirt, glove, pant, shoe. The comment gives the hit points
# and power their items add up to. The first five hit lightly and lunge every 1.3-1.5 s, so
# standing still is punished from the first match and a player who steers well beats them in
# the starter outfit or little more. The sixth and seventh are a first season's contest. The
# last five wear the full 100 hit points and lunge every 0.9 s with few crits: a new player's
# few points of power cannot wear them down before the clock runs out, while the power that
# two or three seasons of gear buy knocks them out in a few punches.
CHAMPIONS = [
    ("Benny Brick", 0, 1.3, 3, 2, 3, 2, 0, 2, 0, 1, 0),  # hp 58, power 3
    ("Marta Blaze", 1, 1.3, 5, 4, 2, 4, 0, 0, 2, 0, 2),  # hp 50, power 6
    ("Ozzy Thunder", 2, 1.4, 6, 5, 5, 2, 2, 2, 2, 2, 2),  # hp 60, power 7
    ("Lulu Quickstep", 3, 1.45, 7, 6, 1, 3, 3, 2, 3, 3, 3),  # hp 63, power 9
    ("Gus Granite", 4, 1.5, 7, 7, 6, 5, 3, 5, 3, 3, 4),  # hp 75, power 10
    ("Rita Rapid", 5, 1.4, 9, 8, 3, 1, 6, 6, 5, 6, 6),  # hp 88, power 16
    ("Tank Tremaine", 6, 1.1, 8, 8, 7, 6, 5, 7, 7, 8, 6),  # hp 95, power 22
    ("Sasha Storm", 7, 0.9, 5, 8, 4, 7, 5, 9, 7, 9, 8),  # hp 100, power 26
    ("Dizzy Delgado", 8, 0.9, 5, 8, 8, 2, 6, 9, 8, 9, 6),  # hp 100, power 28
    ("Ivy Ironfist", 9, 0.9, 6, 8, 2, 4, 6, 9, 8, 9, 7),  # hp 100, power 30
    ("Bruno Bulldozer", 10, 0.9, 6, 8, 6, 5, 7, 9, 8, 9, 7),  # hp 100, power 32
    ("King Kappa", 11, 0.9, 7, 8, 9, 6, 7, 9, 8, 9, 8),  # hp 100, power 34
]

# Kit a champion wears instead of its items' own, for looks only (the items keep their hit
# points and power): the first two champions would otherwise wear the starter's white top and
# red trunks, and the last five would all wear the same top shirt.
LOOKS = {
    "Benny Brick": {"lookShirt": 2, "lookGlove": 1, "lookPant": 1},
    "Marta Blaze": {"lookShirt": 3, "lookPant": 2},
    "Sasha Storm": {"lookShirt": 7, "lookGlove": 6, "lookPant": 6},
    "Dizzy Delgado": {"lookShirt": 7, "lookGlove": 8, "lookPant": 6},
    "Ivy Ironfist": {"lookShirt": 6, "lookGlove": 8, "lookPant": 7},
    "Bruno Bulldozer": {"lookShirt": 8, "lookGlove": 7, "lookPant": 8},
    "King Kappa": {"lookShirt": 6, "lookGlove": 9, "lookPant": 8},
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
