"""Station 6, popcorn: the station layout "food/Popper.json", the order card
"food/popper_db_03.json", the pictures below food/popper/ and the machine's skeleton
"food/popper/skeleton/skeleton.json" (skins "01" ... "04", one per flavour, animation
"popper").

The station code works with these points of the layout (y-up design points): a bucket put
on the tablecloth stands at (702, 330); the tablecloth area "tablecloth_rect" spans
(570, 255) ... (810, 405), and a scoop let go over its middle half, up to 1.5 times its
height, pours from (750, 420); the scoop rests 130 points below the bowl; the customers'
mouths are at (420, 443) and (750, 443).

Kept inside the 4:3 view (x 0 ... 1024): the machine stands at the right edge, its skeleton
at (920, 300) rather than past the screen, with the flavour icon "icon001" at (875, 335)
and the pop button at (955, 335) on its base; the bowl is at (895, 226) at 0.6 of its
size, so its glass and the scoop resting below it stay on screen. The flavour dishes stand
on the counter at the left, the bucket stacks in the cabinet below it. The station takes
the tutorial's hands and windows over these from the nodes."""

from kit import atlas
from kit import layout as L
from kit.jobs import Job, pickable_png, png
from kit.skeleton import EASE, EASE_OUT, Skeleton

from art import carriage as K
from art import fryer as F
from art import popcorn as A
from families import carriage

DIR = "food/popper/"
SKELETON_DIR = DIR + "skeleton/"
FLAVOURS = (1, 2, 3, 4)
SIZES = (1, 2, 3)

STACKS_AT = {1: (300, 118), 2: (432, 124), 3: (590, 130)}
# The dishes stand far enough apart, and the bowl low enough under the pop button, for the
# touch padding that keeps them over 56 points on a 16:9 screen (layout drawn at 0.75).
DISHES_AT = {n: (30 + (n - 1) * 116, 292) for n in FLAVOURS}    # lower-left corners
TABLECLOTH_AT = (690, 282)
TABLECLOTH_RECT = (690, 330, 240, 150)
MACHINE_HOLDER_AT = (915, 335)                                  # the skeleton stands 5 right, 35 lower
ICON_AT, BUTTON_AT = (875, 335), (955, 335)
BOWL_AT, BOWL_SCALE = (895, 226), 0.6
PILES_AT = ((857, 234), (895, 242), (933, 234))
CARD_BUCKET_AT, CARD_HEAP_DY, CARD_SCALE = (100, 70), 40, 0.6
POP_SECONDS = 3.0


def station_layout():
    dishes = [L.panel(f"dish00{n}", *A.DISH, *DISHES_AT[n], z=25, children=[
        L.image(f"dishPicture00{n}", f"{DIR}dish/dish00{n}.png", A.DISH[0] / 2, A.DISH[1] / 2)]) for n in FLAVOURS]
    stacks = [L.image(f"bucket00{n}", f"{DIR}bucket/bucket00{n}.png", *STACKS_AT[n], z=20) for n in SIZES]
    piles = [L.box(f"popcorn00{i + 1}", *at, 4, 4, z=40 + i) for i, at in enumerate(PILES_AT)]
    root = L.panel("Panel_popper", *K.SCREEN, children=[
        L.image("bg", "food/carriage/bg.png", 512, 384, z=1),
        L.image("counter", "food/carriage/counter.png", 512, K.COUNTER_TOP / 2, z=3),
        L.image("tablecloth", DIR + "tablecloth.png", *TABLECLOTH_AT, z=6),
        L.box("tablecloth_rect", *TABLECLOTH_RECT, z=7),
        carriage.can_panel(20, 10, 20),
        *stacks,
        *dishes,
        L.box("cornPopper002_01", *MACHINE_HOLDER_AT, 20, 20, z=30, visible=False),
        L.image("icon001", L.BLANK, *ICON_AT, z=50),
        L.image("cornPopper_button001", DIR + "cornPopper/cornPopper_button001.png", *BUTTON_AT, z=52),
        L.image("cornPopper003", DIR + "cornPopper003.png", *BOWL_AT, z=36, scale=(BOWL_SCALE, BOWL_SCALE)),
        *piles,
    ])
    return L.document(root)


def order_layout():
    w, h = F.BUBBLE
    scale = (CARD_SCALE, CARD_SCALE)
    root = L.panel("Panel_order", w, h, children=[
        L.image("bubble", DIR + "order_bubble.png", w / 2, h / 2),
        L.image("bucket003_01", DIR + "bucket/bucket003_01.png", *CARD_BUCKET_AT, z=1, scale=scale),
        L.image("popcorn", DIR + "popcorn/popcorn001.png", CARD_BUCKET_AT[0], CARD_BUCKET_AT[1] + CARD_HEAP_DY,
                z=2, scale=scale),
    ])
    return L.document(root)


# ---- the machine ----------------------------------------------------------------------------

