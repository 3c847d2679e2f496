"""Station 8, French fries: the station layout "food/FrenchFries.json", the order bubble
"food/frenchFries/frenchFries_db.json", the pictures below food/frenchFries/, the scoop
"food/popper/scoop/scoop.png" and the boiling-oil skeleton.

The station code works with fixed points of the layout (all y-up design points): the
plate's lower-left corner sits at (400, 210), so a bag put on it at (100, 100) stands
where the carried bag lands (500, 310) and a dip at (200, 100) where the carried dip
lands (600, 310), both inside the plate area (390, 210, 300, 180); the tutorial's bag
(kind 2) stands at (335, 340) and its dip (1) at (520, 140).

The fryer, the net and the bucket would lie past the right edge of a 4:3 screen at the
described places, so they stand inside it: the net at (920, 372) with the oil under it,
the bucket at (905, 115) and the draining tray at (750, 335), left of the fryer. The
station takes these places from the nodes; the net's fries lie at (102, 116) in it,
30 points above its position, where carried fries land."""

from kit import layout as L
from kit.jobs import Job, pickable_png, png

from art import boiling_oil
from art import carriage as K
from art import fries as F
from art import fryer as drumstick_art
from families import carriage

DIR = "food/frenchFries/"
OIL_DIR = DIR + "skeleton/"
SCOOP = "food/popper/scoop/scoop.png"

PLATE_AT = (530, 265)
BAGS_AT = {1: (230, 345), 2: (335, 345)}
DIPS_AT = {4: (420, 140), 1: (520, 140), 2: (620, 140), 3: (720, 140)}
TRAY_AT = (750, 335)
FRYER_AT = (910, 307)
NET_AT = (920, 372)
BUCKET_AT = (905, 115)
PLATE = (260, 110)


def station_layout():
    bags = [L.image(f"paperBag00{n}", f"{DIR}paperBag00{n}.png", *BAGS_AT[n], z=22) for n in (1, 2)]
    dips = [L.image(f"jam00{n}_02", f"{DIR}jam/jam00{n}_02.png", *DIPS_AT[n], z=25) for n in (1, 2, 3, 4)]
    root = L.panel("Panel_frenchFries", *K.SCREEN, children=[
        L.image("bg", "food/carriage/bg.png", 512, 384, z=1),
        L.image("counter", "food/carriage/counter.png", 512, K.COUNTER_TOP / 2, z=3),
        L.image("fryer", DIR + "fryer.png", *FRYER_AT, z=4),
        L.image("fryerNet001", DIR + "fryerNet001.png", *NET_AT, z=6),
        L.image("rect_fryer001", DIR + "tray.png", *TRAY_AT, z=12),
        L.image("shelf", DIR + "shelf.png", 570, 100, z=14),
        carriage.can_panel(20, 10, 20),
        L.image("bucket", DIR + "bucket.png", *BUCKET_AT, z=20),
        L.box("rect_bucket", *BUCKET_AT, 160, 140),
        *bags,
        *dips,
        L.image("dish", DIR + "dish.png", *PLATE_AT, z=30),
        # Over the net's lower part and the oil the station lays on it (z-order 99).
        L.image("fryer_front", DIR + "fryer_front.png", *FRYER_AT, z=110),
    ])
    return L.document(root)


def order_layout():
    w, h = drumstick_art.BUBBLE
    root = L.panel("Panel_order", w, h, children=[
        L.image("bubble", DIR + "order_bubble.png", w / 2, h / 2),
        L.image("dishChips002", DIR + "dishChips002.png", 70, 92, z=1, scale=(0.55, 0.55)),
        L.image("jam001_02", DIR + "jam/jam001_02.png", 142, 82, z=1, scale=(0.9, 0.9)),
    ])
    return L.document(root)


# Bubbles over the oil's visible middle (x, y from the oil skeleton's place (74, 35) in the
# 170 x 70 oil), and when each starts to swell.
BUBBLES = ((-52, 2, 0.05), (-24, -12, 0.55), (6, 10, 0.25), (34, -6, 0.8), (60, 8, 0.4), (-36, 14, 0.7))


def oil_skeleton():
    return boiling_oil.skeleton("fries_oil", F.OIL_SIZE, (10, 12), (-24, 24), BUBBLES)


def jobs():
    out = [Job("food/FrenchFries.json", station_layout), Job(DIR + "frenchFries_db.json", order_layout),
           Job(OIL_DIR + "skeleton.json", oil_skeleton), Job(OIL_DIR + "skeleton.atlas", boiling_oil.atlas_text),
           Job(OIL_DIR + boiling_oil.PAGE, boiling_oil.page),
           png(DIR + "fryerNet_01.png", *F.NET_FRIES, F.draw_net_fries, False),
           png(DIR + "fryerNet_02.png", *F.NET_FRIES, F.draw_net_fries, True),
           png(DIR + "fryerNet002_01.png", *F.PORTION, F.draw_portion),
           png(DIR + "fryer.png", *F.FRYER, F.draw_fryer),
           png(DIR + "fryer_front.png", *F.FRYER, F.draw_fryer_front),
           png(DIR + "frenchFries_oil.png", *F.OIL_SIZE, F.draw_oil),
           pickable_png(DIR + "fryerNet001.png", *F.NET, F.draw_net),
           png(DIR + "tray.png", *F.TRAY, F.draw_tray),
           pickable_png(DIR + "bucket.png", *F.BUCKET, F.draw_bucket),
           png(DIR + "shelf.png", *F.SHELF, F.draw_shelf),
           pickable_png(DIR + "dish.png", *PLATE, drumstick_art.draw_plate),
           png(DIR + "order_bubble.png", *drumstick_art.BUBBLE, drumstick_art.draw_order_bubble),
           pickable_png(SCOOP, *F.SCOOP, F.draw_scoop)]
    out += [png(f"{DIR}fryerChips/chips00{4 - count}.png", *F.TRAY_PILE, F.draw_tray_pile, count)
            for count in (3, 2, 1)]
    for kind in (1, 2):
        out += [pickable_png(f"{DIR}paperBag00{kind}.png", *F.BAG_FOLDED, F.draw_bag_folded, kind),
                pickable_png(f"{DIR}paperBag00{kind}_01.png", *F.BAG_OPEN, F.draw_bag_open, kind),
                pickable_png(f"{DIR}dishChips00{kind}.png", *F.BAG_FILLED, F.draw_bag_filled, kind)]
    out += [pickable_png(f"{DIR}jam/jam00{n}_02.png", *F.DIP, F.draw_dip, n) for n in (1, 2, 3, 4)]
    return out
