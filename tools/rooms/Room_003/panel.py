# The floor safe's keypad panel: the heavy iron door of the safe seen from above, with room
# for the shared keypad (left), the lock lamp (top right) and the handle wheel below it.
from svg import *

def puzzle_safe_bg():
    w, h = 1000, 800
    body = [rect(8, 22, 984, 772, OUT, op=0.35, rx=40),
            # the floorboards around the hatch
            rect(4, 4, 992, 784, "#5A3424", OUT, 8, rx=40)]
    for x in range(60, 1000, 110):
        body.append(line(x, 8, x, 784, "#4A2B1E", 4, lc="butt"))
    body += [rect(36, 36, 928, 720, "#2E2A28", OUT, 6, rx=24),
             rect(50, 50, 900, 692, IRON, OUT, 5, rx=18),
             rect(64, 64, 872, 664, "none", IRON_L, 4, rx=12),
             rect(72, 600, 856, 120, IRON_D, op=0.25, rx=10)]
    for (x, y) in [(92, 92), (908, 92), (92, 700), (908, 700), (500, 86), (500, 706), (86, 396), (914, 396)]:
        body += [circle(x, y + 3, 12, OUT, op=0.4), circle(x, y, 12, IRON_L, OUT, 4), circle(x - 3, y - 3, 4, "#9A948E")]
    # a brass clover badge under the lamp, and the handle wheel
    cx, cy = 810, 420
    for dx, dy in [(0, -26), (26, 0), (0, 26), (-26, 0)]:
        body.append(circle(cx + dx, cy + dy, 24, BRASS, OUT, 5))
    body += [circle(cx, cy, 18, BRASS_D, OUT, 4), circle(cx, cy, 6, BRASS_L)]
    hx, hy = 810, 610
    body += [circle(hx, hy + 5, 76, OUT, op=0.35), circle(hx, hy, 76, "none", IRON_D, 16),
             circle(hx, hy, 76, "none", IRON_L, 6)]
    for a in (0, 60, 120):
        body.append(g([rect(-8, -76, 16, 152, IRON_L, OUT, 4, rx=6)], "translate(%d %d) rotate(%d)" % (hx, hy, a)))
    body += [circle(hx, hy, 22, IRON, OUT, 5), circle(hx, hy, 8, IRON_D)]
    return doc(w, h, body, comment="The floor safe's keypad panel.")

def register(add):
    add("rooms/Room_003/puzzle_Safe_bg.svg", puzzle_safe_bg)
