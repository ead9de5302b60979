#!/usr/bin/env python3
"""Takes the screenshot set that shows every screen at the screen shapes and in the
languages players have, to look at before a release.

    python3 tools/screenshot_set.py OUT_DIR [--build build] [--rooms 1,10]
                                    [--sizes 1024x768,...] [--languages English,...]

It plays the layout scripts the build writes (build/tests/layout/Room_NNN.script, and
tests/layout/screens.script for the title and the stage select) with the game binary,
headless, and saves a picture at each of their checks: OUT_DIR/SIZE/LANGUAGE/NAME_NN.png.
Each run has its own data folder and all share one raster cache (both under OUT_DIR,
removed afterwards), seeded with a save past the tutorials in
the language asked for. With ImageMagick's montage on the path it also writes one contact
sheet per size and language (OUT_DIR/SIZE-LANGUAGE.png).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SEED = os.path.join(ROOT, "tests", "rooms", "seed-room1-cleared", "SaveData.xml")
SIZES = "1024x768,1280x720,1920x1080,2400x1080,2560x1080,800x1280"
LANGUAGES = "English,Russian,Japanese,Chinese_Traditional,Korea"


def with_shots(script, name):
    out, n = [], 0
    for line in script.splitlines():
        out.append(line)
        if line.startswith("expect ui-outside"):
            n += 1
            out.append(f"screenshot {name}_{n:02d}.png")
    return "\n".join(out) + "\n"


def run(game, work, cache, scene, script_text, name, size, language):
    os.makedirs(work, exist_ok=True)
    data = os.path.join(work, f"data-{name}")
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    with open(SEED, encoding="utf-8") as f:
        seed = re.sub(r'Language="[^"]*"', f'Language="{language}"', f.read(), count=1)
    with open(os.path.join(data, "SaveData.xml"), "w", encoding="utf-8") as f:
        f.write(seed)
    script = os.path.join(work, f"{name}.script")
    with open(script, "w", encoding="utf-8") as f:
        f.write(with_shots(script_text, name))
    env = dict(os.environ, XDG_CACHE_HOME=cache)
    result = subprocess.run([game, "--headless", "--screen", size, "--fixed-dt", "0.02",
                             "--scene", scene, "--data-dir", data, "--script", script],
                            cwd=work, env=env, capture_output=True, text=True)
    shutil.rmtree(data, ignore_errors=True)
    os.remove(script)
    if result.returncode != 0:
        sys.stderr.write(f"{size} {language} {name}: {result.stderr.strip().splitlines()[-1:]}\n")
    return result.returncode == 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("out")
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--rooms", default="1,10")
    ap.add_argument("--sizes", default=SIZES)
    ap.add_argument("--languages", default=LANGUAGES)
    a = ap.parse_args()
    game = os.path.join(a.build, "bin", "zelloran")
    layout = os.path.join(a.build, "tests", "layout")
    runs = [("TitleScene", "screens", os.path.join(ROOT, "tests", "layout", "screens.script"))]
    for r in a.rooms.split(","):
        scene = f"Room_{int(r):03d}"
        runs.append((scene, scene, os.path.join(layout, f"{scene}.script")))
    ok = True
    montage = shutil.which("montage")
    # One raster cache for every run: the pictures are the same at every size.
    cache = os.path.join(a.out, "cache")
    for size in a.sizes.split(","):
        for language in a.languages.split(","):
            work = os.path.join(a.out, size, language)
            for scene, name, path in runs:
                with open(path, encoding="utf-8") as f:
                    ok = run(game, work, cache, scene, f.read(), name, size, language) and ok
            shots = sorted(p for p in os.listdir(work) if p.endswith(".png"))
            if montage and shots:
                subprocess.run([montage, *shots, "-tile", "6x", "-geometry", "480x270>+4+4",
                                os.path.join(os.path.abspath(a.out), f"{size}-{language}.png")],
                               cwd=work, check=False)
    shutil.rmtree(cache, ignore_errors=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
