"""Station 3, barbecue: the station layout "food/Barbecue.json", the order bubble
"food/barbecue_db.json" and the pictures below food/barbecue/.

The station code works with these nodes of the layout (y-up design points): the ten raw skewers
"food001" ... "food010" standing on the shelf rack in the cupboard row; the grill "rect_grill" on
the counter, a skewer let go over it taking the lowest free of the slots "bar_001" ... "bar_003",
each with its seasoning look "bar_00N_tip" over it (hidden until seasoned); the shakers
"bottle001" and "bottle002" at rest ("_s"); the can at the lower left; the customers at
(420, 420) and (750, 420).

Kept inside the 4:3 view: the tutorial's first window (0.5 x 1.3 of the 226-point ring) lies on
the learner's skewer "food005" at (546, 150) rather than at (721, 103), where its ring would reach
below the screen; the station takes that hand and window from the node."""

from kit import layout as L
from kit.jobs import Job, pickable_base_png, pickable_png, png

from art import barbecue as B
from art import carriage as K
from art import fryer as F

DIR = "food/barbecue/"

SHELF_Y = 150
# 86 apart: ten skewers 48 wide keep room for the touch padding that makes each 75 points wide
# and 11 apart, over 56 and 8 on a 16:9 screen, where the layout is drawn at 0.75.
SKEWERS_AT = {n: (202 + (n - 1) * 86, SHELF_Y) for n in range(1, 11)}
RACK_AT = (589, 62)
GRILL_AT = (640, 318)
SLOTS_AT = {n: (560 + (n - 1) * 80, 372) for n in range(1, 4)}
BOTTLES_AT = {1: (100, 340), 2: (200, 340)}
CAN_AT, CAN_SIZE = (20, 10), (150, 210)
BUBBLE_SKEWER_AT, BUBBLE_SKEWER_SCALE = (80, 88), 0.56
BUBBLE_BOTTLE_AT, BUBBLE_BOTTLE_SCALE = (138, 84), 0.62


def station_layout():
    cx, cy = CAN_SIZE[0] / 2, CAN_SIZE[1] / 2
    can = L.panel("can", *CAN_SIZE, *CAN_AT, z=20, children=[
        L.image("can001", "food/carriage/can001.png", cx, cy, z=1),
        L.image("can002", "food/carriage/can002.png", cx, cy, z=1, visible=False),
        L.image("can002_1", "food/carriage/can002_1.png", cx, cy, z=3, visible=False),
    ])
    skewers = [L.image(f"food{n:03d}", f"{DIR}food{n:03d}.png", *SKEWERS_AT[n], z=22) for n in range(1, 11)]
    slots = [L.box(f"bar_{n:03d}", *SLOTS_AT[n], 16, 16, z=5) for n in range(1, 4)]
    tips = [L.image(f"bar_{n:03d}_tip", DIR + "bottle001_02.png", *SLOTS_AT[n], z=210, visible=False)
            for n in range(1, 4)]
    bottles = [L.image(f"bottle00{n}", f"{DIR}bottle00{n}_s.png", *BOTTLES_AT[n], z=25) for n in (1, 2)]
    root = L.panel("Panel_barbecue", *K.SCREEN, children=[
        L.image("bg", "food/carriage/bg.png", 512, 384, z=1),
        L.image("counter", "food/carriage/counter.png", 512, K.COUNTER_TOP / 2, z=3),
        L.image("rect_grill", DIR + "grill.png", *GRILL_AT, z=4),
        can,
        L.image("rack", DIR + "rack.png", *RACK_AT, z=21),
        *skewers, *slots, *tips, *bottles,
    ])
    return L.document(root)


def order_layout():
    w, h = F.BUBBLE
    root = L.panel("Panel_order", w, h, children=[
        L.image("bubble", DIR + "order_bubble.png", w / 2, h / 2),
        L.image("food001_cooked", DIR + "food005_cooked.png", *BUBBLE_SKEWER_AT, z=1, rotation=-20,
                scale=(BUBBLE_SKEWER_SCALE, BUBBLE_SKEWER_SCALE)),
        L.image("bottle001", DIR + "bottle001.png", *BUBBLE_BOTTLE_AT, z=2,
                scale=(BUBBLE_BOTTLE_SCALE, BUBBLE_BOTTLE_SCALE)),
    ])
    return L.document(root)


def jobs():
    out = [Job("food/Barbecue.json", station_layout), Job("food/barbecue_db.json", order_layout),
           png(DIR + "grill.png", *B.GRILL, B.draw_grill),
           png(DIR + "rack.png", *B.RACK, B.draw_rack),
           png(DIR + "smoke/star.png", *B.STAR, B.draw_star),
           png(DIR + "order_bubble.png", *F.BUBBLE, F.draw_order_bubble)]
    for n in range(1, 11):
        out += [pickable_base_png(f"{DIR}food{n:03d}.png", *B.SKEWER, B.draw_skewer, n, False),
                pickable_base_png(f"{DIR}food{n:03d}_cooked.png", *B.SKEWER, B.draw_skewer, n, True)]
    for n in (1, 2):
        out += [pickable_png(f"{DIR}bottle00{n}_s.png", *B.SHAKER_SIZE, B.draw_shaker, n, False),
                pickable_png(f"{DIR}bottle00{n}.png", *B.SHAKER_SIZE, B.draw_shaker, n, True),
                pickable_png(f"{DIR}bottle00{n}_01.png", *B.POURING, B.draw_shaker_pouring, n),
                png(f"{DIR}bottle00{n}_02.png", *B.SKEWER, B.draw_seasoning, n),
                png(f"{DIR}bottle00{n}/001.png", *B.GRAINS, B.draw_grains, n)]
    return out
