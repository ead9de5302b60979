#!/usr/bin/env python3
"""Renders SVG sprites the way the game does and builds a PNG contact sheet.

Run from anywhere:
    python3 tools/svg_preview.py [SVG_DIR] [-o docs/art-preview.png] [--half NAME ...]

Each SVG is rasterised by SDL2_image (the library the game loads sprites with,
called through ctypes), so what the sheet shows is what the game shows: shapes
outside the renderer's subset simply do not appear. If SDL2_image cannot be
loaded, ImageMagick's `convert` renders instead (a warning is printed; that
renderer differs in details).

Every picture is laid on a checkerboard so transparent parts are visible, scaled
to fit its cell and labelled with its file name and pixel size. Pictures named
with --half (default: the buttons) get a second cell at 50 % of their size, drawn
at that size, to check that they still read on a small phone. ImageMagick's
`montage` assembles the sheet; the result is quantised so it stays small.
Also checks that each file is well-formed XML whose root <svg> has pixel
width/height matching its viewBox, and that it uses none of the elements the
renderer ignores.
"""

import argparse
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
NS = "{http://www.w3.org/2000/svg}"
UNSUPPORTED = {"text", "use", "symbol", "clipPath", "mask", "pattern", "filter",
               "marker", "style", "image", "foreignObject", "tspan"}
DEFAULT_HALF = ["btn_inventory", "btn_hint", "btn_pause", "btn_settings", "btn_close",
                "btn_arrow_left", "btn_arrow_right", "btn_generic", "film_icon",
                "lock_icon", "check_icon"]


class SdlRenderer:
    """Rasterises through SDL2_image's built-in SVG loader."""

    def __init__(self):
        self.sdl = ctypes.CDLL("libSDL2-2.0.so.0")
        self.img = ctypes.CDLL("libSDL2_image-2.0.so.0")
        self.sdl.SDL_RWFromFile.restype = ctypes.c_void_p
        self.sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
        self.sdl.SDL_GetError.restype = ctypes.c_char_p
        self.img.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
        self.img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.img.IMG_Load.restype = ctypes.c_void_p
        self.img.IMG_Load.argtypes = [ctypes.c_char_p]
        self.img.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]

    def render(self, svg, png, width=0, height=0):
        if width and height:
            rw = self.sdl.SDL_RWFromFile(svg.encode(), b"rb")
            surf = self.img.IMG_LoadSizedSVG_RW(ctypes.c_void_p(rw), width, height)
        else:
            surf = self.img.IMG_Load(svg.encode())
        if not surf:
            raise RuntimeError("SDL2_image failed on %s: %s" % (svg, self.sdl.SDL_GetError()))
        self.img.IMG_SavePNG(ctypes.c_void_p(surf), png.encode())
        self.sdl.SDL_FreeSurface(ctypes.c_void_p(surf))


class MagickRenderer:
    def render(self, svg, png, width=0, height=0):
        cmd = ["convert", "-background", "none"]
        cmd += [svg]
        if width and height:
            cmd += ["-resize", "%dx%d!" % (width, height)]
        subprocess.run(cmd + [png], check=True)


