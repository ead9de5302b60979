#!/usr/bin/env python3
"""The monkey: plays the game headless with seeded random touches and checks that it holds up.

    python3 tools/monkey.py --binary build/bin/zelloran --seed 1 --runs 20 --events 300 \\
        --out build/monkey [--jobs 8]

Each run starts one scene of the game's scene order (picked by the seed) on one of a few
screen sizes, with a fresh data folder (now and then seeded with a save of the room tests),
and plays a script of random events: taps on objects the last `dump` showed active, taps
at random pixels, swipes, pinches, the back key, bursts of quick taps, waits, with the
mouse or fingers 1 to 3. A `dump` every few events tells the monkey what is on screen.

A tap on an object that has gone away (inactive, off screen) in the meantime stops the
script with status 1; that is the monkey's guess being stale, not the game's fault. The
monkey then replaces that line, and everything after it, using the dump just before it,
and plays the run again from its start: the run is deterministic (fixed frame time, fixed
clock), so it reaches the same state, and gets past the line. After --max-attempts plays the
rest of the run taps at pixels only. A run that makes the game quit (the quit question
answered yes) is played again with other events there, a few times, before the quit stands.

After each run the monkey checks:
  - the process exited 0 (a script line of its own that failed for another reason, a
    signal, a time-out are all findings);
  - standard error has no sanitizer report and no "error:" log line beyond the expected ones;
  - the save files the run left are well-formed XML with a film count of 0 or more;
  - a second start over the same data folder comes up cleanly and the `films` probe shows
    what the save holds.
A failing run keeps its script, its output and a replay.sh under OUT/failures/; the exact
command to replay it is printed. OUT/results.json lists every run. Everything a run writes (data folder, cache) is under OUT.
The exit status is 0 when no run failed, 1 otherwise.
"""

import argparse
import concurrent.futures
import json
import os
import random
import re
import shlex
import shutil
import subprocess
import sys
import time
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE_ROOT = Path(__file__).resolve().parent.parent
SCREENS = [(1024, 768), (1920, 1080), (2560, 1080), (800, 1280)]
LANGUAGES = ["English", "Korean", "Japanese", "ChineseSimplified", "ChineseTraditional",
             "French", "German", "Spanish", "Portuguese", "Russian", "Italian"]
FIXED_DT = "0.02"
CLOCK = "2024-03-01 12:00:00"
# Saves of the room tests a run may start from (a new player when none is picked).
SEED_SAVES = ["seed-room1-cleared", "seed-hints", "seed-shop"]
DUMP_EVERY = 4
# Events for which the objects around one a tap found off screen (another camera point, a
# card row scrolled away) are not tried again by name.
AWAY_EVENTS = 60

# Log lines with "error:" that are not faults, as regular expressions over the text after
# "error: ". Clean runs over every scene, screen size, language and seed save write none (a
# damaged save, a missing table, a failed write all log one), so none is expected here;
# --expect-error adds one for a run on other content.
EXPECTED_ERRORS = []

