# Writes content/scenes/Room_003.xml: the template below with the hint page holders filled
# in from texts.HINTS.
import os
import sys
from xml.sax.saxutils import quoteattr
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import texts

sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tools/rooms
from scenekit import SAVE_LIST_HINT_COMMENT, hint_pages, scene_out, with_bar_colour

SPR = "rooms/Room_003/"


TEMPLATE = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "Room_003.template.xml"), encoding="utf-8").read()
# this room's hint list holds only the pages
HINTS = [(len(pages), None, None, None, pages) for pages in texts.HINTS]
scene = TEMPLATE.replace("    @HINT_PAGES@", hint_pages(HINTS, texts.LANGS, quote=quoteattr,
                                                        comment=SAVE_LIST_HINT_COMMENT))
open(scene_out("Room_003"), "w", encoding="utf-8").write(with_bar_colour(scene))
print("scene written")
