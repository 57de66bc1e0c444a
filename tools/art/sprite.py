"""One sprite to make: its asset path, its SVG source and its sidecar facts."""


class Sprite:
    def __init__(self, path, svg, w, h, pivot=None, ppu=100, border=None):
        self.path = path          # "Fighter/torso" -> assets/Sprite/Fighter/torso.png
        self.svg = svg
        self.w = int(w)
        self.h = int(h)
        self.pivot = pivot        # [x, y] in 0..1 from the bottom left, None = centre
        self.ppu = ppu
        self.border = border      # [left, bottom, right, top] pixels, None = no 9-slice

    def sidecar(self):
        """The sidecar's fields, or None when every field is the engine's default."""
        out = {}
        if self.pivot is not None and list(self.pivot) != [0.5, 0.5]:
            out["pivot"] = [round(v, 4) for v in self.pivot]
        if self.ppu != 100:
            out["pixelsPerUnit"] = self.ppu
        if self.border is not None:
            out["border"] = [int(v) for v in self.border]
        if not out:
            return None
        # The engine reads all three; write them all so a reader sees the whole story.
        out.setdefault("pivot", [0.5, 0.5])
        out.setdefault("pixelsPerUnit", self.ppu)
        return {"pivot": out["pivot"], "pixelsPerUnit": out["pixelsPerUnit"],
                **({"border": out["border"]} if "border" in out else {})}
