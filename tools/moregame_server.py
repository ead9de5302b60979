#!/usr/bin/env python3
"""A small game-list server for the more-games screen, for tests and demos.

    python3 tools/moregame_server.py --write-demo DIR
        writes a demo folder: list_EN.json, list_KR.json, list_JP.json and icons/*.png
    python3 tools/moregame_server.py --root DIR [--port 0] [--mode MODE]
        serves DIR on 127.0.0.1; prints "port N" once it listens (port 0 picks a free one)

Paths: /moregame/moregame_list.asp?lang=XX answers DIR/list_XX.json (list_EN.json when there
is none), with "{base}" in it replaced by this server's address; /icons/NAME answers
DIR/icons/NAME; /stats answers the number of list and icon requests so far as JSON (not
counted itself). Point the game at it with a settings.xml in its data folder:

    <Settings><Setting key="listJson" value="http://127.0.0.1:N/moregame/moregame_list.asp"/></Settings>

MODE plays a hostile or broken server instead of the folder's list (see MODES below); icons
are served from the folder in every mode but "not-picture" and "big-icon".
"""
import argparse
import json
import os
import struct
import sys
import threading
import time
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

MODES = {
    "ok": "the folder's list",
    "malformed-json": "text that is not JSON",
    "not-object": "a JSON array instead of an object",
    "missing-keys": "a game without its package id",
    "wrong-types": "a title that is a number",
    "huge": "5 MiB of JSON",
    "deep": "arrays nested 200 deep",
    "too-many": "101 games",
    "trickle": "the list at one byte a second",
    "redirect-file": "a redirect to file:///etc/passwd",
    "redirect-icon": "the list, but every icon redirects to file:///etc/passwd",
    "traversal": "an icon named ../../SaveData.xml",
    "not-picture": "icons that are text, not pictures",
    "big-icon": "an icon of 3 MiB",
    "http-404": "404 for the list",
    "http-500": "500 for the list",
}

DEMO_GAMES = [
    # (icon file, package id, score, titles by language, colour, shape)
    ("lantern.png", "com.example.lanternkeeper", 4.8,
     {"EN": "Lantern Keeper", "KR": "등불 지기", "JP": "ランタンの番人"}, (232, 163, 61), "circle"),
    ("tidepool.png", "com.example.tidepool", "4.5",
     {"EN": "Tide Pool Escape", "KR": "조수 웅덩이 탈출", "JP": "潮だまりからの脱出"},
     (47, 111, 106), "triangle"),
    ("clocktower.png", "com.example.clocktower", 4.2,
     {"EN": "The Clock Tower", "KR": "시계탑의 비밀", "JP": "時計塔の秘密"}, (200, 85, 61), "square"),
]


