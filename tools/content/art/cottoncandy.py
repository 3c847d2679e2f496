"""The cotton candy station's things: the six candy shapes in six colours, the four
toppings that lie on the candy and the grains that fall from their shakers, the paper
cone and its stand, the shape buttons and colour dishes, the machine's cart, bowl and
displays and its on/off button. Pictures are drawn y-down in their own pixels.

Shapes: 1 puff, 2 heart, 3 star, 4 cloud, 5 flower, 6 bear. Colours: 1 pink, 2 blue,
3 yellow, 4 purple, 5 green, 6 orange. Toppings: 1 rainbow sprinkles, 2 chocolate chips,
3 sugar stars, 4 silver pearls."""

import math

from kit import draw as D
from kit import palette as P

COLOURS = {1: P.hex_colour("#ff8cc6"), 2: P.hex_colour("#7cc8ff"), 3: P.hex_colour("#ffe066"),
           4: P.hex_colour("#b98cff"), 5: P.hex_colour("#8fe08a"), 6: P.hex_colour("#ffab5e")}
SPRINKLES = (P.RED, P.YELLOW, P.GREEN, P.BLUE, P.PINK, P.PURPLE)
CHOCOLATE = P.hex_colour("#6b3a22")
PAPER = P.hex_colour("#fff3d6")
PAPER_STRIPE = P.hex_colour("#ff6f8e")


def shape_path(shape, cx, cy, r):
    """The outline of a candy shape of about radius r centred on (cx, cy)."""
    if shape == 1:
        return D.ellipse(cx, cy, r, r * 0.92)
    if shape == 2:
        return D.heart(cx, cy + r * 0.05, r * 2.1, r * 1.9)
    if shape == 3:
        return D.star(cx, cy + r * 0.08, r * 1.12, r * 0.6)
    if shape == 4:
        return D.union(D.circle(cx - r * 0.55, cy + r * 0.2, r * 0.5), D.circle(cx + r * 0.55, cy + r * 0.2, r * 0.5),
                       D.circle(cx - r * 0.1, cy - r * 0.22, r * 0.62), D.rounded_rect(cx - r, cy, r * 2, r * 0.7, r * 0.35))
    if shape == 5:
        petals = [D.circle(cx + r * 0.58 * math.cos(a), cy + r * 0.58 * math.sin(a), r * 0.44)
                  for a in (i * 2 * math.pi / 5 - math.pi / 2 for i in range(5))]
        return D.union(*petals, D.circle(cx, cy, r * 0.55))
    return D.union(D.circle(cx - r * 0.66, cy - r * 0.62, r * 0.34), D.circle(cx + r * 0.66, cy - r * 0.62, r * 0.34),
                   D.ellipse(cx, cy + r * 0.08, r * 0.95, r * 0.85))


def _fluff(ctx, shape, cx, cy, r, colour):
    # Floss: the shape in soft colour with lighter puffs over it and a few darker strands.
    outline = shape_path(shape, cx, cy, r)
    D.drop_shadow(ctx, outline, 0, 4, 0.15)
    D.sticker(ctx, outline, D.vgradient(cy - r, cy + r, D.lighter(colour, 0.45), D.darker(colour, 0.05)),
              3.5, line=D.darker(colour, 0.45))

    def puffs():
        for i in range(14):
            a = i * 2.4
            d = r * (0.25 + 0.6 * ((i * 37) % 10) / 10)
            D.paint(ctx, D.circle(cx + d * math.cos(a), cy + d * math.sin(a), r * 0.2), fill=D.lighter(colour, 0.6),
                    alpha=0.5)
        for i in range(5):
            y = cy - r * 0.5 + i * r * 0.25
            ctx.new_path()
            ctx.arc(cx, y + r * 1.6, r * 1.6, math.pi * 1.35, math.pi * 1.65)
            D.set_source(ctx, D.darker(colour, 0.2), 0.35)
            ctx.set_line_width(2)
            ctx.stroke()
    D.clipped(ctx, outline, puffs)
    if shape == 6:
        D.eyes(ctx, cx, cy - r * 0.02, r * 0.1, r * 0.55)
        D.paint(ctx, D.ellipse(cx, cy + r * 0.3, r * 0.12, r * 0.09), fill=P.OUTLINE)
    D.shine(ctx, cx - r * 0.3, cy - r * 0.45, r * 0.35, r * 0.14, 0.6)


