"""The inside of a food carriage, shared by the stations: the wall with its two windows
(transparent, the landscape scrolls behind them), the serving counter and the trash
can with its three looks (closed; open; the front of the open can, drawn over what
falls in). Pictures are drawn y-down; window places are given y-up in design points."""

import math

import cairo

from kit import draw as D
from kit import palette as P

WINDOWS = ((52, 430, 452, 276), (540, 430, 452, 276))   # x, y, w, h; the customers sit in front
SCREEN = (1024, 768)
COUNTER_TOP = 300                                          # the counter hides everything below this

WALL = P.hex_colour("#fff0d6")
WALL_STRIPE = P.hex_colour("#ffe2b8")
WOOD = P.hex_colour("#c9753d")
WOOD_DARK = P.hex_colour("#8e4a25")
CURTAIN = P.hex_colour("#ff5d6c")
COUNTER_FACE = P.hex_colour("#2eb7a6")
COUNTER_TOP_WOOD = P.hex_colour("#f2b56b")


def _window_box(x, y, w, h):
    """y-up window rectangle -> y-down picture rectangle."""
    return x, SCREEN[1] - y - h, w, h


def draw_carriage(ctx, w, h):
    ctx.set_source(D.vgradient(0, h, WALL, D.darker(WALL, 0.05)))
    ctx.paint()
    for x in range(0, w, 48):
        ctx.rectangle(x, 60, 22, h)
    D.set_source(ctx, WALL_STRIPE, 0.6)
    ctx.fill()
    # Ceiling with lamps, and the wood panelling below the windows.
    D.paint(ctx, lambda c: c.rectangle(-10, -10, w + 20, 64), fill=D.vgradient(0, 54, WOOD, WOOD_DARK), width=5)
    for x in (256, 768):
        D.paint(ctx, D.ellipse(x, 58, 44, 16), fill=D.vgradient(42, 74, P.YELLOW, P.GOLD_DEEP), width=4)
        D.paint(ctx, D.ellipse(x, 52, 28, 6), fill=(1, 1, 0.85), alpha=0.8)
    D.paint(ctx, lambda c: c.rectangle(-10, 368, w + 20, h), fill=D.vgradient(368, h, WOOD, WOOD_DARK), width=5)
    for x in range(14, w, 128):
        D.paint(ctx, D.rounded_rect(x, 396, 100, 330, 14), fill=D.lighter(WOOD, 0.12), line=WOOD_DARK, width=4)
    for window in WINDOWS:
        x, y, ww, wh = _window_box(*window)
        frame = D.rounded_rect(x - 16, y - 16, ww + 32, wh + 32, 40)
        D.drop_shadow(ctx, frame, 0, 6, 0.2)
        D.paint(ctx, frame, fill=D.vgradient(y, y + wh, D.lighter(WOOD, 0.2), WOOD), width=5)
        hole = D.rounded_rect(x, y, ww, wh, 28)
        ctx.save()
        ctx.set_operator(cairo.OPERATOR_CLEAR)
        hole(ctx)
        ctx.fill()
        ctx.restore()
        D.paint(ctx, hole, width=5)
        # Glass glint and the tied-back curtains.
        D.clipped(ctx, hole, lambda x=x, y=y: D.paint(
            ctx, D.polygon([(x + 40, y), (x + 90, y), (x + 20, y + 120), (x - 30, y + 120)]), fill=(1, 1, 1, 0.18)))
        for side in (0, 1):
            cx = x + (ww if side else 0)
            drape = D.polygon([(cx - 34, y - 22), (cx + 34, y - 22), (cx + (14 if side else 40), y + wh * 0.55),
                               (cx + (-8 if side else 18), y + wh + 10), (cx - (18 if side else -8), y + wh + 10),
                               (cx - (40 if side else 14), y + wh * 0.55)])
            D.sticker(ctx, drape, D.vgradient(y, y + wh, CURTAIN, D.darker(CURTAIN, 0.2)), 4)
            D.paint(ctx, D.rounded_rect(cx - 26, y + wh * 0.52, 52, 14, 7), fill=P.YELLOW, width=3.5)
        D.paint(ctx, D.rounded_rect(x - 30, y - 34, ww + 60, 22, 11), fill=D.vgradient(y - 34, y - 12, P.YELLOW, P.GOLD_DEEP),
                width=4)


