"""Station 1, fried drumsticks: the station layout "food/FriedDrumstick.json", the order
bubble "food/friedDrumstick/FriedDrumstick_db.json", the pictures below
food/friedDrumstick/ and the boiling-oil skeleton.

Everything the player touches lies inside the 4:3 view (x 0 ... 1024): the fryer stands
wholly left of the right edge, and the station takes the net's landing points, the oil,
the bubbles and its tutorial windows from the nodes "net001", "fryer", "dish", "basket"
and the bottles rather than from fixed numbers. The net's in-net points (140, 70) ... are
offsets from its lower-left corner; the plate lies inside the plate area
(300, 250, 450, 150) and the tilted bottle pours onto its point (130, 70); the can fills
the trash area (0, 0, 200, 250); the customers sit at (420, 420) and (750, 420) behind
the counter. All points are y-up design points."""

from kit import layout as L
from kit.jobs import Job, pickable_png, png

from art import boiling_oil
from art import carriage as K
from art import fryer as F
from families import carriage

DIR = "food/friedDrumstick/"
OIL_DIR = DIR + "skeleton/"

FRYER_AT = (852, 250)                       # its right edge at 1022
NET_CORNER = (FRYER_AT[0] - 170, 200)       # the net hangs in the fryer's oil well
NET_DROP = (FRYER_AT[0] - 55, 300, 200, 170)  # centre and size of the drop area "net"
COUNT_AT = (FRYER_AT[0] - 35, 177)          # on the fryer's little display
# The plate keeps 17 points to the net and 19 to the nearest bottle, the bottles 12 between
# them, so they stay over 8 apart on a 16:9 screen too (layout drawn at 0.75).
PLATE_AT = (540, 285)
BASKET_AT = (560, 150)
CAN_AT = (20, 10)
# Left to right: 4, 1, 2, 3; the tutorial's sauce (3) stands next to the plate.
BOTTLES_AT = {4: (66, 350), 1: (162, 350), 2: (258, 350), 3: (354, 350)}


def station_layout():
    net_centre = (NET_CORNER[0] + F.NET[0] / 2, NET_CORNER[1] + F.NET[1] / 2)
    bottles = [L.image(f"sauce00{n}", f"{DIR}sauce00{n}.png", *BOTTLES_AT[n], z=25, tag=100 + n)
               for n in (1, 2, 3, 4)]
    root = L.panel("Panel_friedDrumstick", *K.SCREEN, children=[
        L.image("bg", "food/carriage/bg.png", 512, 384, z=1),
        L.image("counter", "food/carriage/counter.png", 512, K.COUNTER_TOP / 2, z=3),
        L.image("fryer", DIR + "fryer.png", *FRYER_AT, z=4),
        L.image("net001", DIR + "net001.png", *net_centre, z=6),
        L.image("net001_1", DIR + "net001_1.png", *net_centre, z=7),
        L.image("fryer_front", DIR + "fryer_front.png", *FRYER_AT, z=8),
        L.box("net", *NET_DROP),
        L.box("labelCount", *COUNT_AT, 40, 30),
        carriage.can_panel(*CAN_AT, 20),
        L.image("basket", DIR + "basket.png", *BASKET_AT, z=20),
        L.box("rect_basket", *BASKET_AT, 200, 120),
        *bottles,
        L.image("dish", DIR + "dish.png", *PLATE_AT, z=30),
    ])
    return L.document(root)


def order_layout():
    w, h = F.BUBBLE
    root = L.panel("Panel_order", w, h, children=[
        L.image("bubble", DIR + "order_bubble.png", w / 2, h / 2),
        # The upper row: the food, its count and the sauce; the station lays one small
        # drumstick per piece along the bottom, so the count can be seen as well as read.
        L.image("drumstick", DIR + "drumstick_01.png", 52, 100, z=1, scale=(0.75, 0.75)),
        L.label("lbl001", "*3", 80, 100, 34, anchor=(0.0, 0.5), z=1),
        L.image("sauceBottle001", DIR + "sauceBottle001.png", 150, 100, z=1, scale=(0.75, 0.75)),
    ])
    return L.document(root)


# ---- the boiling oil: bubbles swelling and popping over the whole oil ----

# Bubble bones (x, y from the oil's centre) and when each starts to swell.
BUBBLES = ((-128, 6, 0.05), (-92, -22, 0.55), (-60, 24, 0.25), (-30, -4, 0.8), (-4, 20, 0.4), (-110, -30, 0.7),
           (34, -18, 0.15), (70, 16, 0.65), (112, -6, 0.35))


def oil_skeleton():
    return boiling_oil.skeleton("oil", (300, 110), (-70, 16), (-20, 30), BUBBLES)


def jobs():
    out = [Job("food/FriedDrumstick.json", station_layout), Job(DIR + "FriedDrumstick_db.json", order_layout),
           Job(OIL_DIR + "skeleton.json", oil_skeleton), Job(OIL_DIR + "skeleton.atlas", boiling_oil.atlas_text),
           Job(OIL_DIR + boiling_oil.PAGE, boiling_oil.page),
           png(DIR + "drumstick.png", *F.DRUMSTICK, F.draw_drumstick, False),
           png(DIR + "drumstick_01.png", *F.DRUMSTICK, F.draw_drumstick, True),
           png(DIR + "fryer.png", *F.FRYER, F.draw_fryer),
           png(DIR + "fryer_front.png", *F.FRYER, F.draw_fryer_front),
           png(DIR + "friedDrumstick_oil.png", *F.OIL_SIZE, F.draw_oil),
           png(DIR + "net001.png", *F.NET, F.draw_net_with_rim),
           png(DIR + "net001_1.png", *F.NET, F.draw_net_rim),
           pickable_png(DIR + "basket.png", *F.BASKET, F.draw_basket),
           pickable_png(DIR + "dish.png", *F.PLATE, F.draw_plate),
           png(DIR + "order_bubble.png", *F.BUBBLE, F.draw_order_bubble)]
    for n in F.SAUCES:
        out += [pickable_png(f"{DIR}sauce00{n}.png", *F.BOTTLE, F.draw_bottle, n),
                pickable_png(f"{DIR}sauce00{n}_01.png", *F.TILTED, F.draw_bottle_tilted, n),
                png(f"{DIR}sauce/sauce00{n}.png", *F.SAUCE_ON_PLATE, F.draw_sauce, n),
                png(f"{DIR}sauceBottle00{n}.png", *F.ORDER_BOTTLE, F.draw_order_bottle, n)]
    return out