SANITIZER_MARKS = ["ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "WARNING: ThreadSanitizer", "ERROR: UndefinedBehaviorSanitizer"]

# How a tap on an object fails when the object is no longer where the last dump put it.
STALE_TAP = re.compile(r"expected (an object active in hierarchy|an object at |a point on the "
                       r"\d+x\d+ screen|a UI rectangle or a collider|a main camera)")
GAME_QUIT = "found it was asked to quit"
# Components that make an object worth a tap.
TAPPABLE = re.compile(r"\b(Button|\w*Collider2D|ScrollRect|\w+ScrollRect|TouchPoint)\b")
MAX_ATTEMPTS_PER_LINE = 3
MAX_QUITS = 4


def quoted(word):
    return '"' + word.replace("\\", "\\\\").replace('"', '\\"') + '"'


def split_dumps(text):
    """The dumps in a run's standard output, in order: for each, the active scene's name and
    the paths of the objects active in it that take a tap. Every dump ends with the
    persistent scene (DontDestroyOnLoad)."""
    dumps = []
    current = {"scene": None, "tappable": []}
    stack = []
    in_persistent = False
    started = False
    for line in text.splitlines():
        if line.startswith("scene "):
            name = line[6:]
            if in_persistent:
                # A new dump begins after the last one's persistent section.
                dumps.append(current)
                current = {"scene": None, "tappable": []}
                in_persistent = False
            if name == "DontDestroyOnLoad":
                in_persistent = True
            else:
                current["scene"] = name
            started = True
            stack = []
            continue
        if not started:
            continue
        m = re.match(r"^( *)(.*?) \((active|inactive|inactive parent)\)(: (.*))?$", line)
        if not m:
            continue
        depth = max(len(m.group(1)) // 2 - 1, 0)
        stack = stack[:depth]
        stack.append(m.group(2))
        if m.group(3) == "active" and m.group(5) and TAPPABLE.search(m.group(5)):
            current["tappable"].append("/".join(stack))
    if started:
        dumps.append(current)
    return dumps


class Generator:
    """Writes the random events of one run, one script line each."""

    def __init__(self, rng, width, height):
        self.rng = rng
        self.w = width
        self.h = height

    def pixel(self):
        return self.rng.randrange(self.w), self.rng.randrange(self.h)

    def events(self, first, count, pool, away=None):
        """Events `first` to `first + count - 1`, each a list of script lines (a burst is one
        event of several taps), with object taps from `pool`. `away` maps objects to the
        event at which a tap found one of them off screen: they are left out for a while."""
        out = []
        for i in range(first, first + count):
            out.append(self.event(pool, gone_at(away or {}, i, pool)))
        return out

    def event(self, pool, exclude=()):
        r = self.rng
        choices = [p for p in pool if p not in exclude]
        kind = r.choices(["tap", "tap-at", "swipe", "pinch", "back", "burst", "finger", "wait",
                          "frames"],
                         weights=[32, 18, 12, 6, 8, 6, 6, 10, 2])[0]
        if kind == "tap" and not choices:
            kind = "tap-at"
        if kind == "tap":
            return [f"tap {quoted(r.choice(choices))}"]
        if kind == "tap-at":
            return ["tap-at %d %d" % self.pixel()]
        if kind == "swipe":
            (x1, y1), (x2, y2) = self.pixel(), self.pixel()
            return ["swipe %d %d %d %d %.2f" % (x1, y1, x2, y2, r.uniform(0.0, 0.6))]
        if kind == "pinch":
            d = r.choice(["in", "out"])
            if r.random() < 0.4:
                return [f"pinch {d}"]
            return ["pinch %s %d %d" % ((d,) + self.pixel())]
        if kind == "back":
            return ["back"]
        if kind == "burst":
            # Quick taps in one spot, or on one object, with no time between them.
            n = r.randint(3, 8)
            if choices and r.random() < 0.4:
                return [f"tap {quoted(r.choice(choices))}"] * n
            x, y = self.pixel()
            lines = []
            for _ in range(n):
                lines.append("tap-at %d %d" % (min(max(x + r.randint(-6, 6), 0), self.w - 1),
                                               min(max(y + r.randint(-6, 6), 0), self.h - 1)))
            return lines
        if kind == "finger":
            return ["finger %d" % r.choice([0, 0, 1, 2, 3])]
        if kind == "wait":
            return ["wait %.2f" % r.choice([0.05, 0.1, 0.3, 0.6, 1.0, r.uniform(0, 3)])]
        return ["frames %d" % r.randint(1, 5)]


def script_text(header, events):
    """The script: `header` lines, then each event's lines with a dump every few events.
    Returns the text and, for each event, the line number its first line lands on."""
    lines = list(header)
    starts = []
    for i, ev in enumerate(events):
        if i % DUMP_EVERY == 0:
            lines.append("dump")
        starts.append(len(lines) + 1)
        lines.extend(ev)
    lines.append("dump")
    return "\n".join(lines) + "\n", starts


class Monkey:
    def __init__(self, args):
        self.args = args
        self.binary = str(Path(args.binary).resolve())
        self.out = Path(args.out).resolve()
        self.content = Path(args.content_dir).resolve() if args.content_dir else None
        self.expected = [re.compile(e) for e in EXPECTED_ERRORS + (args.expect_error or [])]

    # ---- running the binary

    def env(self, run_dir):
        env = dict(os.environ)
        env["XDG_CACHE_HOME"] = str(run_dir / "cache")
        # Never the player's own folders, whatever the game would fall back to.
        env["XDG_DATA_HOME"] = str(run_dir / "xdg-data")
        env["XDG_CONFIG_HOME"] = str(run_dir / "xdg-config")
        env["HOME"] = str(run_dir / "home")
        env.setdefault("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=0")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
        env["SDL_VIDEODRIVER"] = "offscreen"
        env["SDL_AUDIODRIVER"] = "dummy"
        return env

    def command(self, data_dir, scene, size, language, script):
        cmd = [self.binary, "--headless", "--screen", "%dx%d" % size, "--fixed-dt", FIXED_DT,
               "--clock", CLOCK, "--system-language", language, "--data-dir", str(data_dir),
               "--scene", scene, "--script", str(script)]
        if self.content:
            cmd[1:1] = ["--content-dir", str(self.content)]
        return cmd

    def play(self, cmd, run_dir):
        try:
            p = subprocess.run(cmd, env=self.env(run_dir), stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=self.args.timeout)
            return p.returncode, p.stdout.decode("utf-8", "replace"), \
                p.stderr.decode("utf-8", "replace"), False
        except subprocess.TimeoutExpired as e:
            out = (e.stdout or b"").decode("utf-8", "replace")
            err = (e.stderr or b"").decode("utf-8", "replace")
            return None, out, err, True

    def fresh_data(self, run_dir, seed_save):
        data = run_dir / "data"
        shutil.rmtree(data, ignore_errors=True)
        data.mkdir(parents=True)
        for d in ("cache", "xdg-data", "xdg-config", "home"):
            (run_dir / d).mkdir(parents=True, exist_ok=True)
        if seed_save:
            shutil.copyfile(seed_save, data / "SaveData.xml")
        return data

    # ---- scenes

    def scenes(self):
        """The scenes of the settings' scene order that can be started on their own."""
        settings = (self.content or SOURCE_ROOT / "content") / "settings.xml"
        order = []
        for s in ET.parse(settings).getroot().iter("Setting"):
            if s.get("key") == "SceneOrder":
                order = [n.strip() for n in s.get("value", "").split(",") if n.strip()]
        run_dir = self.out / "survey"
        found = {}
        for name in order:
            data = self.fresh_data(run_dir, None)
            script = run_dir / "survey.script"
            script.write_text("wait 1\ndump\n")
            status, out, err, _ = self.play(self.command(data, name, (1280, 720), "English",
                                                         script), run_dir)
            if status == 2:
                continue  # not a scene that starts on its own (the loading screen), or none
            dumps = split_dumps(out)
            found[name] = dumps[-1]["tappable"] if dumps else []
        return found

    # ---- one run

    def run(self, index):
        args = self.args
        rng = random.Random("%d/%d" % (args.seed, index))
        scene = rng.choice(sorted(self.scene_pools))
        if args.scene:
            scene = rng.choice(args.scene)
        size = rng.choice(SCREENS)
        language = rng.choice(LANGUAGES)
        seed_name = rng.choice([None, None] + SEED_SAVES)
        seed_save = SOURCE_ROOT / "tests" / "rooms" / seed_name / "SaveData.xml" if seed_name else None
        if seed_save and not seed_save.exists():
            seed_name, seed_save = None, None
        run_dir = self.out / "runs" / ("run-%d-%04d" % (args.seed, index))
        shutil.rmtree(run_dir, ignore_errors=True)
        run_dir.mkdir(parents=True)
        script = run_dir / "monkey.script"
        header = ["# monkey seed %d run %d: %s at %dx%d in %s, save %s" %
                  (args.seed, index, scene, size[0], size[1], language, seed_name or "new")]

        gen = Generator(rng, *size)
        events = gen.events(0, args.events, self.scene_pools.get(scene, []))
        tries = {}
        away = {}
        quits = 0
        attempts = 0
        executed = args.events
        ended = "finished"
        while True:
            attempts += 1
            text, starts = script_text(header, events)
            script.write_text(text)
            data = self.fresh_data(run_dir, seed_save)
            cmd = self.command(data, scene, size, language, script)
            status, out, err, timed_out = self.play(cmd, run_dir)
            (run_dir / "stderr.txt").write_text(err)
            failed = None
            last = err.rstrip("\n").rsplit("\n", 1)[-1] if err.strip() else ""
            m = re.match(r"^script .*:(\d+): (.*)$", last)
            if status == 1 and m and not sanitizer_report(err):
                line_no = int(m.group(1))
                event = event_at(starts, line_no)
                line = text.split("\n")[line_no - 1]
                if GAME_QUIT in last:
                    # The last line played made the game quit (the quit question answered
                    # yes): play something else there, a few times, then let the quit stand.
                    quitter = event_at(starts, line_no - 1)
                    quits += 1
                    if quitter is None or quits > MAX_QUITS:
                        ended = "quit"
                        executed = event if event is not None else args.events
                        break
                    if args.verbose:
                        print("run %d attempt %d: quit before %d: %s" % (index, attempts, line_no,
                              text.split("\n")[max(line_no - 6, 0):line_no - 1]), flush=True)
                    # Each further quit steps further back: the question may have been
                    # asked, or answered, a few events before.
                    quitter = max(quitter - 4 * (quits - 1), 0)
                    dumps = split_dumps(out)
                    pool = dumps[-1]["tappable"] if dumps else []
                    gen.rng = random.Random("%d/%d/%d" % (args.seed, index, attempts))
                    events = events[:quitter] + gen.events(quitter, args.events - quitter, pool,
                                                           away)
                    continue
                if event is not None and line.startswith("tap ") and STALE_TAP.search(last):
                    tries[line_no] = tries.get(line_no, 0) + 1
                    if args.verbose:
                        print("run %d attempt %d: %s" % (index, attempts, last), flush=True)
                    # Replace this event and all after it, from what the dump before it saw;
                    # past the run's budget of plays, with no taps by name at all, so that
                    # the next play gets through.
                    dumps = split_dumps(out)
                    pool = dumps[-1]["tappable"] if dumps else []
                    if attempts >= args.max_attempts:
                        pool = []
                        ended = "finished without taps by name"
                    stale = shlex.split(line)[1]
                    if "expected a point on the" in last:
                        away[group_of(stale)] = event
                    first = [] if tries[line_no] >= MAX_ATTEMPTS_PER_LINE else pool
                    gone = gone_at(away, event, pool)
                    gen.rng = random.Random("%d/%d/%d" % (args.seed, index, attempts))
                    events = (events[:event] + [gen.event(first, gone | {stale})] +
                              gen.events(event + 1, args.events - event - 1, pool, away))
                    continue
                failed = "script line %d failed: %s" % (line_no, last)
            break

        findings = []
        if timed_out:
            findings.append("no end after %d s (hung?)" % args.timeout)
        elif failed:
            findings.append(failed)
        elif status != 0 and ended != "quit":
            findings.append("exit status %s" % status)
        findings += log_findings(err, self.expected)
        if not findings:
            save_findings, films = self.check_saves(data)
            findings += save_findings
        if not findings:
            findings += self.check_restart(run_dir, data, size, language, films)

        result = {"index": index, "scene": scene, "size": size, "language": language,
                  "save": seed_name or "new", "events": executed, "attempts": attempts,
                  "ended": ended, "findings": findings}
        if findings:
            result["replay"] = self.keep_failure(run_dir, index, cmd, seed_save, out, err, findings)
        elif not args.keep:
            shutil.rmtree(run_dir, ignore_errors=True)
        return result

    def check_saves(self, data):
        findings = []
        films = None
        for name in ("SaveData.xml", "QuestData.xml"):
            f = data / name
            if not f.exists():
                continue
            try:
                root = ET.parse(f).getroot()
            except ET.ParseError as e:
                findings.append("%s is not well-formed: %s" % (name, e))
                continue
            if name == "SaveData.xml":
                film = root.find("Film")
                if film is None or not re.fullmatch(r"\d+", film.get("Value", "")):
                    findings.append("SaveData.xml film count is %r, expected 0 or more" %
                                    (None if film is None else film.get("Value")))
                else:
                    films = film.get("Value")
        return findings, films

    def check_restart(self, run_dir, data, size, language, films):
        """A second start over what the run saved: it must come up and show the saved films."""
        script = run_dir / "restart.script"
        lines = ["wait-scene TitleScene 10", "wait 0.5"]
        if films is not None:
            lines.append("expect films %s" % quoted(films))
        script.write_text("\n".join(lines) + "\n")
        cmd = self.command(data, "TitleScene", size, language, script)
        status, out, err, timed_out = self.play(cmd, run_dir)
        (run_dir / "restart-stderr.txt").write_text(err)
        findings = []
        if timed_out:
            findings.append("restart: no end after %d s" % self.args.timeout)
        elif status != 0:
            last = err.rstrip("\n").rsplit("\n", 1)[-1] if err.strip() else ""
            findings.append("restart over the saved data: exit status %s: %s" % (status, last))
        findings += ["restart: " + f for f in log_findings(err, self.expected)]
        return findings

    def keep_failure(self, run_dir, index, cmd, seed_save, out, err, findings):
        keep = self.out / "failures" / ("run-%d-%04d" % (self.args.seed, index))
        shutil.rmtree(keep, ignore_errors=True)
        keep.mkdir(parents=True)
        shutil.copyfile(run_dir / "monkey.script", keep / "monkey.script")
        for name in ("restart.script", "restart-stderr.txt"):
            if (run_dir / name).exists():
                shutil.copyfile(run_dir / name, keep / name)
        if seed_save:
            shutil.copyfile(seed_save, keep / "seed-SaveData.xml")
        (keep / "stdout.txt").write_text(out)
        (keep / "stderr.txt").write_text(err)
        (keep / "findings.txt").write_text("\n".join(findings) + "\n")
        data = keep / "data"
        replay = [a for a in cmd]
        replay[replay.index("--data-dir") + 1] = str(data)
        replay[replay.index("--script") + 1] = str(keep / "monkey.script")
        lines = ["#!/bin/sh", "# Replays a failed monkey run: " + "; ".join(findings), "set -e",
                 "rm -rf %s && mkdir -p %s %s/cache" % (shlex.quote(str(data)),
                                                         shlex.quote(str(data)),
                                                         shlex.quote(str(keep)))]
        if seed_save:
            lines.append("cp %s %s/SaveData.xml" % (shlex.quote(str(keep / "seed-SaveData.xml")),
                                                    shlex.quote(str(data))))
        lines.append("XDG_CACHE_HOME=%s %s" % (shlex.quote(str(keep / "cache")),
                                               " ".join(shlex.quote(a) for a in replay)))
        if (keep / "restart.script").exists():
            # The second start over what the run saved.
            restart = list(replay)
            restart[restart.index("--scene") + 1] = "TitleScene"
            restart[restart.index("--script") + 1] = str(keep / "restart.script")
            lines.append("XDG_CACHE_HOME=%s %s" % (shlex.quote(str(keep / "cache")),
                                                   " ".join(shlex.quote(a) for a in restart)))
        (keep / "replay.sh").write_text("\n".join(lines) + "\n")
        return "sh " + shlex.quote(str(keep / "replay.sh"))


def group_of(path):
    """The objects that leave the screen together with this one: a world object's camera
    point (the first two levels, as GameController/Background2), a UI object's grandparent
    (the row of cards, the panel)."""
    parts = path.split("/")
    if "Canvas" not in parts:
        return "/".join(parts[:2])
    return "/".join(parts[:max(len(parts) - 2, 1)])


def gone_at(away, event, pool):
    """The objects of `pool` in a group found off screen shortly before `event`."""
    groups = [g for g, at in away.items() if 0 <= event - at < AWAY_EVENTS]
    return {p for p in pool if any(p == g or p.startswith(g + "/") for g in groups)}


def event_at(starts, line_no):
    """The index of the event whose lines hold script line `line_no` (None for a dump or
    the header)."""
    found = None
    for i, s in enumerate(starts):
        if s <= line_no:
            found = i
        else:
            break
    return found


def sanitizer_report(err):
    return any(mark in err for mark in SANITIZER_MARKS)


def log_findings(err, expected):
    findings = []
    for mark in SANITIZER_MARKS:
        if mark in err:
            at = err.index(mark)
            findings.append("sanitizer: " + err[at:at + 300].split("\n")[0])
            break
    for line in err.splitlines():
        if line.startswith("error: "):
            text = line[len("error: "):]
            if not any(e.search(text) for e in expected):
                findings.append("error log: " + line)
    return findings


def main():
    ap = argparse.ArgumentParser(description="Seeded random play of every scene, headless.")
    ap.add_argument("--binary", required=True, help="the zelloran binary")
    ap.add_argument("--out", required=True, help="folder for everything the runs write")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--runs", type=int, default=20)
    ap.add_argument("--events", type=int, default=300, help="events per run")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--scene", action="append", help="only this scene (may repeat)")
    ap.add_argument("--content-dir", help="the game's content (default: the binary's own)")
    ap.add_argument("--timeout", type=int, default=300, help="seconds one start may take")
    ap.add_argument("--max-attempts", type=int, default=30,
                    help="plays of one run to get past stale object taps; after that the rest "
                    "of the run taps at pixels only")
    ap.add_argument("--minutes", type=float, default=0,
                    help="keep starting runs (from --runs on) until this much time has passed")
    ap.add_argument("--expect-error", action="append",
                    help="a regular expression for one more expected 'error:' log line")
    ap.add_argument("--keep", action="store_true", help="keep the folders of passing runs")
    ap.add_argument("--verbose", action="store_true",
                    help="say why each run is played again")
    args = ap.parse_args()

    monkey = Monkey(args)
    monkey.out.mkdir(parents=True, exist_ok=True)
    start = time.monotonic()
    monkey.scene_pools = monkey.scenes()
    if not monkey.scene_pools:
        print("monkey: no scene of the scene order could be started", file=sys.stderr)
        return 1
    print("monkey: seed %d, scenes %s" % (args.seed, ", ".join(sorted(monkey.scene_pools))),
          flush=True)

    results = []
    failures = []
    deadline = start + args.minutes * 60 if args.minutes else None
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(args.jobs, 1)) as pool:
        next_index = 0
        pending = set()

        def more():
            return next_index < args.runs or (deadline and time.monotonic() < deadline)

        while pending or more():
            while more() and len(pending) < max(args.jobs, 1) * 2:
                pending.add(pool.submit(monkey.run, next_index))
                next_index += 1
            done, pending = concurrent.futures.wait(pending,
                                                    return_when=concurrent.futures.FIRST_COMPLETED)
            for f in done:
                r = f.result()
                results.append(r)
                if r["findings"]:
                    failures.append(r)
                    print("FAIL run %d (%s %dx%d %s, save %s): %s\n  replay: %s" %
                          (r["index"], r["scene"], r["size"][0], r["size"][1], r["language"],
                           r["save"], "; ".join(r["findings"]), r["replay"]), flush=True)

    results.sort(key=lambda r: r["index"])
    with open(monkey.out / "results.json", "w") as f:
        json.dump(results, f, indent=1)
    events = sum(r["events"] for r in results)
    sizes = sorted({"%dx%d" % tuple(r["size"]) for r in results})
    scenes = sorted({r["scene"] for r in results})
    ended = {}
    for r in results:
        ended[r["ended"]] = ended.get(r["ended"], 0) + 1
    print("monkey: %d runs, %d events, %.0f s; sizes %s; %d scenes; ends %s; %d failed" %
          (len(results), events, time.monotonic() - start, ", ".join(sizes), len(scenes),
           ", ".join("%s %d" % kv for kv in sorted(ended.items())), len(failures)), flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
