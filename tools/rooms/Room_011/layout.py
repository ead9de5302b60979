"""Where everything of room 11 stands: (x, y, collider width, collider height) in world
units relative to its view's centre. The scene and the art both read this table."""

P0 = {
    "Statue": (-6.0, -1.0, 2.0, 4.6),
    "RedCard": (-6.0, -0.6, 0.8, 0.5),
    "CardReader_blue": (-1.0, 0.2, 0.7, 1.0),
    "Door": (1.0, -0.4, 2.6, 5.6),
    "CardReader_red": (3.0, 0.2, 0.7, 1.0),
    "ToPoint1": (9.0, -4.3, 1.0, 1.0),
}

P1 = {
    "ToPoint0": (-9.0, -4.3, 1.0, 1.0),
    "Monitors": (-3.5, 2.0, 5.0, 2.6),
    "Drawer": (-3.5, -2.0, 2.0, 0.8),
    "Claw": (-4.0, -1.9, 0.8, 0.3),
    "ShiftLog": (-3.0, -1.9, 0.7, 0.5),
    "SendTable": (3.5, -0.8, 3.0, 1.2),
    "Post": (7.6, 0.0, 0.6, 4.0),
    "Item_nail": (7.6, 1.2, 0.5, 0.5),
    "ToPoint2": (9.0, -4.3, 1.0, 1.0),
}

P2 = {
    "ToPoint1": (-9.0, -4.3, 1.0, 1.0),
    "Locker_01": (-3.0, -0.4, 2.0, 5.2),
    "BlueCard": (-3.0, 0.4, 0.8, 0.5),
    "Hammer": (-3.0, -1.6, 1.0, 0.4),
    "Locker_02": (1.5, -0.4, 2.0, 5.2),
    "Battery": (1.5, 0.4, 0.6, 0.5),
    "CopperWire": (1.5, -1.0, 0.8, 0.5),
}


def px(x, y):
    """A view point in background pixels (1920 x 1080, y downwards)."""
    return 960 + 100 * x, 540 - 100 * y
