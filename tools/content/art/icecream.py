"""The ice cream station's things: egg-roll cones of three sizes and their holders, scoops of
six flavours, the spoonful a spoon carries from each tub, the tubs, the four toppings that lie
on a scoop and the shakers that pour them (the cotton candy station's shakers, as the grains
are shared). Pictures are drawn y-down in their own pixels.

Flavours: 1 strawberry, 2 vanilla, 3 chocolate, 4 mint, 5 blueberry, 6 mango. Toppings as the
cotton candy station's: 1 rainbow sprinkles, 2 chocolate chips, 3 sugar stars, 4 silver pearls."""

import math

from kit import draw as D
from kit import palette as P

from art import cottoncandy as C

FLAVOURS = {1: P.hex_colour("#ff9ec4"), 2: P.hex_colour("#fff1c9"), 3: P.hex_colour("#9a5a3a"),
            4: P.hex_colour("#a8edc8"), 5: P.hex_colour("#a9b8ff"), 6: P.hex_colour("#ffc260")}
WAFFLE = P.hex_colour("#e9a957")

# ---- cones: one width, taller for more scoops; the scoops sit on the rim -------------------

CONES = {1: (56, 80), 2: (60, 96), 3: (64, 112)}
RIM = 14                          # y-down height of the rim band


def draw_cone(ctx, w, h, size):
    body = D.polygon([(3, RIM - 2), (w - 3, RIM - 2), (w / 2 + 5, h - 3), (w / 2 - 5, h - 3)])
    D.sticker(ctx, body, D.vgradient(0, h, D.lighter(WAFFLE, 0.25), D.darker(WAFFLE, 0.1)), 3)

    def grid():
        for i in range(-6, 10):
            D.paint(ctx, D.bar(i * 14, 0, i * 14 + h * 0.6, h, 2.5), fill=D.darker(WAFFLE, 0.3), alpha=0.6)
            D.paint(ctx, D.bar(i * 14 + h * 0.6, 0, i * 14, h, 2.5), fill=D.darker(WAFFLE, 0.3), alpha=0.6)
    D.clipped(ctx, body, grid)
    D.sticker(ctx, D.rounded_rect(1, 2, w - 2, RIM, 7), D.lighter(WAFFLE, 0.2), 3)
    for k in range(size):
        D.paint(ctx, D.circle(w / 2 - (size - 1) * 6 + k * 12, RIM / 2 + 2, 2.5), fill=P.WHITE)


HOLDER = (120, 150)


def draw_holder(ctx, w, h, size):
    # A stack of cones of one size in a little stand with its number of dots.
    cw, ch = CONES[size]
    for k, dy in enumerate((0, 10, 20)):
        ctx.save()
        ctx.translate(w / 2 - cw * 0.4, dy + (3 - size) * 8)
        ctx.scale(0.8, 0.8)
        draw_cone(ctx, cw, ch, size)
        ctx.restore()
    stand = D.rounded_rect(8, h - 52, w - 16, 46, 14)
    D.drop_shadow(ctx, stand, 0, 4, 0.2)
    D.sticker(ctx, stand, D.vgradient(h - 52, h, D.lighter(P.PINK, 0.3), P.PINK), 4)
    for k in range(size):
        D.paint(ctx, D.circle(w / 2 - (size - 1) * 14 + k * 28, h - 29, 8), fill=P.WHITE, width=2.5)


# ---- scoops, spoonfuls and toppings ---------------------------------------------------------

SCOOP = (76, 58)
SCOOP_RISE = (14, 50, 86)      # y-up from the cone's top to scoops 1, 2, 3


def _scoop(ctx, cx, cy, rx, ry, colour, line=None):
    blob = D.union(D.ellipse(cx, cy, rx, ry), *[D.circle(cx - rx + 8 + i * (2 * rx - 16) / 4, cy + ry * 0.7, 9)
                                                 for i in range(5)])
    D.sticker(ctx, blob, D.vgradient(cy - ry, cy + ry, D.lighter(colour, 0.35), D.darker(colour, 0.05)), 3,
              line=line or D.darker(colour, 0.5))
    D.shine(ctx, cx - rx * 0.35, cy - ry * 0.45, rx * 0.3, ry * 0.18, 0.7)


def draw_scoop(ctx, w, h, flavour):
    _scoop(ctx, w / 2, h / 2 - 4, w / 2 - 5, h / 2 - 12, FLAVOURS[flavour])
    if flavour in (1, 4, 6):
        for i in range(6):
            D.paint(ctx, D.circle(20 + i * 9, 24 + (i % 2) * 8, 2.2), fill=D.darker(FLAVOURS[flavour], 0.35))


SPOON = (120, 120)
SPOON_BOWL = (34, 86)             # y-down: the spoonful's middle, near the local point (30, 30) y-up


def draw_spoon(ctx, w, h, flavour):
    D.sticker(ctx, D.bar(SPOON_BOWL[0] + 20, SPOON_BOWL[1] - 20, w - 10, 12, 12), P.STEEL, 3)
    D.sticker(ctx, D.ellipse(*SPOON_BOWL, 30, 22), D.vgradient(60, 110, P.WHITE, P.STEEL), 3)
    _scoop(ctx, SPOON_BOWL[0], SPOON_BOWL[1] - 10, 26, 18, FLAVOURS[flavour], line=P.OUTLINE)


def draw_topping(ctx, w, h, topping):
    spots = ((18, 16), (34, 10), (50, 14), (66, 20), (26, 28), (44, 26), (60, 32), (14, 36))
    for i, (x, y) in enumerate(spots):
        C.grain(ctx, topping, x, y, 5, i * 1.3)


TUB = (72, 62)


def draw_tub(ctx, w, h, flavour):
    c = FLAVOURS[flavour]
    # The plum line of everything a child picks, not the flavour's own, so the tub's top
    # stands out from the middle tones of the counter too (so does the spoonful's).
    _scoop(ctx, w / 2, 22, w / 2 - 8, 14, c, line=P.OUTLINE)
    tub = D.polygon([(6, 24), (w - 6, 24), (w - 14, h - 4), (14, h - 4)])
    D.sticker(ctx, tub, D.vgradient(24, h, P.WHITE, P.SKY), 3.5)
    D.paint(ctx, D.rounded_rect(18, 36, w - 36, 10, 5), fill=c, width=2)


