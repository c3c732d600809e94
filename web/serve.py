#!/usr/bin/env python3
"""Serves the web build on 127.0.0.1 and prints its address.

A file X with a gzip copy X.gz beside it (web/compress.py) goes out compressed to a browser that
accepts gzip. Only files inside the served folder are handed out.

    web/serve.py build-web/bin [--port 8030]
"""
import argparse
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html; charset=utf-8",
         ".data": "application/octet-stream", ".png": "image/png"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        root = os.path.realpath(self.directory)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        real = os.path.realpath(path)
        if os.path.commonpath([root, real]) != root or not os.path.isfile(real):
            self.send_error(404)
            return None
        gz = real + ".gz"
        use_gz = "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(gz)
        f = open(gz if use_gz else real, "rb")
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(real)[1], "application/octet-stream"))
        if use_gz:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        # The build changes under the same names; the browser must ask every time.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return f

    def log_message(self, fmt, *args):
        if os.environ.get("QF_SERVE_LOG"):
            super().log_message(fmt, *args)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("folder")
    ap.add_argument("--port", type=int, default=8030)
    args = ap.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit(f"serve: no index.html in {args.folder} (build the web target first)")
    handler = lambda *a, **k: Handler(*a, directory=args.folder, **k)
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        print(f"岛屿与喵 (web): http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