# ---- candy and toppings: one box, so both sit on the cone at one point ----------------

CANDY = (150, 130)
CANDY_CENTRE = (75, 58)       # y-down; the cone's top meets the picture 30 % above its foot
CANDY_RADIUS = 52


def draw_candy(ctx, w, h, colour, shape):
    _fluff(ctx, shape, *CANDY_CENTRE, CANDY_RADIUS, COLOURS[colour])


def grain(ctx, topping, x, y, size, turn):
    if topping == 1:
        colour = SPRINKLES[int(x + y) % len(SPRINKLES)]
        dx, dy = math.cos(turn) * size, math.sin(turn) * size
        D.sticker(ctx, D.bar(x - dx, y - dy, x + dx, y + dy, size * 0.75), colour, 1.2)
    elif topping == 2:
        D.sticker(ctx, D.polygon([(x, y - size), (x + size * 0.9, y + size * 0.6), (x - size * 0.9, y + size * 0.6)]),
                  CHOCOLATE, 1.2)
    elif topping == 3:
        D.sticker(ctx, D.star(x, y, size * 1.1, size * 0.5, 5, turn), P.YELLOW, 1.2)
    else:
        D.paint(ctx, D.circle(x, y, size * 0.7), fill=D.vgradient(y - size, y + size, P.WHITE, P.GREY),
                line=D.darker(P.GREY, 0.3), width=1.2)


# Where the toppings lie on the candy (y-down in the candy box).
TOPPING_SPOTS = ((50, 30), (78, 22), (104, 36), (38, 56), (66, 48), (94, 58), (116, 62), (52, 80), (82, 76),
                 (108, 86), (30, 40), (70, 92))


def draw_topping(ctx, w, h, topping):
    for i, (x, y) in enumerate(TOPPING_SPOTS):
        grain(ctx, topping, x, y, 6.5, i * 1.1)


GRAIN = (24, 24)


def draw_falling_grain(ctx, w, h, topping, index):
    grain(ctx, topping, w / 2, h / 2, 7, index * 0.9)


# ---- cone and its stand ---------------------------------------------------------------

CONE = (56, 110)


def draw_cone(ctx, w, h):
    body = D.polygon([(4, 8), (w - 4, 8), (w / 2 + 4, h - 4), (w / 2 - 4, h - 4)])
    D.sticker(ctx, body, PAPER, 3)

    def stripes():
        for i in range(-2, 6):
            D.paint(ctx, D.bar(i * 14 - 10, 0, i * 14 + 30, h, 6), fill=PAPER_STRIPE, alpha=0.8)
    D.clipped(ctx, body, stripes)
    D.sticker(ctx, D.rounded_rect(2, 4, w - 4, 10, 5), P.WHITE, 2.5)


STAND = (120, 150)


def draw_stand(ctx, w, h):
    # A tin cup holding a bunch of cones, their tips down.
    for i, x in enumerate((36, 60, 84)):
        ctx.save()
        ctx.translate(x - CONE[0] * 0.35, 4 + (i % 2) * 8)
        ctx.scale(0.7, 0.7)
        draw_cone(ctx, *CONE)
        ctx.restore()
    cup = D.polygon([(14, 58), (w - 14, 58), (w - 24, h - 6), (24, h - 6)])
    D.drop_shadow(ctx, cup, 0, 4, 0.2)
    D.sticker(ctx, cup, D.vgradient(58, h, D.lighter(P.TEAL, 0.3), D.darker(P.TEAL, 0.15)), 4)
    D.sticker(ctx, D.rounded_rect(8, 52, w - 16, 16, 8), D.lighter(P.TEAL, 0.5), 3.5)
    D.paint(ctx, D.star(w / 2, 104, 16, 7), fill=P.WHITE, width=2.5)
    D.shine(ctx, 40, 80, 10, 18, 0.5)


