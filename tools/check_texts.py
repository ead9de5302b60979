#!/usr/bin/env python3
"""Checks the content tables and the quest template for the shape the game reads.

Run from anywhere:  python3 tools/check_texts.py [CONTENT_DIR] [--allow-empty]

It checks that every file is well-formed UTF-8 XML that opens with the XML
declaration, that every text carrying one language attribute carries all ten
(and, unless --allow-empty, none of them empty), that the containers read by
position hold only elements and have the sizes the game expects, that every
room has its section, that the front-end words (TextData/FrontEnd) are all there,
translated and each in its own script, and that the quest template has the form
the save upgrade relies on, every quest's text in all ten languages the same way.
It prints each problem and exits with status 1 if any.
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

LANGS = ["Korea", "English", "Japanese", "German", "French", "Russian",
         "Chinese_Simplified", "Chinese_Traditional", "Portuguese", "Spanish"]
ROOMS = ["Room_%03d" % n for n in range(1, 14)]
TABLES = ["StoryData", "ObjectData", "ItemData", "PuzzleData", "ShopData", "TextData"]
TEXT_COUNTS = {"Tip": 15, "SceneTitle": 13, "AskPopup": 8,
               "AskPopupBtn/FirstBtn": 8, "AskPopupBtn/SecondBtn": 8}
MIN_EMPTY_MESSAGES = 6
# The words of the screens around the rooms, read by key from TextData/FrontEnd.
FRONTEND_KEYS = ["TapToStart", "Settings_Title", "Pause_Title", "Music", "Sound", "Language",
                 "Credits", "Privacy", "MoreGames", "Social", "Mail", "Home", "Shop", "Quest",
                 "Achievements", "Badge_New", "Card_Locked", "Card_Cost", "StandIn_Shop",
                 "StandIn_Quest", "StandIn_Achievements", "StandIn_Hint", "StandIn_Tutorial",
                 "End_Title", "End_Body", "End_Listing", "Credits_Title", "Credits_Body",
                 "Hint_Title", "Hint_Pick", "Hint_OpenOne", "Hint_OpenAll",
                 "Quest_Title", "Tutorial_Quest", "Tutorial_Collect", "Tutorial_Room1",
                 "Hint_Unavailable",
                 "Shop_Title", "Shop_Offer", "Shop_Watch", "Shop_NoVideo", "Shop_Resting",
                 "Reel_Skip", "Reel_Reward", "Reel_Earned",
                 "Ach_Title", "Ach_Locked", "Ach_Unlocked"]
# Every achievement has a name and a description.
FRONTEND_KEYS += [f"Ach_{a}_{part}"
                  for a in ["Room%02d" % n for n in range(1, 14)]
                  + ["Video1", "Video5", "Video10", "Hint1", "Hint2", "Hint5", "Hint10",
                     "Film1", "Film2", "Film5", "Film10"]
                  for part in ("Name", "Desc")]
FRONTEND_KEYS += ["Perm_Agree", "Perm_Retry", "Perm_Continue", "Perm_Quit", "Perm_Folder",
                  "NotSaved", "LoadFailed", "InventoryFull", "Clear_Word"]
# English front-end texts that are names and so may stand unchanged in every language.
FRONTEND_NAMES = {"ZELLORAN"}
HANGUL_RE = re.compile("[\u1100-\u11ff\u3130-\u318f\uac00-\ud7af]")
KANA_RE = re.compile("[\u3040-\u30ff\u31f0-\u31ff]")
HAN_RE = re.compile("[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff]")
CYRILLIC_RE = re.compile("[\u0400-\u04ff]")
# language -> (a character it must hold, what the script is called, characters it must not hold)
FRONTEND_SCRIPTS = {
    "Korea": (HANGUL_RE, "Hangul", [(KANA_RE, "kana")]),
    "Japanese": (re.compile(f"{KANA_RE.pattern}|{HAN_RE.pattern}"), "kana or kanji",
                 [(HANGUL_RE, "Hangul")]),
    "Chinese_Simplified": (HAN_RE, "Chinese characters",
                           [(KANA_RE, "kana"), (HANGUL_RE, "Hangul")]),
    "Chinese_Traditional": (HAN_RE, "Chinese characters",
                            [(KANA_RE, "kana"), (HANGUL_RE, "Hangul")]),
    "Russian": (CYRILLIC_RE, "Cyrillic", []),
}
# French sets a no-break space (or a narrow one) before these.
FRENCH_HIGH_PUNCTUATION = "!?:;"
FRENCH_NO_BREAK_SPACES = "\u00a0\u202f"
NEWLINE = "\n"  # written &#10; in the table
ITEM_TYPES = {"None", "Normal", "Note_img", "Note_txt", "Combination", "Dismantle"}
PUZZLE_TYPES = {"Puzzle_BaseBall", "Puzzle_Card", "Puzzle_ClockNumber", "Puzzle_DoorLock",
                "Puzzle_Locker_01", "Puzzle_Locker_02", "Puzzle_Locker_03",
                "Puzzle_Locker_ChangeButton"}
QUEST_COUNT = 26
QUEST_STATES = {"progress", "clearAble", "clear"}
# The attributes of a quest, in the order the template writes them.
QUEST_ATTRIBUTES = ["State"] + LANGS + ["Reward"]
# An English text made of digits and signs only may stand unchanged in every language.
NUMBER_ONLY_RE = re.compile(r"^[\d\W_]*$")
VERSION_RE = re.compile(r"^r\d+(\.\d+)?$")
DECL_RE = re.compile(r"^<\?xml[^>]*\?>")


class Report:
    def __init__(self):
        self.errors = []
        self.warnings = []

    def error(self, where, text):
        self.errors.append(f"{where}: {text}")

    def warn(self, where, text):
        self.warnings.append(f"{where}: {text}")


def is_comment(node):
    return node.tag is ET.Comment or node.tag is ET.ProcessingInstruction


def elements(node):
    return [c for c in node if not is_comment(c)]


def load(path, rep):
    """Parses a file keeping comments; returns (root, raw text) or (None, None)."""
    name = os.path.basename(path)
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        rep.error(name, f"cannot read ({e})")
        return None, None
    if raw.startswith(b"\xef\xbb\xbf"):
        rep.error(name, "starts with a byte-order mark; the declaration must come first")
        raw = raw[3:]
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        rep.error(name, f"not UTF-8 ({e})")
        return None, None
    if not DECL_RE.match(text):
        rep.error(name, "does not start with the XML declaration")
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True, insert_pis=True))
    try:
        root = ET.fromstring(text, parser=parser)
    except ET.ParseError as e:
        rep.error(name, f"not well-formed: {e}")
        return None, None
    return root, text


def check_root_is_second_node(name, text, root_tag, rep):
    """Nothing but whitespace may stand between the declaration and the root."""
    m = DECL_RE.match(text)
    rest = text[m.end():] if m else text
    if not rest.lstrip().startswith("<" + root_tag):
        rep.error(name, f"the root <{root_tag}> must follow the declaration directly "
                        "(no comment, doctype or other node in between)")


def walk(node, path=""):
    here = f"{path}/{node.tag}" if path else node.tag
    yield here, node
    for child in elements(node):
        yield from walk(child, here)


def check_languages(name, root, allow_empty, rep):
    """Every element with one language attribute has all ten."""
    count = 0
    for path, node in walk(root):
        present = [lang for lang in LANGS if lang in node.attrib]
        if not present:
            continue
        count += 1
        missing = [lang for lang in LANGS if lang not in node.attrib]
        if missing:
            rep.error(f"{name} {path}", "missing " + ", ".join(missing))
        if not allow_empty:
            empty = [lang for lang in present if not node.attrib[lang].strip()]
            if empty:
                rep.error(f"{name} {path}", "empty " + ", ".join(empty))
    return count


def check_positional(name, container, where, rep):
    if container is None:
        return
    for c in container:
        if is_comment(c):
            rep.error(f"{name} {where}", "holds a comment or processing instruction; "
                                         "it is read by position and may hold elements only")
            break


def check_rooms(name, root, rep):
    for room in ROOMS:
        if root.find(room) is None:
            rep.error(name, f"no <{room}> section")


def child_counts(container):
    return len(elements(container)) if container is not None else -1


def check_textdata(root, rep, summary):
    name = "TextData.xml"
    for path, expected in TEXT_COUNTS.items():
        container = root.find(path)
        if container is None:
            rep.error(name, f"no {path}")
            continue
        check_positional(name, container, path, rep)
        n = child_counts(container)
        summary[path] = n
        if n != expected:
            rep.error(name, f"{path} holds {n} elements, expected {expected}")
        for child in elements(container):
            for lang in LANGS[1:]:
                if "/" in child.attrib.get(lang, ""):
                    rep.error(f"{name} {path}/{child.tag}",
                              f'"/" in {lang} is shown as it stands (only Korean breaks lines)')
    check_frontend(root, rep, summary)


def is_name(english):
    """A text that is a name or only a number, and so the same in every language."""
    return english in FRONTEND_NAMES or bool(NUMBER_ONLY_RE.match(english))


def is_front_end_name(english):
    return english in FRONTEND_NAMES


def check_translations(where, node, rep, same_allowed=is_front_end_name):
    """Each language of `node` translated from the English (unless same_allowed(English)),
    in as many lines, in its own script, and French spaced before its high punctuation.
    Empty texts are left to the caller."""
    english = node.attrib.get("English", "")
    lines = english.count(NEWLINE)
    for lang in LANGS:
        text = node.attrib.get(lang, "")
        if lang == "English" or not text.strip():
            continue  # an empty text is reported with the languages of every table
        if text == english and not same_allowed(english):
            rep.error(where, f"{lang} is the English text")
        if text.count(NEWLINE) != lines:
            rep.error(where, f"{lang} has {text.count(NEWLINE) + 1} lines, "
                             f"English {lines + 1}")
        if lang in FRONTEND_SCRIPTS:
            need, script, foreign = FRONTEND_SCRIPTS[lang]
            if not need.search(text) and not same_allowed(english):
                rep.error(where, f"{lang} holds no {script}")
            for pattern, other in foreign:
                if pattern.search(text):
                    rep.error(where, f"{lang} holds {other}")
        if lang == "French":
            for i, c in enumerate(text):
                spaced = i > 0 and text[i - 1] in FRENCH_NO_BREAK_SPACES
                if c in FRENCH_HIGH_PUNCTUATION and not spaced:
                    rep.error(where, f'French wants a no-break space before "{c}"')


def check_frontend(root, rep, summary):
    """The front-end words: every key once, in all ten languages, each in its own script."""
    name = "TextData.xml"
    section = root.find("FrontEnd")
    if section is None:
        rep.error(name, "no FrontEnd")
        return
    texts = elements(section)
    summary["FrontEnd"] = len(texts)
    seen = set()
    for node in texts:
        where = f"{name} FrontEnd/{node.tag}"
        if node.tag in seen:
            rep.error(where, "appears twice")
        seen.add(node.tag)
        if node.tag not in FRONTEND_KEYS:
            rep.warn(where, "is not a front-end key the game asks for")
        if list(node.attrib) != LANGS:
            rep.error(where, "must carry exactly the ten languages, in the table's order")
        check_translations(where, node, rep)
    for key in FRONTEND_KEYS:
        if key not in seen:
            rep.error(name, f"no FrontEnd/{key}")


# Item names that some languages write as English does.
SAME_NAMES = {"Hammer", "Magnet", "Note"}


def check_itemnames(textdata, itemdata, rep, summary):
    """The new-item popup's names: one for every item name of the item table, translated."""
    name = "TextData.xml"
    section = textdata.find("ItemName")
    if section is None:
        rep.error(name, "no ItemName")
        return
    names = {node.tag: node for node in elements(section)}
    summary["ItemName"] = len(names)
    wanted = {item.attrib.get("Name") for item in itemdata.iter() if item.attrib.get("Type")}
    for item in sorted(n for n in wanted if n):
        if item not in names:
            rep.error(name, f"no ItemName/{item}")
    for tag, node in names.items():
        where = f"{name} ItemName/{tag}"
        if tag not in wanted:
            rep.warn(where, "names no item of the item table")
        if list(node.attrib) != LANGS:
            rep.error(where, "must carry exactly the ten languages, in the table's order")
        # Some names are the same word in several languages ("Hammer", "Magnet").
        check_translations(where, node, rep, same_allowed=lambda english: english in SAME_NAMES)


