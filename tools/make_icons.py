#!/usr/bin/env python3
"""Draws the island screens' pictures as PNG (standard library only): panels and buttons for
sliced drawing, currency and control icons, chests, stars, quality badges, hero portraits (cat
faces, one look each) with their fragments and skills, their exclusive tools with the tools'
parts, and the quality frames.

    python3 tools/make_icons.py        # writes under assets/Textures/

Colours come from assets/Json/UI/Palette.json, the one list the game's screens use too.
"""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Textures")

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Json", "UI", "Palette.json")) as _f:
    PALETTE = json.load(_f)
PALETTE.update({"orange": PALETTE["primary"], "blue": PALETTE["secondary"], "green": PALETTE["confirm"],
                "grey": PALETTE["disabled"]})


def rgb(name_or_hex, a=1.0):
    h = PALETTE.get(name_or_hex, name_or_hex).lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, a)


def shade(c, k):
    return (c[0] * k, c[1] * k, c[2] * k, c[3])


def mix(c, d, t):
    return tuple(c[i] + (d[i] - c[i]) * t for i in range(4))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def blend(self, x, y, c, cover):
        a = c[3] * cover
        if a <= 0:
            return
        p = self.px[y * self.w + x]
        out_a = a + p[3] * (1 - a)
        for i in range(3):
            p[i] = (c[i] * a + p[i] * p[3] * (1 - a)) / out_a if out_a > 0 else 0
        p[3] = out_a

    def sdf(self, dist, bbox, color):
        """Fills where dist(x, y) < 0, with one pixel of soft edge; color may be a function of y."""
        x0, y0, x1, y1 = bbox
        for y in range(max(0, int(y0) - 1), min(self.h, int(y1) + 2)):
            for x in range(max(0, int(x0) - 1), min(self.w, int(x1) + 2)):
                d = dist(x + 0.5, y + 0.5)
                cover = min(1.0, max(0.0, 0.5 - d))
                if cover > 0:
                    self.blend(x, y, color(x + 0.5, y + 0.5) if callable(color) else color, cover)

    def circle(self, cx, cy, r, color):
        self.sdf(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r), color)

    def ring(self, cx, cy, r, width, color):
        self.sdf(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2,
                 (cx - r - width, cy - r - width, cx + r + width, cy + r + width), color)

    def rrect(self, x0, y0, x1, y1, rad, color):
        cx, cy, hw, hh = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2

        def d(x, y):
            qx, qy = abs(x - cx) - hw + rad, abs(y - cy) - hh + rad
            return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - rad
        self.sdf(d, (x0, y0, x1, y1), color)

    def capsule(self, ax, ay, bx, by, r, color):
        def d(x, y):
            px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy or 1)))
            return math.hypot(px - vx * t, py - vy * t) - r
        self.sdf(d, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r), color)

    def polygon(self, pts, color):
        def d(x, y):
            inside = False
            best = 1e9
            n = len(pts)
            for i in range(n):
                (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
                if (ay > y) != (by > y) and x < ax + (y - ay) / (by - ay) * (bx - ax):
                    inside = not inside
                vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
                t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy or 1)))
                best = min(best, math.hypot(px - vx * t, py - vy * t))
            return -best if inside else best
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.sdf(d, (min(xs), min(ys), max(xs), max(ys)), color)

    def save(self, rel):
        path = os.path.join(ROOT, rel + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                p = self.px[y * self.w + x]
                raw.extend(int(max(0, min(1, v)) * 255 + 0.5) for v in p)

        def chunk(kind, data):
            c = struct.pack(">I", len(data)) + kind + data
            return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---- sliced pictures (corners 48 px, shown at half size: radius 24 canvas units) ----

def sliced():
    # A white rounded face with a soft top highlight; screens tint it with the palette.
    c = Canvas(144, 144)
    c.rrect(0, 0, 144, 144, 48, lambda x, y: mix(rgb("white"), (0.86, 0.86, 0.86, 1), y / 144))
    c.rrect(14, 8, 130, 40, 16, (1, 1, 1, 0.35))
    c.save("UI/round")
    # The same shape, plain: lips under buttons, bars, shadows.
    c = Canvas(144, 144)
    c.rrect(0, 0, 144, 144, 48, rgb("white"))
    c.save("UI/round_flat")
    # Cream panel with the dark-brown outline.
    c = Canvas(144, 144)
    c.rrect(0, 0, 144, 144, 48, rgb("brown"))
    c.rrect(8, 8, 136, 136, 40, rgb("cream"))
    c.save("UI/panel")
    # A sunken slot on a panel.
    c = Canvas(144, 144)
    c.rrect(0, 0, 144, 144, 48, shade(rgb("cream"), 0.82))
    c.rrect(6, 10, 138, 138, 42, shade(rgb("cream"), 0.93))
    c.save("UI/slot")
    # Block slots of the stage title: empty and won.
    for name, fill in (("blockNormal", (0.1, 0.15, 0.25, 0.55)), ("blockFinish", rgb("gold"))):
        c = Canvas(96, 96)
        c.rrect(4, 4, 92, 92, 22, rgb("white"))
        c.rrect(12, 12, 84, 84, 16, fill)
        if name == "blockFinish":
            c.polygon([(28, 50), (42, 64), (70, 34), (76, 40), (42, 74), (22, 56)], rgb("white"))
        c.save("UI/" + name)


# ---- icons, 128 x 128 ----

def coin(c):
    c.circle(64, 68, 52, shade(rgb("gold"), 0.75))
    c.circle(64, 62, 52, rgb("gold"))
    c.ring(64, 62, 38, 6, shade(rgb("gold"), 0.82))
    c.polygon(star_points(64, 62, 24, 11), (1, 0.93, 0.6, 1))


def diamond(c):
    top, mid, bot = 22, 50, 112
    c.polygon([(30, top), (98, top), (122, mid), (64, bot), (6, mid)], (0.30, 0.72, 0.98, 1))
    c.polygon([(30, top), (98, top), (86, mid), (42, mid)], (0.62, 0.88, 1, 1))
    c.polygon([(42, mid), (86, mid), (64, bot)], (0.42, 0.80, 1, 1))
    c.polygon([(6, mid), (42, mid), (64, bot)], (0.18, 0.55, 0.90, 1))


def bolt(c):
    c.circle(64, 64, 58, rgb("blue"))
    c.polygon([(74, 10), (30, 72), (60, 72), (50, 118), (98, 52), (68, 52)], rgb("gold"))


def star(c, col):
    c.polygon(star_points(64, 70, 60, 27), shade(col, 0.7))
    c.polygon(star_points(64, 64, 58, 26), col)
    c.polygon(star_points(58, 54, 16, 7), (1, 1, 1, 0.5))


def chest(c, open_):
    wood, band = (0.72, 0.42, 0.20, 1), rgb("gold")
    c.rrect(14, 58, 114, 116, 12, wood)
    c.rrect(14, 58, 114, 68, 4, shade(wood, 0.8))
    if open_:
        c.rrect(18, 8, 110, 40, 12, shade(wood, 0.85))
        c.polygon([(26, 58), (102, 58), (90, 40), (38, 40)], (1, 0.9, 0.45, 1))
        for x, y in ((44, 34), (64, 26), (84, 34)):
            c.circle(x, y, 9, (1, 0.95, 0.7, 1))
    else:
        c.rrect(14, 30, 114, 62, 14, shade(wood, 1.1))
    for x in (30, 90):
        c.rrect(x, 30 if not open_ else 58, x + 10, 116, 3, band)
    c.rrect(54, 56, 74, 80, 5, band)
    c.circle(64, 68, 4, rgb("brown"))


def lock(c):
    c.ring(64, 48, 26, 12, rgb("grey"))
    c.rrect(24, 52, 104, 118, 16, rgb("gold"))
    c.circle(64, 78, 10, rgb("brown"))
    c.rrect(59, 80, 69, 102, 4, rgb("brown"))


def key(c):
    """The ship's key: a gold bow with a hole, a shaft and two teeth."""
    c.ring(36, 64, 26, 11, rgb("gold"))
    c.capsule(58, 64, 114, 64, 8, rgb("gold"))
    c.rrect(92, 68, 102, 92, 3, rgb("gold"))
    c.rrect(76, 68, 86, 84, 3, rgb("gold"))


def clock(c):
    c.circle(64, 64, 56, rgb("brown"))
    c.circle(64, 64, 48, rgb("white"))
    c.capsule(64, 64, 64, 30, 5, rgb("brown"))
    c.capsule(64, 64, 86, 72, 5, rgb("brown"))
    c.circle(64, 64, 7, rgb("orange"))


def sword(c):
    c.polygon([(96, 10), (118, 10), (118, 32), (52, 92), (36, 76)], (0.85, 0.9, 0.95, 1))
    c.capsule(26, 70, 58, 102, 7, rgb("gold"))
    c.capsule(30, 98, 14, 114, 8, rgb("brown"))


def shield(c):
    pts = [(64, 8), (114, 24), (108, 76), (64, 120), (20, 76), (14, 24)]
    c.polygon(pts, rgb("blue"))
    c.polygon([(64, 22), (100, 34), (96, 72), (64, 104)], shade(rgb("blue"), 1.25))
    c.polygon(star_points(64, 60, 20, 9), rgb("gold"))


def heart(c):
    c.circle(42, 46, 30, rgb("red"))
    c.circle(86, 46, 30, rgb("red"))
    c.polygon([(14, 56), (114, 56), (64, 116)], rgb("red"))
    c.circle(38, 40, 9, (1, 1, 1, 0.45))


def plus(c):
    c.circle(64, 64, 58, rgb("green"))
    c.rrect(52, 26, 76, 102, 10, rgb("white"))
    c.rrect(26, 52, 102, 76, 10, rgb("white"))


def loading_art(c):
    # The loading screens' picture: two cats on a little island in the sea, drawn like the icons.
    w = c.w
    c.rrect(0, 0, w, w, 36, rgb("#2F7FC1"))
    for k, y in enumerate((70, 120, 330, 372)):
        x = 40 + (k % 2) * 90
        c.capsule(x, y, x + 90, y, 5, (1, 1, 1, 0.28))
        c.capsule(x + 180, y + 14, x + 250, y + 14, 5, (1, 1, 1, 0.22))
    c.circle(140, 268, 92, rgb("#E9C98A"))
    c.circle(262, 262, 100, rgb("#E9C98A"))
    c.circle(150, 250, 78, rgb("#5FB85A"))
    c.circle(255, 244, 86, rgb("#5FB85A"))
    c.capsule(318, 120, 318, 236, 5, rgb("#8A5A34"))
    c.polygon([(322, 122), (372, 140), (322, 160)], rgb("#D9493E"))
    cat_face(c, "#E8A15A", "#4A90E2", "point", "stripes", "goggles", 150, 208, 0.95)
    cat_face(c, "#9C9C9C", "#D9493E", "point", "none", "helmet", 256, 200, 0.95)


def pause(c):
    # Two round-ended bars: the pause sign, drawn, where a font's "II" has serifs.
    c.rrect(34, 24, 56, 104, 9, rgb("white"))
    c.rrect(72, 24, 94, 104, 9, rgb("white"))


def close(c):
    c.circle(64, 64, 58, rgb("enemy"))
    c.circle(64, 64, 50, shade(rgb("enemy"), 1.1))
    c.capsule(40, 40, 88, 88, 10, rgb("white"))
    c.capsule(88, 40, 40, 88, 10, rgb("white"))


def xp(c):
    c.circle(64, 64, 56, rgb("purple"))
    c.polygon(star_points(64, 64, 40, 18), (1, 0.95, 0.6, 1))


def refresh(c):
    c.circle(64, 64, 58, rgb("green"))
    # Three quarters of a ring and an arrow head where it opens.
    c.sdf(lambda x, y: max(abs(math.hypot(x - 64, y - 64) - 32) - 6, -max(x - 64, y - 64)),
          (20, 20, 108, 108), rgb("white"))
    c.polygon([(80, 64), (112, 64), (96, 86)], rgb("white"))


def toolblock(c):
    for i, (x, y) in enumerate(((20, 20), (66, 20), (20, 66), (66, 66))):
        c.rrect(x, y, x + 42, y + 42, 10, rgb("gold") if i != 3 else rgb("orange"))


def gear(c):
    pts = []
    for i in range(16):
        r = 58 if i % 2 == 0 else 44
        a = math.radians(i * 22.5)
        pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    c.polygon(pts, rgb("grey"))
    c.circle(64, 64, 20, rgb("white"))


def tab_hero(c):
    c.circle(64, 44, 26, rgb("gold"))
    c.rrect(22, 72, 106, 122, 28, rgb("gold"))


def tab_shop(c):
    c.rrect(18, 44, 110, 118, 14, rgb("orange"))
    c.ring(64, 44, 24, 10, rgb("brown"))
    c.rrect(18, 44, 110, 60, 6, shade(rgb("orange"), 0.8))


def tab_map(c):
    c.polygon([(10, 28), (46, 14), (82, 28), (118, 14), (118, 100), (82, 114), (46, 100), (10, 114)], rgb("cream"))
    c.polygon([(46, 14), (82, 28), (82, 114), (46, 100)], shade(rgb("cream"), 0.85))
    c.circle(64, 58, 14, rgb("enemy"))


def ad(c):
    c.rrect(8, 22, 120, 106, 18, rgb("orange"))
    c.polygon([(50, 42), (88, 64), (50, 86)], rgb("white"))


def soldier(c, kind):
    col = rgb("player")
    c.circle(64, 64, 58, shade(col, 0.6))
    if kind == 0:  # foot soldier
        c.rrect(44, 56, 84, 104, 10, col)
        c.circle(64, 40, 18, (1, 0.85, 0.7, 1))
        c.rrect(42, 18, 86, 34, 8, rgb("green"))
    elif kind == 1:  # dog
        c.rrect(30, 60, 98, 92, 14, (0.8, 0.6, 0.4, 1))
        c.circle(92, 54, 16, (0.8, 0.6, 0.4, 1))
        c.circle(98, 50, 3, rgb("dark"))
    else:  # tank
        c.rrect(20, 70, 108, 100, 14, rgb("green"))
        c.rrect(40, 48, 88, 74, 10, shade(rgb("green"), 1.15))
        c.rrect(80, 54, 118, 64, 4, shade(rgb("green"), 0.8))


QUALITY = {1: "green", 2: "blue", 3: "purple", 4: "orange", 5: "red"}
QUALITY_HEX = {"green": "#5DBB4F", "blue": "#3D8BDA", "purple": "#9B59D0", "orange": "#F5922F", "red": "#E0433A"}


def quality_badge(c, q):
    col = rgb(QUALITY_HEX[QUALITY[q]])
    c.polygon([(64, 6), (118, 36), (118, 92), (64, 122), (10, 92), (10, 36)], shade(col, 0.7))
    c.polygon([(64, 16), (108, 40), (108, 88), (64, 112), (20, 88), (20, 40)], col)
    letter = {1: "A", 2: "B", 3: "C", 4: "S"}[q]
    w = rgb("white")
    if letter == "A":
        c.polygon([(64, 32), (86, 94), (74, 94), (64, 62), (54, 94), (42, 94)], w)
        c.rrect(52, 72, 76, 80, 2, w)
    elif letter == "B":
        c.rrect(46, 32, 58, 96, 3, w)
        c.ring(64, 48, 14, 10, w)
        c.ring(66, 78, 16, 10, w)
    elif letter == "C":
        c.ring(64, 64, 26, 11, w)
        c.polygon([(64, 64), (110, 40), (110, 88)], col)
    else:
        c.ring(64, 48, 14, 10, w)
        c.ring(64, 80, 14, 10, w)
        c.polygon([(64, 48), (96, 40), (96, 56)], col)
        c.polygon([(64, 80), (32, 72), (32, 88)], col)


def frame(c, q):
    col = rgb(QUALITY_HEX[QUALITY[q]])
    c.ring(64, 64, 56, 12, col)
    c.ring(64, 64, 62, 2, shade(col, 0.6))
    c.ring(64, 64, 50, 2, shade(col, 1.3))


# ---- hero portraits: a cat face each, round, on its own colour ----

HEROES = [
    # id, fur, background, ears, marking, accessory
    (8010, "#E8A15A", "#4A90E2", "point", "stripes", "goggles"),
    (8020, "#9C9C9C", "#D9493E", "point", "none", "helmet"),
    (8030, "#6B6B72", "#3D8BDA", "round", "patch", "scar"),
    (8040, "#F4E6CF", "#4CB05A", "point", "mask", "monocle"),
    (8050, "#F6D54A", "#9B59D0", "tall", "none", "bolt"),
    (8060, "#DDF1FF", "#2B6CA3", "round", "none", "crystal"),
    (8070, "#F06A3A", "#F2B640", "tall", "stripes", "flame"),
    (8080, "#2E2E38", "#5DBB4F", "point", "mask", "scarf"),
]


def cat_face(c, fur_hex, bg_hex, ears, marking, acc, cx=64, cy=64, s=1.0):
    fur, bg = rgb(fur_hex), rgb(bg_hex)
    dark = shade(fur, 0.6)
    c.circle(cx, cy, 62 * s, bg)
    c.circle(cx, cy, 62 * s, (1, 1, 1, 0.12))
    ear_h = {"point": 34, "round": 26, "tall": 44}[ears]
    for side in (-1, 1):
        base_x = cx + side * 30 * s
        tip = (cx + side * 38 * s, cy - (22 + ear_h) * s)
        c.polygon([(base_x - 16 * s, cy - 12 * s), tip, (base_x + 18 * s * side, cy - 24 * s)], fur)
        c.polygon([(base_x - 8 * s * side, cy - 16 * s), (tip[0] - side * 3 * s, tip[1] + 12 * s),
                   (base_x + 10 * s * side, cy - 24 * s)], (1, 0.72, 0.75, 1))
    c.circle(cx, cy + 8 * s, 40 * s, fur)
    if marking == "stripes":
        for dx in (-12, 0, 12):
            c.capsule(cx + dx * s, cy - 30 * s, cx + dx * s, cy - 18 * s, 3.5 * s, dark)
    elif marking == "patch":
        c.circle(cx + 18 * s, cy, 14 * s, dark)
    elif marking == "mask":
        c.rrect(cx - 34 * s, cy - 6 * s, cx + 34 * s, cy + 12 * s, 9 * s, dark)
    eye_col = (0.15, 0.12, 0.1, 1)
    for side in (-1, 1):
        ex = cx + side * 15 * s
        c.circle(ex, cy + 3 * s, 7.5 * s, (1, 1, 1, 1) if marking == "mask" else eye_col)
        if marking == "mask":
            c.circle(ex, cy + 3 * s, 4.5 * s, eye_col)
        c.circle(ex + 2.5 * s, cy + 0.5 * s, 2.2 * s, (1, 1, 1, 1))
    c.polygon([(cx - 6 * s, cy + 14 * s), (cx + 6 * s, cy + 14 * s), (cx, cy + 20 * s)], (0.95, 0.5, 0.55, 1))
    c.capsule(cx - 8 * s, cy + 26 * s, cx, cy + 22 * s, 1.8 * s, dark)
    c.capsule(cx + 8 * s, cy + 26 * s, cx, cy + 22 * s, 1.8 * s, dark)
    for side in (-1, 1):
        for dy in (-3, 4):
            c.capsule(cx + side * 22 * s, cy + (18 + dy) * s, cx + side * 46 * s, cy + (14 + dy * 1.8) * s, 1.2 * s,
                      (1, 1, 1, 0.8))
    if acc == "goggles":
        c.rrect(cx - 34 * s, cy - 30 * s, cx + 34 * s, cy - 22 * s, 3 * s, rgb("brown"))
        for side in (-1, 1):
            c.circle(cx + side * 15 * s, cy - 26 * s, 9 * s, (0.5, 0.85, 1, 1))
    elif acc == "helmet":
        c.sdf(lambda x, y: max(math.hypot(x - cx, y - (cy - 12 * s)) - 42 * s, y - (cy - 20 * s)),
              (cx - 44 * s, cy - 56 * s, cx + 44 * s, cy - 20 * s), rgb("green"))
    elif acc == "scar":
        c.capsule(cx - 22 * s, cy - 12 * s, cx - 8 * s, cy + 12 * s, 2 * s, (0.9, 0.4, 0.4, 1))
    elif acc == "monocle":
        c.ring(cx + 15 * s, cy + 3 * s, 11 * s, 3 * s, rgb("gold"))
    elif acc == "bolt":
        c.polygon([(cx + 4 * s, cy - 50 * s), (cx - 10 * s, cy - 30 * s), (cx, cy - 30 * s), (cx - 6 * s, cy - 14 * s),
                   (cx + 12 * s, cy - 36 * s), (cx + 2 * s, cy - 36 * s)], rgb("white"))
    elif acc == "crystal":
        c.polygon([(cx, cy - 52 * s), (cx + 10 * s, cy - 36 * s), (cx, cy - 22 * s), (cx - 10 * s, cy - 36 * s)],
                  (0.6, 0.9, 1, 1))
    elif acc == "flame":
        c.polygon([(cx - 14 * s, cy - 26 * s), (cx - 8 * s, cy - 52 * s), (cx, cy - 36 * s), (cx + 8 * s, cy - 56 * s),
                   (cx + 14 * s, cy - 26 * s)], (1, 0.85, 0.3, 1))
    elif acc == "scarf":
        c.rrect(cx - 36 * s, cy + 40 * s, cx + 36 * s, cy + 54 * s, 7 * s, rgb("enemy"))


def skill_icon(c, col_hex, kind):
    col = rgb(col_hex)
    c.rrect(4, 4, 124, 124, 26, shade(col, 0.65))
    c.rrect(10, 8, 118, 116, 22, col)
    w = rgb("white")
    if kind == 1:  # a burst
        c.polygon(star_points(64, 62, 44, 18, 8), w)
    else:  # a guard
        c.polygon([(64, 18), (100, 30), (96, 70), (64, 104), (32, 70), (28, 30)], w)
        c.polygon([(64, 32), (86, 40), (84, 66), (64, 88)], col)


def crit(c):
    # A burst: a critical strike.
    c.polygon(star_points(64, 64, 58, 26, 8, -90), rgb("red"))
    c.polygon(star_points(64, 64, 34, 16, 8, -67.5), rgb("gold"))


def crit_damage(c):
    # The burst with a blade through it: how hard a critical strike hits.
    c.polygon(star_points(64, 64, 54, 24, 8, -90), shade(rgb("red"), 0.85))
    c.capsule(30, 98, 98, 30, 9, (0.85, 0.88, 0.92, 1))
    c.capsule(30, 98, 46, 82, 11, rgb("brown"))


def range_icon(c):
    # Cross-hairs: how far the hero reaches.
    c.ring(64, 64, 40, 10, rgb("blue"))
    c.circle(64, 64, 10, rgb("red"))
    for (x0, y0, x1, y1) in ((64, 6, 64, 30), (64, 98, 64, 122), (6, 64, 30, 64), (98, 64, 122, 64)):
        c.capsule(x0, y0, x1, y1, 6, rgb("blue"))


def area(c):
    # Rings spreading from a point: how wide a strike lands.
    c.ring(64, 64, 52, 8, shade(rgb("orange"), 0.9))
    c.ring(64, 64, 32, 8, rgb("orange"))
    c.circle(64, 64, 12, rgb("red"))


def arrow(c):
    c.polygon([(14, 48), (72, 48), (72, 20), (118, 64), (72, 108), (72, 80), (14, 80)], rgb("confirm"))


def stage_block(c, col):
    # One cell of a stage block: a bevelled square.
    c.rrect(6, 10, 122, 126, 18, shade(col, 0.7))
    c.rrect(6, 4, 122, 118, 18, col)
    c.rrect(20, 16, 108, 100, 12, mix(col, (1, 1, 1, 1), 0.25))


# ---- the heroes' exclusive tools: a gold-rimmed medallion on the hero's colour ----

STEEL, STEEL_DARK = (0.80, 0.85, 0.90, 1), (0.45, 0.50, 0.58, 1)


def exclusive_tool(c, hid, bg_hex, s=1.0, cx=64, cy=64):
    """The hero's own piece of kit; s scales it about (cx, cy) so parts can show it smaller."""
    def P(x, y):
        return (cx + (x - 64) * s, cy + (y - 64) * s)

    def cap(ax, ay, bx, by, r, col):
        (ax, ay), (bx, by) = P(ax, ay), P(bx, by)
        c.capsule(ax, ay, bx, by, r * s, col)

    def rr(x0, y0, x1, y1, rad, col):
        (x0, y0), (x1, y1) = P(x0, y0), P(x1, y1)
        c.rrect(x0, y0, x1, y1, rad * s, col)

    def poly(pts, col):
        c.polygon([P(x, y) for x, y in pts], col)

    def circ(x, y, r, col):
        x, y = P(x, y)
        c.circle(x, y, r * s, col)

    bg = rgb(bg_hex)
    circ(64, 68, 61, rgb("brown"))
    circ(64, 64, 61, rgb("brown"))
    circ(64, 64, 58, rgb("gold"))
    circ(64, 64, 52, shade(bg, 0.8))
    circ(64, 60, 50, bg)
    x, y = P(64, 64)
    c.sdf(lambda px, py: max(math.hypot(px - x, py - (y - 4 * s)) - 50 * s, py - (y - 18 * s)),
          (x - 50 * s, y - 54 * s, x + 50 * s, y), (1, 1, 1, 0.15))
    if hid == 8010:  # a gatling: a drum of barrels
        for dy in (-12, 0, 12):
            cap(30, 56 + dy, 104, 56 + dy, 5, STEEL if dy else shade(STEEL, 1.1))
        rr(22, 38, 50, 76, 8, STEEL_DARK)
        rr(96, 40, 106, 74, 4, STEEL_DARK)
        cap(36, 76, 30, 100, 8, rgb("brown"))
        circ(36, 57, 6, rgb("gold"))
    elif hid == 8020:  # a rocket with fins and a flame
        poly([(34, 94), (22, 112), (40, 104)], rgb("orange"))
        poly([(34, 94), (40, 104), (50, 100)], (1, 0.85, 0.3, 1))
        cap(42, 86, 82, 46, 16, (0.95, 0.95, 0.97, 1))
        poly([(72, 36), (106, 22), (92, 56)], STEEL_DARK)
        poly([(34, 70), (26, 96), (48, 86)], STEEL_DARK)
        poly([(58, 94), (32, 102), (42, 80)], STEEL_DARK)
        circ(66, 62, 7, (0.5, 0.85, 1, 1))
    elif hid == 8030:  # a steel tower shield with rivets
        pts = [(64, 16), (104, 28), (100, 74), (64, 112), (28, 74), (24, 28)]
        poly(pts, STEEL_DARK)
        poly([(64, 24), (96, 34), (92, 72), (64, 102), (36, 72), (32, 34)], STEEL)
        poly([(64, 24), (96, 34), (92, 72), (64, 102)], shade(STEEL, 1.12))
        rr(58, 30, 70, 98, 4, rgb("gold"))
        rr(36, 52, 92, 62, 4, rgb("gold"))
        for rx, ry in ((40, 38), (88, 38), (44, 76), (84, 76)):
            circ(rx, ry, 4, STEEL_DARK)
    elif hid == 8040:  # a bow drawn with an arrow
        x0, y0 = P(44, 64)
        c.sdf(lambda px, py: max(abs(math.hypot(px - x0, py - y0) - 44 * s) - 5 * s, x0 - px),
              (x0, y0 - 50 * s, x0 + 50 * s, y0 + 50 * s), rgb("brown"))
        cap(44, 20, 44, 108, 1.5, (1, 1, 1, 0.9))
        cap(30, 64, 100, 64, 3, STEEL)
        poly([(96, 54), (114, 64), (96, 74)], STEEL_DARK)
        poly([(30, 64), (20, 54), (26, 64), (20, 74)], rgb("red"))
    elif hid == 8050:  # a staff crowned with a thunder orb
        cap(40, 108, 70, 52, 5, rgb("brown"))
        circ(76, 42, 18, (0.75, 0.55, 1, 1))
        circ(76, 42, 12, (0.95, 0.9, 1, 1))
        poly([(80, 20), (66, 44), (76, 44), (70, 64), (88, 38), (78, 38)], rgb("gold"))
    elif hid == 8060:  # a frost wand: an ice crystal on a pale rod
        cap(38, 108, 64, 62, 5, (0.85, 0.92, 1, 1))
        x1, y1 = P(72, 44)
        for k in range(3):
            a = math.radians(k * 60)
            dx, dy = math.cos(a) * 26 * s, math.sin(a) * 26 * s
            c.capsule(x1 - dx, y1 - dy, x1 + dx, y1 + dy, 3.5 * s, (1, 1, 1, 1))
        poly([(72, 26), (82, 44), (72, 62), (62, 44)], (0.6, 0.9, 1, 1))
        poly([(72, 26), (82, 44), (72, 44)], (0.85, 0.97, 1, 1))
    elif hid == 8070:  # a claw gauntlet wreathed in flame
        poly([(34, 86), (40, 30), (54, 56), (64, 18), (76, 54), (90, 28), (96, 86)], rgb("red"))
        poly([(44, 86), (50, 50), (58, 64), (66, 38), (74, 64), (82, 48), (86, 86)], (1, 0.93, 0.6, 1))
        rr(36, 76, 92, 108, 12, rgb("brown"))
        for fx in (46, 60, 74, 88):
            poly([(fx - 6, 80), (fx + 2, 62), (fx + 4, 80)], STEEL)
    else:  # 8080: two crossed daggers
        for d in (1, -1):
            a0, a1 = (34, 100) if d == 1 else (94, 100), (90, 30) if d == 1 else (38, 30)
            poly([(a1[0], a1[1] - 6), (a1[0] + 6 * d, a1[1] + 4), (64 - 10 * d, 78), (64 - 16 * d, 72)], STEEL)
            cap(64 - 22 * d, 70, 64 - 8 * d, 84, 4, rgb("gold"))
            cap(a0[0], a0[1], 64 - 14 * d, 78, 6, rgb("brown"))


def exclusive_part(c, hid, bg_hex):
    exclusive_tool(c, hid, bg_hex, 0.8)
    # A cog badge tells a part from the finished tool.
    pts = []
    for i in range(16):
        r = 24 if i % 2 == 0 else 18
        a = math.radians(i * 22.5)
        pts.append((100 + r * math.cos(a), 100 + r * math.sin(a)))
    c.polygon(pts, rgb("brown"))
    c.polygon([(x + (x - 100) * -0.2, y + (y - 100) * -0.2) for x, y in pts], rgb("grey"))
    c.circle(100, 100, 7, rgb("brown"))


def make(rel, draw, size=128, *args):
    c = Canvas(size, size)
    draw(c, *args)
    c.save(rel)


if __name__ == "__main__":
    sliced()
    make("icon/100", coin)
    make("icon/200", diamond)
    make("icon/300", bolt)
    make("icon/xp", xp)
    make("icon/refresh", refresh)
    make("icon/toolblock", toolblock)
    make("hero/StarYellow", star, 128, rgb("gold"))
    make("hero/StarRed", star, 128, rgb("red"))
    make("UI/star_empty", star, 128, (0.55, 0.5, 0.45, 0.6))
    make("box/box_close", chest, 128, False)
    make("box/box_open1", chest, 128, True)
    make("box/box_open2", chest, 128, True)
    make("UI/lock", lock)
    make("UI/clock", clock)
    make("UI/key", key)
    make("UI/sword", sword)
    make("UI/shield", shield)
    make("UI/heart", heart)
    make("UI/plus", plus)
    make("UI/close", close)
    make("UI/pause", pause)
    make("UI/loading_art", loading_art, 400)
    make("UI/settings", gear)
    make("UI/icon_hero", tab_hero)
    make("UI/icon_shop", tab_shop)
    make("UI/icon_map", tab_map)
    make("UI/ad", ad)
    make("UI/crit", crit)
    make("UI/critdamage", crit_damage)
    make("UI/range", range_icon)
    make("UI/area", area)
    make("UI/arrow", arrow)
    make("StageBlock/block_red", stage_block, 128, rgb("red"))
    make("StageBlock/block_blue", stage_block, 128, rgb("blue"))
    make("icon/icon_soldier001", soldier, 128, 0)
    make("icon/icon_soldier006", soldier, 128, 1)
    make("icon/icon_soldier002", soldier, 128, 2)
    for q in range(1, 5):
        make("quality/quality_%d" % q, quality_badge, 128, q)
    for q, name in ((1, "Green"), (2, "Blue"), (3, "Purple"), (4, "Orange"), (5, "Red")):
        make("BG/HeroBg_" + name, frame, 128, q)
    for hid, fur, bg, ears, marking, acc in HEROES:
        make("hero/icon_%d" % hid, cat_face, 128, fur, bg, ears, marking, acc)

        def fragment(c, fur=fur, bg=bg, ears=ears, marking=marking, acc=acc):
            cat_face(c, fur, bg, ears, marking, acc, 64, 64, 0.8)
            # A puzzle-piece badge tells fragments from portraits.
            c.rrect(80, 80, 120, 120, 8, rgb("purple"))
            c.circle(100, 78, 8, rgb("purple"))
            c.circle(122, 100, 8, rgb("purple"))
        make("hero/fragment_%d" % hid, fragment)
        make("skill/skill_%d_1" % hid, skill_icon, 128, bg, 1)
        make("skill/skill_%d_2" % hid, skill_icon, 128, bg, 2)
        make("exclusive/icon_%d" % hid, exclusive_tool, 128, hid, bg)
        make("exclusive/part_%d" % hid, exclusive_part, 128, hid, bg)
