#!/usr/bin/env python3
"""Composes the stage-select card faces from the rooms' own art.

Run from anywhere:  python3 tools/make_card_faces.py --out DIR

Each card, content/sprites/frontend/cards/card_NN.svg (1920x1080), is room NN as the
player first sees it: the view of the object "Background" under "GameController" in
content/scenes/Room_0NN.xml, with every sprite that is drawn there when the room starts.
The pictures are not redrawn: the body of each sprite's SVG is copied in and placed the
way the world pass places it, so a card follows the room whenever the room's art or
layout changes. Run the script again after such a change.

Placement: a sprite's centre sits at its object's world position (world units of 100
pixels, y up); the overview camera looks at world (0, 0) with a half height of 5.4
units, which maps one world unit to exactly 100 card pixels. Draw order is the engine's:
sorting order, then tree order. A renderer counts only if its own "enabled" is not false
and its object and every ancestor are active, so the opened looks and the hidden items
(inactive children) stay out, as do the closed looks that the backgrounds already paint
(disabled renderers).

Every part's ids are prefixed with the part's number so that two sprites' gradients
cannot take each other's place. A few sprites carry an attribute twice; the renderer
keeps the last one, and so does the copy, which keeps the card well-formed XML.
The output is deterministic: running the script twice writes the same bytes.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(HERE, "content"))
import genout  # noqa: E402

ROOMS = range(1, 14)
CARD_W, CARD_H = 1920, 1080
# The room camera's overview: half the visible height in world units, and the camera
# prefab's clear colour, which shows wherever no sprite covers the view.
VIEW_HALF_HEIGHT = 5.4
CLEAR_COLOUR = "#17110d"
SPRITE_PIXELS_PER_UNIT = 100.0
CARD_PIXELS_PER_UNIT = CARD_H / (2 * VIEW_HALF_HEIGHT)
# The first camera point and where the camera stands for it.
FIRST_VIEW = "Background"
VIEW_CENTRE = (0.0, 0.0)

# Parts whose placement cannot be trusted from the scene alone (their look is switched
# by a behaviour at run time, for instance): left off rather than drawn wrong. Keyed by
# room number, values are object paths below the view object.
LEFT_OUT = {}
# The arrows to the next camera point are left off every card: on a card they would read
# as a button of the stage-select screen.
LEFT_OUT_SPRITE_PREFIXES = ("arrow_", "obj_arrow_")

SVG_NS = "http://www.w3.org/2000/svg"
KNOWN_RENDERER_FIELDS = {"sprite", "sortingOrder", "enabled", "flipX"}


def fmt(v):
    """Short, stable number text."""
    v = round(v, 3)
    if v == int(v):
        return str(int(v))
    return ("%.3f" % v).rstrip("0").rstrip(".")


def vec(text, default=(0.0, 0.0)):
    if not text:
        return default
    parts = [float(p) for p in text.split(",")]
    return parts[0], parts[1]


def truthy(text, default=True):
    if text is None:
        return default
    return text.strip().lower() not in ("false", "0", "no")


# ----------------------------------------------------------------------------
# Scene walk


def find_child(obj, name):
    for c in obj.findall("Object"):
        if c.get("name") == name:
            return c
    return None


def collect_parts(room, view):
    """Sprites drawn at the start in the view's subtree, in draw order.

    Returns a list of (sprite name, world x, world y, scale x, scale y, flip, path).
    """
    found = []
    left_out = set(LEFT_OUT.get(room, ()))
    counter = [0]

    def walk(obj, path, ox, oy, sx, sy):
        if not truthy(obj.get("active")):
            return
        if obj.get("rotation") and float(obj.get("rotation")) != 0:
            print("Room %d: %s is turned; left out" % (room, path), file=sys.stderr)
            return
        px, py = vec(obj.get("position"))
        lx, ly = vec(obj.get("scale"), (1.0, 1.0))
        x, y = ox + px * sx, oy + py * sy
        sx, sy = sx * lx, sy * ly
        for comp in obj:
            if comp.tag != "SpriteRenderer":
                continue
            order = counter[0]
            counter[0] += 1
            sprite = comp.get("sprite")
            if not sprite or not truthy(comp.get("enabled")):
                continue
            unknown = set(comp.attrib) - KNOWN_RENDERER_FIELDS
            if unknown:
                print("Room %d: %s: renderer fields %s are not copied"
                      % (room, path, ", ".join(sorted(unknown))), file=sys.stderr)
            if path in left_out or sprite.rsplit("/", 1)[-1].startswith(LEFT_OUT_SPRITE_PREFIXES):
                continue
            found.append((int(comp.get("sortingOrder", "0")), order,
                          (sprite, x, y, sx, sy, truthy(comp.get("flipX"), False), path)))
        for child in obj.findall("Object"):
            walk(child, path + "/" + child.get("name"), x, y, sx, sy)

    walk(view, view.get("name"), 0.0, 0.0, 1.0, 1.0)
    # Sorting order first, then tree order (the walk visits a parent before its
    # children and siblings in file order, which is the engine's tree order).
    found.sort(key=lambda f: (f[0], f[1]))
    return [f[2] for f in found]


# ----------------------------------------------------------------------------
# SVG copying

TAG_RE = re.compile(r"<!--.*?-->|<\?.*?\?>|<(/?)([A-Za-z_][\w:.-]*)((?:\s+[^\s=/>]+\s*=\s*"
                    r"(?:\"[^\"]*\"|'[^']*'))*)\s*(/?)>", re.S)
ATTR_RE = re.compile(r"([^\s=/>]+)\s*=\s*(?:\"([^\"]*)\"|'([^']*)')")


def tokens(text, where):
    """Yields (closing, tag, attrs, self_closing); comments and declarations dropped."""
    pos = 0
    for m in TAG_RE.finditer(text):
        gap = text[pos:m.start()]
        if gap.strip():
            raise SystemExit("%s: unexpected text %r" % (where, gap.strip()[:40]))
        pos = m.end()
        if m.group(2) is None:
            continue
        attrs = {}
        for a in ATTR_RE.finditer(m.group(3)):
            name = a.group(1)
            value = a.group(2) if a.group(2) is not None else a.group(3)
            # The renderer reads attributes in order, so the last of two wins.
            attrs.pop(name, None)
            attrs[name] = value
        yield bool(m.group(1)), m.group(2), attrs, bool(m.group(4))
    if text[pos:].strip():
        raise SystemExit("%s: unexpected text at the end" % where)


def escape(value):
    # Values are copied as written (entities stay entities); only a double quote from a
    # single-quoted value needs escaping inside the double quotes written here.
    return value.replace('"', "&quot;")


def read_sprite(path):
    """Returns (width, height, viewBox, body elements as tokens)."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    toks = list(tokens(text, path))
    if not toks or toks[0][1] != "svg" or toks[0][0]:
        raise SystemExit("%s: does not start with <svg>" % path)
    root = toks[0][2]
    if toks[-1][:2] != (True, "svg"):
        raise SystemExit("%s: does not end with </svg>" % path)
    w = float(root["width"].replace("px", ""))
    h = float(root["height"].replace("px", ""))
    vb = [float(v) for v in root.get("viewBox", "0 0 %g %g" % (w, h)).replace(",", " ").split()]
    return w, h, vb, toks[1:-1]