def png(width, height, pixel):
    """A PNG of RGBA pixels from pixel(x, y) -> (r, g, b, a)."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def demo_icon(colour, shape, size=160):
    ink, cream = (59, 42, 32, 255), (251, 244, 230, 255)
    c = size / 2

    def inside_rounded(x, y, m, r):
        dx = max(m + r - x, 0, x - (size - 1 - m - r))
        dy = max(m + r - y, 0, y - (size - 1 - m - r))
        return dx * dx + dy * dy <= r * r

    def in_shape(x, y):
        if shape == "circle":
            return (x - c) ** 2 + (y - c) ** 2 <= (size * 0.26) ** 2
        if shape == "triangle":
            top, bottom = size * 0.24, size * 0.74
            half = (y - top) / (bottom - top) * size * 0.28
            return top <= y <= bottom and abs(x - c) <= half
        return abs(x - c) <= size * 0.22 and abs(y - c) <= size * 0.22

    def pixel(x, y):
        if not inside_rounded(x, y, 2, 30):
            return (0, 0, 0, 0)
        if not inside_rounded(x, y, 8, 24):
            return ink
        return cream if in_shape(x, y) else colour + (255,)
    return png(size, size, pixel)


def write_demo(folder):
    os.makedirs(os.path.join(folder, "icons"), exist_ok=True)
    for lang in ("EN", "KR", "JP"):
        games = [{"moregame_icon": "{base}/icons/" + icon, "moregame_name": titles[lang],
                  "moregame_score": score, "moregame_package_google": package}
                 for icon, package, score, titles, _, _ in DEMO_GAMES]
        with open(os.path.join(folder, "list_%s.json" % lang), "w", encoding="utf-8") as f:
            json.dump({"moregames": games}, f, ensure_ascii=False, indent=1)
    for icon, _, _, _, colour, shape in DEMO_GAMES:
        with open(os.path.join(folder, "icons", icon), "wb") as f:
            f.write(demo_icon(colour, shape))


def hostile_list(mode, base):
    game = {"moregame_icon": base + "/icons/lantern.png", "moregame_name": "Lantern Keeper",
            "moregame_score": 4.8, "moregame_package_google": "com.example.lanternkeeper"}
    if mode == "malformed-json":
        return b'{"moregames": [{"moregame_icon": '
    if mode == "not-object":
        return json.dumps([game]).encode()
    if mode == "missing-keys":
        return json.dumps({"moregames": [{k: v for k, v in game.items()
                                          if k != "moregame_package_google"}]}).encode()
    if mode == "wrong-types":
        return json.dumps({"moregames": [dict(game, moregame_name=12345)]}).encode()
    if mode == "huge":
        filler = "x" * 1000
        games = [dict(game, moregame_name=filler) for _ in range(5 * 1024)]
        return json.dumps({"moregames": games}).encode()
    if mode == "deep":
        return b'{"moregames": ' + b"[" * 200 + b"]" * 200 + b"}"
    if mode == "too-many":
        return json.dumps({"moregames": [game] * 101}).encode()
    if mode == "traversal":
        return json.dumps({"moregames": [dict(game, moregame_icon="../../SaveData.xml"),
                                         dict(game, moregame_icon=base + "/icons/../../SaveData.xml")]
                           }).encode()
    return None


class Handler(BaseHTTPRequestHandler):
    server_version = "moregame-test"

    def log_message(self, fmt, *args):  # the test reads the counts, not a log
        pass

    def send(self, status, body, kind="application/json"):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        srv = self.server
        url = urlsplit(self.path)
        base = "http://127.0.0.1:%d" % srv.server_address[1]
        if url.path == "/stats":
            with srv.lock:
                return self.send(200, json.dumps(srv.counts).encode())
        if url.path == "/moregame/moregame_list.asp":
            with srv.lock:
                srv.counts["list"] += 1
                srv.counts["langs"].append(parse_qs(url.query).get("lang", [""])[0])
            return self.answer_list(parse_qs(url.query).get("lang", ["EN"])[0], base)
        if url.path.startswith("/icons/"):
            with srv.lock:
                srv.counts["icons"] += 1
            return self.answer_icon(url.path[len("/icons/"):])
        with srv.lock:
            srv.counts["other"] += 1
        self.send(404, b"no such thing\n", "text/plain")

    def answer_list(self, lang, base):
        mode = self.server.mode
        if mode in ("http-404", "http-500"):
            return self.send(int(mode[-3:]), b"<html>error</html>", "text/html")
        if mode == "redirect-file":
            self.send_response(302)
            self.send_header("Location", "file:///etc/passwd")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        if mode == "trickle":
            body = open(self.list_file(lang), "rb").read()
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            try:
                for b in body:
                    self.wfile.write(bytes([b]))
                    self.wfile.flush()
                    time.sleep(1)
            except OSError:
                pass  # the game gave up, as it should
            return None
        body = hostile_list(mode, base)
        if body is None:
            body = open(self.list_file(lang), encoding="utf-8").read().replace("{base}", base).encode()
        return self.send(200, body)

    def list_file(self, lang):
        root = self.server.root
        path = os.path.join(root, "list_%s.json" % "".join(c for c in lang if c.isalnum() or c == "_"))
        return path if os.path.isfile(path) else os.path.join(root, "list_EN.json")

    def answer_icon(self, name):
        mode = self.server.mode
        if mode == "not-picture":
            return self.send(200, b"<?xml version='1.0'?><SaveData/>\n" * 20, "image/png")
        if mode == "big-icon":
            return self.send(200, b"\x89PNG\r\n\x1a\n" + b"\0" * (3 << 20), "image/png")
        if mode == "redirect-icon":
            self.send_response(302)
            self.send_header("Location", "file:///etc/passwd")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        path = os.path.join(self.server.root, "icons", os.path.basename(name))
        if not os.path.isfile(path):
            return self.send(404, b"no such icon\n", "text/plain")
        with open(path, "rb") as f:
            return self.send(200, f.read(), "image/png")


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A game that gives up on a hostile answer hangs up mid-transfer; that is the point.
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--write-demo", metavar="DIR", help="write a demo folder and stop")
    ap.add_argument("--root", help="the folder to serve")
    ap.add_argument("--port", type=int, default=0, help="0 picks a free port")
    ap.add_argument("--mode", default="ok", choices=sorted(MODES))
    args = ap.parse_args()
    if args.write_demo:
        write_demo(args.write_demo)
        return 0
    if not args.root:
        ap.error("--root or --write-demo is needed")
    server = Server(("127.0.0.1", args.port), Handler)
    server.root = os.path.abspath(args.root)
    server.mode = args.mode
    server.lock = threading.Lock()
    server.counts = {"list": 0, "icons": 0, "other": 0, "langs": []}
    print("port %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
