"""The French fries station's things: frozen and fried fries (in the net, in the
scoop, piled on the draining tray), the bucket, the fryer with its front wall and
oil, the frying net, the draining tray, the scoop, the two kinds of paper bag
(folded, open and empty, filled), the four dips and the shelf they stand on.
Pictures are drawn y-down in their own pixels.

Bag kinds: 1 red and white stripes, 2 blue with a yellow star.
Dips: 1 tomato red, 2 mustard yellow, 3 berry purple, 4 herb green."""

import math

import cairo

from kit import draw as D
from kit import palette as P

FROZEN = P.hex_colour("#fff3c4")
FROZEN_EDGE = P.hex_colour("#d8ecff")
FRIED = P.hex_colour("#ffc43a")
FRIED_EDGE = P.hex_colour("#e08a1e")
STEEL = P.STEEL
DIPS = {1: P.hex_colour("#e8323c"), 2: P.hex_colour("#ffcb1f"), 3: P.hex_colour("#9b4dd6"),
        4: P.hex_colour("#5fc04a")}
BAGS = {1: P.RED, 2: P.BLUE}


# ---- fries ---------------------------------------------------------------------------

def _stick(ctx, x, y, length, turn, fried, width=11):
    """One fry centred on (x, y), `turn` degrees from upright."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(turn))
    body = D.rounded_rect(-width / 2, -length / 2, width, length, 3)
    colour = FRIED if fried else FROZEN
    D.sticker(ctx, body, D.vgradient(-length / 2, length / 2, D.lighter(colour, 0.3),
                                     FRIED_EDGE if fried else FROZEN_EDGE), 2.2)
    D.paint(ctx, D.rounded_rect(-width / 2 + 2.5, -length / 2 + 3, 2.5, length - 6, 1.2),
            fill=(1, 1, 1, 0.55))
    ctx.restore()


def _heap(ctx, cx, base, spread, rows, length, fried, seed):
    """Fries piled in a mound: `rows` rows from the base up, narrower towards the top."""
    state = seed
    for row in range(rows):
        width = spread * (1 - row / (rows + 1.0))
        count = max(2, int(width / 9))
        for i in range(count):
            state = (state * 1103515245 + 12345) % 2 ** 31
            jitter = (state % 11) - 5
            x = cx - width / 2 + (i + 0.5) * width / count + jitter * 0.6
            turn = -35 + 70 * ((state >> 5) % 100) / 100.0
            _stick(ctx, x, base - row * 12 - length / 2 + 6, length * (0.8 + ((state >> 9) % 5) / 20.0), turn,
                   fried)


NET_FRIES = (130, 70)


def draw_net_fries(ctx, w, h, fried):
    # A heap of fries in the basket; frozen ones carry a little frost.
    _heap(ctx, w / 2, h - 6, w - 24, 4, 34, fried, 7)
    if not fried:
        for x, y in ((30, 40), (72, 22), (100, 46)):
            D.spark(ctx, x, y, 6)


PORTION = (80, 50)


def draw_portion(ctx, w, h):
    _heap(ctx, w / 2, h - 4, w - 14, 3, 26, True, 3)


TRAY_PILE = (150, 66)


def draw_tray_pile(ctx, w, h, count):
    # Three portions make a full pile; fewer make a lower, narrower one.
    spread = (w - 16) * (0.45 + 0.55 * count / 3.0)
    _heap(ctx, w / 2, h - 6, spread, count + 1, 30, True, 11 + count)


# ---- the bucket of frozen fries -----------------------------------------------------

BUCKET = (150, 130)


def draw_bucket(ctx, w, h):
    _heap(ctx, w / 2, 52, w - 36, 3, 36, False, 5)
    body = D.polygon([(12, 46), (w - 12, 46), (w - 28, h - 6), (28, h - 6)])
    D.paint(ctx, body, fill=D.vgradient(46, h, D.lighter(P.SKY, 0.2), D.darker(P.BLUE, 0.1)), width=5)
    D.sticker(ctx, D.rounded_rect(6, 38, w - 12, 18, 9), D.lighter(P.SKY, 0.35), 4)
    # A snowflake: the fries are frozen.
    cx, cy = w / 2, 92
    for i in range(3):
        a = i * math.pi / 3
        dx, dy = 18 * math.cos(a), 18 * math.sin(a)
        ctx.new_path()
        ctx.move_to(cx - dx, cy - dy)
        ctx.line_to(cx + dx, cy + dy)
        D.set_source(ctx, P.WHITE)
        ctx.set_line_width(5)
        ctx.stroke()
    D.paint(ctx, D.circle(cx, cy, 5), fill=P.WHITE)
    D.shine(ctx, 40, 70, 8, 18, 0.5)


# ---- the fryer, its front wall and oil ----------------------------------------------

FRYER = (200, 170)
WELL = (100, 37, 92, 30)           # centre x, y (y-down) and radii of the oil well's rim
OIL_SIZE = (170, 70)


def draw_fryer(ctx, w, h):
    cx, cy, rx, ry = WELL
    D.drop_shadow(ctx, D.rounded_rect(4, cy, w - 8, h - cy - 4, 18), 0, 6, 0.25)
    D.paint(ctx, D.rounded_rect(4, cy, w - 8, h - cy - 6, 18), fill=D.vgradient(cy, h, P.RED, D.darker(P.RED, 0.3)),
            width=5)
    D.paint(ctx, D.ellipse(cx, cy, rx, ry), fill=D.vgradient(cy - ry, cy + ry, P.hex_colour("#6a4418"),
                                                               P.hex_colour("#c07a1c")))
    _rim(ctx, full=True)


def _rim(ctx, full):
    cx, cy, rx, ry = WELL
    ctx.new_path()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    if full:
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
    else:
        ctx.arc(0, 0, 1, 0, math.pi)
    ctx.restore()
    D.set_source(ctx, P.OUTLINE)
    ctx.set_line_width(14)
    ctx.stroke_preserve()
    D.set_source(ctx, D.lighter(STEEL, 0.2))
    ctx.set_line_width(7)
    ctx.stroke()


def draw_fryer_front(ctx, w, h):
    # The red front below the rim, drawn over the net's submerged part, with a dial.
    cy = WELL[1]
    ctx.save()
    D.clip_below_rim(ctx, w, h, WELL)
    D.paint(ctx, D.rounded_rect(4, cy - 20, w - 8, h - cy + 14, 18),
            fill=D.vgradient(cy, h, P.RED, D.darker(P.RED, 0.3)), width=5)
    D.paint(ctx, D.rounded_rect(22, cy + 50, w - 44, 14, 7), fill=D.darker(P.RED, 0.25))
    D.paint(ctx, D.circle(w - 40, h - 34, 14), fill=P.WHITE, width=4)
    D.paint(ctx, D.bar(w - 40, h - 34, w - 32, h - 44, 4), fill=P.OUTLINE)
    D.paint(ctx, D.rounded_rect(24, h - 44, 70, 20, 10), fill=P.YELLOW, width=4)
    ctx.restore()
    _rim(ctx, full=False)


def draw_oil(ctx, w, h):
    # See-through, so the fries frying in the net show.
    cx, cy = w / 2, h / 2
    oil = cairo.LinearGradient(0, 0, 0, h)
    oil.add_color_stop_rgba(0, 1.0, 0.86, 0.35, 0.45)
    oil.add_color_stop_rgba(1, 0.95, 0.6, 0.1, 0.75)
    D.paint(ctx, D.ellipse(cx, cy, w / 2 - 4, h / 2 - 6), fill=oil)
    for dx, dy, rx in ((-40, -12, 30), (26, -16, 24), (-6, 10, 44)):
        D.paint(ctx, D.ellipse(cx + dx, cy + dy, rx, 3.5), fill=(1, 1, 0.9), alpha=0.4)


# ---- the frying net ------------------------------------------------------------------

NET = (204, 172)
NET_BASKET = (37, 36, 167, 150)    # left, top, right, bottom (y-down); fries sit at (102, 56)


def _basket(c):
    left, top, right, bottom = NET_BASKET
    c.move_to(left, top)
    c.line_to(right, top)
    c.line_to(right - 8, bottom)
    c.line_to(left + 8, bottom)
    c.close_path()


def draw_net(ctx, w, h):
    left, top, right, bottom = NET_BASKET
    # The arched handle above, with a red grip.
    for width, colour in ((13, P.OUTLINE), (6, STEEL)):
        ctx.new_path()
        ctx.move_to(left + 8, top)
        ctx.curve_to(left + 14, 4, right - 14, 4, right - 8, top)
        D.set_source(ctx, colour)
        ctx.set_line_width(width)
        ctx.stroke()
    D.sticker(ctx, D.rounded_rect(w / 2 - 26, 6, 52, 16, 8), P.RED, 3.5)
    D.paint(ctx, _basket, fill=D.darker(STEEL, 0.45), alpha=0.45)

    def mesh():
        ctx.new_path()
        for x in range(int(left) - 40, int(right) + 10, 13):
            ctx.move_to(x, top)
            ctx.line_to(x + 40, bottom)
            ctx.move_to(x + 40, top)
            ctx.line_to(x, bottom)
        D.set_source(ctx, D.darker(STEEL, 0.3), 0.8)
        ctx.set_line_width(2)
        ctx.stroke()
    D.clipped(ctx, _basket, mesh)
    D.paint(ctx, _basket, width=4.5)
    D.sticker(ctx, D.rounded_rect(left - 6, top - 6, right - left + 12, 12, 6), D.lighter(STEEL, 0.2), 3.5)


# ---- the draining tray and the scoop ----------------------------------------------------

TRAY = (200, 100)                  # the tray shows in the middle 160; the pile sits at its centre


def draw_tray(ctx, w, h):
    x0, x1, top, bottom = 20, w - 20, 40, h - 8
    D.drop_shadow(ctx, D.rounded_rect(x0, top, x1 - x0, bottom - top, 14), 0, 5, 0.25)
    D.paint(ctx, D.rounded_rect(x0, top, x1 - x0, bottom - top, 14),
            fill=D.vgradient(top, bottom, D.lighter(STEEL, 0.3), D.darker(STEEL, 0.2)), width=5)
    D.paint(ctx, D.rounded_rect(x0 + 10, top + 6, x1 - x0 - 20, 16, 8), fill=D.darker(STEEL, 0.35))
    for i in range(6):
        D.paint(ctx, D.circle(x0 + 22 + i * 23, bottom - 20, 4), fill=D.darker(STEEL, 0.4))
    D.shine(ctx, w / 2, top + 30, 50, 5, 0.6)


SCOOP = (140, 86)
SCOOP_BOWL = (50, 46)              # the portion's place (y-down), (50, 40) from the lower left


def draw_scoop(ctx, w, h):
    bx, by = SCOOP_BOWL
    D.sticker(ctx, D.bar(bx + 34, by + 6, w - 10, by - 20, 12), P.RED, 3.5)
    scoop = D.polygon([(bx - 44, by - 10), (bx + 38, by - 26), (bx + 40, by + 18), (bx - 40, by + 32)])
    D.sticker(ctx, scoop, D.vgradient(by - 26, by + 32, D.lighter(STEEL, 0.3), D.darker(STEEL, 0.25)), 4)
    D.paint(ctx, D.polygon([(bx - 34, by + 2), (bx + 30, by - 12), (bx + 30, by + 12), (bx - 30, by + 22)]),
            fill=D.darker(STEEL, 0.3))
    D.shine(ctx, bx - 6, by + 20, 30, 4, 0.6)


# ---- paper bags -----------------------------------------------------------------------

BAG_FOLDED = (80, 100)
BAG_OPEN = (96, 110)
BAG_FILLED = (96, 140)


def _bag_print(ctx, kind, x0, x1, top, bottom):
    if kind == 1:
        width = (x1 - x0) / 5
        for i in (1, 3):
            ctx.rectangle(x0 + i * width, top, width, bottom - top)
        D.set_source(ctx, P.RED)
        ctx.fill()
    else:
        D.paint(ctx, D.star((x0 + x1) / 2, (top + bottom) / 2 + 4, (x1 - x0) * 0.28, (x1 - x0) * 0.12),
                fill=P.YELLOW, width=3)


def _bag_body(ctx, kind, x0, x1, top, bottom):
    body = D.polygon([(x0, top), (x1, top), (x1 - 6, bottom), (x0 + 6, bottom)])
    fill = P.WHITE if kind == 1 else D.lighter(BAGS[2], 0.1)
    D.paint(ctx, body, fill=fill)
    D.clipped(ctx, body, lambda: _bag_print(ctx, kind, x0, x1, top, bottom))
    D.paint(ctx, body, width=5)
    D.shine(ctx, x0 + 16, (top + bottom) / 2, 6, (bottom - top) * 0.3, 0.45)


def draw_bag_folded(ctx, w, h, kind):
    # A little stack of flat bags, the top one showing its print.
    for i in (2, 1):
        D.paint(ctx, D.rounded_rect(8 + i * 3, 10 + i * 6, w - 16, h - 24, 6), fill=D.darker(P.CREAM, 0.1 * i),
                width=4)
    _bag_body(ctx, kind, 8, w - 8, 8, h - 12)
    D.paint(ctx, D.rounded_rect(14, 8, w - 28, 8, 4), fill=D.darker(P.CREAM, 0.15))


def draw_bag_open(ctx, w, h, kind):
    D.paint(ctx, D.ellipse(w / 2, 28, w / 2 - 10, 9), fill=D.darker(P.CREAM, 0.35), width=4)
    _bag_body(ctx, kind, 8, w - 8, 28, h - 6)
    D.paint(ctx, lambda c: (c.move_to(8, 28), c.curve_to(30, 38, w - 30, 38, w - 8, 28)), width=4)


def draw_bag_filled(ctx, w, h, kind):
    _heap(ctx, w / 2, 64, w - 18, 3, 44, True, 17 + kind)
    _bag_body(ctx, kind, 8, w - 8, 58, h - 6)
    D.paint(ctx, lambda c: (c.move_to(8, 58), c.curve_to(30, 68, w - 30, 68, w - 8, 58)), width=4)


# ---- dips and their shelf -------------------------------------------------------------

DIP = (70, 60)


def draw_dip(ctx, w, h, dip):
    colour = DIPS[dip]
    cup = D.polygon([(6, 22), (w - 6, 22), (w - 14, h - 4), (14, h - 4)])
    D.drop_shadow(ctx, cup, 0, 3, 0.2)
    D.paint(ctx, cup, fill=D.vgradient(22, h, P.WHITE, P.STEEL), width=4)
    D.paint(ctx, D.rounded_rect(12, 36, w - 24, 10, 5), fill=colour)
    dollop = D.union(D.ellipse(w / 2, 22, w / 2 - 8, 10), D.ellipse(w / 2, 14, 14, 10), D.circle(w / 2 + 4, 6, 5))
    D.sticker(ctx, dollop, D.body_gradient(colour, 0, 32), 3)
    D.shine(ctx, w / 2 - 6, 12, 7, 4, 0.8)


SHELF = (440, 34)


def draw_shelf(ctx, w, h):
    D.drop_shadow(ctx, D.rounded_rect(4, 6, w - 8, h - 12, 10), 0, 5, 0.25)
    D.paint(ctx, D.rounded_rect(4, 6, w - 8, h - 12, 10), fill=D.vgradient(6, h, P.hex_colour("#f2b56b"),
                                                                          P.hex_colour("#c9753d")), width=4.5)
    D.paint(ctx, D.rounded_rect(12, 10, w - 24, 5, 2.5), fill=(1, 1, 1, 0.4))
