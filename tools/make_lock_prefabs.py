#!/usr/bin/env python3
"""Writes the lock panel prefabs (content/prefabs/Puzzle_*.xml)."""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
import genout  # noqa: E402

OUT = genout.out_dir("prefabs")
S = "puzzles/locks/"
GRID_1_9 = {k: ((k - 1) % 3 - 1, 1 - (k - 1) // 3) for k in range(1, 10)}  # col, row


def ind(text, n):
    return "\n".join(("  " * n + line) if line else line for line in text.split("\n"))


FIT = '<FitInParent margin="24,24"/>'


def obj(name, rect, comps="", children="", active=True):
    act = '' if active else ' active="false"'
    inner = f"<RectTransform {rect}/>"
    if comps:
        inner += "\n" + comps
    if children:
        inner += "\n" + children
    return f'<Object name="{name}" layer="UI"{act}>\n{ind(inner, 1)}\n</Object>'


def pos(x, y, w, h):
    return f'anchoredPosition="{x},{y}" sizeDelta="{w},{h}"'


def image(sprite=None, raycast=True, extra=""):
    s = f' sprite="{sprite}"' if sprite else ""
    r = '' if raycast else ' raycastTarget="false"'
    return f"<Image{s}{r}{extra}/>"


def close_button():
    return obj("Close", 'anchorMin="1,1" anchorMax="1,1" anchoredPosition="-55,-55" '
               'sizeDelta="110,110"',
               image("ui/btn_close") + '\n<Button clickTarget="../.." clickMessage="Close"/>')


def display(x, y):
    digits = "\n".join(obj(f"Digit_{i + 1}", pos(-180 + 120 * i, 4, 84, 120),
                           image(raycast=False), active=False) for i in range(4))
    return obj("Display", pos(x, y, 520, 180), image(S + "display_frame", False), digits)


def key(name, x, y, size, sprite, message, arg, pressed_sprite=None):
    comps = image(S + sprite)
    argtxt = f' clickArg="{arg}"' if arg is not None else ""
    comps += f'\n<Button clickTarget="../../.." clickMessage="{message}"{argtxt}/>'
    child = ""
    if pressed_sprite:
        child = obj("Pressed", 'anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"',
                    image(S + pressed_sprite, False), active=False)
    return obj(name, pos(x, y, size, size), comps, child)


def keypad_1_9(x, y, pitch=165, size=140, pressed=False):
    keys = "\n".join(key(f"Key_{k}", c * pitch, r * pitch, size, f"key_{k}",
                         "ClickNumberButton", k, f"key_{k}_pressed" if pressed else None)
                     for k, (c, r) in GRID_1_9.items())
    return obj("Keys", pos(x, y, 520, 520), image(S + "key_plate", False), keys)


def lamp(x, y):
    return (obj("LampSocket", pos(x, y, 120, 120), image(S + "lamp_off", False)) + "\n" +
            obj("Light", pos(x, y, 120, 120), image(S + "lamp_red", False), active=False))


def paths(fmt, items):
    return ",".join(fmt.format(i) for i in items)


def prefab(name, comment, component, body_rect, body_sprite, widgets):
    # The body keeps itself inside screens narrower or shorter than 16:9.
    body = obj("Body", body_rect, image(S + body_sprite) + "\n" + FIT, widgets + "\n" + close_button())
    root = obj(name, 'anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"',
               '<Image color="0,0,0,0.6"/>\n' + component, body, active=False)
    text = f"<!-- {comment} -->\n<Prefab>\n{ind(root, 1)}\n</Prefab>\n"
    with open(os.path.join(OUT, name + ".xml"), "w") as f:
        f.write(text)


COMMON = ('enable_audioClip="panel_open" fail_audioClip="wrong" success_audioClip="unlock"\n'
          '   button_audioClip="sfx_key_press"')
DIGITS_1_9 = paths(S + "digit_{}", range(1, 10))
SHOW = paths("Body/Display/Digit_{}", range(1, 5))


def locker_01():
    comp = (f'<Puzzle_Locker_01 {COMMON}\n   lock_image="Body/Light" '
            f'unlock_sprite="{S}lamp_green"\n   showNumber_images="{SHOW}"\n'
            f'   showNumber_sprites="{DIGITS_1_9}"/>')
    widgets = "\n".join([display(0, 268), lamp(362, 268), keypad_1_9(0, -100)])
    prefab("Puzzle_Locker_01",
           "A safe keypad: keys 1 to 9 (repeats allowed), a four-digit display and a lock\n"
           "     light that blinks seven times over the answer, green when it is right.\n"
           "     Tappable: Body/Keys/Key_1 ... Key_9 (1 2 3 / 4 5 6 / 7 8 9, top row first),\n"
           "     Body/Close. Shown: Body/Display/Digit_1 ... Digit_4, Body/Light.\n"
           "     A room may give the door its own picture:\n"
           '       <Set path="Body" component="Image" sprite="rooms/Room_00N/..."/>',
           comp, pos(0, -80, 1100, 800), "body_safe", widgets)


def locker_03():
    pressed = paths("Body/Keys/Key_{}/Pressed", range(1, 10))
    comp = (f'<Puzzle_Locker_03 {COMMON}\n   lock_image="Body/Light" '
            f'unlock_sprite="{S}lamp_green"\n   showNumber_images="{SHOW}"\n'
            f'   showNumber_sprites="{DIGITS_1_9}"\n   button_touch_image_objs="{pressed}"/>')
    widgets = "\n".join([display(0, 268), lamp(362, 268), keypad_1_9(0, -100, pressed=True)])
    prefab("Puzzle_Locker_03",
           "A safe keypad whose keys light up for a moment when touched: keys 1 to 9\n"
           "     (repeats allowed), a four-digit display and a lock light that comes on a\n"
           "     quarter second after the fourth digit, green when the answer is right.\n"
           "     Tappable: Body/Keys/Key_1 ... Key_9 (1 2 3 / 4 5 6 / 7 8 9, top row first),\n"
           "     Body/Close. Shown: Body/Display/Digit_1 ... Digit_4, Body/Light,\n"
           "     Body/Keys/Key_N/Pressed. A room may give the door its own picture:\n"
           '       <Set path="Body" component="Image" sprite="rooms/Room_00N/..."/>',
           comp, pos(0, -80, 1100, 800), "body_safe", widgets)


def locker_02():
    pressed = paths("Body/Keys/Key_{}/Pressed", range(0, 10))
    comp = (f'<Puzzle_Locker_02 {COMMON}\n   lock_image="Body/Light" '
            f'unlock_sprite="{S}lamp_green"\n   button_touch_image_objs="{pressed}"/>')
    pitch, size = 146, 134
    keys = []
    for k, (c, r) in GRID_1_9.items():
        keys.append(key(f"Key_{k}", c * pitch, int((r + 0.5) * pitch), size, f"key_{k}",
                        "ClickNumberButton", k, f"key_{k}_pressed"))
    keys.append(key("Key_0", 0, int(-1.5 * pitch), size, "key_0", "ClickNumberButton", 0,
                    "key_0_pressed"))
    keys.append(key("Ok", pitch, int(-1.5 * pitch), size, "key_ok", "ClickOkButton", None))
    pad = obj("Keys", pos(-80, -40, 470, 620), image(S + "key_plate_ok", False), "\n".join(keys))
    widgets = "\n".join([pad, lamp(310, 230)])
    prefab("Puzzle_Locker_02",
           "A safe keypad with an OK key: keys 0 to 9 stay pressed until the input clears\n"
           "     (so the four digits differ), OK checks them, and the lock light blinks seven\n"
           "     times over the answer, green when it is right.\n"
           "     Tappable: Body/Keys/Key_0 ... Key_9 (1 2 3 / 4 5 6 / 7 8 9 / _ 0 OK),\n"
           "     Body/Keys/Ok, Body/Close. Shown: Body/Keys/Key_N/Pressed, Body/Light.\n"
           "     A room may give the door its own picture:\n"
           '       <Set path="Body" component="Image" sprite="rooms/Room_00N/..."/>',
           comp, pos(0, -80, 1000, 800), "body_safe_ok", widgets)


def door_lock():
    pressed = paths("Body/Keys/Key_{}/Pressed", range(1, 10))
    comp = (f'<Puzzle_DoorLock {COMMON}\n   show_number_images="{SHOW}"\n'
            f'   number_sprites="{DIGITS_1_9}"\n   button_touch_image_objs="{pressed}"/>')
    chalk = [obj("Dust", 'anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"',
                 image(S + "chalk_dust", False), active=False)]
    for k, (c, r) in GRID_1_9.items():
        chalk.append(obj(f"Chalk_{k}", pos(c * 165, r * 165, 140, 140),
                         image(S + "chalk_smudge", False), active=False))
    widgets = "\n".join([display(0, 268), keypad_1_9(0, -100, pressed=True),
                         obj("Chalk", pos(0, -100, 520, 520), "", "\n".join(chalk))])
    prefab("Puzzle_DoorLock",
           "The door keypad: keys 1 to 9 stay pressed until the input clears (so the four\n"
           "     digits differ), a four-digit display that blinks five times over the answer.\n"
           "     Tappable: Body/Keys/Key_1 ... Key_9 (1 2 3 / 4 5 6 / 7 8 9, top row first),\n"
           "     Body/Close. Shown: Body/Display/Digit_1 ... Digit_4, Body/Keys/Key_N/Pressed.\n"
           "     Chalk powder: Body/Chalk/Chalk_1 ... Chalk_9 are smudges over the keys and\n"
           "     Body/Chalk/Dust a film of dust over the whole pad, all hidden. A room whose\n"
           "     keypad takes chalk lists the pictures the powder reveals (the dust and the\n"
           "     keys of its answer), with paths from the panel itself:\n"
           '       <Set component="Puzzle_DoorLock" chalkPowder_image_objs="./Body/Chalk/Dust,\n'
           "            ./Body/Chalk/Chalk_2,./Body/Chalk/Chalk_5,./Body/Chalk/Chalk_8,\n"
           '            ./Body/Chalk/Chalk_9"/>\n'
           "     A room may give the pad its own picture:\n"
           '       <Set path="Body" component="Image" sprite="rooms/Room_00N/..."/>',
           comp, pos(0, -80, 1000, 800), "body_doorlock", widgets)


def change_button(suffix, type_name, message, faces, first):
    imgs = paths("Body/Wheels/Wheel_{}", range(4))
    sprites = ",".join(S + "wheel_" + f for f in faces)
    comp = (f'<Puzzle_Locker_ChangeButton enable_audioClip="panel_open" fail_audioClip="wrong"\n'
            f'   success_audioClip="unlock" button_audioClip="sfx_wheel_turn"\n'
            f'   inputType="{type_name}" lock_image="Body/Lock" unlock_sprite="{S}lock_open"\n'
            f'   inputButton_images="{imgs}"\n   input_sprites="{sprites}"/>')
    wheels = "\n".join(
        obj(f"Wheel_{i}", pos(-300 + 200 * i, 4, 170, 250),
            image(S + "wheel_" + first) +
            f'\n<Button clickTarget="../../.." clickMessage="{message}" clickArg="{i}"/>')
        for i in range(4))
    widgets = "\n".join([obj("Lock", pos(0, 195, 150, 174), image(S + "lock_closed", False)),
                         obj("Wheels", pos(0, -70, 900, 340), image(S + "wheel_housing", False),
                             wheels)])
    kind = "digits 0 to 9" if type_name == "number" else "letters A to Z"
    name = "Puzzle_Locker_ChangeButton_" + suffix
    prefab(name,
           f"A four-wheel lock with {kind}: each tap turns one wheel a step (wrapping\n"
           "     round) and the lock opens on the turn that completes the answer.\n"
           "     Tappable: Body/Wheels/Wheel_0 ... Wheel_3 (left to right), Body/Close.\n"
           "     Shown: Body/Lock (closed, then open). A room may give the lock its own\n"
           '     picture: <Set path="Body" component="Image" sprite="rooms/Room_00N/..."/>',
           comp, pos(0, -80, 1200, 640), "body_wheels", widgets)


locker_01()
locker_02()
change_button("Number", "number", "ClickNumberButton", list("0123456789"), "0")
change_button("Letter", "engilsh", "ClickEnglishButton", list("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), "A")
door_lock()
locker_03()
