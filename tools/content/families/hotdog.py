"""Station 5, hot dogs: the station layout "food/Hotdog.json", the order bubble
"food/hotdog/hotdog_db.json" and the pictures below food/hotdog/.

The station code works with these points of the layout (y-up design points): the plate
at (620, 300), whose lower-left corner + (120, 70) is where bun, sausage and sauce lie;
the plate area (500, 250, 250, 150) where a bottle is let go to squeeze, from (675, 385)
down to (675, 365), pouring onto the bun; the bun basket "rect_desk002" at (640, 150); the
ketchup and mustard bottles side by side, mustard (the tutorial's sauce) at (300, 330)
inside the tutorial's narrow window (300, 320); the can filling the trash area at the
lower left; the customers at (420, 420) and (750, 420).

Kept inside the 4:3 view (x 0 ... 1024): the gridiron stands at (850, 330) rather than
(990, 320) and the sausage tray "rect_desk001" at (850, 120) rather than (970, 110), so
that both, and the drawn rings of the tutorial windows over them (1.5 x 0.8 of the
226-point ring), lie left of the right edge; the station takes those hands and windows
from the nodes."""

from kit import layout as L
from kit.jobs import Job, pickable_png, png

from art import carriage as K
from art import fryer as F
from art import hotdog as H

DIR = "food/hotdog/"

PLATE_AT = (620, 300)
BUN_BASKET_AT = (640, 150)
SAUSAGE_TRAY_AT = (850, 120)
GRIDIRON_AT = (850, 330)
CAN_AT, CAN_SIZE = (20, 10), (150, 210)
BOTTLES_AT = {1: (190, 330), 2: (300, 330)}
BUBBLE_HOTDOG_AT, BUBBLE_HOTDOG_SCALE = (100, 88), 0.6


def station_layout():
    cx, cy = CAN_SIZE[0] / 2, CAN_SIZE[1] / 2
    can = L.panel("can", *CAN_SIZE, *CAN_AT, z=20, children=[
        L.image("can001", "food/carriage/can001.png", cx, cy, z=1),
        L.image("can002", "food/carriage/can002.png", cx, cy, z=1, visible=False),
        L.image("can002_1", "food/carriage/can002_1.png", cx, cy, z=3, visible=False),
    ])
    bottles = [L.image(f"sauceBottle00{n}", f"{DIR}sauceBottle00{n}.png", *BOTTLES_AT[n], z=25) for n in (1, 2)]
    root = L.panel("Panel_hotdog", *K.SCREEN, children=[
        L.image("bg", "food/carriage/bg.png", 512, 384, z=1),
        L.image("counter", "food/carriage/counter.png", 512, K.COUNTER_TOP / 2, z=3),
        L.image("gridiron", DIR + "gridiron.png", *GRIDIRON_AT, z=4),
        can,
        L.image("rect_desk002", DIR + "breadBasket.png", *BUN_BASKET_AT, z=20),
        L.image("rect_desk001", DIR + "sausageTray.png", *SAUSAGE_TRAY_AT, z=20),
        *bottles,
        L.image("dish", DIR + "dish.png", *PLATE_AT, z=30),
    ])
    return L.document(root)


def order_layout():
    w, h = F.BUBBLE
    scale = (BUBBLE_HOTDOG_SCALE, BUBBLE_HOTDOG_SCALE)
    root = L.panel("Panel_order", w, h, children=[
        L.image("bubble", DIR + "order_bubble.png", w / 2, h / 2),
        L.image("hotdog", DIR + "order_hotdog.png", *BUBBLE_HOTDOG_AT, z=1),
        L.image("breadSauce001", DIR + "breadSauce001.png", *BUBBLE_HOTDOG_AT, z=2, scale=scale),
        L.image("breadSauce002", DIR + "breadSauce002.png", *BUBBLE_HOTDOG_AT, z=3, scale=scale),
    ])
    return L.document(root)


def jobs():
    bubble_hotdog = (round(H.SAUSAGE[0] * BUBBLE_HOTDOG_SCALE), round(H.BUN[1] * BUBBLE_HOTDOG_SCALE))
    out = [Job("food/Hotdog.json", station_layout), Job(DIR + "hotdog_db.json", order_layout),
           png(DIR + "bread001.png", *H.BUN, H.draw_bun_back),
           png(DIR + "bread003.png", *H.BUN, H.draw_bun_front),
           png(DIR + "hotdog.png", *H.SAUSAGE, H.draw_sausage, False),
           png(DIR + "hotdog_1.png", *H.SAUSAGE, H.draw_sausage, True),
           png(DIR + "gridiron.png", *H.GRIDIRON, H.draw_gridiron),
           pickable_png(DIR + "breadBasket.png", *H.BUN_BASKET, H.draw_bun_basket),
           pickable_png(DIR + "sausageTray.png", *H.SAUSAGE_TRAY, H.draw_sausage_tray),
           pickable_png(DIR + "dish.png", *F.PLATE, F.draw_plate),
           png(DIR + "order_bubble.png", *F.BUBBLE, F.draw_order_bubble),
           png(DIR + "order_hotdog.png", *bubble_hotdog, H.draw_order_hotdog)]
    for n in (1, 2):
        out += [pickable_png(f"{DIR}sauceBottle00{n}.png", *F.BOTTLE, F.draw_bottle, n),
                pickable_png(f"{DIR}sauceBottle00{n}_01.png", *F.TILTED, F.draw_bottle_tilted, n),
                png(f"{DIR}breadSauce00{n}.png", *H.SAUCE_ON_BUN, H.draw_sauce, n)]
    return out
