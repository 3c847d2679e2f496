"""The fried drumstick station's things: drumsticks raw and fried, the fryer with its
front wall and oil, the frying net and its front rim, the basket, the plate, the four
sauce bottles upright and tilted, the sauce on the plate and the order bubble's
pieces. Pictures are drawn y-down in their own pixels.

Sauce numbers: 1 ketchup, 2 mustard, 3 barbecue, 4 mayonnaise."""

import math

import cairo

from kit import draw as D
from kit import palette as P

SAUCES = {1: P.hex_colour("#e8323c"), 2: P.hex_colour("#ffcb1f"), 3: P.hex_colour("#8a4a22"),
          4: P.hex_colour("#fff4d8")}
BONE = P.hex_colour("#fff7ea")
RAW = P.hex_colour("#ffb7a0")
FRIED = P.hex_colour("#e88c2c")
STEEL = P.STEEL
OIL = P.hex_colour("#ffc23a")


# ---- drumsticks ----------------------------------------------------------------------

DRUMSTICK = (50, 80)


def draw_drumstick(ctx, w, h, fried):
    # Bone up, meat down; the fried look is golden with crumbs.
    cx = w / 2
    D.sticker(ctx, D.union(D.rounded_rect(cx - 6, 8, 12, 34, 6), D.circle(cx - 7, 10, 7), D.circle(cx + 7, 10, 7)),
              BONE, 3)
    meat = D.union(D.ellipse(cx, 56, 19, 20), D.polygon([(cx - 12, 42), (cx + 12, 42), (cx + 8, 26), (cx - 8, 26)]))
    colour = FRIED if fried else RAW
    D.sticker(ctx, meat, D.vgradient(30, 76, D.lighter(colour, 0.25), D.darker(colour, 0.12 if fried else 0.0)), 3.5)
    if fried:
        for x, y, r in ((cx - 8, 52, 3), (cx + 6, 60, 3.5), (cx - 2, 68, 2.5), (cx + 9, 47, 2.5), (cx - 10, 63, 2)):
            D.paint(ctx, D.circle(x, y, r), fill=D.lighter(P.YELLOW, 0.2), alpha=0.9)
    else:
        D.paint(ctx, D.ellipse(cx + 7, 62, 5, 7), fill=D.lighter(RAW, 0.4), alpha=0.8)
    D.shine(ctx, cx - 6, 46, 6, 9, 0.6)


# ---- fryer ---------------------------------------------------------------------------

FRYER = (340, 260)                 # picture size
RIM = (170, 80, 155, 58)           # centre x, y (y-down, picture) and radii of the oil well's rim


def _rim_band(ctx, half):
    cx, cy, rx, ry = RIM
    ctx.new_path()
    if half == "front":
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, 0, math.pi)
        ctx.restore()
    else:
        D.ellipse(cx, cy, rx, ry)(ctx)
    D.set_source(ctx, P.OUTLINE)
    ctx.set_line_width(18)
    ctx.stroke_preserve()
    D.set_source(ctx, D.lighter(STEEL, 0.2))
    ctx.set_line_width(10)
    ctx.stroke()


def _front_wall(ctx, w, h):
    cx, cy, rx, ry = RIM
    wall = D.polygon([(cx - rx - 8, cy), (cx + rx + 8, cy), (cx + rx, h - 6), (cx - rx, h - 6)])
    ctx.save()
    D.clip_below_rim(ctx, w, h, RIM)
    D.paint(ctx, wall, fill=D.vgradient(cy, h, D.lighter(STEEL, 0.1), D.darker(STEEL, 0.25)), width=5)
    for y in (cy + 90, cy + 130):
        D.paint(ctx, D.rounded_rect(cx - rx + 14, y, 2 * rx - 28, 8, 4), fill=D.darker(STEEL, 0.2))
    ctx.restore()


def draw_fryer(ctx, w, h):
    cx, cy, rx, ry = RIM
    D.drop_shadow(ctx, D.rounded_rect(cx - rx - 10, cy, 2 * rx + 20, h - cy - 4, 20), 0, 6, 0.25)
    _front_wall(ctx, w, h)
    D.paint(ctx, D.ellipse(cx, cy, rx, ry), fill=D.vgradient(cy - ry, cy + ry, P.hex_colour("#5a3a1a"),
                                                               P.hex_colour("#a8641c")))
    _rim_band(ctx, "all")
    for side in (-1, 1):
        D.paint(ctx, D.rounded_rect(cx + side * (rx + 2) - 12, cy - 8, 24, 22, 8), fill=P.RED, width=4)


def draw_fryer_front(ctx, w, h):
    _front_wall(ctx, w, h)
    _rim_band(ctx, "front")
    # The counter's little display: a drumstick and, next to it, the count label.
    D.paint(ctx, D.rounded_rect(60, 178, 108, 50, 12), fill=P.hex_colour("#3a2344"), width=4)
    D.paint(ctx, D.rounded_rect(66, 184, 96, 38, 9), fill=P.hex_colour("#e9ffd9"))
    ctx.save()
    ctx.translate(68, 184)
    ctx.scale(0.48, 0.48)
    ctx.rotate(math.radians(-20))
    draw_drumstick(ctx, *DRUMSTICK, True)
    ctx.restore()
    D.outlined_text(ctx, "x", 104, 203, 18, P.OUTLINE, 0.01)


