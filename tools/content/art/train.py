"""The home scene's steam train: the smiling locomotive (facing left, the way it rolls in),
nine food carriages that each show their food in a big window, the chimney, the rails,
the blinking eyes and the padlock badges. Pictures are drawn y-down; the FACE and WINDOW
places below are y-down picture pixels too, turned into layout points by the family."""

import math

from kit import draw as D
from kit import palette as P

from art import foods

LINE = 5
LOCOMOTIVE = (440, 300)
CARRIAGE = (440, 270)
CHIMNEY = (76, 92)
RAIL_TILE = (512, 40)
TRAIN_EYE = (96, 50)
FOOD_EYE = (66, 34)
LOCK_YELLOW = (92, 92)
LOCK_BLUE = (118, 118)

LOCO_FACE = (72, 168)        # centre of the face plate on the boiler's front
LOCO_EYES = (72, 150)
LOCO_CHIMNEY = (128, 78)     # centre of the chimney picture on the boiler
WINDOW = (220, 132, 226, 150)   # centre x, y, width, height of a carriage's food window
FOOD_AT, FOOD_SCALE = (220, 118), 0.92

# Body and awning colours of the nine carriages, in station order.
COLOURS = {1: (P.ORANGE, P.YELLOW), 2: (P.GREEN, P.ORANGE), 3: (P.RED, P.YELLOW), 4: (P.PINK, P.SKY),
           5: (P.YELLOW, P.RED), 6: (P.RED, P.WHITE), 7: (P.PURPLE, P.PINK), 8: (P.BLUE, P.YELLOW),
           9: (P.TEAL, P.ORANGE)}
WHEEL = P.hex_colour("#ff5d6c")
IRON = P.hex_colour("#4a3a5c")


def _wheel(ctx, cx, cy, r, colour=WHEEL, turn=0.0):
    D.paint(ctx, D.circle(cx, cy, r), fill=D.vgradient(cy - r, cy + r, D.lighter(colour, 0.2), D.darker(colour, 0.15)),
            width=LINE)
    D.paint(ctx, D.circle(cx, cy, r * 0.72), line=D.darker(colour, 0.35), width=3)
    for i in range(4):
        a = turn + i * math.pi / 4
        D.paint(ctx, D.bar(cx - r * 0.62 * math.cos(a), cy - r * 0.62 * math.sin(a),
                           cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), 4), fill=D.darker(colour, 0.35))
    D.paint(ctx, D.circle(cx, cy, r * 0.26), fill=P.YELLOW, width=3.5)


# The wheels are pictures of their own, so they can turn while the train rolls in: (x, radius) in
# the picture of the locomotive or a carriage, each standing on the picture's bottom edge.
LOCO_WHEELS = ((92, 22), (176, 36), (262, 36), (380, 22))
CAR_WHEELS = tuple((x, 24) for x in (82, 142, CARRIAGE[0] - 142, CARRIAGE[0] - 82))
WHEEL_DROP = 3      # points between a wheel's bottom and the picture's


def wheel_size(r):
    return 2 * r + 2 * LINE, 2 * r + 2 * LINE


def draw_wheel(ctx, w, h):
    _wheel(ctx, w / 2, h / 2, w / 2 - LINE)


def _chassis(ctx, x0, x1, y):
    D.paint(ctx, D.rounded_rect(x0, y, x1 - x0, 20, 8), fill=D.vgradient(y, y + 20, D.lighter(IRON, 0.2), IRON),
            width=LINE)


def _coupler(ctx, x, y, right):
    D.sticker(ctx, D.rounded_rect(x - (0 if right else 18), y, 18, 10, 4), IRON, 3)


# ---- locomotive ---------------------------------------------------------------------

