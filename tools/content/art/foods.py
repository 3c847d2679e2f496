"""The nine foods of the train as cheerful characters, one per carriage window. Each is
drawn y-down in a SIZE box with a smile; its eyes are a separate blinking sprite placed
at EYES[station] (y-down, picture pixels), so the face looks alive on the home scene."""

import math

from kit import draw as D
from kit import palette as P

SIZE = (180, 180)
LINE = 5

BREAD = P.hex_colour("#f4b85c")
CRUST = P.hex_colour("#c9772f")
FRIED = P.hex_colour("#e8932c")
BONE = P.hex_colour("#fff3dc")
MEAT = P.hex_colour("#a4532b")
SAUSAGE = P.hex_colour("#e2603f")
LETTUCE = P.hex_colour("#7bd64a")
CHEESE = P.hex_colour("#ffcf33")
TOMATO = P.hex_colour("#ff5a4f")
MINT = P.hex_colour("#8ff0c8")
CHOCO = P.hex_colour("#8a4f2e")
CANDY = P.hex_colour("#ff9fd0")
ORANGE_JUICE = P.hex_colour("#ffab2e")

# Where each food's pair of eyes sits (centre, y-down in the SIZE box) and how wide the smile is.
EYES = {1: (96, 96), 2: (90, 104), 3: (92, 92), 4: (90, 66), 5: (94, 92),
        6: (90, 112), 7: (90, 74), 8: (90, 124), 9: (90, 102)}


def _smile(ctx, station):
    x, y = EYES[station]
    D.smile(ctx, x, y + 34, 30, 4.5)
    for side in (-1, 1):
        D.paint(ctx, D.ellipse(x + side * 30, y + 22, 10, 6), fill=(1.0, 0.45, 0.55, 0.55))


def draw_drumstick(ctx, w, h):
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(math.radians(-28))
    ctx.translate(-w / 2, -h / 2)
    bone = D.union(D.rounded_rect(w / 2 - 12, 6, 24, 60, 12), D.circle(w / 2 - 14, 12, 14), D.circle(w / 2 + 14, 12, 14))
    D.sticker(ctx, bone, BONE, LINE)
    meat = D.union(D.ellipse(w / 2, 112, 56, 58), D.polygon([(w / 2 - 26, 66), (w / 2 + 26, 66), (w / 2 + 40, 90),
                                                          (w / 2 - 40, 90)]))
    D.sticker(ctx, meat, D.vgradient(50, 170, D.lighter(FRIED, 0.3), D.darker(FRIED, 0.15)), LINE)
    for x, y, r in ((62, 128, 5), (118, 140, 6), (84, 152, 4), (126, 104, 4), (58, 100, 3.5)):
        D.paint(ctx, D.circle(x, y, r), fill=D.lighter(P.YELLOW, 0.3), alpha=0.9)
    D.shine(ctx, w / 2 - 18, 86, 22, 12, 0.55)
    ctx.restore()


def draw_juice(ctx, w, h):
    glass = D.polygon([(36, 40), (144, 40), (130, 170), (50, 170)])
    D.sticker(ctx, glass, (0.85, 0.95, 1.0), LINE)
    D.clipped(ctx, glass, lambda: D.paint(ctx, lambda c: c.rectangle(0, 64, w, h),
                                          fill=D.vgradient(64, 170, D.lighter(ORANGE_JUICE, 0.2), P.ORANGE)))
    D.paint(ctx, glass, width=LINE)
    D.sticker(ctx, D.bar(112, 4, 98, 80, 12), P.PINK, 3.5)
    slice_ = D.circle(40, 46, 26)
    D.sticker(ctx, slice_, P.ORANGE, 4)
    D.paint(ctx, D.circle(40, 46, 19), fill=D.lighter(P.YELLOW, 0.3))
    for i in range(6):
        a = i * math.pi / 3
        D.paint(ctx, D.bar(40, 46, 40 + 17 * math.cos(a), 46 + 17 * math.sin(a), 3), fill=P.ORANGE)
    D.shine(ctx, 64, 90, 12, 34, 0.45)