OIL_SIZE = (300, 110)


def draw_oil(ctx, w, h):
    # See-through, so the drumsticks frying in the net show.
    cx, cy = w / 2, h / 2
    oil = cairo.LinearGradient(0, cy - 51, 0, cy + 51)
    oil.add_color_stop_rgba(0, 1.0, 0.86, 0.35, 0.45)
    oil.add_color_stop_rgba(1, 0.95, 0.6, 0.1, 0.7)
    D.paint(ctx, D.ellipse(cx, cy, 146, 51), fill=oil)
    for dx, dy, rx in ((-60, -22, 50), (40, -30, 36), (-10, 18, 70)):
        D.paint(ctx, D.ellipse(cx + dx, cy + dy, rx, 5), fill=(1, 1, 0.9), alpha=0.35)


# ---- the frying net: the back (with the handle) and the front rim --------------------

NET = (250, 220)
BOWL = (58, 102, 222, 190)         # left, top, right, bottom of the basket (y-down)


def _bowl(c):
    left, top, right, bottom = BOWL
    c.move_to(left, top)
    c.curve_to(left + 4, bottom + 6, right - 4, bottom + 6, right, top)
    c.close_path()


def _mesh(ctx, alpha):
    left, top, right, bottom = BOWL

    def lines():
        ctx.new_path()
        for x in range(int(left), int(right), 14):
            ctx.move_to(x, top - 10)
            ctx.line_to(x + 20, bottom + 10)
            ctx.move_to(x + 20, top - 10)
            ctx.line_to(x, bottom + 10)
        D.set_source(ctx, D.darker(STEEL, 0.35), alpha)
        ctx.set_line_width(2)
        ctx.stroke()
    D.clipped(ctx, _bowl, lines)


def draw_net(ctx, w, h):
    left, top, right, _ = BOWL
    handle = lambda c: (c.move_to(left + 6, top), c.curve_to(left + 10, 6, right - 10, 6, right - 6, top))  # noqa: E731
    for width, colour in ((14, P.OUTLINE), (7, STEEL)):
        ctx.new_path()
        handle(ctx)
        D.set_source(ctx, colour)
        ctx.set_line_width(width)
        ctx.stroke()
    D.sticker(ctx, D.rounded_rect(w / 2 - 28, 20, 56, 18, 9), P.RED, 3.5)
    D.paint(ctx, _bowl, fill=D.darker(STEEL, 0.45), alpha=0.55)
    _mesh(ctx, 0.7)


def draw_net_with_rim(ctx, w, h):
    # The light rim goes round the whole net, front rim included, and not round the mesh.
    draw_net(ctx, w, h)
    D.rim(ctx, w, h, _net_silhouette)


def _net_silhouette(ctx, w, h):
    left, top, right, _ = BOWL
    ctx.new_path()
    ctx.move_to(left + 6, top)
    ctx.curve_to(left + 10, 6, right - 10, 6, right - 6, top)
    ctx.set_line_width(14)
    ctx.stroke()
    D.paint(ctx, D.rounded_rect(w / 2 - 28, 20, 56, 18, 9), fill=P.OUTLINE, width=7)
    D.paint(ctx, _bowl, fill=P.OUTLINE, width=4.5)
    D.paint(ctx, D.rounded_rect(left - 6, top - 7, right - left + 12, 14, 7), fill=P.OUTLINE, width=7)


def draw_net_rim(ctx, w, h):
    left, top, right, _ = BOWL
    _mesh(ctx, 0.9)
    D.paint(ctx, _bowl, width=4.5)
    D.sticker(ctx, D.rounded_rect(left - 6, top - 7, right - left + 12, 14, 7), D.lighter(STEEL, 0.2), 3.5)


# ---- basket, plate -------------------------------------------------------------------

BASKET = (214, 136)
WICKER = P.hex_colour("#d99a4e")


def draw_basket(ctx, w, h):
    for i, (x, y, turn) in enumerate(((62, 34, -25), (92, 26, 10), (124, 30, -8), (152, 36, 22), (108, 40, 0))):
        ctx.save()
        ctx.translate(x, y + 10)
        ctx.rotate(math.radians(turn))
        ctx.translate(-DRUMSTICK[0] / 2, -DRUMSTICK[1] / 2)
        draw_drumstick(ctx, *DRUMSTICK, False)
        ctx.restore()
    body = D.polygon([(10, 58), (w - 10, 58), (w - 30, h - 6), (30, h - 6)])
    D.paint(ctx, body, fill=D.vgradient(58, h, D.lighter(WICKER, 0.2), D.darker(WICKER, 0.2)), width=5)
    for y in range(74, h - 10, 16):
        ctx.move_to(16, y)
        ctx.line_to(w - 16, y)
    D.set_source(ctx, D.darker(WICKER, 0.3), 0.7)
    ctx.set_line_width(3)
    D.clipped(ctx, body, ctx.stroke)
    D.sticker(ctx, D.rounded_rect(4, 50, w - 8, 18, 9), D.lighter(WICKER, 0.15), 4)
    D.paint(ctx, D.rounded_rect(14, 78, w - 28, 14, 7), fill=P.RED, alpha=0.85)