def draw_locomotive(ctx, w, h):
    red, blue = P.RED, P.BLUE
    # Cowcatcher at the front, chassis and wheels below.
    grill = D.polygon([(44, 200), (44, 276), (4, 276)])
    D.sticker(ctx, grill, D.vgradient(200, 276, P.YELLOW, P.GOLD_DEEP), 4)
    for i in range(3):
        D.paint(ctx, D.bar(40 - i * 10, 214 + i * 20, 40, 214 + i * 20, 3), fill=D.darker(P.GOLD_DEEP, 0.2))
    _chassis(ctx, 36, 428, 222)
    _coupler(ctx, 426, 226, True)
    # Piston and rod.
    D.paint(ctx, D.rounded_rect(100, 232, 60, 22, 8), fill=D.vgradient(232, 254, P.STEEL, D.darker(P.STEEL, 0.2)),
            width=4)
    # Cab at the back with its window and roof.
    D.drop_shadow(ctx, D.rounded_rect(292, 54, 124, 172, 16), 0, 5, 0.2)
    D.paint(ctx, D.rounded_rect(292, 54, 124, 172, 16), fill=D.body_gradient(blue, 54, 226), width=LINE)
    D.paint(ctx, D.rounded_rect(316, 82, 76, 64, 14), fill=D.vgradient(82, 146, D.lighter(P.SKY, 0.5), P.SKY),
            width=LINE)
    D.paint(ctx, D.polygon([(330, 82), (352, 82), (326, 120), (316, 110)]), fill=(1, 1, 1, 0.5))
    D.paint(ctx, D.rounded_rect(280, 30, 148, 30, 14), fill=D.body_gradient(red, 30, 60), width=LINE)
    D.shine(ctx, 340, 38, 50, 6, 0.6)
    D.paint(ctx, D.rounded_rect(306, 168, 96, 12, 6), fill=P.YELLOW, width=3)
    # Boiler with gold bands, a dome and the headlamp.
    boiler = D.rounded_rect(44, 108, 262, 118, 56)
    D.drop_shadow(ctx, boiler, 0, 5, 0.2)
    D.paint(ctx, boiler, fill=D.body_gradient(red, 108, 226), width=LINE)
    for x in (150, 212, 268):
        D.paint(ctx, D.rounded_rect(x, 110, 14, 114, 6), fill=D.vgradient(110, 224, P.YELLOW, P.GOLD_DEEP), width=3)
    D.paint(ctx, D.union(D.ellipse(210, 106, 26, 20), D.rounded_rect(184, 100, 52, 14, 4)),
            fill=D.vgradient(86, 116, D.lighter(P.GOLD, 0.3), P.GOLD_DEEP), width=4)
    D.shine(ctx, 200, 94, 10, 6, 0.8)
    D.shine(ctx, 180, 130, 100, 12, 0.45)
    # The face on the boiler's front.
    fx, fy = LOCO_FACE
    D.paint(ctx, D.circle(fx, fy, 62), fill=D.vgradient(fy - 62, fy + 62, P.WHITE, P.STEEL), width=LINE)
    D.paint(ctx, D.circle(fx, fy, 54), line=D.darker(P.STEEL, 0.15), width=3)
    D.smile(ctx, fx, fy + 34, 40, 5)
    for side in (-1, 1):
        D.paint(ctx, D.ellipse(fx + side * 34, fy + 18, 11, 7), fill=(1.0, 0.45, 0.55, 0.6))
    D.paint(ctx, D.circle(fx + 4, fy - 66, 14), fill=D.vgradient(fy - 80, fy - 52, P.WHITE, P.YELLOW), width=4)


def draw_chimney(ctx, w, h):
    funnel = D.polygon([(6, 10), (w - 6, 10), (w - 20, 34), (w - 20, h - 4), (20, h - 4), (20, 34)])
    D.sticker(ctx, funnel, D.vgradient(10, h, D.lighter(IRON, 0.35), IRON), LINE)
    D.paint(ctx, D.rounded_rect(2, 4, w - 4, 16, 7), fill=D.vgradient(4, 20, P.YELLOW, P.GOLD_DEEP), width=4)
    D.shine(ctx, w / 2 - 10, 44, 8, 20, 0.4)


def draw_rails(ctx, w, h):
    D.paint(ctx, lambda c: c.rectangle(-4, 24, w + 8, h), fill=D.vgradient(24, h, P.hex_colour("#b9a48f"),
                                                                         P.hex_colour("#8f7865")))
    for x in range(0, w, 64):
        D.paint(ctx, D.rounded_rect(x + 8, 12, 48, 20, 5), fill=D.vgradient(12, 32, P.hex_colour("#b0703e"),
                                                                              P.hex_colour("#7d4722")), width=3.5)
    D.paint(ctx, lambda c: c.rectangle(-4, 4, w + 8, 10), fill=D.vgradient(4, 14, P.WHITE, P.STEEL), width=3.5)