def check_objectdata(root, rep, summary):
    name = "ObjectData.xml"
    for kind in ("Close", "Open"):
        if root.find(f"Common_Message/Door/{kind}") is None:
            rep.error(name, f"no Common_Message/Door/{kind}")
    empty = root.find("Common_Message/Empty")
    check_positional(name, empty, "Common_Message/Empty", rep)
    n = child_counts(empty)
    summary["Empty"] = n
    if n < MIN_EMPTY_MESSAGES:
        rep.error(name, f"Common_Message/Empty holds {max(n, 0)} messages, "
                        f"expected at least {MIN_EMPTY_MESSAGES}")
    check_rooms(name, root, rep)
    for room in ROOMS:
        section = root.find(room)
        if section is None:
            continue
        messages = section.find("Obj_Message")
        check_positional(name, messages, f"{room}/Obj_Message", rep)
        if messages is not None:
            seen = set()
            for m in elements(messages):
                if m.tag in seen:
                    rep.error(f"{name} {room}/Obj_Message", f"<{m.tag}> appears twice")
                seen.add(m.tag)
        items = section.find("Obj_Item")
        if items is not None:
            for obj in elements(items):
                drop = obj.attrib.get("DropItem")
                if drop is None:
                    rep.error(f"{name} {room}/Obj_Item/{obj.tag}", 'no "DropItem"')
                elif not drop or " " in drop or any(not p for p in drop.split(",")):
                    rep.error(f"{name} {room}/Obj_Item/{obj.tag}",
                              f'"DropItem" must be a "," list with no blanks: {drop!r}')
    for path, node in walk(root):
        for lang in LANGS:
            if "/" in node.attrib.get(lang, ""):
                rep.warn(f"{name} {path}", f'"/" in {lang} is not a line break here')


