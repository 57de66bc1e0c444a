#!/usr/bin/env python3
"""Checks on the generated sprites (run after make_art.py):

- every PNG is 8-bit RGBA and no bigger than 2048 pixels a side;
- a sprite's outermost pixels are transparent (nothing was cut off at the canvas edge),
  except for sprites meant to fill their canvas (9-slice pieces, backdrops, flags);
- every sidecar has a pivot in 0..1, a positive pixelsPerUnit and, if any, a border that
  leaves a middle to stretch;
- every sprite that rig.json and layout.json name exists.

    python3 tools/art/check_art.py
"""

import json
import struct
import sys
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
SPRITES = HERE.parent.parent / "assets" / "Sprite"
FOLDERS = ["Fighter", "Arena", "Vfx", "UI", "Flag"]
# Sprites that are meant to touch their canvas edges.
FULL_BLEED = ("Arena/backdrop", "Arena/barrier", "UI/overlay", "Flag/")


def read_png(path):
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, ihdr = 8, b"", None
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + n
    w, h, depth, colour, _, _, interlace = ihdr
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError("expected 8-bit RGB(A), not interlaced (depth %d, colour type %d)" % (depth, colour))
    bpp = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    i = 0
    for _ in range(h):
        ft = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if ft == 1:
                line[x] = (line[x] + a) & 255
            elif ft == 2:
                line[x] = (line[x] + b) & 255
            elif ft == 3:
                line[x] = (line[x] + ((a + b) >> 1)) & 255
            elif ft == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    if bpp == 3:   # opaque picture: give it an alpha channel of 255
        rows = [bytearray(b"".join(bytes(r[i:i + 3]) + b"\xff" for i in range(0, stride, 3))) for r in rows]
    return w, h, rows


def edge_alpha(w, h, rows):
    m = 0
    for x in range(w):
        m = max(m, rows[0][x * 4 + 3], rows[h - 1][x * 4 + 3])
    for y in range(h):
        m = max(m, rows[y][3], rows[y][(w - 1) * 4 + 3])
    return m


def main():
    problems = []
    count = 0
    for folder in FOLDERS:
        for png in sorted((SPRITES / folder).rglob("*.png")):
            count += 1
            name = str(png.relative_to(SPRITES))[:-4]
            side = png.with_suffix(".json")
            meta = json.loads(side.read_text()) if side.exists() else {}
            try:
                w, h, rows = read_png(png)
            except ValueError as e:
                problems.append("%s: %s" % (name, e))
                continue
            if max(w, h) > 2048:
                problems.append("%s: %dx%d is too big" % (name, w, h))
            nine = "border" in meta and any(meta["border"])
            if not nine and not name.startswith(FULL_BLEED) and w > 2 and edge_alpha(w, h, rows) > 8:
                problems.append("%s: drawing touches the canvas edge (cut off?)" % name)
            px, py = meta.get("pivot", [0.5, 0.5])
            if not (0 <= px <= 1 and 0 <= py <= 1):
                problems.append("%s: pivot %s outside 0..1" % (name, meta["pivot"]))
            if meta.get("pixelsPerUnit", 100) <= 0:
                problems.append("%s: pixelsPerUnit must be positive" % name)
            if nine:
                l, b, r, t = meta["border"]
                if l + r >= w or b + t >= h:
                    problems.append("%s: border %s leaves no middle in %dx%d" % (name, meta["border"], w, h))
    named = []
    rig = json.loads((SPRITES / "Fighter/rig.json").read_text())
    for p in rig["parts"]:
        named += [L["sprite"] for L in p["layers"] if "sprite" in L]
    for lst in rig["items"].values():
        for item in lst:
            named += [v for k, v in item.items() if k.startswith("spr")]
    named += [rig["hurtFace"], rig["emptySprite"], rig["shadow"]["sprite"]]
    layout = json.loads((SPRITES / "Arena/layout.json").read_text())
    named += [p["sprite"] for p in layout["pieces"]]
    for n in sorted(set(named)):
        if not (SPRITES.parent / (n + ".png")).exists():
            problems.append("%s is named but missing" % n)
    for p in problems:
        print("PROBLEM", p)
    print("%d sprites checked, %d problems" % (count, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