# ---- carriages ----------------------------------------------------------------------

def _awning(ctx, x0, x1, y0, y1, colour, stripe):
    n = 10
    step = (x1 - x0) / n
    edge = D.polygon([(x0, y0)] + [(x0 + i * step, y1) for i in range(n + 1)] + [(x1, y0)])
    D.drop_shadow(ctx, edge, 0, 6, 0.2)
    D.paint(ctx, edge, fill=stripe, width=LINE)

    def stripes():
        for i in range(0, n, 2):
            ctx.rectangle(x0 + i * step, y0 - 10, step, y1 - y0 + 40)
        D.set_source(ctx, D.body_gradient(colour, y0, y1 + 20))
        ctx.fill()
    scallops = D.union(D.rounded_rect(x0, y0, x1 - x0, y1 - y0, 6),
                       *(D.circle(x0 + (i + 0.5) * step, y1, step / 2) for i in range(n)))
    D.clipped(ctx, scallops, stripes)
    D.paint(ctx, scallops, width=LINE)
    D.shine(ctx, (x0 + x1) / 2, y0 + 8, (x1 - x0) * 0.4, 6, 0.55)


def draw_carriage(ctx, w, h, station):
    body, stripe = COLOURS[station]
    _chassis(ctx, 18, w - 18, 208)
    _coupler(ctx, 18, 212, False)
    _coupler(ctx, w - 18, 212, True)
    shell = D.rounded_rect(26, 48, w - 52, 166, 20)
    D.drop_shadow(ctx, shell, 0, 6, 0.2)
    D.paint(ctx, shell, fill=D.body_gradient(body, 48, 214), width=LINE)
    D.paint(ctx, D.rounded_rect(26, 178, w - 52, 36, 14), fill=D.darker(body, 0.18), width=LINE)
    for x in range(50, w - 40, 40):
        D.paint(ctx, D.circle(x, 196, 5), fill=D.lighter(P.YELLOW, 0.3), width=2.5)
    cx, cy, ww, wh = WINDOW
    frame = D.rounded_rect(cx - ww / 2 - 10, cy - wh / 2 - 10, ww + 20, wh + 20, 34)
    D.paint(ctx, frame, fill=D.vgradient(cy - wh / 2, cy + wh / 2, P.YELLOW, P.GOLD_DEEP), width=LINE)
    D.paint(ctx, D.rounded_rect(cx - ww / 2, cy - wh / 2, ww, wh, 26),
            fill=D.vgradient(cy - wh / 2, cy + wh / 2, P.CREAM, D.lighter(stripe, 0.55)), width=4)
    for x in (60, w - 60):
        D.paint(ctx, D.rounded_rect(x - 18, 84, 36, 76, 18), fill=D.vgradient(84, 160, D.lighter(P.SKY, 0.5), P.SKY),
                width=4)
        D.paint(ctx, D.rounded_rect(x - 10, 92, 8, 30, 4), fill=(1, 1, 1, 0.6))
    _awning(ctx, 10, w - 10, 14, 52, stripe if stripe != P.WHITE else P.RED, P.WHITE if stripe != P.WHITE else P.CREAM)
    ctx.save()
    fx, fy = FOOD_AT
    fw, fh = foods.SIZE
    ctx.translate(fx - fw * FOOD_SCALE / 2, fy - fh * FOOD_SCALE / 2)
    ctx.scale(FOOD_SCALE, FOOD_SCALE)
    foods.draw_food(ctx, fw, fh, station)
    ctx.restore()


def food_eyes(station):
    """Where the food's eyes sit on its carriage picture (y-down pixels)."""
    ex, ey = foods.EYES[station]
    fw, fh = foods.SIZE
    return (FOOD_AT[0] + (ex - fw / 2) * FOOD_SCALE, FOOD_AT[1] + (ey - fh / 2) * FOOD_SCALE)


