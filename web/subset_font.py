#!/usr/bin/env python3
"""Cuts the game's font down to the characters it can show, for the web build's download.

The characters are gathered from every text file under assets/ (tables, templates, scenes) and
from the game's sources (labels written in code), plus printable ASCII, so that digits, names
and any Latin text still show. The cut font is written with fonttools' pyftsubset (Debian's
fonttools package); a character the game does not ship shows as the font's blank box.

    web/subset_font.py --source REPO --out build-web/web-data/font/quillfen.ttf
"""
import argparse
import os
import subprocess
import sys
import tempfile

FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
TEXT_EXT = {".json", ".prefab", ".scene", ".mat", ".txt", ".cpp", ".h", ".py", ".script", ".md"}
# Sources only: docs and tests are not shown to the player.
SOURCE_SKIP = {"build", "tests", "docs", "bench", "tools", ".git", "web"}


def gather(source):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    # Punctuation the text layout may put in on its own (ellipsis, full-width forms).
    chars.update("…—·「」『』【】《》，。！？：；、（）％＋－×÷～")
    for top in sorted(os.listdir(source)):
        path = os.path.join(source, top)
        if top in SOURCE_SKIP or top.startswith(".") or top.startswith("build"):
            continue
        if os.path.isfile(path):
            continue
        for root, dirs, files in os.walk(path):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(files):
                if os.path.splitext(name)[1] not in TEXT_EXT:
                    continue
                try:
                    with open(os.path.join(root, name), encoding="utf-8") as f:
                        text = f.read()
                except (UnicodeDecodeError, OSError):
                    continue
                chars.update(c for c in text if ord(c) > 0x7F and c.isprintable())
    return "".join(sorted(chars))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--source", required=True, help="the repository root")
    ap.add_argument("--out", required=True, help="the cut font to write (TrueType)")
    ap.add_argument("--font", default=FONT, help="the full font (default: %(default)s)")
    args = ap.parse_args()
    if not os.path.isfile(args.font):
        sys.exit(f"subset_font: no font at {args.font} (Debian's fonts-wqy-microhei)")
    text = gather(args.source)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write(text)
        text_file = f.name
    try:
        subprocess.run(["pyftsubset", args.font, "--font-number=0", f"--text-file={text_file}",
                        f"--output-file={args.out}", "--no-hinting", "--layout-features=",
                        "--drop-tables+=DSIG,GSUB,GPOS,GDEF"], check=True)
    finally:
        os.unlink(text_file)
    print(f"subset_font: {len(text)} characters, {os.path.getsize(args.out)} bytes -> {args.out}")


if __name__ == "__main__":
    main()
