"""Room 7's item pictures (400 x 400, NN = Id - 1) and the room's item objects."""
from svg import *
from view1 import poster_picture


def shadow():
    return ellipse(200, 340, 150, 22, OUT, opacity=0.12)


def poster():
    """The concert poster folded flat: the picture, a fold line and a turned corner."""
    return [shadow(),
            group([poster_picture(0, 0, 180, 240)], transform="translate(110 60) rotate(-6 90 120) scale(1.0 1.15)"),
            line(116, 190, 300, 172, sw=4, stroke=OCHRE_D, opacity=0.7),
            poly([(262, 318), (302, 312), (296, 276)], CREAM, sw=4)]


def key():
    """A long iron door key with an oval bow."""
    body = [ellipse(80, 200, 56, 40, "none", sw=22, stroke=OUT),
            ellipse(80, 200, 56, 40, "none", sw=14, stroke=IRON),
            rect(132, 188, 200, 24, IRON, rx=6, sw=5),
            rect(136, 192, 190, 6, IRON_L, rx=3),
            rect(290, 212, 18, 46, IRON, sw=5), rect(314, 212, 22, 62, IRON, sw=5),
            rect(120, 182, 20, 36, IRON_D, rx=4, sw=4)]
    return [shadow(), group(body, transform="rotate(-20 200 200)")]


def magnifier(glass=True):
    """The brass magnifying glass; without glass it is the empty frame."""
    out = [shadow(),
           line(250, 250, 350, 340, sw=44, stroke=OUT),
           line(250, 250, 350, 340, sw=32, stroke=DARK_L),
           line(262, 258, 340, 326, sw=6, stroke=TAN_LL),
           rect(232, 228, 40, 40, BRASS, rx=6, sw=5, transform="rotate(42 252 248)")]
    if glass:
        out.append(circle(170, 170, 106, GLASS, opacity=0.9))
        out.append(path("M110 130 Q140 90 190 88", sw=12, stroke=GLASS_L))
        out.append(path("M230 230 Q250 200 252 176", sw=6, stroke="#FFFFFF", opacity=0.7))
    else:
        # the empty ring: the bench shows through, a loose screw lies by it
        out.append(path("M120 120 L220 220 M110 160 L180 230", sw=6, stroke=OUT, opacity=0.15))
        out.append(circle(310, 120, 16, STEEL, sw=5))
        out.append(line(300, 120, 320, 120, sw=4, stroke=STEEL_D))
    out.append(circle(170, 170, 110, "none", sw=30, stroke=OUT))
    out.append(circle(170, 170, 110, "none", sw=20, stroke=BRASS))
    out.append(circle(170, 170, 104, "none", sw=4, stroke=BRASS_L))
    return out


def wire():
    """A length of stiff wire, straightened out, a small crook at one end."""
    return [shadow(),
            path("M60 300 L320 110 Q340 96 350 112 Q356 124 340 130", sw=14, stroke=OUT),
            path("M60 300 L320 110 Q340 96 350 112 Q356 124 340 130", sw=8, stroke=STEEL),
            path("M70 288 L310 112", sw=3, stroke=STEEL_L),
            path("M110 262 Q116 250 124 256", sw=4, stroke=STEEL_D)]


def hanger():
    """A twisted wire coat hanger."""
    return [shadow(),
            path("M200 70 Q236 70 236 104 Q236 130 204 138", sw=14, stroke=OUT),
            path("M200 70 Q236 70 236 104 Q236 130 204 138", sw=8, stroke=STEEL),
            path("M186 150 Q200 132 214 150 Q200 168 186 150", sw=12, stroke=OUT),
            path("M186 150 Q200 132 214 150 Q200 168 186 150", sw=6, stroke=STEEL_D),
            path("M200 160 L50 270 Q34 286 60 288 L340 288 Q366 286 350 270 Z", "none", sw=14, stroke=OUT),
            path("M200 160 L50 270 Q34 286 60 288 L340 288 Q366 286 350 270 Z", "none", sw=8, stroke=STEEL),
            path("M196 166 L64 264", sw=3, stroke=STEEL_L)]


def lens():
    """A round glass lens on a checked cloth, the cloth folded back to show the glass."""
    out = [shadow(),
           rect(62, 84, 276, 244, CREAM, rx=34, sw=6, transform="rotate(-6 200 206)")]
    checks = []
    for i in range(5):
        checks.append(line(110 + i * 46, 100, 110 + i * 46, 312, sw=8, stroke=RED, opacity=0.45))
        checks.append(line(78, 130 + i * 44, 322, 130 + i * 44, sw=8, stroke=RED, opacity=0.45))
    out.append(group(checks, transform="rotate(-6 200 206)"))
    out += [circle(205, 190, 96, GLASS, sw=6),
            circle(205, 190, 80, GLASS_L, opacity=0.5),
            path("M150 160 Q170 120 220 116", sw=12, stroke="#FFFFFF", opacity=0.85),
            path("M76 286 Q150 250 240 292 Q292 316 330 270 L326 300 Q300 334 200 330 Q110 330 80 316 Z", CREAM, sw=5)]
    return out


def item_pictures():
    pics = [poster(), key(), magnifier(True), wire(), hanger(), lens(), magnifier(False)]
    return [("%02d" % i, svg(400, 400, p)) for i, p in enumerate(pics)]
