"""The shared scene-writing kit of the room scene generators: small writers for scene XML.

Every writer returns its element as a string (a component as one line, an object as the
lines of the whole element joined by newlines); a room's gen_scene.py glues them into its
scene text. The writers that name sprites need the room's sprite folder, so they come from
scene_writers(folder):

    sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
    from scenekit import at, box, hint_pages, msg, scene_out, scene_writers, sound, write_scene

    OUT = scene_out("Room_006")
    S = "rooms/Room_006/"
    obj, sprite, bg = scene_writers(S)

    ...
    write_scene(OUT, COMMENT, "music_room_06", [view0, view1, puzzles, hint_pages(HINTS, LANGS, esc)])

write_scene() writes the document around the room's parts: the XML declaration, the room's
comment, the GameController with the room frame's music (and, for rooms with picture notes,
the inventory's observe list), then the parts in order.

obj() writes a position as "x,y" with str() of each number; a room whose tables hold
numbers needing the two-decimal form passes number= (e.g. svgkit.f or its own copy).
Layout tables map a name to (x, y, w, h): at() gives the position, box() the collider.

hint_pages(HINTS, LANGS, esc) writes the hint page holders from a room's hint list:
(page count, state, name, kind, pages) per hint, a page being {language: text}. Rooms
that quote their texts with quoteattr or word the comment above the holders their own
way say so with quote= and comment=.

What differs between rooms (messages looked up by name, colliders that start disabled,
item and passage writers, the views' names) stays in the room's own gen_scene.py.

The table generators (gen_tables.py) build each room's rows for the shared tables as four
lists of lines and hand them to write_fragments():

    from scenekit import fragments_out, hint_rows, item_rows, localized_writer, object_rows, write_fragments

    OUT = fragments_out("Room_006")         # a scratch folder for the four fragments
    attrs = localized_writer(LANGS, esc)    # attrs(texts, indent): one lang="text" per line
    obj = object_rows("Room_006", MESSAGES, DROPS, attrs)
    items = item_rows("Room_006", ITEMS) + [...the room's notes, combinations, closing...]
    hints = hint_rows("Room_006", HINTS)
    write_fragments(OUT, obj, items, puzzles, hints)

write_fragments() writes ObjectData.xml, ItemData.xml, PuzzleData.xml and Hint.xml into OUT
and puts them, with tools/put_room_rows.py, into the shared tables under the --out folder
(every generator takes --out DIR; see tools/content/genout.py). Nothing outside DIR stays.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))
import genout  # noqa: E402


def scene_out(room):
    """The room's scene under the --out folder."""
    return genout.out("scenes", room + ".xml")


def bar_colour(room):
    """The darkest solid fill of the room's background pictures (content/sprites/rooms/ROOM/
    bg_*.svg), as "#rrggbb": the colour of the bars beside the room on a screen too narrow
    or too wide for it, so that they read as the room's own shadow. Shapes drawn see-through
    do not count: their colour is not one the picture shows."""
    folder = genout.source("sprites", "rooms", room)
    darkest, best = None, None
    for name in sorted(os.listdir(folder)):
        if not (name.startswith("bg_") and name.endswith(".svg")):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as fh:
            text = fh.read()
        for element in re.findall(r"<[a-z]+\b[^>]*>", text):
            if "opacity=" in element:
                continue
            m = re.search(r'\bfill="#([0-9A-Fa-f]{6})"', element)
            if not m:
                continue
            r, g, b = (int(m.group(1)[i:i + 2], 16) for i in (0, 2, 4))
            lightness = 0.2126 * r + 0.7152 * g + 0.0722 * b
            if best is None or lightness < best:
                darkest, best = "#" + m.group(1).lower(), lightness
    assert darkest, "no background picture with a solid fill in " + folder
    return darkest


def with_bar_colour(scene):
    """The scene text with the room camera's bar colour set first inside the room frame, from
    the pictures of the room whose backgrounds the scene shows."""
    rooms = set(re.findall(r'sprite="rooms/(Room_[0-9]{3})/bg_', scene))
    assert len(rooms) == 1, "one room's backgrounds in the scene, not %s" % sorted(rooms)
    room = rooms.pop()
    frame = '    <Prefab source="RoomFrame">\n'
    assert scene.count(frame) == 1, "the room frame of " + room
    row = '      <Set path="Main Camera" component="Camera" barColor="%s"/>\n' % bar_colour(room)
    return scene.replace(frame, frame + row)


