#!/usr/bin/env python3
"""Runs the zelloran binary against tools/moregame_server.py, for the more-games tests.

    run_moregame.py --game BIN --server tools/moregame_server.py --work DIR --case CASE
                    [--seed SAVE] [--language NAME] [--screen WxH] [--shots PREFIX]

The server is started on a free port (it prints the port once it listens) and stopped at
the end. The player's data folder gets a seeded save and a settings.xml that points the
game at the server. A first run starts the stage select and quits, so that the save the
start writes is in place; then the data folder is fingerprinted, the run under test opens
the more-games screen from the stage select's button, and afterwards every file outside
the icon cache must be as it was. Nothing here measures time: every wait is on the
game's own state, with timeouts far beyond what a loaded machine needs.
"""
import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import urllib.request

CACHE = os.path.join("ResDataDev", "MoreGame")
ICONS = 3  # the demo folder's games

# case: (server mode, watchdog seconds, what standard error must say once, or None)
WATCHDOG_LINE = r"MoreGame Error - the list was not shown within"
CASES = {
    "shown": ("ok", 600, None),
    "malformed-json": ("malformed-json", 600, r"JSON Error"),
    "not-object": ("not-object", 600, r"Dictionary Error"),
    "missing-keys": ("missing-keys", 5, WATCHDOG_LINE),
    "wrong-types": ("wrong-types", 5, WATCHDOG_LINE),
    "huge": ("huge", 600, r"Load Error - answer larger than 1048576 bytes"),
    "deep": ("deep", 600, r"Load Error - list nested deeper than 64"),
    "too-many": ("too-many", 600, r"Load Error - more than 100 games"),
    "trickle": ("trickle", 5, WATCHDOG_LINE),
    "redirect-file": ("redirect-file", 600, r"Load Error - [^\n]*(?i:protocol)"),
    "redirect-icon": ("redirect-icon", 5, WATCHDOG_LINE),
    "traversal": ("traversal", 5, WATCHDOG_LINE),
    "not-picture": ("not-picture", 5, WATCHDOG_LINE),
    "big-icon": ("big-icon", 600, r"Icon Error - answer larger than 2097152 bytes"),
    "http-404": ("http-404", 600, r"Load Error - HTTP 404"),
    "http-500": ("http-500", 600, r"Load Error - HTTP 500"),
    "refused": (None, 600, r"Load Error - [^\n]*(?i:connect)"),
}
# Lines any of the screen's endings may log; exactly one of them per run.
ENDINGS = r"^(?:[a-z]+: )?(JSON Error|Dictionary Error|Load Error - |Icon Error - |MoreGame Error - )"

OPEN_SCREEN = """frames 5
wait-active Canvas/TopBar/MoreGames 30
tap Canvas/TopBar/MoreGames
wait-scene MoreGame 60
"""


def fingerprint(folder):
    prints = {}
    for base, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(base, name)
            rel = os.path.relpath(path, folder)
            with open(path, "rb") as f:
                prints[rel] = hashlib.sha256(f.read()).hexdigest()
    return prints


def outside_cache(prints):
    return {k: v for k, v in prints.items() if not k.startswith(CACHE + os.sep)}


