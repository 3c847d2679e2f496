"""The juice station's things: six fruits (with their held look), glasses of three sizes
and the juice of each fruit in each, the ice cube, the juicer's body and hopper front,
its two buttons and the parts of its skeleton. Pictures are drawn y-down in their own
pixels.

Fruits: 1 orange, 2 strawberry, 3 apple, 4 grape, 5 banana, 6 watermelon."""

from kit import draw as D
from kit import palette as P

FRUITS = {1: P.hex_colour("#ff9b28"), 2: P.hex_colour("#ff4d5e"), 3: P.hex_colour("#7ed957"),
          4: P.hex_colour("#9b59d9"), 5: P.hex_colour("#ffe14d"), 6: P.hex_colour("#ff6f91")}
JUICES = {1: P.hex_colour("#ffa62b"), 2: P.hex_colour("#ff5a6e"), 3: P.hex_colour("#b7e85a"),
          4: P.hex_colour("#8e44ad"), 5: P.hex_colour("#fff07a"), 6: P.hex_colour("#ff7a9a")}
GLASS = (0.85, 0.95, 1.0)
BODY = P.hex_colour("#2eb7a6")

# ---- fruits ----------------------------------------------------------------------------------

FRUIT = (76, 76)


def draw_fruit(ctx, w, h, fruit, held=False):
    colour = FRUITS[fruit]
    cx, cy = w / 2, h / 2 + 3
    if held:
        D.paint(ctx, D.circle(cx, cy, w / 2 - 1), fill=P.YELLOW, alpha=0.45)
    if fruit == 4:
        for x, y in ((cx - 11, cy - 8), (cx + 11, cy - 8), (cx, cy - 10), (cx - 6, cy + 6), (cx + 6, cy + 6),
                     (cx, cy + 18), (cx - 16, cy + 4), (cx + 16, cy + 4)):
            D.sticker(ctx, D.circle(x, y, 10), colour, 2.5)
            D.paint(ctx, D.circle(x - 3, y - 3, 3), fill=P.WHITE, alpha=0.6)
    elif fruit == 5:
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(-0.5)
        D.sticker(ctx, D.union(D.ellipse(0, 0, 30, 12), D.rounded_rect(26, -5, 10, 8, 3)), colour, 3)
        D.paint(ctx, D.ellipse(-2, -4, 20, 3), fill=P.WHITE, alpha=0.5)
        ctx.restore()
    elif fruit == 6:
        slice_ = D.polygon([(8, cy - 14), (w - 8, cy - 14), (cx, h - 6)])
        D.sticker(ctx, slice_, P.GREEN, 3)
        D.paint(ctx, D.polygon([(14, cy - 10), (w - 14, cy - 10), (cx, h - 14)]), fill=colour)
        for x, y in ((cx - 12, cy - 2), (cx + 12, cy - 2), (cx, cy + 10)):
            D.paint(ctx, D.ellipse(x, y, 2.5, 4), fill=P.OUTLINE)
    else:
        body = D.circle(cx, cy, 27) if fruit != 2 else D.union(D.circle(cx, cy - 4, 25),
                                                               D.polygon([(cx - 24, cy), (cx + 24, cy), (cx, cy + 28)]))
        D.sticker(ctx, body, colour, 3)
        if fruit == 2:
            for x, y in ((cx - 10, cy - 6), (cx + 9, cy - 4), (cx, cy + 8), (cx - 4, cy - 14), (cx + 6, cy + 14)):
                D.paint(ctx, D.ellipse(x, y, 2, 3), fill=P.YELLOW)
        D.paint(ctx, D.ellipse(cx + 6, cy - 30, 10, 5), fill=P.GREEN, width=2.5)
        D.shine(ctx, cx - 9, cy - 12, 9, 6, 0.6)


# ---- glasses and juice ------------------------------------------------------------------------

GLASSES = {1: (78, 110), 2: (84, 100), 3: (82, 176)}
# Each size's juice picture and where it lies in its glass (left, bottom, y up): the station
# anchors and places the juice by these.
JUICE = {1: ((75, 61), (0.5, 23.5)), 2: ((81, 45), (1, 31)), 3: ((81, 149), (-1, 6))}
ICE = (46, 46)


def _glass_shape(size, w, h):
    (jw, jh), (left, bottom) = JUICE[size]
    top = 6
    inset = 6 if size != 2 else 4
    return D.polygon([(2, top), (w - 2, top), (w - 2 - inset, h - bottom + 8), (2 + inset, h - bottom + 8)]), top


def draw_glass(ctx, w, h, size):
    shape, top = _glass_shape(size, w, h)
    D.drop_shadow(ctx, D.ellipse(w / 2, h - 8, w / 2 - 8, 6), 0, 0, 0.2)
    D.paint(ctx, shape, fill=(GLASS[0], GLASS[1], GLASS[2], 0.12), width=4)
    (jw, jh), (left, bottom) = JUICE[size]
    D.paint(ctx, D.rounded_rect(6, h - bottom + 4, w - 12, bottom - 10, 8), fill=(GLASS[0], GLASS[1], GLASS[2], 0.8),
            width=3.5)
    D.paint(ctx, D.ellipse(w / 2, top + 2, w / 2 - 2, 5), line=P.OUTLINE, width=3.5)
    D.paint(ctx, D.rounded_rect(10, top + 12, 7, h * 0.45, 3.5), fill=P.WHITE, alpha=0.7)


