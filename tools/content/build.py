#!/usr/bin/env python3
"""Runs every content generator and puts what they write into content/ (or --out DIR).

    python3 tools/content/build.py                    everything, into content/
    python3 tools/content/build.py --room 6           only room 6's generators (its art, scene and
                                                      table rows; the stage-select card drawn
                                                      from the room is make_card_faces.py's)
    python3 tools/content/build.py --only tools/make_ui_art.py
    python3 tools/content/build.py --out DIR          into DIR instead of content/
    python3 tools/content/build.py --check [--room N] generate into a scratch folder and
                                                      compare with content/; status 1 on
                                                      any differing, missing or extra file

Every generator takes the same arguments, `--out DIR` (see genout.py), and runs into a
folder of its own, so the driver knows which script wrote which file. Generators that read
other generators' files run a step later and see the earlier steps' output first.

Each file a generator writes whole gets a first line naming that script ("edit that"); an
XML or SVG file that opens with an XML declaration gets it right after the declaration,
which must stay first. Files that cannot hold a line (the sounds) are listed with their
script in tools/content/binaries.txt instead, and the check compares that list too. The
shared tables (genout.SHARED_TABLES) hold rows from several generators beside hand-kept
rows, so they carry no marker; the check compares them whole all the same.
"""
import argparse
import concurrent.futures
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import genout  # noqa: E402

REPO = genout.REPO
MANIFEST = os.path.join(HERE, "binaries.txt")
BINARY = (".wav", ".ogg")
MARKER = genout.MARKER
MARKER_RE = genout.MARKER_RE


ROOMS = range(1, 14)

# Steps run in order; the generators of one step run side by side.
STEPS = [
    ["tools/make_ui_art.py", "tools/make_frontend_art.py", "tools/make_progress_art.py",
     "tools/make_services_art.py", "tools/make_lock_sprites.py", "tools/make_logic_sprites.py",
     "tools/make_water_sprites.py", "tools/make_lock_prefabs.py", "tools/make_logic_prefabs.py",
     "tools/make_water_prefabs.py", "tools/make_hint_panel.py", "tools/make_stage_select.py",
     "tools/make_sounds.py", "tools/make_moregame_art.py"],
    # some rooms recolour the shared puzzle panels
    ["tools/rooms/Room_%03d/gen_art.py" % n for n in ROOMS],
    # a scene's bar colour is read from its room's backgrounds
    ["tools/rooms/Room_%03d/gen_scene.py" % n for n in ROOMS],
    # drawn from the rooms' scenes and sprites
    ["tools/make_card_faces.py", "tools/make_room_placeholders.py"],
]
# Splice their rows into the shared tables one after another, in one folder, beside the steps.
# Rooms 1 and 3 keep their rows by hand.
TABLE_CHAIN = ["tools/make_item_names.py"] + ["tools/rooms/Room_%03d/gen_tables.py" % n for n in ROOMS
                                              if os.path.exists(os.path.join(REPO, "tools/rooms/Room_%03d/gen_tables.py" % n))]


def all_scripts():
    return [s for step in STEPS for s in step] + TABLE_CHAIN


def files_under(root):
    out = []
    for d, _, names in os.walk(root):
        out += [os.path.relpath(os.path.join(d, n), root) for n in names]
    return sorted(out)


