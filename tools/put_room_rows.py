#!/usr/bin/env python3
"""Puts one room's rows into a content table, replacing what the table held for that room.

    python3 tools/put_room_rows.py TABLE FRAGMENT [--under PARENT]

TABLE is a file under content/ (for example content/tables/ObjectData.xml or
content/templates/SaveData.xml). FRAGMENT is an XML file whose root element is the room's
element, e.g. <Room_002> ... </Room_002>, written exactly as it should stand in the table.
With --under, the room element is looked for inside the first <PARENT> element (the save
template keeps rooms both under <Room> and under <Hint>).

The table is edited as text, so its comments and layout elsewhere stay as they are; the
edit holds a lock on the table, so several people filling different rooms at once do not
overwrite each other. The result must still parse, or the table is left untouched.
"""

import argparse
import fcntl
import os
import re
import sys
import xml.etree.ElementTree as ET


def element_span(text, name, start=0, end=None):
    """(begin, end) of the first element <name .../> or <name ...>...</name> in text[start:end]."""
    end = len(text) if end is None else end
    m = re.compile(r"<%s(\s[^>]*)?/?>" % re.escape(name)).search(text, start, end)
    if not m:
        return None
    if m.group(0).endswith("/>"):
        return m.start(), m.end()
    close = "</%s>" % name
    depth, pos = 1, m.end()
    opener = re.compile(r"<%s(\s[^>]*)?/?>|</%s>" % (re.escape(name), re.escape(name)))
    while depth:
        n = opener.search(text, pos, end)
        if not n:
            raise SystemExit("%s: element <%s> is not closed" % ("table", name))
        if n.group(0) == close:
            depth -= 1
        elif not n.group(0).endswith("/>"):
            depth += 1
        pos = n.end()
    return m.start(), pos


def indent_of(text, index):
    line_start = text.rfind("\n", 0, index) + 1
    return text[line_start:index]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("table")
    ap.add_argument("fragment")
    ap.add_argument("--under")
    args = ap.parse_args()

    with open(args.fragment, encoding="utf-8") as f:
        fragment = f.read().strip()
    if fragment.startswith("<?xml"):
        fragment = fragment[fragment.index("?>") + 2:].strip()
    try:
        room = ET.fromstring(fragment).tag
    except ET.ParseError as e:
        sys.exit("%s: not well-formed XML: %s" % (args.fragment, e))

    lock_path = args.table + ".lock"
    with open(lock_path, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        with open(args.table, encoding="utf-8") as f:
            text = f.read()
        lo, hi = 0, len(text)
        if args.under:
            parent = element_span(text, args.under)
            if not parent:
                sys.exit("%s: no <%s> element" % (args.table, args.under))
            lo, hi = parent
        span = element_span(text, room, lo, hi)
        if not span:
            sys.exit("%s: no <%s> element to replace%s" % (
                args.table, room, " under <%s>" % args.under if args.under else ""))
        pad = indent_of(text, span[0])
        lines = fragment.splitlines()
        body = "\n".join([lines[0]] + [pad + l if l.strip() else l for l in lines[1:]])
        new = text[:span[0]] + body + text[span[1]:]
        try:
            ET.fromstring(new.encode("utf-8"))
        except ET.ParseError as e:
            sys.exit("%s: the result would not parse (%s); left untouched" % (args.table, e))
        tmp = args.table + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(new)
        os.replace(tmp, args.table)
    try:
        os.remove(lock_path)
    except OSError:
        pass
    print("%s: <%s> replaced" % (args.table, room))


if __name__ == "__main__":
    main()
