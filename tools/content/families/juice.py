"""Station 2, juice: the station layout "food/Juice.json", the order card
"food/juice_db.json", the pictures below food/juice/ and the juicer's skeleton
"food/juice/skeleton/skeleton.json" (skins "1" ... "6", one per fruit, animation "juice").

The station code works with these points of the layout (y-up design points): a finished
glass waits at the serving spot (580, 330); the customers' mouths are at (420, 443) and
(750, 443). In a glass (its node space) the ice drops from (42, 135) by 65 points and the
juice of each size lies where JUICE in art/juice.py says.

Kept inside the 4:3 view (x 0 ... 1024): the juicer stands at the right edge at (885, 370)
rather than past the screen, its hopper "rect_juice1" at (885, 485), the place under its
spout "rect_juice2" at (885, 318), the ice and juice buttons at (956, 440) and (956, 370),
and its skeleton 11.5 left of and 164 below "fruitSkeleton". The station takes the fruit's
and the glass's places in the juicer, and the tutorial's hands and windows, from these
nodes. Fruits lie in the cabinet at the left, glasses in the middle."""

from kit import atlas
from kit import layout as L
from kit.jobs import Job, pickable_png, png
from kit.skeleton import EASE, EASE_OUT, Skeleton

from art import carriage as K
from art import fryer as F
from art import juice as A
from families import carriage

DIR = "food/juice/"
GLASS_DIR = DIR + "glass/"
FRUITS = (1, 2, 3, 4, 5, 6)
SIZES = (1, 2, 3)

FRUITS_AT = {1: (250, 175), 2: (340, 175), 3: (430, 175), 4: (250, 80), 5: (340, 80), 6: (430, 80)}
GLASSES_AT = {1: (570, 115), 2: (665, 110), 3: (760, 125)}
JUICER_AT = (885, 370)
HOPPER_AT, HOPPER_RECT = (885, 472), (885, 485, 150, 90)
SPOUT_RECT = (885, 318, 140, 130)
# 94 apart, so the two 60-point buttons keep room for the touch padding that keeps them over
# 56 points and 8 apart on a 16:9 screen, where the layout is drawn at 0.75.
ICE_BUTTON_AT, JUICE_BUTTON_AT = (956, 452), (956, 358)
SKELETON_HOLDER_AT = (JUICER_AT[0] + 11.5, JUICER_AT[1] + 164)
CARD_GLASS_AT, CARD_SCALE = (100, 82), 0.5
JUICE_SECONDS = 3.3


def station_layout():
    fruits = []
    for n in FRUITS:
        picture = f"{DIR}fruit/fruit00{n}.png"
        fruits += [L.image(f"fruit00{n}_0", picture, *FRUITS_AT[n], z=19, visible=False),
                   L.image(f"fruit00{n}", picture, *FRUITS_AT[n], z=20)]
    glasses = [L.image(f"glass00{n}", f"{GLASS_DIR}glass00{n}.png", *GLASSES_AT[n], z=22) for n in SIZES]
    root = L.panel("Panel_juice", *K.SCREEN, children=[
        L.image("bg", "food/carriage/bg.png", 512, 384, z=1),
        L.image("counter", "food/carriage/counter.png", 512, K.COUNTER_TOP / 2, z=3),
        L.image("juicer003", DIR + "juicer003.png", *JUICER_AT, z=4),
        L.box("fruitSkeleton", *SKELETON_HOLDER_AT, 10, 10, z=6, visible=False),
        L.image("juicer001", DIR + "juicer001.png", *HOPPER_AT, z=9),
        L.box("rect_juice1", *HOPPER_RECT, z=10),
        L.box("rect_juice2", *SPOUT_RECT, z=10),
        L.image("juicerButton001", DIR + "juicerButton001.png", *ICE_BUTTON_AT, z=12),
        L.image("juicerButton002", DIR + "juicerButton002.png", *JUICE_BUTTON_AT, z=12),
        carriage.can_panel(20, 10, 20),
        *fruits,
        *glasses,
    ])
    return L.document(root)