def run(script, out, sources, log, scratch):
    # Scratch files (a room's table fragments) go under the driver's own folder, and a run
    # started with -B (as the tests do) leaves no byte code in the source tree either.
    env = dict(os.environ, GENOUT_SOURCES=os.pathsep.join(sources), TMPDIR=scratch)
    if sys.dont_write_bytecode:
        env["PYTHONDONTWRITEBYTECODE"] = "1"
    t = time.monotonic()
    p = subprocess.run([sys.executable, os.path.join(REPO, script), "--out", out], cwd=REPO, env=env,
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if p.returncode != 0:
        raise SystemExit("%s failed (status %d):\n%s" % (script, p.returncode, p.stdout))
    log(script, time.monotonic() - t)


def stamp(path, script):
    """Puts the marker naming `script` into the generated text file at `path`."""
    with open(path, "rb") as f:
        data = f.read()
    text = data.decode("utf-8")
    line = MARKER % script + "\n"
    if MARKER_RE.search(text[:400]):
        raise SystemExit("%s: %s wrote a file that already has a marker" % (path, script))
    if text.startswith("<?xml"):
        end = text.index("?>") + 2
        if text[end:end + 1] != "\n":
            raise SystemExit("%s: nothing but a line break may follow the XML declaration" % path)
        text = text[:end + 1] + line + text[end + 1:]
    elif text.lstrip().startswith("<"):
        text = line + text
    else:
        raise SystemExit("%s: %s wrote a text the driver cannot mark (not XML)" % (path, script))
    with open(path, "wb") as f:
        f.write(text.encode("utf-8"))


def generate(scripts, scratch, log):
    """Runs `scripts` (in step order) under `scratch`; returns (merged folder, {rel: script})."""
    merged = os.path.join(scratch, "merged")
    os.makedirs(merged)
    owner = {}
    chain = [s for s in TABLE_CHAIN if s in scripts]
    tables = os.path.join(scratch, "tables")
    os.makedirs(tables)
    tmp = os.path.join(scratch, "tmp")
    os.makedirs(tmp)

    def table_chain():
        for s in chain:
            run(s, tables, [], log, tmp)

    workers = os.cpu_count() or 4
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        chain_job = pool.submit(table_chain)
        for i, step in enumerate(STEPS):
            todo = [s for s in step if s in scripts]
            dirs = {s: os.path.join(scratch, "step%d" % i, s.replace("/", "_")) for s in todo}
            jobs = [pool.submit(run, s, dirs[s], [merged], log, tmp) for s in todo]
            for j in jobs:
                j.result()
            for s in todo:
                for rel in files_under(dirs[s]):
                    if rel in owner:
                        raise SystemExit("%s is written by both %s and %s" % (rel, owner[rel], s))
                    if rel in genout.SHARED_TABLES:
                        raise SystemExit("%s writes the shared table %s outside the table chain" % (s, rel))
                    owner[rel] = s
                    dst = os.path.join(merged, rel)
                    os.makedirs(os.path.dirname(dst), exist_ok=True)
                    shutil.move(os.path.join(dirs[s], rel), dst)
        chain_job.result()
    for rel in files_under(tables):
        if rel not in genout.SHARED_TABLES:
            raise SystemExit("the table chain wrote %s, which is not a shared table" % rel)
        if rel in owner:
            raise SystemExit("%s is written by %s and spliced by the table chain" % (rel, owner[rel]))
        dst = os.path.join(merged, rel)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.move(os.path.join(tables, rel), dst)
    for rel, s in owner.items():
        if not rel.endswith(BINARY):
            stamp(os.path.join(merged, rel), s)
    return merged, owner


def manifest_text(owner):
    rows = ["# The generated files that cannot carry a \"generated by\" line, and the script that",
            "# writes each; tools/content/build.py writes this list and its --check compares it."]
    rows += ["%s %s" % (rel, s) for rel, s in sorted(owner.items()) if rel.endswith(BINARY)]
    return "\n".join(rows) + "\n"


def manifest_rows(text):
    return dict(l.split(" ", 1) for l in text.splitlines() if l and not l.startswith("#"))


def marked_by(path):
    """The script named by the file's marker, or None."""
    try:
        with open(path, "rb") as f:
            head = f.read(400).decode("utf-8", "replace")
    except OSError:
        return None
    m = MARKER_RE.search(head)
    return m.group(1) if m and head.count("\n", 0, m.start()) <= 1 else None


def check(merged, owner, scripts, content, manifest, full):
    """The problems found comparing `content` with what `scripts` wrote into `merged`. In a full
    check a marked file no generator wrote is extra whatever script it names (one since
    renamed or removed, say); a partial check looks only at its own scripts' files."""
    problems = []
    for rel in files_under(merged):
        have = os.path.join(content, rel)
        who = owner.get(rel, "the table chain")
        if not os.path.exists(have):
            problems.append("missing: %s (written by %s)" % (rel, who))
        elif not filecmp.cmp(have, os.path.join(merged, rel), shallow=False):
            problems.append("differs: %s (written by %s)" % (rel, who))
    listed = manifest_rows(open(manifest, encoding="utf-8").read()) if os.path.exists(manifest) else {}
    for rel in files_under(content):
        if os.path.exists(os.path.join(merged, rel)):
            continue
        who = listed.get(rel) if rel.endswith(BINARY) else marked_by(os.path.join(content, rel))
        if who and (full or who in scripts):
            problems.append("extra: %s (says it is written by %s, which did not write it)" % (rel, who))
    want = {rel: s for rel, s in owner.items() if rel.endswith(BINARY)}
    for rel, s in sorted(want.items()):
        if listed.get(rel) != s:
            problems.append("binaries.txt: %s should be listed as written by %s" % (rel, s))
    for rel, s in sorted(listed.items()):
        if (full or s in scripts) and rel not in want:
            problems.append("binaries.txt: lists %s, which %s did not write" % (rel, s))
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", help="the folder to write into (default content/)")
    ap.add_argument("--room", type=int, action="append", help="only this room's generators (repeatable)")
    ap.add_argument("--only", action="append", help="only this generator (a path under the repository)")
    ap.add_argument("--check", action="store_true", help="compare with content/ instead of writing")
    ap.add_argument("--content", default=genout.CONTENT, help="the tree --check compares with")
    ap.add_argument("--manifest", default=MANIFEST, help="the binaries list --check compares with")
    ap.add_argument("--scratch", help="where the generators run (default a temporary folder)")
    ap.add_argument("--list", action="store_true", help="print the generators and stop")
    ap.add_argument("-v", "--verbose", action="store_true", help="print each generator's time")
    args = ap.parse_args()

    scripts = all_scripts()
    if args.room or args.only:
        picked = []
        for n in args.room or ():
            picked += [s for s in scripts if s.startswith("tools/rooms/Room_%03d/" % n)]
        for s in args.only or ():
            s = os.path.relpath(os.path.abspath(s), REPO) if os.path.exists(s) else s
            if s not in scripts:
                raise SystemExit("%s is not a generator the driver knows:\n  %s" % (s, "\n  ".join(scripts)))
            picked.append(s)
        if not picked:
            raise SystemExit("nothing to run for --room %s" % args.room)
        scripts = [s for s in scripts if s in picked]
    if args.list:
        print("\n".join(scripts))
        return 0

    def log(script, seconds):
        if args.verbose:
            print("%6.1fs  %s" % (seconds, script), flush=True)

    start = time.monotonic()
    scratch = tempfile.mkdtemp(prefix="content-build.", dir=args.scratch)
    try:
        merged, owner = generate(scripts, scratch, log)
        if args.check:
            problems = check(merged, owner, set(scripts), os.path.abspath(args.content), args.manifest,
                             full=not (args.room or args.only))
            for p in problems:
                print(p)
            print("content check: %d generators, %d files, %d problem(s), %.1f s" % (
                len(scripts), len(files_under(merged)), len(problems), time.monotonic() - start))
            if problems:
                print("run python3 tools/content/build.py (with the same --room/--only) to rewrite them, "
                      "or edit the generator named above")
            return 1 if problems else 0
        out = os.path.abspath(args.out or genout.CONTENT)
        for rel in files_under(merged):
            dst = os.path.join(out, rel)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copyfile(os.path.join(merged, rel), dst)
        if out == genout.CONTENT:
            listed = manifest_rows(open(MANIFEST, encoding="utf-8").read()) if os.path.exists(MANIFEST) else {}
            listed = {r: s for r, s in listed.items() if s not in scripts}
            listed.update({r: s for r, s in owner.items() if r.endswith(BINARY)})
            with open(MANIFEST, "w", encoding="utf-8") as f:
                f.write(manifest_text(listed))
        print("wrote %d files into %s (%.1f s)" % (len(files_under(merged)), out, time.monotonic() - start))
        return 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
