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

# Bonuses per catalogue index 0..9. The starter outfit (index 0) has 80 hit points and power 2,
# as has the first champion's, so a first match takes 25-35 punches a side and often goes the
# full minute; later items add few hit points but much power.
SHIRT_HP = [44, 45, 46, 47, 48, 50, 51, 52, 54, 56]
PANT_HP = [36, 37, 38, 39, 40, 40, 41, 42, 43, 44]
HAIR_POWER = [0, 2, 2, 3, 3, 4, 5, 6, 7, 8]
GLOVE_POWER = [1, 3, 7, 9, 11, 13, 15, 18, 21, 24]
SHOE_POWER = [1, 2, 2, 3, 3, 4, 5, 6, 7, 8]
# Coin prices per index (a won match pays 50, a season won 2000).
ITEM_PRICE = [0, 150, 300, 500, 750, 1000, 1400, 1900, 2500, 3200]
SKIN_PRICE = [0, 100, 100, 150, 150, 200, 200, 250, 500, 500]
FACE_PRICE = [0, 100, 150, 200, 250, 300, 400, 500]

# The champions in first-season order, weakest first: name, flag, seconds between lunges,
# crit %, stun %, skin, face, hair, shirt, glove, pant, shoe.
CHAMPIONS = [
    ("Benny Brick", 0, 1.3, 3, 2, 3, 2, 0, 0, 0, 0, 0),
    ("Marta Blaze", 1, 2.5, 4, 3, 2, 4, 3, 1, 0, 1, 1),
    ("Ozzy Thunder", 2, 2.4, 5, 4, 5, 2, 1, 1, 2, 2, 1),
    ("Lulu Quickstep", 3, 2.3, 6, 5, 1, 3, 6, 2, 2, 1, 2),
    ("Gus Granite", 4, 2.2, 7, 6, 6, 5, 8, 3, 3, 3, 2),
    ("Rita Rapid", 5, 2.1, 8, 7, 3, 1, 7, 4, 3, 4, 3),
    ("Tank Tremaine", 6, 2.0, 9, 8, 7, 6, 2, 5, 4, 5, 4),
    ("Sasha Storm", 7, 1.9, 10, 9, 4, 7, 4, 6, 5, 5, 5),
    ("Dizzy Delgado", 8, 1.8, 12, 10, 8, 2, 5, 7, 6, 6, 6),
    ("Ivy Ironfist", 9, 1.7, 14, 11, 2, 4, 9, 7, 7, 7, 7),
    ("Bruno Bulldozer", 10, 1.6, 16, 12, 6, 5, 0, 8, 8, 8, 8),
    ("King Kappa", 11, 1.5, 18, 14, 9, 6, 7, 9, 9, 9, 9),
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
