#!/usr/bin/env python3
"""Regenerates every sprite of the Fighter, Arena, Vfx, UI and Flag folders under
assets/Sprite/ from the drawing code in this folder, plus Fighter/rig.json and
Arena/layout.json.

    python3 tools/art/make_art.py            # everything
    python3 tools/art/make_art.py Fighter UI # only these folders
    python3 tools/art/make_art.py --assets DIR  # into another content folder

Needs Python 3 and rsvg-convert (Debian: librsvg2-bin). The output is deterministic: the
same sources give the same files byte for byte.
"""

import argparse
import json
import os
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import arena  # noqa: E402
import fighter  # noqa: E402
import flags  # noqa: E402
import ui  # noqa: E402
import vfx  # noqa: E402
import svgkit  # noqa: E402

ROOT = HERE.parent.parent
SPRITES = ROOT / "assets" / "Sprite"

# The folders this script owns, and what fills them. Other sprite folders are left alone.
FOLDERS = {
    "Fighter": fighter.sprites,
    "Arena": arena.sprites,
    "Vfx": vfx.sprites,
    "UI": ui.sprites,
    "Flag": flags.sprites,
}

# Data files written beside the sprites: folder -> (file name, function giving the data).
DATA = {
    "Fighter": ("rig.json", fighter.rig),
    "Arena": ("layout.json", arena.layout),
}


def write_json(path, data):
    text = json.dumps(data, indent=2, ensure_ascii=True) + "\n"
    path.write_text(text, encoding="utf-8")


def write_sidecar(path, data):
    # One short line per sprite, e.g. { "pivot": [0.5, 0.77], "pixelsPerUnit": 100 }
    parts = ['"%s": %s' % (k, json.dumps(v, separators=(", ", ": "))) for k, v in data.items()]
    path.write_text("{ " + ", ".join(parts) + " }\n", encoding="utf-8")


def clean(folder):
    """Removes what an earlier run made here, so a sprite that was renamed leaves no file."""
    d = SPRITES / folder
    if not d.is_dir():
        return
    for p in sorted(d.rglob("*")):
        if p.is_file() and p.suffix in (".png", ".json"):
            p.unlink()


def make(folder):
    sprites = FOLDERS[folder]()
    seen = set()
    clean(folder)
    for s in sprites:
        if not s.path.startswith(folder + "/"):
            raise SystemExit("%s: sprite %s is outside its folder" % (folder, s.path))
        if s.path in seen:
            raise SystemExit("%s: sprite %s is made twice" % (folder, s.path))
        seen.add(s.path)
        png = SPRITES / (s.path + ".png")
        png.parent.mkdir(parents=True, exist_ok=True)
        svgkit.render(s.svg, png, s.w, s.h)
        side = s.sidecar()
        if side is not None:
            write_sidecar(png.with_suffix(".json"), side)
    if folder in DATA:
        name, fn = DATA[folder]
        write_json(SPRITES / folder / name, fn())
    return len(sprites)


def main(argv):
    global SPRITES
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folders", nargs="*", help="only these (default: all)")
    parser.add_argument("--assets", type=Path, default=ROOT / "assets",
                        help="content folder to write into (default: the repository's assets/)")
    args = parser.parse_args(argv[1:])
    SPRITES = args.assets / "Sprite"
    wanted = args.folders or list(FOLDERS)
    for w in wanted:
        if w not in FOLDERS:
            raise SystemExit("unknown folder %r (choose from %s)" % (w, ", ".join(FOLDERS)))
    total = 0
    for w in wanted:
        n = make(w)
        total += n
        print("%-8s %4d sprites" % (w, n))
    print("total    %4d sprites in %s" % (total, os.path.relpath(SPRITES, Path.cwd())))


if __name__ == "__main__":
    main(sys.argv)
