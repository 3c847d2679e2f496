"""The boiling oil of a fryer as a skeleton: bubbles that swell and pop over the oil
and a glint that drifts across it, on one atlas page. A station gives the places of
its bubbles (x, y from the oil's centre, y up) and when each starts to swell."""

import math

from kit import atlas
from kit import draw as D
from kit.skeleton import EASE_OUT, Skeleton

SKIN = "frenchFries_oil_01"
PAGE = "skeleton.png"
LOOP = 1.4                         # s
PARTS = [("bubble", 26, 26), ("pop", 36, 36), ("glint", 110, 16)]


def draw_part(ctx, w, h, kind):
    if kind == "bubble":
        D.paint(ctx, D.circle(w / 2, h / 2, w / 2 - 2), fill=(1, 0.93, 0.6, 0.55), line=(0.72, 0.42, 0.05), width=2.5)
        D.paint(ctx, D.circle(w * 0.38, h * 0.36, w * 0.14), fill=(1, 1, 1, 0.95))
    elif kind == "pop":
        for i in range(8):
            a = i * math.pi / 4
            D.spark(ctx, w / 2 + 12 * math.cos(a), h / 2 + 12 * math.sin(a), 4)
    else:
        D.paint(ctx, D.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 3), fill=(1, 1, 0.92), alpha=0.55)


def atlas_text():
    return atlas.text(PAGE, [(name, w, h) for name, w, h in PARTS])


def page():
    return atlas.page([(name, w, h, draw_part, (name,)) for name, w, h in PARTS])


def skeleton(name, size, glint_at, glint_path, bubbles):
    """bubbles: ((x, y, start), ...); the glint drifts from glint_path[0] to [1] (x from glint_at) and back."""
    sk = Skeleton(name, *size)
    sk.bone("root")
    sk.bone("glint", "root", *glint_at)
    sk.slot("glint", "glint", "glint", "ffffff80")
    sk.region(SKIN, "glint", "glint", "glint", 110, 16)
    anim = sk.animation("animation")
    anim.translate("glint", [(0, glint_path[0], 0), (LOOP / 2, glint_path[1], -4), (LOOP, glint_path[0], 0)])
    anim.color("glint", [(0, "ffffff40"), (LOOP / 2, "ffffffa0"), (LOOP, "ffffff40")])
    for i, (x, y, start) in enumerate(bubbles):
        bubble = f"bubble{i + 1}"
        sk.bone(bubble, "root", x, y)
        sk.slot(bubble, bubble, None)
        sk.region(SKIN, bubble, "bubble", "bubble", 26, 26)
        sk.region(SKIN, bubble, "pop", "pop", 36, 36)
        grow, pop, gone = start, start + 0.45, start + 0.6
        anim.attachment(bubble, [(0, None), (grow, "bubble"), (pop, "pop"), (gone, None)])
        anim.scale(bubble, [(0, 0.2, 0.2), (grow, 0.2, 0.2, EASE_OUT), (pop, 1.0, 1.0), (gone, 1.3, 1.3),
                            (LOOP, 0.2, 0.2)])
    return sk.dumps()