def check_svg(path):
    """Returns (width, height, problems)."""
    problems = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return 0, 0, ["not well-formed XML: %s" % e]
    if root.tag != NS + "svg":
        problems.append("root is not <svg> in the SVG namespace")
    try:
        w = float(root.get("width", "0").replace("px", ""))
        h = float(root.get("height", "0").replace("px", ""))
    except ValueError:
        w = h = 0
    vb = root.get("viewBox", "").split()
    if w <= 0 or h <= 0:
        problems.append("no pixel width/height")
    if len(vb) != 4 or float(vb[2]) != w or float(vb[3]) != h:
        problems.append("viewBox %r does not match %gx%g" % (root.get("viewBox"), w, h))
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag in UNSUPPORTED:
            problems.append("uses <%s>, which the renderer ignores" % tag)
        for a in el.attrib:
            if a in ("clip-path", "mask", "filter", "style"):
                problems.append("uses attribute %s" % a)
        if tag in ("linearGradient", "radialGradient"):
            units = el.get("gradientUnits", "objectBoundingBox")
            coords = [el.get(k) for k in ("x1", "y1", "x2", "y2", "cx", "cy", "r") if el.get(k)]
            if units != "userSpaceOnUse" and not all(c.endswith("%") for c in coords):
                problems.append("gradient %s needs userSpaceOnUse or percentages" % el.get("id"))
    return int(w), int(h), problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("svg_dir", nargs="?", default=os.path.join(ROOT, "content", "sprites", "ui"))
    ap.add_argument("-o", "--out", default=os.path.join(ROOT, "docs", "art-preview.png"))
    ap.add_argument("--half", nargs="*", default=DEFAULT_HALF,
                    help="names (without .svg) that also get a 50%% cell")
    ap.add_argument("--cell", type=int, default=240, help="cell size in pixels")
    ap.add_argument("--columns", type=int, default=6)
    ap.add_argument("--renders", help="also keep full-size renders in this folder")
    args = ap.parse_args()

    try:
        renderer = SdlRenderer()
    except OSError:
        print("warning: SDL2_image not found, rendering with ImageMagick", file=sys.stderr)
        renderer = MagickRenderer()

    names = sorted(f[:-4] for f in os.listdir(args.svg_dir) if f.endswith(".svg"))
    if not names:
        sys.exit("no SVG files in %s" % args.svg_dir)
    bad = 0
    tmp = tempfile.mkdtemp(prefix="svgprev")
    cells = []
    try:
        for name in names:
            src = os.path.join(args.svg_dir, name + ".svg")
            w, h, problems = check_svg(src)
            for p in problems:
                print("%s: %s" % (name, p))
            bad += bool(problems)
            full = os.path.join(tmp, name + ".png")
            renderer.render(src, full)
            if args.renders:
                os.makedirs(args.renders, exist_ok=True)
                shutil.copy(full, os.path.join(args.renders, name + ".png"))
            variants = [(full, "%s %dx%d" % (name, w, h), False)]
            if name in args.half and w and h:
                half = os.path.join(tmp, name + "_half.png")
                renderer.render(src, half, max(1, w // 2), max(1, h // 2))
                variants.append((half, "%s at 50%%" % name, True))
            for png, label, actual in variants:
                # Scaled to fit the cell (50 % cells are never enlarged), then laid on
                # a checkerboard the size of the picture.
                cell = os.path.join(tmp, "cell%03d.png" % len(cells))
                resize = "%dx%d>" % (args.cell, args.cell) if actual else "%dx%d" % (args.cell, args.cell)
                subprocess.run(["convert", png, "-resize", resize, cell], check=True)
                dims = subprocess.run(["identify", "-format", "%w %h", cell], check=True,
                                      capture_output=True, text=True).stdout.split()
                board = os.path.join(tmp, "board%03d.png" % len(cells))
                subprocess.run(["convert", "-size", "%sx%s" % tuple(dims), "pattern:checkerboard",
                                cell, "-compose", "over", "-composite", board], check=True)
                cells.append((board, label))
        os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
        cmd = ["montage"]
        for board, label in cells:
            cmd += ["-label", label, board]
        cmd += ["-tile", "%dx" % args.columns, "-geometry",
                "%dx%d+10+10>" % (args.cell, args.cell), "-background", "#2a2320",
                "-fill", "#f6ead2", "-pointsize", "15", os.path.join(tmp, "sheet.png")]
        subprocess.run(cmd, check=True)
        subprocess.run(["convert", os.path.join(tmp, "sheet.png"), "+dither", "-colors", "160",
                        "-depth", "8", "-define", "png:compression-level=9", args.out], check=True)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    size = os.path.getsize(args.out)
    print("%d pictures, %d cells -> %s (%d KB)" % (len(names), len(cells), args.out, size // 1024))
    if bad:
        print("%d file(s) with problems" % bad)
        sys.exit(1)


if __name__ == "__main__":
    main()