def check_storydata(root, rep, summary):
    name = "StoryData.xml"
    check_rooms(name, root, rep)
    lines_per_room = {}
    for room in ROOMS:
        section = root.find(room)
        if section is None:
            continue
        counts = {lang: 0 for lang in LANGS}
        for line in elements(section):
            if line.tag not in counts:
                rep.error(f"{name} {room}", f"<{line.tag}> is not a language name")
                continue
            counts[line.tag] += 1
            content = line.attrib.get("Content")
            if content is None:
                rep.error(f"{name} {room}/{line.tag}", 'no "Content"')
            elif not content.strip():
                rep.error(f"{name} {room}/{line.tag}", 'empty "Content"')
            elif "/" in content:
                rep.warn(f"{name} {room}/{line.tag}", '"/" is not a line break in story lines')
        if len(set(counts.values())) != 1:
            rep.error(f"{name} {room}", "languages differ in line count: " +
                      ", ".join(f"{k} {v}" for k, v in counts.items()))
        lines_per_room[room] = counts["Korea"]
    summary["story lines"] = lines_per_room


def check_itemdata(root, rep, summary):
    name = "ItemData.xml"
    check_rooms(name, root, rep)
    total = 0
    for room in ROOMS:
        section = root.find(room)
        if section is None:
            continue
        catalogue = section.find("ItemData")
        check_positional(name, catalogue, f"{room}/ItemData", rep)
        items = elements(catalogue) if catalogue is not None else []
        total += len(items)
        names = set()
        for i, item in enumerate(items):
            where = f"{name} {room}/ItemData/{item.tag}"
            if item.attrib.get("Id") != str(i + 1):
                rep.error(where, f'"Id" must be {i + 1} (numbered from 1 without gaps)')
            item_name = item.attrib.get("Name", "")
            if not item_name:
                rep.error(where, 'no "Name"')
            elif item_name in names:
                rep.error(where, f'"Name" {item_name} appears twice')
            names.add(item_name)
            item_type = item.attrib.get("Type")
            if item_type not in ITEM_TYPES:
                rep.error(where, f'"Type" {item_type!r} is not one of {sorted(ITEM_TYPES)}')
            if item_type == "Note_txt":
                note = section.find(f"NoteData/{item_name}")
                if note is None:
                    rep.error(where, "a text note needs NoteData/" + item_name)
                    continue
                for lang in LANGS:
                    e = note.find(lang)
                    if e is None or not e.attrib.get("Information", "").strip():
                        rep.error(f"{name} {room}/NoteData/{item_name}",
                                  f'{lang} has no "Information"')
        for recipe in section.findall("CombinationData/*"):
            for attr in ("NeedItem", "ResultItem"):
                if not recipe.attrib.get(attr):
                    rep.error(f"{name} {room}/CombinationData/{recipe.tag}", f'no "{attr}"')
        for parts in section.findall("DismantleData/*"):
            if not parts.attrib.get("Data"):
                rep.error(f"{name} {room}/DismantleData/{parts.tag}", 'no "Data"')
    summary["items"] = total