# ---- shape buttons and colour dishes ---------------------------------------------------

TILE = (72, 72)


def draw_shape_button(ctx, w, h, shape):
    D.drop_shadow(ctx, D.rounded_rect(4, 4, w - 8, h - 8, 16), 0, 4, 0.2)
    D.sticker(ctx, D.rounded_rect(4, 4, w - 8, h - 8, 16), D.vgradient(4, h, P.WHITE, P.CREAM), 3.5)
    D.paint(ctx, shape_path(shape, w / 2, h / 2 + 1, 21), fill=P.PINK, width=3)
    D.shine(ctx, w / 2, 14, 22, 5, 0.7)


DISH = (72, 60)


def draw_colour_dish(ctx, w, h, colour):
    # A little bowl heaped with coloured sugar.
    c = COLOURS[colour]
    D.sticker(ctx, D.ellipse(w / 2, 26, 28, 16), D.vgradient(10, 40, D.lighter(c, 0.3), D.darker(c, 0.1)), 3)
    for i in range(7):
        D.paint(ctx, D.circle(16 + i * 7, 22 + (i % 3) * 3, 3), fill=D.lighter(c, 0.6), alpha=0.8)
    bowl = D.polygon([(6, 30), (w - 6, 30), (w - 16, h - 4), (16, h - 4)])
    D.sticker(ctx, bowl, D.vgradient(30, h, P.WHITE, P.STEEL), 3.5)
    D.paint(ctx, D.rounded_rect(18, 40, w - 36, 8, 4), fill=c)


# ---- topping shakers ------------------------------------------------------------------

SHAKER = (66, 116)
HELD = (116, 116)
SHAKER_TILT = -120            # degrees: lid down towards the cone on the right


def draw_shaker(ctx, w, h, topping):
    jar = D.rounded_rect(6, 34, w - 12, h - 40, 18)
    D.drop_shadow(ctx, jar, 0, 4, 0.2)
    D.sticker(ctx, jar, (0.93, 0.97, 1.0), 3.5)

    def contents():
        D.paint(ctx, D.rounded_rect(6, 56, w - 12, h - 56, 4), fill=D.lighter(P.SKY, 0.7))
        for i in range(18):
            grain(ctx, topping, 14 + (i * 13) % (w - 26), 66 + (i * 7) % (h - 76), 4.2, i * 0.8)
    D.clipped(ctx, jar, contents)
    D.sticker(ctx, D.rounded_rect(4, 14, w - 8, 24, 8), (P.PINK, P.BLUE, P.YELLOW, P.PURPLE)[topping - 1], 3.5)
    D.sticker(ctx, D.rounded_rect(14, 4, w - 28, 12, 5), P.WHITE, 3)
    for x in (24, 33, 42):
        D.paint(ctx, D.circle(x, 10, 1.8), fill=P.OUTLINE)
    D.shine(ctx, 20, 64, 6, 20, 0.6)


def draw_shaker_held(ctx, w, h, topping):
    ctx.translate(w / 2, h / 2)
    ctx.rotate(math.radians(SHAKER_TILT))
    ctx.translate(-SHAKER[0] / 2, -SHAKER[1] / 2)
    draw_shaker(ctx, *SHAKER, topping)


# ---- the machine ----------------------------------------------------------------------

MACHINE = (210, 300)          # the machine layout's size
CART = (206, 196)
DISPLAY = (46, 46)
DISPLAY_AT = ((70, 120), (140, 120))   # y-up in the machine, as the layout places them


