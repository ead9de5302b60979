"""Where everything of room 7 stands: (x, y, collider width, collider height) in world
units relative to its view's centre. The scene and the art both read this table."""

P0 = {
    "Cabinet": (-5.5, -1.5, 2.6, 3.4),
    "Hanger": (-5.5, -0.8, 1.2, 0.6),
    "Door": (0.0, -0.2, 2.8, 6.0),
    # the keyhole plate; its collider also reaches down the door's lock side to the gap
    "Door_puzzle": (0.9, -0.4, 0.6, 0.8),
    "Poster": (0.0, -4.0, 2.6, 0.6),
    "ToPoint1": (9.0, -4.3, 1.0, 1.0),
}

# The keyhole's L-shaped collider in view coordinates: the plate, a strip down the lock
# side of the door, and the gap under the door (threshold 0.0, -3.9, 2.8 x 0.5).
KEYHOLE_L = [(-1.4, -4.15), (1.4, -4.15), (1.4, -3.65), (1.2, -3.65), (1.2, 0.0),
             (0.6, 0.0), (0.6, -3.65), (-1.4, -3.65)]

P1 = {
    "ToPoint0": (-9.0, -4.3, 1.0, 1.0),
    "Toolbox": (-3.5, -1.2, 2.2, 1.2),
    "LensFrame": (-3.5, -1.0, 0.8, 0.5),
    "PosterOnWall": (0.5, 2.0, 1.8, 2.4),
    "Cabinet2": (4.5, -1.0, 2.6, 4.2),
    "Lens": (4.5, -0.4, 0.5, 0.5),
}

# Door leaf and the gap under it, for the background painting.
DOOR_TOP = 2.8
DOOR_BOTTOM = -3.6
FLOOR0 = -4.1
FLOOR1 = -3.6


def px(x, y):
    """A view point in background pixels (1920 x 1080, y downwards)."""
    return 960 + 100 * x, 540 - 100 * y