PLATE = (250, 110)


def draw_plate(ctx, w, h):
    cx, cy = w / 2, h / 2 + 4
    D.drop_shadow(ctx, D.ellipse(cx, cy, w / 2 - 8, h / 2 - 10), 0, 6, 0.2)
    D.paint(ctx, D.ellipse(cx, cy, w / 2 - 8, h / 2 - 10), fill=D.vgradient(0, h, P.WHITE, P.STEEL), width=5)
    D.paint(ctx, D.ellipse(cx, cy, w / 2 - 28, h / 2 - 24), line=P.BLUE, width=5)
    D.paint(ctx, D.ellipse(cx, cy + 2, w / 2 - 40, h / 2 - 32), fill=D.lighter(P.SKY, 0.75))
    D.shine(ctx, cx - 40, cy - 26, 40, 6, 0.7)


# ---- sauce bottles, upright and tilted -----------------------------------------------

BOTTLE = (84, 150)
TILTED = (170, 170)
NOZZLE_TIP = (42, 6)               # in the upright picture
TILTED_NOZZLE = (30, 130)          # where the tip lands in the tilted picture (down and to the left)
TILT = 215                         # degrees clockwise, from upright to pouring


def draw_bottle(ctx, w, h, sauce):
    colour = SAUCES[sauce]
    cx = w / 2
    nozzle = D.polygon([(cx - 5, 6), (cx + 5, 6), (cx + 14, 34), (cx - 14, 34)])
    cap = D.rounded_rect(cx - 22, 28, 44, 16, 6)
    body = D.rounded_rect(8, 42, w - 16, h - 48, 26)
    D.sticker(ctx, nozzle, D.lighter(colour, 0.1), 3.5)
    D.sticker(ctx, cap, P.WHITE, 3.5)
    D.sticker(ctx, body, D.vgradient(42, h, D.lighter(colour, 0.25), D.darker(colour, 0.12)), 4.5)
    D.paint(ctx, D.ellipse(cx, 98, 27, 22), fill=P.WHITE, width=3)
    D.paint(ctx, D.heart(cx, 98, 26, 22), fill=colour if sauce != 4 else P.hex_colour("#f2d27a"), width=2.5)
    D.shine(ctx, cx - 16, 70, 8, 22, 0.55)


def draw_bottle_tilted(ctx, w, h, sauce):
    ctx.translate(*TILTED_NOZZLE)
    ctx.rotate(math.radians(TILT))
    ctx.translate(-NOZZLE_TIP[0], -NOZZLE_TIP[1])
    draw_bottle(ctx, *BOTTLE, sauce)


SAUCE_ON_PLATE = (150, 64)


def draw_sauce(ctx, w, h, sauce):
    colour = SAUCES[sauce]

    def zigzag(c):
        c.move_to(14, 20)
        for i in range(6):
            x = 14 + (i + 1) * 20
            c.curve_to(x - 14, 46 if i % 2 == 0 else 16, x - 6, 46 if i % 2 == 0 else 16, x, 30 if i % 2 else 24)
    for width, paint in ((15, P.OUTLINE), (9, colour)):
        ctx.new_path()
        zigzag(ctx)
        D.set_source(ctx, paint)
        ctx.set_line_width(width)
        ctx.stroke()
    for x, y in ((40, 36), (96, 34)):
        D.paint(ctx, D.circle(x, y, 2.5), fill=P.WHITE, alpha=0.8)


ORDER_BOTTLE = (44, 78)


def draw_order_bottle(ctx, w, h, sauce):
    ctx.scale(w / BOTTLE[0], h / BOTTLE[1])
    draw_bottle(ctx, *BOTTLE, sauce)


BUBBLE = (200, 150)


def draw_order_bubble(ctx, w, h):
    # A speech bubble whose tail points down-left, to the customer's head.
    body = D.rounded_rect(8, 8, w - 16, h - 40, 36)
    tail = D.polygon([(36, h - 44), (78, h - 44), (22, h - 6)])
    shape = D.union(body, tail)
    D.drop_shadow(ctx, shape, 0, 5, 0.2)
    D.sticker(ctx, shape, P.WHITE, 4.5)
    D.paint(ctx, D.rounded_rect(18, 16, w - 36, h - 58, 28), fill=D.lighter(P.YELLOW, 0.8))
    D.shine(ctx, w / 2, 24, w * 0.3, 6, 0.8)
