"""Station 4, ice cream: the station layout "food/IceCream.json", the order cards
"food/iceCream_db_01.json" ... "_03.json" (one per cone size) and the pictures below
food/iceCream/ (the shakers' grains come from the cotton candy family).

Station layout (y-up design points): the three cone holders "cone001" ... "cone003" in the
counter's front at (660, 120), (793, 120) and (926, 120), each with its hidden cone model
"cone00n_template" just above (anchor at the cone's foot; children tagged 1001 ... 1003 mark
where scoops 1 ... 3 sit, 14, 50 and 86 points above the cone's top); the six tubs
"rect_dish001" ... "rect_dish006" (panels 72 x 62, two rows of three: centres at y 150 and 52
from x 250, 110 apart), where a spoon appears at the tub's lower-left corner; the four shakers
"seasoning001" ... "seasoning004" on the counter at y 318 from x 173, 88 apart, each holding its tilted "held"
picture as its first child; the counter area "center_stage_rect" (470 ... 800, 215 ... 385)
and the spots "placed_rect_001" ... "003" (90 x 40, lower-left corners at x 480, 585, 690,
y 250), whose bottom middles (525, 250), (630, 250) and (735, 250) take the cones' feet;
the can at the lower left; the customers at (420, 420) and (750, 420)."""

from kit import layout as L
from kit.jobs import Job, pickable_base_png, pickable_png, png

from art import carriage as K
from art import cottoncandy as C
from art import fryer as F
from art import icecream as I
from families import carriage

DIR = "food/iceCream/"

# Tools stand at least 12 points apart beyond the touch padding that brings each to 76 points,
# so they stay over 56 points and 8 apart on a 16:9 screen, where the layout is drawn at 0.75.
HOLDERS_AT = {1: (660, 120), 2: (793, 120), 3: (926, 120)}
TEMPLATE_BELOW_TOP = 40          # the model's foot, under the holder's top
TUBS_AT = [(250 + 110 * (i % 3), 150 if i < 3 else 52) for i in range(6)]
SHAKERS_AT = [(173 + 88 * i, 318) for i in range(4)]
STAGE = (470, 215, 330, 170)
SPOTS_X, SPOT_Y, SPOT = (480, 585, 690), 250, (90, 40)
CARD_FOOT, CARD_TOP, CARD_MAX_SCALE = (100, 44), 136, 0.6


def template(size):
    w, h = I.CONES[size]
    x, y = HOLDERS_AT[size]
    marks = [L.box(f"scoop{n}", 0, h + I.SCOOP_RISE[n - 1], 4, 4, tag=1000 + n) for n in (1, 2, 3)]
    return L.image(f"cone00{size}_template", f"{DIR}cone/cone00{size}.png", x, y + I.HOLDER[1] / 2 - TEMPLATE_BELOW_TOP,
                   children=marks, anchor=(0.5, 0.0), z=23, visible=False)


def station_layout():
    holders = [L.image(f"cone00{n}", f"{DIR}cone/holder00{n}.png", *HOLDERS_AT[n], z=22, tag=n) for n in (1, 2, 3)]
    tubs = [L.panel(f"rect_dish00{n}", *I.TUB, TUBS_AT[n - 1][0] - I.TUB[0] / 2, TUBS_AT[n - 1][1] - I.TUB[1] / 2, z=20,
                    tag=n, children=[L.image(f"tub00{n}", f"{DIR}tub/tub00{n}.png", I.TUB[0] / 2, I.TUB[1] / 2)])
            for n in range(1, 7)]
    shakers = [L.image(f"seasoning00{n}", f"{DIR}shaker00{n}.png", *SHAKERS_AT[n - 1], z=25, tag=n,
                       children=[L.image(f"seasoning00{n}_held", f"{DIR}shaker00{n}Held.png", C.SHAKER[0] / 2,
                                         C.SHAKER[1] / 2)])
               for n in range(1, 5)]
    x, y, w, h = STAGE
    spots = [L.box(f"placed_rect_00{n}", SPOTS_X[n - 1], SPOT_Y, *SPOT, anchor=(0.0, 0.0)) for n in (1, 2, 3)]
    root = L.panel("Panel_iceCream", *K.SCREEN, children=[
        L.image("bg", "food/carriage/bg.png", 512, 384, z=1),
        L.image("counter", "food/carriage/counter.png", 512, K.COUNTER_TOP / 2, z=3),
        L.box("center_stage_rect", x + w / 2, y + h / 2, w, h),
        *spots,
        carriage.can_panel(20, 10, 20),
        *holders,
        *[template(n) for n in (1, 2, 3)],
        *tubs,
        *shakers,
    ])
    return L.document(root)


def card_layout(size):
    w, h = F.BUBBLE
    cw, ch = I.CONES[size]
    # As large as the bubble lets the cone with its top scoop be.
    k = min(CARD_MAX_SCALE, (CARD_TOP - CARD_FOOT[1]) / (ch + I.SCOOP_RISE[size - 1] + I.SCOOP[1] / 2))
    scale = (k, k)
    top = CARD_FOOT[1] + ch * k
    parts = [L.image("bubble", DIR + "order_bubble.png", w / 2, h / 2),
             L.image("cone", f"{DIR}cone/cone00{size}.png", CARD_FOOT[0], CARD_FOOT[1], z=1, scale=scale,
                     anchor=(0.5, 0.0))]
    for n in range(1, size + 1):
        y = top + I.SCOOP_RISE[n - 1] * k
        parts += [L.image(f"cream00{n}", f"{DIR}cream/cream003.png", CARD_FOOT[0], y, z=5 - n, scale=scale),
                  L.image(f"seasoning_placed_00{n}", f"{DIR}seasoning/seasoning_placed_001.png", CARD_FOOT[0], y,
                          z=6, scale=scale)]
    return L.document(L.panel("Panel_order", w, h, children=parts))


def jobs():
    out = [Job("food/IceCream.json", station_layout), png(DIR + "order_bubble.png", *F.BUBBLE, F.draw_order_bubble)]
    for size in (1, 2, 3):
        out += [Job(f"food/iceCream_db_0{size}.json", card_layout, (size,)),
                pickable_base_png(f"{DIR}cone/cone00{size}.png", *I.CONES[size], I.draw_cone, size),
                pickable_png(f"{DIR}cone/holder00{size}.png", *I.HOLDER, I.draw_holder, size)]
    for n in range(1, 7):
        out += [png(f"{DIR}cream/cream00{n}.png", *I.SCOOP, I.draw_scoop, n),
                pickable_png(f"{DIR}spoon/spoon00{n}.png", *I.SPOON, I.draw_spoon, n),
                pickable_png(f"{DIR}tub/tub00{n}.png", *I.TUB, I.draw_tub, n)]
    for n in range(1, 5):
        out += [pickable_png(f"{DIR}shaker00{n}.png", *C.SHAKER, C.draw_shaker, n),
                pickable_png(f"{DIR}shaker00{n}Held.png", *C.HELD, C.draw_shaker_held, n),
                png(f"{DIR}seasoning/seasoning_placed_00{n}.png", *I.SCOOP, I.draw_topping, n)]
    return out