def order_layout():
    w, h = F.BUBBLE
    scale = (CARD_SCALE, CARD_SCALE)
    gw, gh = A.GLASSES[3]
    (jw, jh), (left, bottom) = A.JUICE[3]
    # The juice's anchor lies where the station places it in a large glass.
    anchor = (0.54320985, 0.093959734)
    jx = CARD_GLASS_AT[0] + (43 - gw / 2) * CARD_SCALE
    jy = CARD_GLASS_AT[1] + (20 - gh / 2) * CARD_SCALE
    root = L.panel("Panel_order", w, h, children=[
        L.image("bubble", DIR + "order_bubble.png", w / 2, h / 2),
        L.image("glass003_01", GLASS_DIR + "glass003_01.png", jx, jy, z=1, scale=scale, anchor=anchor),
        L.image("glass003", GLASS_DIR + "glass003.png", *CARD_GLASS_AT, z=2, scale=scale),
        L.image("iceCube", DIR + "iceCube.png", CARD_GLASS_AT[0] + 6, CARD_GLASS_AT[1] + 26, z=3, scale=scale),
    ])
    return L.document(root)


# ---- the juicer -------------------------------------------------------------------------------

PARTS = [("press", *A.PRESS, A.draw_press, ())]
PARTS += [(f"pulp{n}", *A.PULP, A.draw_pulp, (n,)) for n in FRUITS]
PARTS += [(f"stream{n}", *A.STREAM, A.draw_stream, (n,)) for n in FRUITS]
PRESS_Y, PULP_Y, STREAM_AT = 150, 112, (-10, -15)


def skeleton():
    sk = Skeleton("juicer", *A.JUICER)
    sk.bone("root")
    sk.bone("stream", "root", *STREAM_AT)
    sk.bone("pulp", "root", 0, PULP_Y)
    sk.bone("press", "root", 0, PRESS_Y)
    sk.slot("stream", "stream", None)
    sk.slot("pulp", "pulp", None)
    sk.slot("press", "press", "press")
    sk.region("default", "press", "press", "press", *A.PRESS)
    for n in FRUITS:
        sk.region(str(n), "pulp", "pulp", f"pulp{n}", *A.PULP)
        sk.region(str(n), "stream", "stream", f"stream{n}", *A.STREAM)
    anim = sk.animation("juice")
    anim.translate("press", [(0, 0, 0, EASE), (0.3, 0, -20, EASE), (0.8, 0, -28, EASE), (1.3, 0, -20, EASE),
                             (1.8, 0, -32, EASE), (2.4, 0, -24, EASE), (3.0, 0, -36, EASE), (JUICE_SECONDS, 0, 0)])
    anim.attachment("pulp", [(0, None), (0.3, "pulp"), (JUICE_SECONDS, None)])
    anim.scale("pulp", [(0, 1, 1), (0.3, 1, 1, EASE_OUT), (3.0, 1.1, 0.4)])
    anim.attachment("stream", [(0, None), (1.2, "stream"), (JUICE_SECONDS, None)])
    anim.scale("stream", [(0, 1, 0.2), (1.2, 1, 0.2, EASE_OUT), (1.5, 1, 1), (2.4, 0.8, 1), (JUICE_SECONDS, 1, 1)])
    return sk.dumps()


def atlas_text():
    return atlas.text("skeleton.png", [(name, w, h) for name, w, h, _, _ in PARTS])


def atlas_page():
    return atlas.page(PARTS)


def jobs():
    out = [Job("food/Juice.json", station_layout), Job("food/juice_db.json", order_layout),
           Job(DIR + "skeleton/skeleton.json", skeleton), Job(DIR + "skeleton/skeleton.atlas", atlas_text),
           Job(DIR + "skeleton/skeleton.png", atlas_page),
           png(DIR + "order_bubble.png", *F.BUBBLE, F.draw_order_bubble),
           png(DIR + "iceCube.png", *A.ICE, A.draw_ice),
           png(DIR + "juicer003.png", *A.JUICER, A.draw_juicer),
           png(DIR + "juicer001.png", *A.HOPPER, A.draw_hopper),
           pickable_png(DIR + "juicerButton001.png", *A.BUTTON, A.draw_button, "ice", False),
           pickable_png(DIR + "juicerButton002.png", *A.BUTTON, A.draw_button, "juice", False),
           pickable_png(DIR + "juicerButton002_enter.png", *A.BUTTON, A.draw_button, "juice", True)]
    for n in FRUITS:
        out += [pickable_png(f"{DIR}fruit/fruit00{n}.png", *A.FRUIT, A.draw_fruit, n),
                pickable_png(f"{DIR}fruit/fruit00{n}_01.png", *A.FRUIT, A.draw_fruit, n, True)]
    for size in SIZES:
        out.append(pickable_png(f"{GLASS_DIR}glass00{size}.png", *A.GLASSES[size], A.draw_glass, size))
        for n in FRUITS:
            out.append(png(f"{GLASS_DIR}glass00{size}_0{n}.png", *A.JUICE[size][0], A.draw_juice, size, n))
    return out
