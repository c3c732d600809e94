#!/usr/bin/env python3
"""Writes gzip copies of the web build's download beside it (X -> X.gz), which web/serve.py
hands out to browsers that accept gzip, and prints what a player downloads.

    web/compress.py build-web/bin
"""
import gzip
import os
import sys

SHIPPED = ("index.html", "shell.js", "quillfen.js", "quillfen.wasm", "quillfen.data")


def main():
    out = sys.argv[1]
    total_raw = total_gz = 0
    for name in SHIPPED:
        path = os.path.join(out, name)
        if not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            raw = f.read()
        packed = gzip.compress(raw, compresslevel=9, mtime=0)
        with open(path + ".gz", "wb") as f:
            f.write(packed)
        total_raw += len(raw)
        total_gz += len(packed)
        print(f"  {name:16} {len(raw) / 1e6:6.2f} MB, gzipped {len(packed) / 1e6:6.2f} MB")
    print(f"  download         {total_raw / 1e6:6.2f} MB, gzipped {total_gz / 1e6:6.2f} MB")


if __name__ == "__main__":
    main()
