#!/usr/bin/env python3
"""Draws the demo's UI pictures as PNG (standard library only): python3 tools/make_ui_pictures.py"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Demo")


def write_png(path, width, height, pixel):
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            row.extend(pixel(x, y))
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def circle(x, y, size=128):
    """A white disc with a soft edge and a darker ring, tinted by the image colour in the game."""
    c = (size - 1) / 2
    d = math.hypot(x - c, y - c)
    r = size / 2 - 2
    a = max(0.0, min(1.0, r - d))
    shade = 255 if d < r - 10 else 200
    return bytes([shade, shade, shade, int(a * 255)])


def star(x, y, size=96):
    c = (size - 1) / 2
    ang = math.atan2(y - c, x - c)
    d = math.hypot(x - c, y - c)
    r = size * (0.28 + 0.18 * math.cos(5 * ang)) 
    inside = d < r
    return bytes([255, 210, 74, 255]) if inside else bytes([0, 0, 0, 0])


if __name__ == "__main__":
    write_png(os.path.join(ROOT, "Circle.png"), 128, 128, circle)
    write_png(os.path.join(ROOT, "Star.png"), 96, 96, star)
