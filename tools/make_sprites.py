#!/usr/bin/env python3
"""Draws the game's simple shape sprites and writes them as PNG files under assets/Sprite/.

Python 3 standard library only. Every shape is described by a signed distance (negative inside,
in pixels); pixels near an edge are supersampled 4x4 so outlines come out antialiased. Running
the script twice gives byte-identical files.

    python3 tools/make_sprites.py            # writes into assets/Sprite/
    python3 tools/make_sprites.py --out DIR  # somewhere else
"""
import argparse
import json
import math
import os
import struct
import zlib

SUPER = 4  # subsamples per axis on edge pixels


# --- PNG -------------------------------------------------------------------------------------

def write_png(path, width, height, rgba):
    """rgba: bytearray of width*height*4 bytes, rows top to bottom."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = bytearray()
    stride = width * 4
    for y in range(height):
        raw.append(0)  # filter: none
        raw += rgba[y * stride:(y + 1) * stride]
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# --- canvas ----------------------------------------------------------------------------------

class Canvas:
    """Straight-alpha RGBA floats, composited with 'over'."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def blend(self, x, y, color, coverage):
        a = color[3] * coverage
        if a <= 0:
            return
        p = self.px[y * self.w + x]
        out_a = a + p[3] * (1 - a)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = (color[i] * a + p[i] * p[3] * (1 - a)) / out_a
        p[3] = out_a

    def fill(self, sdf, color, shade=None):
        """Fills where sdf(x, y) < 0. shade(x, y) -> factor multiplies the colour (lighting)."""
        for y in range(self.h):
            for x in range(self.w):
                cx, cy = x + 0.5, y + 0.5
                d = sdf(cx, cy)
                if d >= 1.0:
                    continue
                if d <= -1.0:
                    cov = 1.0
                else:
                    hits = 0
                    for sy in range(SUPER):
                        for sx in range(SUPER):
                            if sdf(x + (sx + 0.5) / SUPER, y + (sy + 0.5) / SUPER) < 0:
                                hits += 1
                    cov = hits / (SUPER * SUPER)
                if cov <= 0:
                    continue
                c = color
                if shade:
                    f = shade(cx, cy)
                    c = (min(1, color[0] * f), min(1, color[1] * f), min(1, color[2] * f), color[3])
                self.blend(x, y, c, cov)

    def soft(self, alpha_at, color):
        """Adds a soft mask: alpha_at(x, y) in 0..1."""
        for y in range(self.h):
            for x in range(self.w):
                a = alpha_at(x + 0.5, y + 0.5)
                if a > 0:
                    self.blend(x, y, color, a)

    def bleed(self, passes=4):
        """Gives fully clear pixels the colour of their visible neighbours, so a picture scaled
        with linear filtering gets no dark fringe from the black of its clear surround."""
        w, h = self.w, self.h
        known = [p[3] > 0 for p in self.px]
        for _ in range(passes):
            grown = list(known)
            for y in range(h):
                for x in range(w):
                    i = y * w + x
                    if known[i]:
                        continue
                    acc = [0.0, 0.0, 0.0]
                    n = 0
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                        nx, ny = x + dx, y + dy
                        if 0 <= nx < w and 0 <= ny < h and known[ny * w + nx]:
                            q = self.px[ny * w + nx]
                            acc[0] += q[0]
                            acc[1] += q[1]
                            acc[2] += q[2]
                            n += 1
                    if n:
                        p = self.px[i]
                        p[0], p[1], p[2] = acc[0] / n, acc[1] / n, acc[2] / n
                        grown[i] = True
            known = grown

    def to_bytes(self):
        self.bleed()
        out = bytearray()
        for r, g, b, a in self.px:
            out += bytes((round(r * 255), round(g * 255), round(b * 255), round(a * 255)))
        return out


