"""Where everything of room 10 stands: (x, y, collider width, collider height) in world
units relative to its view's centre. The scene and the art both read this table."""

P0 = {
    "Bookshelf": (-5.0, 0.0, 3.0, 6.0),
    "LampNote": (-5.0, -0.6, 0.8, 0.5),
    "Item_pda": (-5.0, 3.4, 1.0, 0.5),
    "Bookcase": (0.0, -2.6, 3.0, 2.0),
    "OwnerNote": (0.0, -2.4, 0.8, 0.5),
    "Door": (5.0, -0.4, 2.6, 5.6),
    "ToPoint1": (9.0, -4.3, 1.0, 1.0),
}

P1 = {
    "ToPoint0": (-9.0, -4.3, 1.0, 1.0),
    "Frame": (-4.5, 1.8, 3.0, 2.4),
    "KeyBlank": (-4.5, 1.8, 0.8, 0.4),
    "Safe": (-4.5, -2.8, 2.0, 2.0),
    "WaxWire": (-4.5, -2.8, 0.8, 0.5),
    "Chest": (0.0, -3.2, 2.8, 1.6),
    "Handle": (0.0, -3.0, 0.8, 0.4),
    "Sideboard": (4.8, -1.8, 3.6, 2.6),
    "Magnet": (4.8, -1.6, 0.6, 0.5),
    "ToPoint2": (9.0, -4.3, 1.0, 1.0),
}

P2 = {
    "ToPoint1": (-9.0, -4.3, 1.0, 1.0),
    "Cabinet": (-5.0, -0.2, 2.8, 5.6),
    "Cane": (-5.0, -0.6, 0.4, 2.4),
    "Wastebasket": (-1.5, -3.8, 1.0, 1.2),
    "Wire": (-1.5, -3.5, 0.7, 0.5),
    "TreasureBox": (3.5, -2.8, 2.6, 1.8),
    "FireExtinguisher": (3.5, -2.6, 0.6, 1.0),
}


def px(x, y):
    """A view point in background pixels (1920 x 1080, y downwards)."""
    return 960 + 100 * x, 540 - 100 * y