def copy_body(toks, prefix):
    """The body's markup with its ids renamed; a list of lines, one element each."""
    ids = {a["id"] for _, _, a, _ in toks if "id" in a}

    def rename(value):
        def ref(m):
            name = m.group(2)
            return m.group(1) + (prefix + name if name in ids else name) + m.group(3)
        return re.sub(r"(url\(\s*#)([^)\s]+)(\s*\))", ref, value)

    out = []
    depth = 0
    for closing, tag, attrs, self_closing in toks:
        if closing:
            depth -= 1
            out.append(" " * depth + "</%s>" % tag)
            continue
        parts = []
        for k, v in attrs.items():
            if k == "id":
                v = prefix + v
            elif k in ("href", "xlink:href") and v.startswith("#") and v[1:] in ids:
                v = "#" + prefix + v[1:]
            elif "url(" in v:
                v = rename(v)
            parts.append(' %s="%s"' % (k, escape(v)))
        out.append(" " * depth + "<%s%s%s>" % (tag, "".join(parts), "/" if self_closing else ""))
        if not self_closing:
            depth += 1
    if depth != 0:
        raise SystemExit("unbalanced elements in a sprite (prefix %s)" % prefix)
    return out


def sprite_file(name):
    for ext in (".svg",):
        p = genout.source("sprites", name + ext)
        if os.path.isfile(p):
            return p
    return None