# --- shapes (signed distances in pixels) -----------------------------------------------------

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def rounded_rect(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def f(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return outside + min(max(qx, qy), 0) - r
    return f


def capsule(ax, ay, bx, by, r):
    def f(x, y):
        px, py = x - ax, y - ay
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return f


def ellipse(cx, cy, rx, ry):
    # Not an exact distance, but close enough near the edge for antialiasing.
    def f(x, y):
        k = math.hypot((x - cx) / rx, (y - cy) / ry)
        return (k - 1) * min(rx, ry)
    return f


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def grow(shape, by):
    return lambda x, y: shape(x, y) - by


def trapezoid(cx, top, bottom, half_top, half_bottom, r):
    """Rounded trapezoid between y = top and y = bottom (y down)."""
    def f(x, y):
        t = max(0.0, min(1.0, (y - top) / (bottom - top)))
        half = half_top + (half_bottom - half_top) * t - r
        dx = abs(x - cx) - half
        dy = max(top + r - y, y - (bottom - r))
        outside = math.hypot(max(dx, 0), max(dy, 0))
        return outside + min(max(dx, dy), 0) - r
    return f


# --- colours ---------------------------------------------------------------------------------

WHITE = (1.0, 1.0, 1.0, 1.0)
OUTLINE = (0.18, 0.19, 0.22, 1.0)
LIGHT = (0.93, 0.93, 0.94, 1.0)
SOFT_GREY = (0.80, 0.81, 0.83, 1.0)


def top_light(h):
    """Slightly lighter at the top, darker at the bottom: reads as a rounded volume."""
    return lambda x, y: 1.04 - 0.14 * (y / h)


# --- the sprites -----------------------------------------------------------------------------

def floor():
    w = h = 256
    c = Canvas(w, h)
    c.fill(lambda x, y: -1e9, (0.72, 0.70, 0.66, 1.0))
    # Canvas boards: faint seams every 64 px, identical at both edges so the tile repeats.
    for k in range(4):
        y0 = k * 64
        c.fill(lambda x, y, y0=y0: abs(y - (y0 + 1.0)) - 1.0, (0.60, 0.58, 0.55, 0.55))
    # Whole periods across the tile, so the weave shading also repeats seamlessly.
    k = 2 * math.pi / w
    c.soft(lambda x, y: 0.05 * (0.5 + 0.5 * math.sin(x * k * 8) * math.sin(y * k * 12)),
           (0.0, 0.0, 0.0, 1.0))
    return c, None


def panel():
    w = h = 96
    c = Canvas(w, h)
    c.fill(rounded_rect(1, 1, w - 1, h - 1, 24), OUTLINE)
    c.fill(rounded_rect(4, 4, w - 4, h - 4, 21), WHITE)
    return c, {"border": [32, 32, 32, 32], "pixelsPerUnit": 100}


def circle_sprite():
    c = Canvas(128, 128)
    c.fill(circle(64, 64, 63), WHITE)
    return c, None


def square():
    c = Canvas(16, 16)
    c.fill(lambda x, y: -1e9, WHITE)
    return c, None


def shadow():
    w, h = 256, 96
    c = Canvas(w, h)

    def a(x, y):
        k = math.hypot((x - w / 2) / (w / 2 - 4), (y - h / 2) / (h / 2 - 4))
        if k >= 1:
            return 0.0
        t = 1 - k
        return 0.55 * t * t * (3 - 2 * t)  # smoothstep falloff
    c.soft(a, (0.0, 0.0, 0.0, 1.0))
    return c, None


def glove():
    w, h = 128, 128
    c = Canvas(w, h)
    fist = rounded_rect(22, 10, 110, 92, 38)
    thumb = capsule(26, 60, 38, 84, 16)
    cuff = rounded_rect(36, 86, 96, 122, 10)
    shape = union(fist, thumb, cuff)
    c.fill(grow(shape, 3), OUTLINE)
    c.fill(shape, LIGHT, top_light(h))
    c.fill(rounded_rect(36, 88, 96, 96, 3), SOFT_GREY)  # cuff seam
    c.fill(capsule(52, 30, 90, 30, 3), (1, 1, 1, 0.6))  # highlight
    return c, None


def head():
    w, h = 128, 144
    c = Canvas(w, h)
    skull = ellipse(64, 70, 54, 64)
    c.fill(grow(skull, 3), OUTLINE)
    c.fill(skull, LIGHT, top_light(h))
    return c, None


def torso():
    w, h = 128, 176
    c = Canvas(w, h)
    shape = trapezoid(64, 6, 170, 58, 42, 22)
    c.fill(grow(shape, 3), OUTLINE)
    c.fill(shape, LIGHT, top_light(h))
    return c, None


def limb():
    w, h = 48, 128
    c = Canvas(w, h)
    shape = capsule(24, 24, 24, 104, 19)
    c.fill(grow(shape, 3), OUTLINE)
    c.fill(shape, LIGHT, top_light(h))
    return c, None


SPRITES = {
    "Ring/floor": floor,
    "Shape/circle": circle_sprite,
    "Shape/square": square,
    "Shape/shadow": shadow,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "assets", "Sprite"))
    args = parser.parse_args()
    for name, make in SPRITES.items():
        canvas, sidecar = make()
        base = os.path.join(args.out, name)
        write_png(base + ".png", canvas.w, canvas.h, canvas.to_bytes())
        if sidecar is not None:
            with open(base + ".json", "w") as f:
                json.dump(sidecar, f, indent=2)
                f.write("\n")
        print("wrote", os.path.relpath(base + ".png"))


if __name__ == "__main__":
    main()