def draw_counter(ctx, w, h):
    top = 62                                  # depth of the worktop, seen from the front
    D.paint(ctx, lambda c: c.rectangle(-10, top, w + 20, h), fill=D.vgradient(top, h, COUNTER_FACE,
                                                                              D.darker(COUNTER_FACE, 0.25)), width=5)
    for x in range(24, w, 172):
        D.paint(ctx, D.rounded_rect(x, top + 40, 148, h - top - 70, 18), fill=D.lighter(COUNTER_FACE, 0.12),
                line=D.darker(COUNTER_FACE, 0.3), width=4)
        D.paint(ctx, D.circle(x + 74, top + 74, 7), fill=P.YELLOW, width=3)
    D.paint(ctx, lambda c: c.rectangle(-10, 6, w + 20, top), fill=D.vgradient(6, top, D.lighter(COUNTER_TOP_WOOD, 0.2),
                                                                             COUNTER_TOP_WOOD), width=5)
    D.paint(ctx, lambda c: c.rectangle(-10, top - 2, w + 20, 14), fill=D.darker(COUNTER_TOP_WOOD, 0.15), width=4)
    ctx.rectangle(0, 12, w, 10)
    D.set_source(ctx, P.WHITE, 0.35)
    ctx.fill()


# ---- the trash can (150 wide; the open looks share the body's place) -----------------

CAN_BODY = (14, 70, 122, 128)          # x, y, w, h of the bin's body in every can picture
CAN_GREEN = P.hex_colour("#6cc04a")


def _can_body(ctx, front_only=False):
    x, y, w, h = CAN_BODY
    body = D.polygon([(x, y), (x + w, y), (x + w - 12, y + h), (x + 12, y + h)])
    D.paint(ctx, body, fill=D.vgradient(y, y + h, CAN_GREEN, D.darker(CAN_GREEN, 0.3)), width=5)
    for i in range(4):
        gx = x + 26 + i * 24
        D.paint(ctx, D.rounded_rect(gx, y + 22, 10, h - 44, 5), fill=D.darker(CAN_GREEN, 0.25))
    D.shine(ctx, x + 30, y + 30, 10, 26, 0.4)
    if not front_only:
        D.paint(ctx, D.rounded_rect(x - 6, y - 8, w + 12, 18, 9), fill=D.darker(CAN_GREEN, 0.1), width=5)


def draw_can_closed(ctx, w, h):
    _can_body(ctx)
    x, y, bw, _ = CAN_BODY
    lid = D.union(D.rounded_rect(x - 10, y - 26, bw + 20, 24, 12), D.rounded_rect(x + bw / 2 - 16, y - 42, 32, 20, 8))
    D.sticker(ctx, lid, D.vgradient(y - 42, y, D.lighter(CAN_GREEN, 0.3), CAN_GREEN), 5)
    D.shine(ctx, x + bw / 2, y - 20, bw * 0.35, 5, 0.6)


def draw_can_open(ctx, w, h):
    # The lid stands open behind the bin; the dark mouth shows where things fall.
    x, y, bw, _ = CAN_BODY
    ctx.save()
    ctx.translate(x + bw / 2, y - 6)
    ctx.rotate(math.radians(-18))
    lid = D.union(D.rounded_rect(-bw / 2 - 10, -58, bw + 20, 24, 12), D.rounded_rect(-16, -74, 32, 20, 8))
    D.sticker(ctx, lid, D.lighter(CAN_GREEN, 0.15), 5)
    ctx.restore()
    _can_body(ctx)
    D.paint(ctx, D.ellipse(x + bw / 2, y + 1, bw / 2 + 2, 11), fill=D.darker(CAN_GREEN, 0.6), width=5)


def draw_can_front(ctx, w, h):
    # The body without its rim: drawn over a thrown item, so it sinks into the bin.
    x, y, bw, bh = CAN_BODY
    D.clipped(ctx, lambda c: c.rectangle(0, y + 6, w, h), lambda: _can_body(ctx, front_only=True))
    D.paint(ctx, lambda c: c.arc(x + bw / 2, y + 1, bw / 2 + 2, 0, math.pi), width=5)
