"""food/carriage/: the inside of a food carriage that every station layout shows: the
wall with its windows ("bg"), the serving counter and the trash can's three looks
(can001 closed, can002 open, can002_1 the open can's front)."""

from kit import layout as L
from kit.jobs import png

from art import carriage as K

DIR = "food/carriage/"
CAN = (150, 210)


def can_panel(x, y, z):
    """The layout's "can": a panel with its lower-left corner at (x, y) holding the three looks;
    thrown things fall in between the open can (z 1) and its front (z 3)."""
    cx, cy = CAN[0] / 2, CAN[1] / 2
    return L.panel("can", *CAN, x, y, z=z, children=[
        L.image("can001", DIR + "can001.png", cx, cy, z=1),
        L.image("can002", DIR + "can002.png", cx, cy, z=1, visible=False),
        L.image("can002_1", DIR + "can002_1.png", cx, cy, z=3, visible=False),
    ])


def jobs():
    return [
        png(DIR + "bg.png", *K.SCREEN, K.draw_carriage),
        png(DIR + "counter.png", K.SCREEN[0], K.COUNTER_TOP, K.draw_counter),
        png(DIR + "can001.png", *CAN, K.draw_can_closed),
        png(DIR + "can002.png", *CAN, K.draw_can_open),
        png(DIR + "can002_1.png", *CAN, K.draw_can_front),
    ]