class Server:
    def __init__(self, script, root, mode):
        self.proc = subprocess.Popen([sys.executable, script, "--root", root, "--mode", mode],
                                     stdout=subprocess.PIPE, text=True)
        line = self.proc.stdout.readline()
        m = re.match(r"port (\d+)$", line.strip())
        if not m:
            self.stop()
            raise SystemExit("the server did not say its port: %r" % line)
        self.port = int(m.group(1))

    def stats(self):
        with urllib.request.urlopen("http://127.0.0.1:%d/stats" % self.port, timeout=60) as r:
            return json.loads(r.read())

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def run_game(args, data, script_text, name, env):
    script = os.path.join(args.work, name + ".script")
    with open(script, "w", encoding="utf-8") as f:
        f.write(script_text)
    cmd = [args.game, "--headless", "--screen", args.screen, "--scene", "StageSelectScene",
           "--data-dir", data, "--script", script]
    if args.language:
        cmd += ["--system-language", args.language]
    p = subprocess.run(cmd, capture_output=True, text=True, env=env, timeout=600)
    print("$ %s\n-- status %d\n-- stdout:\n%s-- stderr:\n%s" % (" ".join(cmd), p.returncode,
                                                               p.stdout, p.stderr))
    return p


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--server", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--case", required=True, choices=sorted(CASES))
    ap.add_argument("--seed", required=True, help="a SaveData.xml past the first-run tutorial")
    ap.add_argument("--language")
    ap.add_argument("--screen", default="1280x720")
    ap.add_argument("--shots", help="screenshot prefix (the shown case)")
    args = ap.parse_args()
    mode, watchdog, expected = CASES[args.case]

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    root = os.path.join(args.work, "server")
    subprocess.run([sys.executable, args.server, "--write-demo", root], check=True)
    # One game is installed on this "desktop"; the host's own applications are not seen.
    xdg = os.path.join(args.work, "xdg")
    os.makedirs(os.path.join(xdg, "data", "applications"))
    os.makedirs(os.path.join(xdg, "dirs", "applications"))
    with open(os.path.join(xdg, "dirs", "applications", "com.example.tidepool.desktop"), "w") as f:
        f.write("[Desktop Entry]\nType=Application\nName=Tide Pool Escape\nExec=true\n")
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(xdg, "data"),
               XDG_DATA_DIRS=os.path.join(xdg, "dirs"))

    server = Server(args.server, root, mode or "ok")
    failures = []
    try:
        port = server.port if mode else 1  # nothing listens on port 1: the connection is refused
        data = os.path.join(args.work, "data")
        os.makedirs(data)
        shutil.copy(args.seed, os.path.join(data, "SaveData.xml"))
        with open(os.path.join(data, "settings.xml"), "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="utf-8"?>\n<Settings>\n'
                    '  <Setting key="listJson" value="http://127.0.0.1:%d/moregame/moregame_list.asp"/>\n'
                    '  <Setting key="MoreGameWatchdogSeconds" value="%d"/>\n</Settings>\n'
                    % (port, watchdog))
        warm = run_game(args, data, "frames 5\nquit\n", "warm-up", env)
        if warm.returncode != 0:
            raise SystemExit("the warm-up run failed")
        before = fingerprint(data)

        if args.case == "shown":
            failures += shown(args, data, env, server)
        else:
            p = run_game(args, data, OPEN_SCREEN + "wait-scene StageSelectScene 600\n"
                         "frames 5\nexpect-active Canvas/TopBar/MoreGames\n", "hostile", env)
            if p.returncode != 0:
                failures.append("the game did not come back to the stage select")
            endings = [l for l in p.stderr.splitlines() if re.search(ENDINGS, l)]
            if len(endings) != 1 or not re.search(expected, endings[0]):
                failures.append("expected one ending line matching %r, found %r" % (expected, endings))
            cached = [k for k in fingerprint(data) if k.startswith(CACHE + os.sep)]
            if cached:
                failures.append("the icon cache holds files after a failed list: %s" % cached)

        after = fingerprint(data)
        if outside_cache(before) != outside_cache(after):
            failures.append("files outside the icon cache changed: %s" % sorted(
                set(outside_cache(before).items()) ^ set(outside_cache(after).items())))
    finally:
        server.stop()
    for f in failures:
        print("FAILED: " + f)
    return 1 if failures else 0


def shown(args, data, env, server):
    failures = []
    shot = ("screenshot %s.png\n" % args.shots) if args.shots else ""
    check = (OPEN_SCREEN + "wait-until moregame \"shown %d\" 600\nframes 3\n"
             "expect ui-outside \"\"\n"
             "expect-active Canvas/Stage/Panel/Body/Game_1/Installed\n"
             "expect-inactive Canvas/Stage/Panel/Body/Game_1/Get\n"
             "expect-inactive Canvas/Stage/Panel/Body/Game_0/Installed\n"
             "expect-active Canvas/Stage/Panel/Body/Game_0/Get\n" % ICONS) + shot
    first = run_game(args, data, check + "tap Canvas/Stage/Panel/Body/Game_0\nframes 2\n"
                     "back\nwait-scene StageSelectScene 600\n", "first", env)
    if first.returncode != 0:
        failures.append("the first run did not show the list")
    if "market://details?id=com.example.lanternkeeper" not in first.stderr:
        failures.append("tapping a game that is not installed did not open its store page")
    stats = server.stats()
    if stats["icons"] != ICONS:
        failures.append("the first run made %d icon requests, expected %d" % (stats["icons"], ICONS))
    cached = sorted(os.listdir(os.path.join(data, CACHE)))
    if cached != sorted(["bGFudGVybi5wbmc=", "dGlkZXBvb2wucG5n", "Y2xvY2t0b3dlci5wbmc="]):
        failures.append("unexpected cache files: %s" % cached)
    second = run_game(args, data, check.replace(shot, "") + "back\nwait-scene StageSelectScene 600\n",
                      "second", env)
    if second.returncode != 0:
        failures.append("the second run did not show the list")
    stats = server.stats()
    if stats["icons"] != ICONS:
        failures.append("the second run made %d icon requests" % (stats["icons"] - ICONS))
    want = {"Korean": "KR", "Japanese": "JP"}.get(args.language or "", "EN")
    if stats["langs"] != [want, want]:
        failures.append("the list was asked for in %s, expected %s twice" % (stats["langs"], want))
    return failures


if __name__ == "__main__":
    sys.exit(main())