def draw_juice(ctx, w, h, size, fruit):
    colour = JUICES[fruit]
    inset = 5 if size != 2 else 3
    body = D.polygon([(1, 4), (w - 1, 4), (w - 1 - inset, h - 1), (1 + inset, h - 1)])
    D.paint(ctx, body, fill=D.vgradient(0, h, D.lighter(colour, 0.2), D.darker(colour, 0.12)))
    D.paint(ctx, D.ellipse(w / 2, 5, w / 2 - 2, 4), fill=D.lighter(colour, 0.45))
    for x, y in ((w * 0.3, h * 0.5), (w * 0.6, h * 0.7), (w * 0.7, h * 0.35)):
        D.paint(ctx, D.circle(x, y, 2.5), fill=P.WHITE, alpha=0.55)


def draw_ice(ctx, w, h):
    cube = D.rounded_rect(5, 5, w - 10, h - 10, 9)
    D.sticker(ctx, cube, (0.82, 0.95, 1.0), 3)
    D.paint(ctx, D.rounded_rect(11, 10, w - 26, 9, 4), fill=P.WHITE, alpha=0.85)
    D.paint(ctx, D.rounded_rect(w - 16, h - 22, 6, 10, 3), fill=P.WHITE, alpha=0.6)


# ---- the juicer --------------------------------------------------------------------------------

JUICER = (210, 270)       # the body; the glass stands in its lower recess
HOPPER = (150, 70)        # the hopper's front lip, drawn over the fruit in it
BUTTON = (60, 60)
RECESS_TOP = 150          # y-down in the body: where the spout is


def draw_juicer(ctx, w, h):
    body = D.union(D.rounded_rect(30, 40, w - 60, RECESS_TOP - 30, 26), D.rounded_rect(20, h - 40, w - 40, 34, 14),
                   D.rounded_rect(w - 52, 40, 36, h - 60, 16))
    D.drop_shadow(ctx, body, 0, 6, 0.2)
    D.sticker(ctx, body, D.vgradient(30, h, D.lighter(BODY, 0.15), D.darker(BODY, 0.18)), 4.5)
    D.paint(ctx, D.rounded_rect(30, RECESS_TOP - 20, w - 82, 150 - RECESS_TOP + 30, 10),
            fill=D.darker(BODY, 0.3), width=3)
    D.sticker(ctx, D.rounded_rect(w / 2 - 30, RECESS_TOP - 8, 40, 16, 6), P.STEEL, 3)   # the spout
    D.sticker(ctx, D.polygon([(36, 40), (w - 56, 40), (w - 74, 0 + 10), (54, 10)]), P.STEEL, 4)  # hopper back
    D.shine(ctx, 70, 60, 26, 8, 0.5)


def draw_hopper(ctx, w, h):
    lip = D.polygon([(4, 8), (w - 4, 8), (w - 22, h - 6), (22, h - 6)])
    D.sticker(ctx, lip, (0.85, 0.95, 1.0, 0.55), 4)
    D.paint(ctx, D.rounded_rect(14, 14, 10, h - 30, 5), fill=P.WHITE, alpha=0.7)


def draw_button(ctx, w, h, kind, lit):
    colour = P.SKY if kind == "ice" else P.ORANGE
    if lit:
        D.paint(ctx, D.circle(w / 2, h / 2, w / 2 - 1), fill=P.YELLOW, alpha=0.6)
    D.sticker(ctx, D.circle(w / 2, h / 2 + 2, w / 2 - 6), D.darker(colour, 0.3), 3)
    D.sticker(ctx, D.circle(w / 2, h / 2 - 1, w / 2 - 8), D.darker(colour, 0.2) if lit else colour, 2.5)
    if kind == "ice":
        D.paint(ctx, D.rounded_rect(w / 2 - 10, h / 2 - 11, 20, 20, 5), fill=P.WHITE, width=2.5)
    else:
        drop = D.union(D.circle(w / 2, h / 2 + 3, 8), D.polygon([(w / 2 - 7, h / 2), (w / 2 + 7, h / 2),
                                                                 (w / 2, h / 2 - 14)]))
        D.paint(ctx, drop, fill=P.WHITE, width=2.5)
    D.shine(ctx, w / 2, h / 2 - 12, 12, 5, 0.6)


# ---- skeleton parts ------------------------------------------------------------------------------

PRESS, PULP, STREAM = (120, 30), (100, 40), (14, 80)


def draw_press(ctx, w, h):
    D.sticker(ctx, D.rounded_rect(4, 4, w - 8, h - 8, 8), D.vgradient(0, h, P.WHITE, P.STEEL), 3)


def draw_pulp(ctx, w, h, fruit):
    D.sticker(ctx, D.union(*[D.circle(12 + i * 19, h / 2 + (i % 2) * 4, 13) for i in range(5)]), FRUITS[fruit], 3)


def draw_stream(ctx, w, h, fruit):
    D.paint(ctx, D.rounded_rect(2, 0, w - 4, h, (w - 4) / 2), fill=JUICES[fruit], width=2.5)
    D.paint(ctx, D.rounded_rect(4, 4, 3, h - 12, 1.5), fill=P.WHITE, alpha=0.6)