def draw_barbecue(ctx, w, h):
    D.sticker(ctx, D.bar(20, 168, 160, 12, 9), D.lighter(CRUST, 0.3), 3.5)
    pieces = ((44, 142, MEAT, 30), (72, 111, P.GREEN, 24), (98, 82, MEAT, 32), (126, 52, P.RED, 24),
              (148, 28, P.YELLOW, 20))
    for x, y, colour, r in pieces:
        D.sticker(ctx, D.rounded_rect(x - r, y - r, 2 * r, 2 * r, r * 0.45),
                  D.vgradient(y - r, y + r, D.lighter(colour, 0.25), D.darker(colour, 0.1)), LINE)
        if colour is MEAT:
            for dx in (-10, 4):
                D.paint(ctx, D.bar(x + dx - 6, y - 10, x + dx + 8, y + 10, 4), fill=D.darker(MEAT, 0.45))
    D.shine(ctx, 92, 66, 14, 8, 0.5)


def draw_ice_cream(ctx, w, h):
    cone = D.polygon([(52, 98), (128, 98), (92, 176), (88, 176)])
    D.sticker(ctx, cone, D.vgradient(98, 176, BREAD, CRUST), LINE)
    D.clipped(ctx, cone, lambda: [D.paint(ctx, D.bar(20 + i * 22, 98, 90 + i * 22, 180, 2), fill=CRUST)
                                  for i in range(-3, 5)])
    for cx, cy, r, colour in ((62, 92, 30, MINT), (118, 92, 30, CHOCO), (90, 62, 38, CANDY)):
        scoop = D.union(D.circle(cx, cy, r), *(D.circle(cx + r * math.cos(a) * 0.9, cy + r * 0.75, r * 0.32)
                                                for a in (-1.3, -0.4, 0.5, 1.4)))
        D.sticker(ctx, scoop, D.vgradient(cy - r, cy + r, D.lighter(colour, 0.25), colour), LINE)
    D.sticker(ctx, D.circle(92, 20, 13), P.RED, 4)
    D.paint(ctx, D.bar(92, 10, 104, 0, 3), fill=P.GREEN)
    D.shine(ctx, 80, 40, 16, 8, 0.6)


def draw_hot_dog(ctx, w, h):
    D.sticker(ctx, D.rounded_rect(14, 92, 152, 60, 30), D.vgradient(92, 152, BREAD, CRUST), LINE)
    D.sticker(ctx, D.rounded_rect(6, 70, 168, 44, 22), D.vgradient(70, 114, D.lighter(SAUSAGE, 0.25), SAUSAGE), LINE)
    ctx.new_path()
    ctx.move_to(24, 84)
    for i in range(1, 9):
        ctx.line_to(24 + i * 16, 84 + (12 if i % 2 else 0))
    D.set_source(ctx, P.YELLOW)
    ctx.set_line_width(7)
    ctx.stroke()
    D.sticker(ctx, D.rounded_rect(20, 118, 140, 40, 20), D.vgradient(118, 158, D.lighter(BREAD, 0.2), CRUST), LINE)
    D.shine(ctx, 70, 78, 40, 6, 0.6)


def draw_popcorn(ctx, w, h):
    bucket = D.polygon([(34, 76), (146, 76), (128, 176), (52, 176)])
    for x, y, r in ((50, 62, 22), (84, 48, 26), (120, 60, 23), (66, 30, 19), (106, 26, 20), (140, 82, 14),
                    (38, 84, 14)):
        D.sticker(ctx, D.union(D.circle(x, y, r), D.circle(x + r * 0.5, y + r * 0.4, r * 0.7)), P.CREAM, 4)
        D.paint(ctx, D.circle(x + 3, y + 4, r * 0.3), fill=D.lighter(P.YELLOW, 0.35))
    D.sticker(ctx, bucket, P.WHITE, LINE)
    D.clipped(ctx, bucket, lambda: [D.paint(ctx, lambda c, x=x: c.rectangle(x, 70, 18, 110), fill=P.RED)
                                    for x in range(30, 160, 36)])
    D.paint(ctx, bucket, width=LINE)
    D.paint(ctx, D.star(90, 142, 16, 7), fill=P.YELLOW, width=3)