def scene_writers(sprites, number=str):
    """obj, sprite and bg for a room whose sprites lie under the folder `sprites`."""

    def obj(name, pos, layer=None, active=True, comps=(), children=(), indent=6):
        """An <Object> with its components one per line and its children (already written)."""
        pad = " " * indent
        a = 'name="%s"' % name
        if layer:
            a += ' layer="%s"' % layer
        if pos:
            a += ' position="%s,%s"' % (number(pos[0]), number(pos[1]))
        if not active:
            a += ' active="false"'
        lines = [pad + "<Object %s>" % a]
        for c in comps:
            lines.append(pad + "  " + c)
        for ch in children:
            lines.append(ch)
        lines.append(pad + "</Object>")
        return "\n".join(lines)

    def sprite(name, enabled=True, order=0):
        """A SpriteRenderer drawing the room's sprite `name`."""
        s = '<SpriteRenderer sprite="%s%s"' % (sprites, name)
        if order:
            s += ' sortingOrder="%d"' % order
        if not enabled:
            s += ' enabled="false"'
        return s + "/>"

    def bg(view, name, x, children, comment):
        """A view's background object (picture bg_p<view>) holding the view's objects."""
        lines = ["    <!-- %s -->" % comment,
                 '    <Object name="%s"%s>' % (name, ' position="%s,0"' % x if x else ""),
                 '      <SpriteRenderer sprite="%sbg_p%d" sortingOrder="-100"/>' % (sprites, view)]
        lines += children
        lines.append("    </Object>")
        return "\n".join(lines)

    return obj, sprite, bg


def at(name, table):
    """The position of `name` in a layout table."""
    return tuple(table[name][:2])


def box(name, table):
    """A BoxCollider2D the size of `name` in a layout table."""
    w, h = table[name][2:4]
    return '<BoxCollider2D size="%s,%s"/>' % (w, h)


def msg(kind):
    return '<Obj_Message messageType="%s"/>' % kind


def sound(*clips):
    return '<Obj_Sound effect_audioClips="%s"/>' % ",".join(clips)


HINT_COMMENT = ("    <!-- The hint pages, one holder per hint of the room's hint list, each with as many\n"
                "         pages as the list gives; the hint panel shows them. -->")
# The wording of rooms 3, 5 and 12, whose scenes are filled in from a template.
SAVE_LIST_HINT_COMMENT = ("    <!-- The hint pages, one holder per hint of the save template's list, each with as\n"
                          "         many pages as the hint has; the hint panel shows them. -->")


def hint_pages(hints, langs, esc=None, quote=None, comment=HINT_COMMENT):
    """The hint page holders: one per hint, with one localized text per page.

    A text is written "esc(text)"; a room that quotes its texts another way passes quote=
    (a function giving the quoted value, e.g. xml.sax.saxutils.quoteattr) instead of esc.
    comment is the XML comment written above the holders."""
    if quote is None:
        def quote(text):
            return '"%s"' % esc(text)
    out = [comment,
           '    <Object name="HintPages" layer="UI" active="false">',
           '      <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>',
           '      <Canvas sortingOrder="1"/>',
           '      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>']
    for n, (page_count, _state, _name, _kind, pages) in enumerate(hints, 1):
        assert len(pages) == page_count
        out.append('      <Object name="Hint%d" layer="UI">' % n)
        out.append('        <RectTransform sizeDelta="1300,560"/>')
        for k, texts in enumerate(pages, 1):
            out.append('        <Object name="Page%d" layer="UI">' % k)
            out.append('          <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>')
            out.append('          <Text fontSize="48" bestFit="true" minSize="26" maxSize="48"')
            out.append('                alignment="MiddleCenter" color="#3b2a20" raycastTarget="false"/>')
            loc = "\n                         ".join('%s=%s' % (l, quote(texts[l])) for l in langs)
            out.append('          <LocalizedText %s/>' % loc)
            out.append('        </Object>')
        out.append('      </Object>')
    out.append('    </Object>')
    return "\n".join(out)


def fragments_out(room):
    """A scratch folder for a room's table fragments (the tables themselves are under --out)."""
    genout.out_root()
    return tempfile.mkdtemp(prefix=room + "_rows.")