def check_puzzledata(root, rep, summary):
    name = "PuzzleData.xml"
    check_rooms(name, root, rep)
    total = 0
    for room in ROOMS:
        section = root.find(room)
        if section is None:
            continue
        for kind in elements(section):
            if kind.tag not in PUZZLE_TYPES:
                rep.error(f"{name} {room}", f"<{kind.tag}> is not a puzzle type")
            for host in elements(kind):
                total += 1
                if not host.attrib.get("Solution"):
                    rep.error(f"{name} {room}/{kind.tag}/{host.tag}", 'no "Solution"')
    summary["solutions"] = total


def check_shopdata(root, rep, summary):
    node = root.find("Film/film_1_ad")
    if node is None or not node.attrib.get("Price", "").strip():
        rep.error("ShopData.xml", 'Film/film_1_ad needs a non-empty "Price"')


def check_questdata(path, rep, summary, allow_empty=False):
    name = "QuestData.xml"
    root, text = load(path, rep)
    if root is None:
        return
    check_root_is_second_node(name, text, "QuestData", rep)
    if root.tag != "QuestData":
        rep.error(name, f"root is <{root.tag}>, expected <QuestData>")
    version = root.attrib.get("Version", "")
    if not VERSION_RE.match(version):
        rep.error(name, f'"Version" {version!r} must be r followed by a number, e.g. r1.0')
    check_positional(name, root, "QuestData", rep)
    quests = elements(root)
    summary["quests"] = len(quests)
    if len(quests) != QUEST_COUNT:
        rep.error(name, f"holds {len(quests)} quests, expected {QUEST_COUNT}")
    seen = set()
    for i, quest in enumerate(quests):
        where = f"{name} quest {i} <{quest.tag}>"
        if quest.tag in seen:
            rep.error(where, "element name used twice (the upgrade matches quests by name)")
        seen.add(quest.tag)
        state = quest.attrib.get("State")
        if state not in QUEST_STATES:
            rep.error(where, f'"State" {state!r} is not one of {sorted(QUEST_STATES)}')
        expected = "clearAble" if i == 0 else "progress"
        if state != expected:
            rep.error(where, f'a new player\'s quest {i} should start "{expected}"')
        for attr in ("Korea", "English"):
            if not quest.attrib.get(attr, "").strip():
                rep.error(where, f'empty or missing "{attr}"')
        # The list shows the text in the player's language: every quest carries all ten.
        missing = [lang for lang in LANGS if lang not in quest.attrib]
        if missing:
            rep.error(where, "missing " + ", ".join(missing))
        if not allow_empty:
            empty = [lang for lang in LANGS[2:]
                     if lang in quest.attrib and not quest.attrib[lang].strip()]
            if empty:
                rep.error(where, "empty " + ", ".join(empty))
        if not missing and list(quest.attrib) != QUEST_ATTRIBUTES:
            rep.error(where, "attributes must be " + ", ".join(QUEST_ATTRIBUTES) +
                             ", in that order")
        check_translations(where, quest, rep, same_allowed=is_name)
        reward = quest.attrib.get("Reward", "")
        if not reward.isdigit():
            rep.error(where, f'"Reward" {reward!r} must be a whole number of films')


