"""The home scene's skeletons below food/homePage/skeleton/, each a skeleton.json, a
skeleton.atlas and its page skeleton.png:
- "Train": the locomotive's chimney puffing smoke (animation "Train", looped); its origin
  is the chimney's centre, where the layout's "chimney" picture was.
- "Butterfly": wings that flap and a body that bobs (animation "p006_butterfly", looped),
  shown at scale 0.5.
- "UI_Final": the title's letters dropping in one after another and bouncing, then the
  ribbon popping up (animation "animation", played once); the letters end 360 points
  above the skeleton's origin."""

import math

from kit import atlas
from kit import draw as D
from kit import palette as P
from kit.jobs import Job
from kit.skeleton import EASE_OUT, Skeleton

from art import title as TT
from art import train as R

DIR = "food/homePage/skeleton/"
PAGE = "skeleton.png"


# ---- pictures of the parts --------------------------------------------------------------

def draw_smoke(ctx, w, h):
    puff = D.union(D.circle(w * 0.32, h * 0.58, h * 0.3), D.circle(w * 0.55, h * 0.42, h * 0.36),
                   D.circle(w * 0.74, h * 0.6, h * 0.28))
    D.sticker(ctx, puff, D.vgradient(0, h, P.WHITE, D.lighter(P.GREY, 0.4)), 3.5, line=D.mix(P.OUTLINE, P.WHITE, 0.45))


def draw_wing(ctx, w, h, upper):
    colour = P.PINK if upper else P.PURPLE
    wing = D.ellipse(w * 0.5, h * 0.5, w * 0.46, h * 0.44)
    D.sticker(ctx, wing, D.vgradient(0, h, D.lighter(colour, 0.35), colour), 3.5)
    for x, y, r in ((0.42, 0.42, 0.14), (0.64, 0.6, 0.09)):
        D.paint(ctx, D.circle(w * x, h * y, w * r), fill=P.YELLOW, width=2.5)


def draw_body(ctx, w, h):
    D.sticker(ctx, D.ellipse(w / 2, h * 0.58, w * 0.3, h * 0.38), P.OUTLINE, 1)
    D.paint(ctx, D.circle(w / 2, h * 0.16, w * 0.36), fill=P.OUTLINE)
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(w / 2 + side * 3, h * 0.1)
        ctx.line_to(w / 2 + side * 10, 0 + 2)
        D.set_source(ctx, P.OUTLINE)
        ctx.set_line_width(2.5)
        ctx.stroke()


def _parts_page(parts):
    return atlas.page(parts)


def _parts_atlas(parts):
    return atlas.text(PAGE, [(name, w, h) for name, w, h, _, _ in parts])


# ---- Train: the chimney and three puffs -----------------------------------------------------

SMOKE = (84, 64)
PUFF_LOOP = 1.5


def train_parts():
    return [("chimney", *R.CHIMNEY, R.draw_chimney, ()), ("smoke", *SMOKE, draw_smoke, ())]


def _cycle(phase, start, end, loop):
    """Keys of a value that runs from start to end once per loop, at `phase` (0 ... 1) at time 0."""
    def at(t):
        return tuple(a + (b - a) * t for a, b in zip(start, end))
    turn = (1 - phase) * loop
    keys = [(0, *at(phase))]
    if turn > 0.002:
        keys.append((turn - 0.001, *at(1.0)))
    keys += [(turn, *at(0.0)), (loop, *at(phase))]
    return keys


def train_skeleton():
    sk = Skeleton("Train", 240, 260)
    sk.bone("root")
    anim = sk.animation("Train")
    top = R.CHIMNEY[1] / 2
    for i in range(3):
        name = f"puff{i + 1}"
        sk.bone(name, "root", 0, top)
        sk.slot(name, name, "smoke")
        sk.region("default", name, "smoke", "smoke", *SMOKE)
        phase = i / 3
        anim.translate(name, _cycle(phase, (0, 0), (70, 150), PUFF_LOOP))
        anim.scale(name, _cycle(phase, (0.35, 0.35), (1.5, 1.5), PUFF_LOOP))
    sk.bone("chimney", "root")
    sk.slot("chimney", "chimney", "chimney")
    sk.region("default", "chimney", "chimney", "chimney", *R.CHIMNEY)
    squash = [(t * PUFF_LOOP / 6, *((1.08, 0.94) if t % 2 else (1, 1))) for t in range(7)]
    anim.scale("chimney", squash)
    for i in range(3):
        fade = _cycle(i / 3, (240,), (0,), PUFF_LOOP)
        anim.color(f"puff{i + 1}", [(t, f"ffffff{int(round(a)):02x}") for t, a in fade])
    return sk.dumps()