def draw_cotton_candy(ctx, w, h):
    D.sticker(ctx, D.polygon([(82, 118), (98, 118), (94, 178), (86, 178)]), P.CREAM, 4)
    puffs = [(90, 70, 56), (48, 80, 34), (132, 80, 34), (64, 40, 30), (116, 40, 30), (90, 108, 34)]
    cloud = D.union(*(D.circle(x, y, r) for x, y, r in puffs))
    D.sticker(ctx, cloud, D.vgradient(10, 140, D.lighter(CANDY, 0.35), D.mix(CANDY, P.PURPLE, 0.35)), LINE)
    for x, y in ((52, 58), (128, 62), (100, 26), (60, 104)):
        D.paint(ctx, D.circle(x, y, 9), fill=D.lighter(CANDY, 0.55), alpha=0.8)
    D.shine(ctx, 76, 36, 20, 10, 0.55)


def draw_fries(ctx, w, h):
    for i, (x, top, turn) in enumerate(((48, 14, -12), (70, 4, -5), (92, 0, 0), (114, 6, 6), (134, 18, 12),
                                        (60, 26, -8), (104, 22, 3), (124, 30, 9))):
        ctx.save()
        ctx.translate(x, 100)
        ctx.rotate(math.radians(turn))
        D.sticker(ctx, D.rounded_rect(-8, top - 100, 16, 120, 4), D.vgradient(top - 100, 20, P.YELLOW, P.GOLD), 3.5)
        ctx.restore()
    box = D.union(D.polygon([(28, 86), (152, 86), (136, 176), (44, 176)]))
    D.sticker(ctx, box, D.vgradient(86, 176, D.lighter(P.RED, 0.2), D.darker(P.RED, 0.1)), LINE)
    ctx.new_path()
    ctx.move_to(28, 86)
    ctx.curve_to(60, 110, 120, 110, 152, 86)
    D.set_source(ctx, P.OUTLINE)
    ctx.set_line_width(LINE)
    ctx.stroke()
    D.paint(ctx, D.star(90, 150, 14, 6), fill=P.YELLOW, width=3)


def draw_hamburger(ctx, w, h):
    D.sticker(ctx, D.rounded_rect(22, 140, 136, 34, 16), D.vgradient(140, 174, BREAD, CRUST), LINE)
    D.sticker(ctx, D.rounded_rect(16, 118, 148, 30, 14), D.vgradient(118, 148, D.lighter(MEAT, 0.2), MEAT), LINE)
    D.sticker(ctx, D.polygon([(14, 112), (166, 112), (150, 128), (120, 120), (90, 132), (60, 120), (30, 128)]),
              CHEESE, 4)
    ctx.new_path()
    for i in range(10):
        ctx.arc(18 + i * 16, 110, 9, 0, math.pi)
    D.set_source(ctx, LETTUCE)
    ctx.set_line_width(9)
    ctx.stroke()
    top = D.union(D.ellipse(90, 80, 78, 50), D.rounded_rect(12, 80, 156, 30, 12))
    D.sticker(ctx, top, D.vgradient(30, 110, D.lighter(BREAD, 0.25), CRUST), LINE)
    for x, y in ((60, 52), (90, 44), (120, 54), (74, 70), (108, 68), (138, 76), (44, 76)):
        D.paint(ctx, D.ellipse(x, y, 5, 3), fill=P.CREAM, width=2)
    D.shine(ctx, 70, 48, 30, 12, 0.5)


DRAW = {1: draw_drumstick, 2: draw_juice, 3: draw_barbecue, 4: draw_ice_cream, 5: draw_hot_dog,
        6: draw_popcorn, 7: draw_cotton_candy, 8: draw_fries, 9: draw_hamburger}


def draw_food(ctx, w, h, station):
    DRAW[station](ctx, w, h)
    _smile(ctx, station)