KERNELS = 8
PARTS = [("cart", *A.CART, A.draw_cart, ()), ("case", *A.CASE, A.draw_case, ()),
         ("roof", *A.ROOF, A.draw_roof, ()), ("kettle", *A.KETTLE, A.draw_kettle, ())]
PARTS += [(f"kernel0{n}", *A.KERNEL, A.draw_kernel, (n,)) for n in FLAVOURS]
PARTS += [(f"heap0{n}", *A.CASE_HEAP, A.draw_case_heap, (n,)) for n in FLAVOURS]
CART_Y = A.CART[1] / 2
CASE_Y = A.CART[1] + A.CASE[1] / 2
ROOF_Y = A.CART[1] + A.CASE[1] + A.ROOF[1] / 2 - 4
KETTLE_Y = A.CART[1] + A.CASE[1] - 34
HEAP_Y = A.CART[1] + 30


def skeleton():
    sk = Skeleton("popper", *A.MACHINE_SIZE)
    sk.bone("root")
    for name, y in (("cart", CART_Y), ("case", CASE_Y), ("roof", ROOF_Y), ("kettle", KETTLE_Y), ("heap", HEAP_Y)):
        sk.bone(name, "root", 0, y)
    sk.slot("cart", "cart", "cart")
    sk.slot("heap", "heap", None)
    sk.slot("kettle", "kettle", "kettle")
    for i in range(KERNELS):
        sk.bone(f"kernel{i}", "kettle", 0, 0)
        sk.slot(f"kernel{i}", f"kernel{i}", None)
    sk.slot("case", "case", "case")
    sk.slot("roof", "roof", "roof")
    for name, w, h, _, _ in PARTS[:4]:
        sk.region("default", name, name, name, w, h)
    for n in FLAVOURS:
        skin = f"0{n}"
        sk.region(skin, "heap", "heap", f"heap0{n}", *A.CASE_HEAP)
        for i in range(KERNELS):
            sk.region(skin, f"kernel{i}", "kernel", f"kernel0{n}", *A.KERNEL)
    pop = sk.animation("popper")
    pop.rotate("kettle", [(0, 0, EASE), (0.4, -14, EASE), (0.8, 10, EASE), (1.2, -14, EASE), (1.6, 10, EASE),
                          (2.0, -14, EASE), (2.4, 10, EASE), (POP_SECONDS, 0)])
    pop.attachment("heap", [(0, None), (0.9, "heap")])
    pop.scale("heap", [(0, 0.3, 0.3), (0.9, 0.3, 0.3, EASE_OUT), (POP_SECONDS, 1.0, 1.0)])
    for i in range(KERNELS):
        x, y, start = A.burst(i)
        land = start + 0.7
        pop.attachment(f"kernel{i}", [(0, None), (start, "kernel"), (land, None)])
        pop.translate(f"kernel{i}", [(0, 0, 0), (start, 0, 0, EASE_OUT), (start + 0.35, x, y), (land, x * 1.3, -40)])
    return sk.dumps()


def atlas_text():
    return atlas.text("skeleton.png", [(name, w, h) for name, w, h, _, _ in PARTS])


def atlas_page():
    return atlas.page(PARTS)


def jobs():
    out = [Job("food/Popper.json", station_layout), Job("food/popper_db_03.json", order_layout),
           Job(SKELETON_DIR + "skeleton.json", skeleton), Job(SKELETON_DIR + "skeleton.atlas", atlas_text),
           Job(SKELETON_DIR + "skeleton.png", atlas_page),
           png(DIR + "order_bubble.png", *F.BUBBLE, F.draw_order_bubble),
           png(DIR + "tablecloth.png", *A.TABLECLOTH, A.draw_tablecloth),
           pickable_png(DIR + "cornPopper003.png", *A.BOWL, A.draw_bowl, False),
           png(DIR + "cornPopper003_01.png", *A.BOWL, A.draw_bowl, True),
           pickable_png(DIR + "cornPopper/cornPopper_button001.png", *A.BUTTON, A.draw_button, False),
           pickable_png(DIR + "cornPopper/cornPopper_button002.png", *A.BUTTON, A.draw_button, True)]
    for n in SIZES:
        out += [pickable_png(f"{DIR}bucket/bucket00{n}.png", *A.stack_size(n), A.draw_bucket_stack, n),
                pickable_png(f"{DIR}bucket/bucket00{n}_01.png", *A.BUCKETS[n], A.draw_bucket, n)]
    for n in FLAVOURS:
        out += [png(f"{DIR}popcorn00{n}.png", *A.PILE, A.draw_heap, n),
                png(f"{DIR}popcorn/popcorn00{n}.png", *A.HEAP, A.draw_heap, n),
                pickable_png(f"{DIR}scoop/scoop00{n}.png", *A.SCOOP, A.draw_scoop, n),
                png(f"{DIR}cornPopper/icon00{n}.png", *A.ICON, A.draw_icon, n),
                pickable_png(f"{DIR}dish/dish00{n}.png", *A.DISH, A.draw_dish, n)]
    return out