# ---- Butterfly ---------------------------------------------------------------------------

WING = (64, 58)
LOWER_WING = (48, 44)
BODY = (22, 60)
FLAP = 0.32


def butterfly_parts():
    return [("wing", *WING, draw_wing, (True,)), ("lowerWing", *LOWER_WING, draw_wing, (False,)),
            ("body", *BODY, draw_body, ())]


def butterfly_skeleton():
    sk = Skeleton("Butterfly", 140, 120)
    sk.bone("root")
    sk.bone("body", "root")
    anim = sk.animation("p006_butterfly")
    for side, name in ((-1, "left"), (1, "right")):
        sk.bone(f"{name}Wing", "body", side * 4, 4)
        flip = (-1.0 if side < 0 else 1.0, 1.0)
        sk.slot(f"{name}Lower", f"{name}Wing", "lowerWing")
        sk.region("default", f"{name}Lower", "lowerWing", "lowerWing", *LOWER_WING, x=side * 20, y=-18, rotation=side * 20,
                  scale=flip)
        sk.slot(f"{name}Upper", f"{name}Wing", "wing")
        sk.region("default", f"{name}Upper", "wing", "wing", *WING, x=side * 28, y=16, rotation=-side * 15, scale=flip)
        anim.scale(f"{name}Wing", [(0, 1, 1), (FLAP / 2, 0.22, 1), (FLAP, 1, 1)])
    sk.slot("body", "body", "body")
    sk.region("default", "body", "body", "body", *BODY)
    anim.translate("body", [(0, 0, 0), (FLAP / 2, 0, 6), (FLAP, 0, 0)])
    return sk.dumps()


# ---- UI_Final: the animated title ------------------------------------------------------------

TITLE_HEIGHT = 360
DROP = 420


def title_parts():
    parts = [(f"letter{i + 1}", *TT.LETTER, TT.draw_letter, (i,)) for i in range(len(TT.WORD))]
    return parts + [("ribbon", *TT.RIBBON, TT.draw_ribbon, ())]


def title_skeleton():
    sk = Skeleton("UI_Final", TT.TITLE[0], TITLE_HEIGHT + TT.TITLE[1])
    sk.bone("root")
    sk.bone("title", "root", 0, TITLE_HEIGHT + 24)
    anim = sk.animation("animation")
    sk.bone("ribbon", "title", 0, -TT.RIBBON_DROP)
    sk.slot("ribbon", "ribbon", "ribbon")
    sk.region("default", "ribbon", "ribbon", "ribbon", *TT.RIBBON)
    n = len(TT.WORD)
    ribbon_at = 0.1 * n + 0.45
    anim.scale("ribbon", [(0, 0, 0), (ribbon_at, 0, 0, EASE_OUT), (ribbon_at + 0.25, 1.12, 1.12), (ribbon_at + 0.4, 1, 1)])
    for i in range(n):
        name = f"letter{i + 1}"
        x, y = TT.letter_place(i)
        sk.bone(name, "title", x, y)
        sk.slot(name, name, name)
        sk.region("default", name, name, name, *TT.LETTER)
        start = 0.1 * i
        land = start + 0.38
        anim.translate(name, [(0, 0, DROP), (start, 0, DROP), (land, 0, -12), (land + 0.12, 0, 10),
                              (land + 0.24, 0, 0)])
        anim.scale(name, [(0, 1, 1), (land - 0.02, 0.9, 1.12), (land + 0.06, 1.2, 0.8), (land + 0.2, 1, 1)])
        anim.rotate(name, [(0, 0), (land, 0), (land + 0.12, 6 * math.cos(i * 2.1)), (land + 0.3, 0)])
    return sk.dumps()


SKELETONS = (("Train", train_skeleton, train_parts), ("Butterfly", butterfly_skeleton, butterfly_parts),
             ("UI_Final", title_skeleton, title_parts))


def _make_atlas(parts_name):
    return _parts_atlas(PARTS[parts_name]())


def _make_page(parts_name):
    return _parts_page(PARTS[parts_name]())


PARTS = {name: parts for name, _, parts in SKELETONS}


def jobs():
    out = []
    for name, skeleton, _ in SKELETONS:
        folder = f"{DIR}{name}/"
        out += [Job(folder + "skeleton.json", skeleton), Job(folder + "skeleton.atlas", _make_atlas, (name,)),
                Job(folder + PAGE, _make_page, (name,))]
    return out