def draw_cart(ctx, w, h):
    body = D.rounded_rect(10, 10, w - 20, h - 34, 22)
    D.drop_shadow(ctx, body, 0, 5, 0.2)
    D.sticker(ctx, body, D.vgradient(10, h, D.lighter(P.PINK, 0.35), D.darker(P.PINK, 0.05)), 4.5)
    # The display window under the bowl, each display in its own frame (centres y-down 76).
    D.sticker(ctx, D.rounded_rect(24, 46, w - 48, 62, 16), P.hex_colour("#4a3a52"), 3.5)
    for x in (w / 2 - 35, w / 2 + 35):
        D.paint(ctx, D.rounded_rect(x - 26, 50, 52, 52, 12), fill=D.lighter(P.SKY, 0.8))
    for x in (16, w / 2, w - 16):
        D.paint(ctx, D.circle(x, 24, 4), fill=P.WHITE, width=2)
    for x in (40, w - 40):
        D.sticker(ctx, D.circle(x, h - 20, 16), P.hex_colour("#4a3a52"), 3)
        D.paint(ctx, D.circle(x, h - 20, 6), fill=P.STEEL)
    D.shine(ctx, w / 2, 22, w * 0.35, 6, 0.6)


def draw_display_shape(ctx, w, h, shape):
    D.paint(ctx, shape_path(shape, w / 2, h / 2, 16), fill=P.PINK, width=2.5)


def draw_display_colour(ctx, w, h, colour):
    D.sticker(ctx, D.circle(w / 2, h / 2, 16), COLOURS[colour], 2.5)
    D.shine(ctx, w / 2 - 4, h / 2 - 8, 8, 4, 0.7)


BUTTON = (86, 56)


def draw_power_button(ctx, w, h, look):
    face = {"normal": P.GREEN, "pressed": D.darker(P.GREEN, 0.2), "disabled": P.GREY}[look]
    dy = 3 if look == "pressed" else 0
    if look != "pressed":
        D.paint(ctx, D.rounded_rect(5, 9, w - 10, h - 12, 20), fill=D.darker(face, 0.35), width=0)
    D.sticker(ctx, D.rounded_rect(5, 4 + dy, w - 10, h - 14, 20), D.vgradient(4, h, D.lighter(face, 0.3), face), 3.5)
    cx, cy = w / 2, h / 2 - 4 + dy
    ctx.new_path()
    ctx.arc(cx, cy, 11, -math.pi * 0.3, math.pi * 1.3)
    D.set_source(ctx, P.WHITE)
    ctx.set_line_width(4.5)
    ctx.stroke()
    D.paint(ctx, D.bar(cx, cy - 15, cx, cy - 4, 4.5), fill=P.WHITE)


# Skeleton parts: the bowl (back and front halves), the floss that whirls in it and the spinner head.
BOWL = (200, 96)
FLOSS = (170, 70)
SPINNER = (44, 30)


def draw_bowl_back(ctx, w, h):
    D.paint(ctx, D.ellipse(w / 2, 26, w / 2 - 4, 22), fill=D.darker(P.STEEL, 0.2), width=3.5)
    D.paint(ctx, D.ellipse(w / 2, 28, w / 2 - 14, 16), fill=D.lighter(P.SKY, 0.55))


def draw_bowl_front(ctx, w, h):
    front = lambda c: (c.move_to(4, 26), c.curve_to(12, h - 4, w - 12, h - 4, w - 4, 26),
                       c.curve_to(w - 30, 46, 30, 46, 4, 26))
    D.sticker(ctx, front, D.vgradient(26, h, P.WHITE, P.STEEL), 3.5)
    D.paint(ctx, D.rounded_rect(w / 2 - 30, h - 22, 60, 14, 7), fill=P.PINK, width=2.5)
    D.shine(ctx, w * 0.3, 52, 24, 8, 0.7)


def draw_floss(ctx, w, h):
    for i in range(6):
        D.paint(ctx, D.ellipse(w / 2, h / 2, w / 2 - 4 - i * 10, h / 2 - 4 - i * 4), line=P.WHITE, width=3.5,
                alpha=0.5)
    for i in range(8):
        a = i * math.pi / 4
        D.paint(ctx, D.circle(w / 2 + (w / 2 - 22) * math.cos(a), h / 2 + (h / 2 - 12) * math.sin(a), 7),
                fill=P.WHITE, alpha=0.65)


def draw_spinner(ctx, w, h):
    D.sticker(ctx, D.rounded_rect(4, 4, w - 8, h - 8, 8), D.vgradient(4, h, P.WHITE, P.STEEL), 3)
    D.paint(ctx, D.rounded_rect(12, 11, w - 24, 6, 3), fill=P.PINK)
