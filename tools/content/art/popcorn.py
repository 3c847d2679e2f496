"""The popcorn station's things: buckets of three sizes (single and stacked), popcorn of
four flavours (a pile in the bowl, a heap in a bucket, a full scoop), the flavour dishes
and their icons, the glass bowl under the machine, the pop button, the tablecloth and the
parts of the machine's skeleton. Pictures are drawn y-down in their own pixels.

Flavours: 1 butter, 2 caramel, 3 strawberry, 4 blueberry."""

import math

from kit import draw as D
from kit import palette as P

FLAVOURS = {1: P.hex_colour("#fff2c4"), 2: P.hex_colour("#f2a43a"), 3: P.hex_colour("#ff9cc8"),
            4: P.hex_colour("#9fc2ff")}
STRIPE = P.RED
GLASS = (0.86, 0.95, 1.0)
MACHINE = P.hex_colour("#e8323c")

# ---- popcorn ----------------------------------------------------------------------------------

# Kernel places of a heap, as fractions of its box (x, y from the top-left, radius of its height).
_HEAP = ((0.5, 0.32, 0.26), (0.28, 0.45, 0.24), (0.72, 0.45, 0.24), (0.14, 0.7, 0.2), (0.86, 0.7, 0.2),
         (0.38, 0.66, 0.24), (0.62, 0.66, 0.24), (0.5, 0.8, 0.18), (0.3, 0.22, 0.16), (0.7, 0.22, 0.16))


def _kernel(ctx, x, y, r, colour):
    puff = D.union(D.circle(x, y, r), D.circle(x - r * 0.6, y + r * 0.3, r * 0.7),
                   D.circle(x + r * 0.6, y + r * 0.35, r * 0.7), D.circle(x, y - r * 0.55, r * 0.65))
    D.sticker(ctx, puff, colour, max(1.5, r * 0.16))
    D.paint(ctx, D.circle(x - r * 0.3, y - r * 0.35, r * 0.28), fill=P.WHITE, alpha=0.75)


def draw_heap(ctx, w, h, flavour):
    colour = FLAVOURS[flavour]
    for fx, fy, fr in _HEAP:
        _kernel(ctx, fx * w, fy * h, fr * h, colour)


PILE = (72, 46)           # in the bowl
HEAP = (78, 52)           # in a bucket and on the order card


# ---- buckets ----------------------------------------------------------------------------------

BUCKETS = {1: (82, 96), 2: (110, 104), 3: (140, 112)}
STACK_RISE = 14           # each bucket of a stack stands this much higher than the one in front


def _bucket(ctx, w, h, top):
    # A striped paper bucket, wider at its rim, standing on the picture's bottom.
    inset = w * 0.14
    body = D.polygon([(3, top), (w - 3, top), (w - inset, h - 3), (inset, h - 3)])
    D.sticker(ctx, body, P.WHITE, 3.5)
    stripes = 5 if w > 100 else 3
    for i in range(stripes):
        t0, t1 = (2 * i + 0.5) / (2 * stripes), (2 * i + 1.5) / (2 * stripes)
        x0, x1 = 3 + t0 * (w - 6), 3 + t1 * (w - 6)
        b0, b1 = inset + t0 * (w - 2 * inset), inset + t1 * (w - 2 * inset)
        D.paint(ctx, D.polygon([(x0, top + 2), (x1, top + 2), (b1, h - 5), (b0, h - 5)]), fill=STRIPE)
    D.paint(ctx, body, line=P.OUTLINE, width=3.5)
    D.sticker(ctx, D.rounded_rect(1, top - 4, w - 2, 12, 6), D.lighter(STRIPE, 0.2), 3)
    D.shine(ctx, w * 0.3, top + 26, w * 0.1, 16, 0.45)


def draw_bucket(ctx, w, h, size):
    _bucket(ctx, w, h, 8)


def draw_bucket_stack(ctx, w, h, size):
    bw, bh = BUCKETS[size]
    for i in (2, 1, 0):
        ctx.save()
        ctx.translate(0, h - bh - i * STACK_RISE)
        D.drop_shadow(ctx, D.rounded_rect(6, bh - 10, bw - 12, 12, 6), 0, 3, 0.15)
        _bucket(ctx, bw, bh, 8)
        ctx.restore()


def stack_size(size):
    bw, bh = BUCKETS[size]
    return bw, bh + 2 * STACK_RISE


# ---- scoop, bowl, dishes, icons, button, tablecloth ---------------------------------------------

SCOOP = (149, 100)        # the cup's middle (30, 84) is the point the finger holds


