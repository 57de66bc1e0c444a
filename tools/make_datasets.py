#!/usr/bin/env python3
"""Writes the game's data sets (champions, equipment catalogue, league) under assets/Dataset/.

The item names and sprite paths come from the fighter rig (assets/Sprite/Fighter/rig.json);
prices and bonuses are set here so the shop is a real progression: entry 0 of every list is
the free starter, and the strongest shirt and trousers together stay within 100 hit points.
Run it again after changing the numbers below; the output is deterministic.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")

# Bonuses per catalogue index 0..9. The starter outfit (index 0) has 50 hit points and power 3;
# every step up a list adds a similar share of strength (see the career bot's spend advisor:
# hp x power x (1 + crit/100) x (1 + stun/100)), so what a player buys first is whatever the
# coins reach.
SHIRT_HP = [30, 33, 36, 40, 44, 48, 52, 55, 57, 60]
PANT_HP = [20, 22, 24, 27, 30, 33, 36, 38, 40, 40]
HAIR_POWER = [0, 1, 1, 2, 2, 3, 4, 5, 6, 7]
GLOVE_POWER = [2, 3, 4, 5, 6, 8, 10, 12, 14, 17]
SHOE_POWER = [1, 1, 2, 2, 3, 3, 4, 5, 6, 7]
# Coin prices per index (a won match pays 50, a season won 2000): the first steps cost a win or
# two, so spending shows in the next match; a whole outfit's top costs more than a season's
# reward.
ITEM_PRICE = [0, 50, 90, 140, 200, 260, 330, 410, 500, 600]
SKIN_PRICE = [0, 100, 100, 150, 150, 200, 200, 250, 500, 500]
FACE_PRICE = [0, 100, 150, 200, 250, 300, 400, 500]

# The champions in first-season order, weakest first: name, flag, seconds between lunges,
# crit %, stun %, skin, face, hair, shirt, glove, pant, shoe. The comment is the champion's
# strength as a multiple of a new player's. Steering well beats a champion up to about four
# times as strong, so a new player wins the first four or five, the rest of the table needs
# gear, and the last needs nearly the best of everything.
CHAMPIONS = [
    ("Benny Brick", 0, 1.3, 3, 2, 3, 2, 0, 2, 0, 1, 0),  # x1.0
    ("Marta Blaze", 1, 2.5, 4, 3, 2, 4, 0, 0, 2, 0, 2),  # x1.8
    ("Ozzy Thunder", 2, 2.4, 5, 4, 5, 2, 1, 4, 1, 3, 4),  # x3.0
    ("Lulu Quickstep", 3, 2.3, 6, 5, 1, 3, 2, 3, 5, 3, 2),  # x4.5
    ("Gus Granite", 4, 2.2, 7, 6, 6, 5, 3, 4, 5, 6, 4),  # x6.5
    ("Rita Rapid", 5, 2.1, 8, 7, 3, 1, 3, 6, 6, 6, 6),  # x9.0
    ("Tank Tremaine", 6, 2.0, 9, 8, 7, 6, 7, 4, 7, 5, 7),  # x11.0
    ("Sasha Storm", 7, 1.9, 10, 9, 4, 7, 6, 9, 6, 7, 8),  # x12.9
    ("Dizzy Delgado", 8, 1.8, 11, 10, 8, 2, 5, 8, 8, 8, 8),  # x15.0
    ("Ivy Ironfist", 9, 1.7, 12, 11, 2, 4, 6, 6, 9, 8, 8),  # x17.0
    ("Bruno Bulldozer", 10, 1.6, 13, 12, 6, 5, 9, 6, 9, 6, 9),  # x19.0
    ("King Kappa", 11, 1.5, 14, 13, 9, 6, 9, 7, 9, 8, 9),  # x20.9
]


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
