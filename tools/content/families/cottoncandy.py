"""Station 7, cotton candy: the station layout "food/CottonCandy.json", the machine's own
layout "food/CottonCandy_Machine.json" with its skeleton, the order card
"food/cottonCandy_db.json", the pictures below food/cottonCandy/ and the grains the four
topping shakers pour (food/iceCream/seasoning001/ ... seasoning004/, shared with the ice
cream station).

Station layout (y-up design points): six shape buttons "shape001" ... "shape006" in a
row at y 185 from x 225, 100 apart, and the six colour dishes "rect_desk001" ...
"rect_desk006" under them (panels 72 x 60, centres at y 92, high enough for the tutorial's
ring over one to stay on screen); the four shakers
"seasoning001" ... "seasoning004" on the counter at y 318 from x 173, 88 apart, each
holding its tilted "held" picture as its first child; the cone stand "pedestal" at
(690, 318), so a filled cone waits at (570, 298), the stand's place less its width and
20 points; the machine panel (210 x 300) with its lower-left corner at (800, 160); the
can at the lower left; the customers at (420, 420) and (750, 420).

Machine layout (its own points, lower-left origin): the cart, the shape display
"machineShape001" at (70, 120) and the colour display "machineColour001" at (140, 120),
the on/off button "machine_buttonOn" at (105, 56), the skeleton's layer "position" at
(105, 190) under the bowl, and "machine", the bowl's box (200 x 100) anchored at its
lower-right corner (205, 190): its position less half its width and plus a third of its
height is the bowl's middle (105, 223), where a cone is filled.

The machine's on/off button is described at (1140, 250), past a 4:3 screen's right
edge; it stands at (905, 216) in the station and the tutorial takes it from the node."""

from kit import atlas
from kit import layout as L
from kit.jobs import Job, pickable_base_png, pickable_png, png
from kit.skeleton import EASE, EASE_OUT, Skeleton

from art import carriage as K
from art import cottoncandy as C
from art import fryer as F
from families import carriage

DIR = "food/cottonCandy/"
MACHINE_DIR = DIR + "machine/"
SKELETON_DIR = DIR + "skeleton/"
POWDER_DIR = "food/iceCream/"
POWDER_COUNTS = {1: 5, 2: 2, 3: 1, 4: 5}

# Tools stand at least 12 points apart beyond the touch padding that brings each to 76 points,
# so they stay over 56 points and 8 apart on a 16:9 screen, where the layout is drawn at 0.75.
SHAPES_AT = [(225 + 100 * i, 185) for i in range(6)]
DISHES_AT = [(225 + 100 * i, 92) for i in range(6)]
SHAKERS_AT = [(173 + 88 * i, 318) for i in range(4)]
STAND_AT = (690, 318)
MACHINE_AT = (800, 160)
BUTTON_AT = (105, 56)
POSITION_AT = (105, 190)
BOWL_BOX = (205, 190, 200, 100)
CARD_CONE_AT, CARD_SCALE = (100, 68), 0.5


def station_layout():
    shapes = [L.image(f"shape00{n}", f"{DIR}shape00{n}.png", *SHAPES_AT[n - 1], z=20, tag=n) for n in range(1, 7)]
    dishes = [L.panel(f"rect_desk00{n}", *C.DISH, DISHES_AT[n - 1][0] - C.DISH[0] / 2,
                      DISHES_AT[n - 1][1] - C.DISH[1] / 2, z=20, tag=n,
                      children=[L.image(f"desk00{n}", f"{DIR}desk00{n}.png", C.DISH[0] / 2, C.DISH[1] / 2)])
              for n in range(1, 7)]
    shakers = [L.image(f"seasoning00{n}", f"{DIR}shaker00{n}.png", *SHAKERS_AT[n - 1], z=25, tag=n,
                       children=[L.image(f"seasoning00{n}_held", f"{DIR}shaker00{n}Held.png", C.SHAKER[0] / 2,
                                         C.SHAKER[1] / 2)])
               for n in range(1, 5)]
    root = L.panel("Panel_cottonCandy", *K.SCREEN, children=[
        L.image("bg", "food/carriage/bg.png", 512, 384, z=1),
        L.image("counter", "food/carriage/counter.png", 512, K.COUNTER_TOP / 2, z=3),
        L.panel("machine", *C.MACHINE, *MACHINE_AT, z=8),
        carriage.can_panel(20, 10, 20),
        *shapes,
        *dishes,
        L.image("pedestal", DIR + "pedestal.png", *STAND_AT, z=22),
        *shakers,
    ])
    return L.document(root)


def machine_layout():
    w, h = C.MACHINE
    x, y, bw, bh = BOWL_BOX
    root = L.panel("Panel_machine", w, h, children=[
        L.image("machineBody", MACHINE_DIR + "cart.png", w / 2, C.CART[1] / 2, z=1),
        L.panel("position", 1, 1, *POSITION_AT, z=2),
        L.image("machineShape001", MACHINE_DIR + "machineShape001.png", *C.DISPLAY_AT[0], z=3),
        L.image("machineColour001", MACHINE_DIR + "machineColour001.png", *C.DISPLAY_AT[1], z=3),
        L.button("machine_buttonOn", MACHINE_DIR + "buttonOn.png", MACHINE_DIR + "buttonOn_pressed.png",
                 *BUTTON_AT, disabled=MACHINE_DIR + "buttonOn_disabled.png", z=4),
        L.box("machine", x, y, bw, bh, anchor=(1.0, 0.0), z=0),
    ])
    return L.document(root)