def draw_scoop(ctx, w, h, flavour):
    D.sticker(ctx, D.bar(44, 66, w - 12, 14, 12), D.darker(P.STEEL, 0.05), 3)
    D.sticker(ctx, D.rounded_rect(w - 40, 6, 34, 18, 9), P.RED, 3)
    cup = D.ellipse(30, 76, 27, 18)
    D.sticker(ctx, cup, D.vgradient(58, 94, P.WHITE, P.STEEL), 3.5)
    ctx.save()
    ctx.translate(4, 42)
    draw_heap(ctx, 52, 38, flavour)
    ctx.restore()


BOWL = (364, 170)         # its glass spans the touch area (54, 37) ... (310, 145), y up


def draw_bowl(ctx, w, h, lit):
    glass = D.union(D.rounded_rect(58, 28, 248, 110, 40), D.rounded_rect(58, 28, 248, 40, 12))
    D.drop_shadow(ctx, glass, 0, 8, 0.2)
    D.sticker(ctx, glass, (GLASS[0], GLASS[1], GLASS[2], 0.55), 4.5, line=P.GOLD if lit else P.OUTLINE)
    D.paint(ctx, D.rounded_rect(74, 100, 216, 26, 13), fill=D.darker(P.STEEL, 0.1), width=3)
    D.shine(ctx, 120, 52, 40, 10, 0.8)
    D.sticker(ctx, D.rounded_rect(48, 18, 268, 18, 9), D.lighter(MACHINE, 0.15), 3.5)
    if lit:
        for x, y in ((70, 24), (300, 30), (182, 150)):
            D.spark(ctx, x, y, 10)


DISH = (84, 56)


def draw_dish(ctx, w, h, flavour):
    colour = FLAVOURS[flavour]
    D.drop_shadow(ctx, D.ellipse(w / 2, h - 14, w / 2 - 6, 12), 0, 3, 0.2)
    D.sticker(ctx, D.union(D.ellipse(w / 2, h * 0.42, w / 2 - 5, 14), D.rounded_rect(12, h * 0.42, w - 24, 18, 9)),
              P.WHITE, 3.5)
    D.paint(ctx, D.ellipse(w / 2, h * 0.42, w / 2 - 14, 9), fill=D.darker(colour, 0.05), width=2.5)
    for i in range(7):
        D.paint(ctx, D.circle(22 + i * 9, h * 0.4 + (i % 3 - 1) * 3, 2.2), fill=D.lighter(colour, 0.5))
    _flavour_mark(ctx, w / 2, h * 0.2, 13, flavour)


def _flavour_mark(ctx, cx, cy, r, flavour):
    # What each flavour is made of, drawn small: butter, a caramel drop, a strawberry, a blueberry.
    if flavour == 1:
        D.sticker(ctx, D.rounded_rect(cx - r, cy - r * 0.6, r * 2, r * 1.2, r * 0.3), P.YELLOW, 2.5)
        D.paint(ctx, D.rounded_rect(cx - r * 0.7, cy - r * 0.5, r * 0.8, r * 0.3, 2), fill=P.WHITE, alpha=0.7)
    elif flavour == 2:
        drop = D.union(D.circle(cx, cy + r * 0.25, r * 0.75), D.polygon([(cx - r * 0.6, cy), (cx + r * 0.6, cy),
                                                                         (cx, cy - r * 1.1)]))
        D.sticker(ctx, drop, FLAVOURS[2], 2.5)
    elif flavour == 3:
        berry = D.union(D.circle(cx, cy, r * 0.75), D.polygon([(cx - r * 0.74, cy + 0.1), (cx + r * 0.74, cy + 0.1),
                                                               (cx, cy + r * 1.1)]))
        D.sticker(ctx, berry, P.RED, 2.5)
        D.paint(ctx, D.ellipse(cx, cy - r * 0.7, r * 0.6, r * 0.25), fill=P.GREEN, width=2)
    else:
        D.sticker(ctx, D.circle(cx, cy, r * 0.85), P.hex_colour("#5a6fd8"), 2.5)
        D.paint(ctx, D.star(cx, cy - r * 0.5, r * 0.35, r * 0.15), fill=P.OUTLINE)
    D.shine(ctx, cx - r * 0.2, cy - r * 0.3, r * 0.3, r * 0.2, 0.6)


ICON = (56, 56)


def draw_icon(ctx, w, h, flavour):
    D.sticker(ctx, D.circle(w / 2, h / 2, w / 2 - 4), D.lighter(FLAVOURS[flavour], 0.4), 3)
    _flavour_mark(ctx, w / 2, h / 2, 15, flavour)


BUTTON = (60, 60)


