# Writes content/scenes/Room_012.xml: the template beside this file with the hint page
# holders filled in from texts.HINTS.
import os
import sys
from xml.sax.saxutils import quoteattr
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import texts

SPR = "rooms/Room_012/"


def hint_pages():
    out = []
    out.append('    <!-- The hint pages, one holder per hint of the save template\'s list, each with as\n'
               '         many pages as the hint has; the hint panel shows them. -->')
    out.append('    <Object name="HintPages" layer="UI" active="false">')
    out.append('      <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>')
    out.append('      <Canvas sortingOrder="1"/>')
    out.append('      <CanvasScaler referenceResolution="1920,1080" match="0.5"/>')
    for n, (_page, _state, _name, _kind, pages) in enumerate(texts.HINTS, 1):
        out.append('      <Object name="Hint%d" layer="UI">' % n)
        out.append('        <RectTransform sizeDelta="1300,560"/>')
        for k, page in enumerate(pages, 1):
            out.append('        <Object name="Page%d" layer="UI">' % k)
            out.append('          <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>')
            out.append('          <Text fontSize="48" bestFit="true" minSize="26" maxSize="48"')
            out.append('                alignment="MiddleCenter" color="#3b2a20" raycastTarget="false"/>')
            attrs = ["%s=%s" % (l, quoteattr(page[l])) for l in texts.LANGS]
            out.append('          <LocalizedText ' + attrs[0])
            for a in attrs[1:]:
                out.append('                         ' + a)
            out[-1] += '/>'
            out.append('        </Object>')
        out.append('      </Object>')
    out.append('    </Object>')
    return "\n".join(out)


TEMPLATE = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "Room_012.template.xml"), encoding="utf-8").read()
scene = TEMPLATE.replace("    @HINT_PAGES@", hint_pages())
open(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))), "content", "scenes", "Room_012.xml"), "w", encoding="utf-8").write(scene)
print("scene written")