def order_layout():
    w, h = F.BUBBLE
    scale = (CARD_SCALE, CARD_SCALE)
    top = (CARD_CONE_AT[0], CARD_CONE_AT[1] + C.CONE[1] * CARD_SCALE / 2)
    root = L.panel("Panel_order", w, h, children=[
        L.image("bubble", DIR + "order_bubble.png", w / 2, h / 2),
        L.image("cone", DIR + "pedestal_01.png", *CARD_CONE_AT, z=1, scale=scale),
        L.image("colour_and_shape", f"{DIR}colour/colour004_01.png", *top, z=2, scale=scale, anchor=(0.5, 0.3)),
        L.image("seasoning", f"{DIR}seasoning_placed_001.png", *top, z=3, scale=scale, anchor=(0.5, 0.3)),
    ])
    return L.document(root)


# ---- the machine's skeleton: the bowl, the floss whirling in it and the spinner ---------------

SKIN = "default"
PAGE = "skeleton.png"
PARTS = [("bowlBack", *C.BOWL, C.draw_bowl_back), ("bowlFront", *C.BOWL, C.draw_bowl_front),
         ("floss", *C.FLOSS, C.draw_floss), ("spinner", *C.SPINNER, C.draw_spinner)]
SPIN = 0.6                      # s of one whirl of "02"


def machine_atlas():
    return atlas.text(PAGE, [(name, w, h) for name, w, h, _ in PARTS])


def machine_page():
    return atlas.page([(name, w, h, draw, ()) for name, w, h, draw in PARTS])


def machine_skeleton():
    sk = Skeleton("cottonCandyMachine", C.BOWL[0], 110)
    sk.bone("root")
    sk.bone("bowl", "root", 0, 34)
    sk.bone("floss", "bowl", 0, 8)
    sk.bone("spinner", "bowl", 0, 2)
    sk.slot("bowlBack", "bowl", "bowlBack")
    sk.slot("floss", "floss", None, "ffffff00")
    sk.slot("spinner", "spinner", "spinner")
    sk.slot("bowlFront", "bowl", "bowlFront")
    for name, w, h, _ in PARTS:
        sk.region(SKIN, name, name, name, w, h)
    start = sk.animation("01")
    start.attachment("floss", [(0, "floss")])
    start.color("floss", [(0, "ffffff00", EASE_OUT), (0.6, "ffffffd0")])
    start.scale("floss", [(0, 0.2, 0.2, EASE_OUT), (0.6, 1, 1)])
    start.translate("spinner", [(0, 0, 0), (0.3, 0, 4), (0.6, 0, 0)])
    spin = sk.animation("02")
    spin.attachment("floss", [(0, "floss")])
    spin.color("floss", [(0, "ffffffd0", EASE), (SPIN / 2, "ffffffff", EASE), (SPIN, "ffffffd0")])
    spin.scale("floss", [(0, 1, 1, EASE), (SPIN / 2, 0.88, 1.08, EASE), (SPIN, 1, 1)])
    spin.translate("spinner", [(0, 0, 0), (SPIN / 4, -3, 2), (SPIN / 2, 0, 0), (SPIN * 0.75, 3, 2), (SPIN, 0, 0)])
    stop = sk.animation("03")
    stop.color("floss", [(0, "ffffffd0", EASE), (0.5, "ffffff00")])
    stop.scale("floss", [(0, 1, 1, EASE), (0.5, 0.2, 0.2)])
    stop.attachment("floss", [(0, "floss"), (0.5, None)])
    return sk.dumps()


def jobs():
    out = [Job("food/CottonCandy.json", station_layout), Job("food/CottonCandy_Machine.json", machine_layout),
           Job("food/cottonCandy_db.json", order_layout),
           Job(SKELETON_DIR + "skeleton.json", machine_skeleton), Job(SKELETON_DIR + "skeleton.atlas", machine_atlas),
           Job(SKELETON_DIR + PAGE, machine_page),
           png(DIR + "order_bubble.png", *F.BUBBLE, F.draw_order_bubble),
           pickable_png(DIR + "pedestal.png", *C.STAND, C.draw_stand),
           pickable_base_png(DIR + "pedestal_01.png", *C.CONE, C.draw_cone),
           png(MACHINE_DIR + "cart.png", *C.CART, C.draw_cart)]
    out += [png(f"{MACHINE_DIR}buttonOn{suffix}.png", *C.BUTTON, C.draw_power_button, look)
            for suffix, look in (("", "normal"), ("_pressed", "pressed"), ("_disabled", "disabled"))]
    for n in range(1, 7):
        out += [pickable_png(f"{DIR}shape00{n}.png", *C.TILE, C.draw_shape_button, n),
                pickable_png(f"{DIR}desk00{n}.png", *C.DISH, C.draw_colour_dish, n),
                png(f"{MACHINE_DIR}machineShape00{n}.png", *C.DISPLAY, C.draw_display_shape, n),
                png(f"{MACHINE_DIR}machineColour00{n}.png", *C.DISPLAY, C.draw_display_colour, n)]
        out += [png(f"{DIR}colour/colour00{n}_0{shape}.png", *C.CANDY, C.draw_candy, n, shape) for shape in range(1, 7)]
    for n in range(1, 5):
        out += [pickable_png(f"{DIR}shaker00{n}.png", *C.SHAKER, C.draw_shaker, n),
                pickable_png(f"{DIR}shaker00{n}Held.png", *C.HELD, C.draw_shaker_held, n),
                png(f"{DIR}seasoning_placed_00{n}.png", *C.CANDY, C.draw_topping, n)]
        out += [png(f"{POWDER_DIR}seasoning00{n}/00{k}.png", *C.GRAIN, C.draw_falling_grain, n, k)
                for k in range(1, POWDER_COUNTS[n] + 1)]
    return out