def localized_writer(langs, esc):
    """attrs(texts, indent): a row's texts as lang="text" attributes, one per line at indent."""

    def attrs(texts, indent):
        pad = "\n" + " " * indent
        return pad.join('%s="%s"' % (l, esc(texts[l])) for l in langs)

    return attrs


# Where each fragment goes (under --out, as under content/), and the put tool's extra arguments for it.
TABLES = (("tables/ObjectData.xml", "ObjectData", []),
          ("tables/ItemData.xml", "ItemData", []),
          ("tables/PuzzleData.xml", "PuzzleData", []),
          ("templates/SaveData.xml", "Hint", ["--under", "Hint"]))


def write_fragments(out, obj, items, puzzles, hints, repo=REPO):
    """Writes the four fragments into the scratch folder `out` and puts them into the tables
    under --out. A table not yet there is first copied from content/: the rows of the other
    rooms and the table's own text stay as content/ has them."""
    for fname, lines in (("ObjectData", obj), ("ItemData", items), ("PuzzleData", puzzles), ("Hint", hints)):
        # the tool indents every line after the first by the room element's own indent
        cut = len(lines[-1]) - len(lines[-1].lstrip())
        lines = [lines[0]] + [l[cut:] for l in lines[1:]]
        with open(os.path.join(out, fname + ".xml"), "w", encoding="utf-8") as fh:
            fh.write("\n".join(lines) + "\n")

    for table, frag, extra in TABLES:
        target = genout.out(table)
        if not os.path.exists(target):
            shutil.copyfile(genout.source(table), target)
        subprocess.run([sys.executable, "tools/put_room_rows.py", target, os.path.join(out, frag + ".xml")] + extra,
                       cwd=repo, check=True)
    shutil.rmtree(out)


def object_rows(room, messages, drops, attrs, indent=8):
    """A room's ObjectData rows: its messages (name, texts) and the items its objects drop.
    A message's texts stand one per line at `indent` spaces."""
    rows = ["<%s>" % room, "    <Obj_Message>"]
    for name, texts in messages:
        rows.append("      <%s\n%s%s/>" % (name, " " * indent, attrs(texts, indent)))
    rows.append("    </Obj_Message>")
    rows.append("    <Obj_Item>")
    for name, drop in drops:
        rows.append('      <%s DropItem="%s"/>' % (name, drop))
    rows.append("    </Obj_Item>")
    rows.append("  </%s>" % room)
    return rows


def item_rows(room, items):
    """The start of a room's ItemData rows: the catalogue (name, type) in Id order, Ids from 1.
    The room appends its note, combination and dismantle rows and the closing element."""
    rows = ["<%s>" % room, "    <ItemData>"]
    for i, (name, kind) in enumerate(items, 1):
        rows.append('      <Item_%d Id="%d" Name="%s" Type="%s"/>' % (i, i, name, kind))
    return rows


def hint_rows(room, hints):
    """A room's rows of the save template's hint list: page count, state, name and type."""
    rows = ["<%s>" % room]
    for n, (page, state, name, kind, pages) in enumerate(hints, 1):
        assert len(pages) == page
        rows.append('      <Hint%d Page="%d" State="%s" Name="%s" Type="%s" />' % (n, page, state, name, kind))
    rows.append("    </%s>" % room)
    return rows


def write_scene(out, comment, music, parts, observe=None, observe_comment=None):
    """Writes a room's scene: `comment` (the <!-- --> text above <Scene>), then the
    GameController with the room frame playing `music`, then `parts` one after another.
    observe, when given, is the inventory's list of note pictures (one path per item);
    observe_comment, when given, is written (as it stands) just above it."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             comment,
             "<Scene>",
             '  <Object name="GameController">',
             '    <GameController cameraController="GameController/RoomFrame/Main Camera"/>',
             '    <Prefab source="RoomFrame">',
             '      <Set path="AudioManager/Music" component="AudioSource" clip="%s"/>' % music]
    if observe_comment is not None:
        lines.append(observe_comment)
    if observe is not None:
        lines += ['      <Set path="Canvas/InventoryPanel" component="UI_Inventory"',
                  '           observeNoteImage_objs="%s"/>' % observe]
    lines.append("    </Prefab>")
    lines += parts
    lines += ["  </Object>", "</Scene>", ""]
    with open(out, "w", encoding="utf-8") as fh:
        fh.write(with_bar_colour("\n".join(lines)))
    print("wrote", out)
