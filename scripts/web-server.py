#!/usr/bin/env python3
"""Serves the browser build from one folder on 127.0.0.1, the precompressed .br or .gz twin of a
file when the browser takes that encoding, with the types a page, a wasm and a manifest need."""
import argparse
import email.utils
import http.server
import os
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
    ".css": "text/css",
    ".html": "text/html",
    ".json": "application/json",
    ".png": "image/png",
}


def accepted(header):
    """The codings an Accept-Encoding header takes (q=0 refuses one)."""
    taken = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        if params.replace(" ", "") in ("q=0", "q=0.0", "q=0.00", "q=0.000"):
            continue
        taken.add(name.strip().lower())
    return taken


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        # The folder's own path mapping (no way out of it); a twin only ever sits beside a file.
        path = self.translate_path(self.path)
        if os.path.isfile(path) and self.command in ("GET", "HEAD"):
            codings = accepted(self.headers.get("Accept-Encoding"))
            for coding, suffix in (("br", ".br"), ("gzip", ".gz")):
                twin = path + suffix
                if coding in codings and os.path.isfile(twin):
                    return self.send_twin(path, twin, coding)
        return super().send_head()

    def send_twin(self, path, twin, coding):
        try:
            body = open(twin, "rb")
        except OSError:
            return super().send_head()
        stat = os.fstat(body.fileno())
        if self.unchanged_since(stat.st_mtime):
            body.close()
            self.send_response(304)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        size = stat.st_size
        self.send_response(200)
        self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(size))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return body

    def unchanged_since(self, mtime):
        since = self.headers.get("If-Modified-Since")
        if not since or self.headers.get("If-None-Match"):
            return False
        try:
            when = email.utils.parsedate_to_datetime(since)
        except (TypeError, ValueError, IndexError, OverflowError):
            return False
        return when is not None and int(mtime) <= when.timestamp()

    def end_headers(self):
        # The service worker keeps the game's files; the server is asked afresh each time.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=8080, help="0 lets the system pick one")
    parser.add_argument("--directory", required=True)
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args()
    if not 0 <= args.port <= 65535:
        parser.error(f"--port takes 0 to 65535, not {args.port}")
    if not os.path.isdir(args.directory):
        parser.error(f"--directory {args.directory} is not a folder")
    directory = os.path.abspath(args.directory)

    class Bound(Handler):
        def __init__(self, *a, **k):
            super().__init__(*a, directory=directory, **k)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Bound)
    server.quiet = args.quiet
    print(f"Serving HTTP on 127.0.0.1 port {server.server_address[1]} (http://127.0.0.1:{server.server_address[1]}/) ...", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
