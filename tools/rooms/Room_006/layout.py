"""Where everything of room 6 stands: (x, y, collider width, collider height) in world
units relative to its view's centre. The scene and the art both read this table."""

P0 = {
    "Window": (-5.0, 1.6, 3.2, 2.8),
    "PipeSection": (-5.0, 0.7, 1.2, 0.4),
    "Mirror": (-0.8, 1.4, 1.6, 2.2),
    "Keycard": (-0.8, 1.4, 0.7, 0.45),
    "BookCase": (2.4, 1.2, 2.2, 2.4),
    "Tape": (2.4, 0.8, 0.6, 0.6),
    "Box": (-1.8, -3.4, 2.0, 1.4),
    "Hammer": (-1.8, -3.2, 1.0, 0.4),
    "Wastedbasket": (1.4, -3.6, 1.0, 1.2),
    "Valve": (1.4, -3.3, 0.5, 0.5),
    "Card": (5.2, 0.2, 0.7, 1.0),
    "Passage": (7.2, -0.6, 2.6, 5.4),
}

P1 = {
    "PassageBack": (-9.0, -4.3, 1.0, 1.0),
    "Pipe": (-4.6, -1.6, 3.2, 2.6),
    "Cup300": (-1.8, -0.4, 0.6, 0.7),
    "Cup500": (-1.0, -0.4, 0.7, 0.9),
    "Refrigerator": (2.0, -0.6, 2.6, 5.4),
    "Ice": (2.0, -0.8, 0.8, 0.6),
    "Scale": (5.0, -0.9, 1.2, 0.9),
    "Door": (7.6, -0.4, 2.4, 5.6),
}


def px(x, y):
    """A view point in background pixels (1920 x 1080, y downwards)."""
    return 960 + 100 * x, 540 - 100 * y
