# Words drawn as SVG paths from the Noto CJK outlines (the game's renderer has no text).
from fontTools.ttLib import TTCollection
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen

_FONTS = {}


def font(kind="serif-bold", face=1):
    key = (kind, face)
    if key not in _FONTS:
        file = {
            "serif-bold": "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc",
            "serif": "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
            "sans-bold": "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
        }[kind]
        _FONTS[key] = TTCollection(file).fonts[face]
    return _FONTS[key]


def text_path(text, x, y, size, anchor="middle", kind="serif-bold", face=1, tracking=0.0):
    """Path data of `text` with its baseline at y; x is the start, middle or end."""
    ft = font(kind, face)
    cmap = ft.getBestCmap()
    gs = ft.getGlyphSet()
    upm = ft["head"].unitsPerEm
    scale = size / upm
    hmtx = ft["hmtx"]
    names = [cmap.get(ord(ch)) for ch in text]
    advances = [hmtx[n][0] if n else upm * 0.3 for n in names]
    total = sum(advances) * scale + tracking * size * (len(text) - 1)
    if anchor == "middle":
        pen_x = x - total / 2
    elif anchor == "end":
        pen_x = x - total
    else:
        pen_x = x
    ds = []
    for n, adv in zip(names, advances):
        if n:
            pen = SVGPathPen(gs)
            tp = TransformPen(pen, (scale, 0, 0, -scale, pen_x, y))
            gs[n].draw(tp)
            d = pen.getCommands()
            if d:
                ds.append(d)
        pen_x += adv * scale + tracking * size
    return " ".join(ds), total


def text_width(text, size, kind="serif-bold", face=1, tracking=0.0):
    return text_path(text, 0, 0, size, "start", kind, face, tracking)[1]
