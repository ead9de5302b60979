"""Where everything of room 13 stands: (x, y, collider width, collider height) in world
units relative to its view's centre. The scene and the art both read this table."""

P0 = {
    "Stain": (-6.5, 1.2, 2.4, 1.6),
    "Box": (-5.5, -3.4, 2.0, 1.4),
    "Bread": (-5.5, -3.2, 0.8, 0.5),
    "Safe": (-1.5, 1.0, 2.0, 2.0),
    "Light": (-1.5, 2.2, 0.6, 0.4),
    "Magnifier": (-1.5, 1.0, 0.8, 0.6),
    "Door": (4.5, -0.2, 3.6, 6.0),
    "ToPoint1": (9.0, -4.3, 1.0, 1.0),
}

P1 = {
    "ToPoint0": (-9.0, -4.3, 1.0, 1.0),
    "TreasureBox": (-4.5, -2.6, 3.0, 2.0),
    "Gems": (-4.5, -2.0, 2.6, 1.0),
    "Item_diamond": (-4.2, -2.0, 0.4, 0.4),
    "HydraulicPress": (0.0, -1.0, 2.4, 4.0),
    "Key10": (0.0, -2.4, 0.7, 0.4),
    "Chest": (4.0, -3.2, 2.6, 1.6),
    "YellowIron": (4.0, -3.0, 0.8, 0.4),
    "Chest2": (7.2, -3.2, 2.2, 1.6),
    "BlackIron": (7.2, -3.0, 0.8, 0.4),
    "ToPoint2": (9.0, -4.3, 1.0, 1.0),
}

P2 = {
    "ToPoint1": (-9.0, -4.3, 1.0, 1.0),
    "Bookshelf": (-6.0, -0.2, 2.8, 5.6),
    "BlueIron": (-6.0, 0.2, 0.8, 0.4),
    "IronPuzzle": (0.0, 0.6, 5.0, 2.0),
    "Cabinet": (0.0, -3.2, 2.8, 1.4),
    "TennisBall": (0.0, -3.0, 0.6, 0.6),
    "Bookcase_cabinet": (6.0, -1.0, 2.6, 4.4),
    "GreenIron": (6.0, -0.6, 0.8, 0.4),
    "ToPoint3": (9.0, -4.3, 1.0, 1.0),
}

P3 = {
    "ToPoint2": (-9.0, -4.3, 1.0, 1.0),
    "Closet_door": (-6.0, 0.0, 2.4, 5.6),
    "ScaleSketch": (-6.0, 0.4, 0.8, 0.5),
    "WaterBasin": (-2.0, -1.4, 3.2, 2.6),
    "Scale": (2.2, -0.8, 3.0, 2.4),
    "RedIron": (2.2, -2.3, 0.8, 0.4),
    "DoorLock": (6.4, -0.6, 2.6, 4.4),
    "Cup300": (5.8, -0.8, 0.5, 0.7),
    "Cup700": (6.4, -0.8, 0.6, 0.9),
    "Cup1000": (7.0, -0.8, 0.7, 1.1),
}


def px(x, y):
    """A view point in background pixels (1920 x 1080, y downwards)."""
    return 960 + 100 * x, 540 - 100 * y