def draw_button(ctx, w, h, ready):
    # Red at rest; green and glowing once a flavour waits for it.
    colour = P.GREEN if ready else P.RED
    if ready:
        D.paint(ctx, D.circle(w / 2, h / 2, w / 2 - 1), fill=P.YELLOW, alpha=0.5)
    D.sticker(ctx, D.circle(w / 2, h / 2 + 2, w / 2 - 6), D.darker(colour, 0.3), 3)
    D.sticker(ctx, D.circle(w / 2, h / 2 - 2, w / 2 - 8), colour, 2.5)
    D.outlined_text(ctx, "POP", w / 2, h / 2 - 2, 14, P.WHITE, 2)
    D.shine(ctx, w / 2, h / 2 - 12, 12, 5, 0.6)


TABLECLOTH = (250, 70)


def draw_tablecloth(ctx, w, h):
    cloth = D.polygon([(24, 6), (w - 24, 6), (w - 4, h - 6), (4, h - 6)])
    D.drop_shadow(ctx, cloth, 0, 4, 0.2)
    D.sticker(ctx, cloth, P.WHITE, 3.5)

    def checks():
        for row in range(4):
            for col in range(12):
                if (row + col) % 2 == 0:
                    ctx.rectangle(col * w / 12, 6 + row * (h - 12) / 4, w / 12, (h - 12) / 4)
        D.set_source(ctx, STRIPE, 0.85)
        ctx.fill()
    D.clipped(ctx, cloth, checks)
    D.paint(ctx, cloth, line=P.OUTLINE, width=3.5)


# ---- the machine's skeleton parts -------------------------------------------------------------

# Low enough that the second customer's order bubble stays clear of the roof.
MACHINE_SIZE = (180, 232)
CART, CASE, ROOF, KETTLE, KERNEL, CASE_HEAP = (170, 74), (156, 112), (180, 48), (56, 40), (22, 22), (120, 46)


def draw_cart(ctx, w, h):
    # The base the machine stands on; the flavour icon and the pop button sit on its panel.
    D.drop_shadow(ctx, D.rounded_rect(6, 6, w - 12, h - 10, 12), 0, 5, 0.2)
    D.sticker(ctx, D.rounded_rect(6, 4, w - 12, h - 10, 12), D.vgradient(4, h, MACHINE, D.darker(MACHINE, 0.2)), 4)
    D.paint(ctx, D.rounded_rect(20, 14, w - 40, h - 30, 10), fill=D.lighter(MACHINE, 0.35), width=3)


def draw_case(ctx, w, h):
    D.paint(ctx, D.rounded_rect(4, 4, w - 8, h - 8, 8), fill=(GLASS[0], GLASS[1], GLASS[2], 0.45), width=4)
    for x in (4, w - 4):
        D.paint(ctx, lambda c, x=x: (c.move_to(x, 4), c.line_to(x, h - 4)), line=MACHINE, width=8)
    D.shine(ctx, 34, 40, 12, 30, 0.7)


def draw_roof(ctx, w, h):
    roof = D.polygon([(12, h - 6), (w - 12, h - 6), (w - 30, 10), (30, 10)])
    D.sticker(ctx, roof, MACHINE, 4)
    D.outlined_text(ctx, "POPCORN", w / 2, h / 2 + 4, 20, P.YELLOW, 2.5)
    D.sticker(ctx, D.circle(w / 2, 8, 6), P.YELLOW, 2.5)


def draw_kettle(ctx, w, h):
    D.sticker(ctx, D.union(D.ellipse(w / 2, h * 0.55, w / 2 - 5, h * 0.38), D.rounded_rect(6, 10, w - 12, 12, 5)),
              D.vgradient(6, h, P.WHITE, D.darker(P.STEEL, 0.2)), 3.5)
    D.sticker(ctx, D.rounded_rect(w / 2 - 4, 0, 8, 12, 3), P.OUTLINE, 1)


def draw_kernel(ctx, w, h, flavour):
    _kernel(ctx, w / 2, h / 2 + 1, w * 0.3, FLAVOURS[flavour])


def draw_case_heap(ctx, w, h, flavour):
    for i in range(3):
        ctx.save()
        ctx.translate(i * (w - 52) / 2 - 6, 6 if i == 1 else 12)
        draw_heap(ctx, 64, h - 8, flavour)
        ctx.restore()


def burst(i):
    """Where kernel i flies to from the kettle (x, y up) and when it leaves, over the 3 s pop."""
    angle = math.radians(40 + (i * 47) % 100)
    reach = 40 + (i * 13) % 30
    return math.cos(angle) * reach * (1 if i % 2 else -1), math.sin(angle) * reach * 0.6, 0.2 + (i * 0.37) % 2.2