# ---- eyes: frame 1 open, 2 half shut, 3 shut; the sprite's own picture is frame 1 ----------

def draw_eyes(ctx, w, h, frame):
    r = h / 2 - 3
    gap = w - 2 * r - 8
    cx, cy = w / 2, h / 2
    for side in (-1, 1):
        x = cx + side * gap / 2
        if frame == 3:
            ctx.new_path()
            ctx.arc(x, cy - r * 0.3, r * 0.8, math.pi * 0.15, math.pi * 0.85)
            D.set_source(ctx, P.OUTLINE)
            ctx.set_line_width(max(3.0, h * 0.1))
            ctx.stroke()
            continue
        squash = 1.0 if frame == 1 else 0.45
        D.paint(ctx, D.ellipse(x, cy + r * (1 - squash) * 0.5, r * 0.82, r * squash), fill=P.OUTLINE)
        if frame == 1:
            D.paint(ctx, D.circle(x - r * 0.22, cy - r * 0.38, r * 0.34), fill=P.WHITE)
            D.paint(ctx, D.circle(x + r * 0.3, cy + r * 0.3, r * 0.14), fill=P.WHITE)


# ---- padlock badges -----------------------------------------------------------------

def _padlock(ctx, cx, cy, s, body):
    ctx.new_path()
    ctx.arc(cx, cy - s * 0.1, s * 0.22, math.pi, 0)
    ctx.line_to(cx + s * 0.22, cy)
    ctx.move_to(cx - s * 0.22, cy)
    ctx.line_to(cx - s * 0.22, cy - s * 0.1)
    for width, colour in (s * 0.14, P.OUTLINE), (s * 0.08, P.STEEL):
        D.set_source(ctx, colour)
        ctx.set_line_width(width)
        ctx.stroke_preserve()
    ctx.new_path()
    box = D.rounded_rect(cx - s * 0.32, cy - s * 0.06, s * 0.64, s * 0.46, s * 0.1)
    D.paint(ctx, box, fill=D.vgradient(cy - s * 0.06, cy + s * 0.4, D.lighter(body, 0.3), D.darker(body, 0.1)),
            width=s * 0.05)
    D.paint(ctx, D.union(D.circle(cx, cy + s * 0.1, s * 0.07),
                         D.polygon([(cx - s * 0.04, cy + s * 0.12), (cx + s * 0.04, cy + s * 0.12),
                                    (cx + s * 0.06, cy + s * 0.28), (cx - s * 0.06, cy + s * 0.28)])), fill=P.OUTLINE)
    D.shine(ctx, cx - s * 0.1, cy + s * 0.02, s * 0.16, s * 0.05, 0.6)


def draw_lock_badge(ctx, w, h, kind):
    plate, lock = (P.YELLOW, P.GOLD) if kind == "yellow" else (P.BLUE, P.GOLD)
    line = w * 0.055
    cx, cy, r = w / 2, h / 2, w / 2 - line - 2
    D.drop_shadow(ctx, D.circle(cx, cy, r), 0, line, 0.3)
    D.paint(ctx, D.circle(cx, cy, r), fill=D.body_gradient(plate, cy - r, cy + r), width=line)
    D.paint(ctx, D.circle(cx, cy, r * 0.84), line=D.lighter(plate, 0.4), width=line * 0.5)
    _padlock(ctx, cx, cy - r * 0.05, r * 1.5, lock if kind == "blue" else P.WHITE)
    D.shine(ctx, cx - r * 0.1, cy - r * 0.6, r * 0.55, r * 0.22, 0.6)
    if kind == "yellow":
        coin = D.circle(cx + r * 0.62, cy + r * 0.62, r * 0.3)
        D.paint(ctx, coin, fill=D.vgradient(cy + r * 0.3, cy + r, D.lighter(P.GOLD, 0.3), P.GOLD_DEEP), width=line * 0.8)
        D.paint(ctx, D.star(cx + r * 0.62, cy + r * 0.63, r * 0.16, r * 0.07), fill=D.lighter(P.GOLD, 0.5))
    D.spark(ctx, cx + r * 0.6, cy - r * 0.55, r * 0.13)