def placement(w, h, vb, x, y, sx, sy, flip):
    """The wrapper's transform: the sprite's viewBox onto its rectangle on the card."""
    # Size on screen and the centre of the sprite, in card pixels (rows grow downwards).
    k = CARD_PIXELS_PER_UNIT / SPRITE_PIXELS_PER_UNIT
    dw, dh = w * abs(sx) * k, h * abs(sy) * k
    cx = CARD_W / 2 + (x - VIEW_CENTRE[0]) * CARD_PIXELS_PER_UNIT
    cy = CARD_H / 2 - (y - VIEW_CENTRE[1]) * CARD_PIXELS_PER_UNIT
    ax, ay = dw / vb[2], dh / vb[3]
    mirrored = (sx < 0) != (sy < 0)
    flip = flip != mirrored
    if sy < 0 and sx < 0:
        # Both axes mirrored is a half turn, which the engine draws as a turned picture;
        # no room does that.
        raise SystemExit("sprite with both axes mirrored")
    left, top = cx - dw / 2, cy - dh / 2
    if flip:
        tx, sxx = left + dw + vb[0] * ax, -ax
    else:
        tx, sxx = left - vb[0] * ax, ax
    ty = top - vb[1] * ay
    t = "translate(%s %s)" % (fmt(tx), fmt(ty))
    if sxx != 1 or ay != 1:
        t += " scale(%s %s)" % (fmt(sxx), fmt(ay)) if sxx != ay else " scale(%s)" % fmt(ay)
    bounds = (left, top, left + dw, top + dh)
    return t, bounds


def compose(room):
    scene_path = genout.source("scenes", "Room_%03d.xml" % room)
    scene = ET.parse(scene_path).getroot()
    controller = None
    for obj in scene.iter("Object"):
        if obj.get("name") == "GameController":
            controller = obj
            break
    if controller is None:
        raise SystemExit("%s: no GameController" % scene_path)
    view = find_child(controller, FIRST_VIEW)
    if view is None:
        raise SystemExit("%s: no %s under GameController" % (scene_path, FIRST_VIEW))
    parts = collect_parts(room, view)

    lines = [
        '<?xml version="1.0" encoding="utf-8"?>',
        "<!-- Room %d as first seen, composed by tools/make_card_faces.py from "
        "content/scenes/Room_%03d.xml; run that script again instead of editing. -->"
        % (room, room),
        '<svg xmlns="%s" width="%d" height="%d" viewBox="0 0 %d %d">'
        % (SVG_NS, CARD_W, CARD_H, CARD_W, CARD_H),
        '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (CARD_W, CARD_H, CLEAR_COLOUR),
    ]
    used = []
    for i, (sprite, x, y, sx, sy, flip, path) in enumerate(parts):
        f = sprite_file(sprite)
        if not f:
            print("Room %d: %s: no SVG for sprite %s; left out" % (room, path, sprite),
                  file=sys.stderr)
            continue
        w, h, vb, toks = read_sprite(f)
        transform, (l, t, r, b) = placement(w, h, vb, x, y, sx, sy, flip)
        if r <= 0 or b <= 0 or l >= CARD_W or t >= CARD_H:
            continue  # wholly outside the view
        lines.append("<!-- %s: %s -->" % (path, sprite))
        lines.append('<g transform="%s">' % transform)
        lines.extend(" " + s for s in copy_body(toks, "c%dp%d_" % (room, i)))
        lines.append("</g>")
        used.append((path, sprite))
    lines.append("</svg>")
    return "\n".join(lines) + "\n", used


def main():
    out_dir = genout.out_dir("sprites", "frontend", "cards")
    os.makedirs(out_dir, exist_ok=True)
    for room in ROOMS:
        svg, used = compose(room)
        out = os.path.join(out_dir, "card_%02d.svg" % room)
        with open(out, "w", encoding="utf-8", newline="\n") as f:
            f.write(svg)
        print("%s: %d parts, %d KB (%s)" % (os.path.relpath(out, ROOT), len(used),
                                            len(svg.encode()) // 1024,
                                            ", ".join(p.split("/")[-1] for p, _ in used)))


if __name__ == "__main__":
    main()