def check_savedata(path, rep):
    name = "SaveData.xml"
    root, text = load(path, rep)
    if root is None:
        return
    check_root_is_second_node(name, text, "SaveData", rep)
    version = root.attrib.get("Version", "")
    if not VERSION_RE.match(version):
        rep.error(name, f'"Version" {version!r} must be r followed by a number, e.g. r1.0')


CHECKS = {"TextData": check_textdata, "ObjectData": check_objectdata,
          "StoryData": check_storydata, "ItemData": check_itemdata,
          "PuzzleData": check_puzzledata, "ShopData": check_shopdata}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("content", nargs="?", default=os.path.join(here, "..", "content"),
                    help="the content folder (default: the repository's content/)")
    ap.add_argument("--allow-empty", action="store_true",
                    help="accept empty language texts (the game shows nothing for them)")
    args = ap.parse_args()

    rep = Report()
    summary = {}
    roots = {}
    texts = 0
    for table in TABLES:
        path = os.path.join(args.content, "tables", table + ".xml")
        if not os.path.exists(path):
            rep.error(table + ".xml", "missing")
            continue
        root, _ = load(path, rep)
        if root is None:
            continue
        if root.tag != table:
            rep.error(table + ".xml", f"root is <{root.tag}>, expected <{table}>")
        texts += check_languages(table + ".xml", root, args.allow_empty, rep)
        CHECKS[table](root, rep, summary)
        roots[table] = root
    if "TextData" in roots and "ItemData" in roots:
        check_itemnames(roots["TextData"], roots["ItemData"], rep, summary)

    quest_path = os.path.join(args.content, "templates", "QuestData.xml")
    if os.path.exists(quest_path):
        check_questdata(quest_path, rep, summary, args.allow_empty)
    else:
        rep.error("QuestData.xml", "missing")
    save_path = os.path.join(args.content, "templates", "SaveData.xml")
    if os.path.exists(save_path):
        check_savedata(save_path, rep)

    for w in rep.warnings:
        print("warning:", w)
    for e in rep.errors:
        print("error:", e)
    stories = summary.pop("story lines", {})
    print(f"ten-language texts: {texts}; " +
          "; ".join(f"{k}: {v}" for k, v in summary.items()))
    if stories:
        print("story lines per room: " + " ".join(str(v) for v in stories.values()))
    if rep.errors:
        print(f"{len(rep.errors)} error(s)")
        return 1
    print("all content checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
