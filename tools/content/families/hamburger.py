"""Station 9, hamburgers: the station layout "food/Hamburg.json", the order bubble
"food/hamburg_db.json" and the pictures below food/hamburg/.

The station code works with these points of the layout (y-up design points): the build point
(669, 342), where the first layer lands, over the plate "dish" at (669, 320); a layer sits on
the plate 30 points below the build point, which rises 20 for each further bun or filling; the
box "rect_desk" round the plate, where a bun, a filling or a bottle is let go onto the burger;
the customers at (420, 420) and (750, 420).

The tutorial's windows (1.6 x 1.3 of the 226-point ring on the basket, 1.3 x 0.7 on
"deskFood001", 0.7 x 0.8 on "sauceBottle001", 1.7 x 1 on the plate) lie inside the 4:3 view:
the basket and the ingredients stand in the cupboard row below the counter, the four bottles on
the counter at the left."""

from kit import layout as L
from kit.jobs import Job, pickable_png, png

from art import carriage as K
from art import fryer as F
from art import hamburger as H

DIR = "food/hamburg/"

PLATE_AT = (669, 320)
DESK_BOX = (669, 360, 300, 240)           # centre and size
BASKET_AT = (270, 165)
# The ingredients stand 20 right of the basket, the bottles 14 apart and 15 above the first
# ingredient, so they keep over 8 points between them on a 16:9 screen too, where the layout
# is drawn at 0.75.
INGREDIENTS_AT = {n: (450 + ((n - 1) % 4) * 160, 200 if n <= 4 else 85) for n in range(1, 9)}
BOTTLES_AT = {n: (90 + (n - 1) * 98, 340) for n in range(1, 5)}
CAN_AT, CAN_SIZE = (20, 10), (150, 210)
BUBBLE_SCALE = 0.52
BUBBLE_BUN_AT = (100, 54)


def station_layout():
    cx, cy = CAN_SIZE[0] / 2, CAN_SIZE[1] / 2
    can = L.panel("can", *CAN_SIZE, *CAN_AT, z=20, children=[
        L.image("can001", "food/carriage/can001.png", cx, cy, z=1),
        L.image("can002", "food/carriage/can002.png", cx, cy, z=1, visible=False),
        L.image("can002_1", "food/carriage/can002_1.png", cx, cy, z=3, visible=False),
    ])
    ingredients = [L.image(f"deskFood00{n}", f"{DIR}deskFood00{n}.png", *INGREDIENTS_AT[n], z=20) for n in range(1, 9)]
    bottles = [L.image(f"sauceBottle00{n}", f"{DIR}sauceBottle00{n}.png", *BOTTLES_AT[n], z=25) for n in range(1, 5)]
    root = L.panel("Panel_hamburg", *K.SCREEN, children=[
        L.image("bg", "food/carriage/bg.png", 512, 384, z=1),
        L.image("counter", "food/carriage/counter.png", 512, K.COUNTER_TOP / 2, z=3),
        can,
        L.image("basket", DIR + "breadBasket.png", *BASKET_AT, z=20),
        *ingredients,
        *bottles,
        L.box("rect_desk", *DESK_BOX, z=4),
        L.image("dish", DIR + "dish.png", *PLATE_AT, z=30),
    ])
    return L.document(root)


def order_layout():
    w, h = F.BUBBLE
    scale = (BUBBLE_SCALE, BUBBLE_SCALE)
    x, y = BUBBLE_BUN_AT
    # The station stacks the shown layers 12 points apart; these are the places of the learner's
    # order (first filling and sauce).
    root = L.panel("Panel_order", w, h, children=[
        L.image("bubble", DIR + "order_bubble.png", w / 2, h / 2),
        L.image("bread001", DIR + "bread001.png", x, y, z=1, scale=scale),
        L.image("food001", DIR + "food001.png", x, y + 12, z=2, scale=scale),
        L.image("food002", DIR + "food002.png", x, y + 24, z=3, scale=scale),
        L.image("sauce001", DIR + "sauce/sauce001.png", x, y + 36, z=4, scale=scale),
        L.image("bread002", DIR + "bread002.png", x, y + 48, z=5, scale=scale),
    ])
    return L.document(root)


def jobs():
    out = [Job("food/Hamburg.json", station_layout), Job("food/hamburg_db.json", order_layout),
           png(DIR + "bread001.png", *H.BOTTOM_BUN, H.draw_bottom_bun),
           png(DIR + "bread002.png", *H.TOP_BUN, H.draw_top_bun),
           pickable_png(DIR + "breadBasket.png", *H.BREAD_BASKET, H.draw_bread_basket),
           pickable_png(DIR + "dish.png", *F.PLATE, F.draw_plate),
           png(DIR + "order_bubble.png", *F.BUBBLE, F.draw_order_bubble)]
    for n in range(1, 9):
        out += [png(f"{DIR}food00{n}.png", *H.FILLING, H.draw_filling, n),
                pickable_png(f"{DIR}deskFood00{n}.png", *H.INGREDIENT, H.draw_ingredient, n, False),
                pickable_png(f"{DIR}deskFood00{n}_gray.png", *H.INGREDIENT, H.draw_ingredient, n, True)]
    for n in range(1, 5):
        out += [png(f"{DIR}sauce/sauce00{n}.png", *H.SAUCE, H.draw_sauce, n),
                pickable_png(f"{DIR}sauceBottle00{n}.png", *F.BOTTLE, F.draw_bottle, n),
                pickable_png(f"{DIR}sauceBottle00{n}_02.png", *F.BOTTLE, H.draw_bottle_lifted, n),
                pickable_png(f"{DIR}sauceBottle00{n}_01.png", *F.TILTED, F.draw_bottle_tilted, n)]
    return out
