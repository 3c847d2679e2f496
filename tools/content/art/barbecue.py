"""The barbecue station's things: ten skewers raw and cooked, the seasoning look a grill slot shows
over its skewer, the two shaker bottles (at rest, lifted, pouring) with their grains, the grill with
its glowing coals, the shelf rack and the sparkle a cooked skewer's smoke turns into. Pictures are
drawn y-down in their own pixels; the bubble comes from the fryer's art.

Skewers stand upright: a stick with four pieces, its handle at the bottom. Seasonings: 1 chili
(red flakes), 2 herbs (green flakes with sesame)."""

import math

from kit import draw as D
from kit import palette as P

STICK = P.hex_colour("#e8c08a")
CHAR = P.hex_colour("#3a2030")
SEASONINGS = {1: (P.hex_colour("#e8372c"), P.hex_colour("#ff9b28")),
              2: (P.hex_colour("#4fae3a"), P.hex_colour("#fff4d8"))}
SHAKER = {1: P.hex_colour("#ff5a4f"), 2: P.hex_colour("#5fd35a")}

SKEWER = (48, 170)
PIECE_Y = (24, 56, 88, 120)   # piece centres, y-down

# Each kind: four pieces of (shape, raw colour, cooked colour).
BEEF = ("cube", "#e0485a", "#8a4226")
CHICKEN = ("round", "#ffc2b4", "#e8a040")
SAUSAGE = ("disc", "#ff8f86", "#c0502e")
SHRIMP = ("curl", "#b8c8d8", "#ff8a4a")
MUSHROOM = ("cap", "#f3e0c4", "#a86a3a")
CORN = ("corn", "#fff0a0", "#f2b52a")
PEPPER = ("cube", "#5fc83a", "#3f9a2a")
RED_PEPPER = ("cube", "#ff5a4f", "#d23a2a")
ONION = ("disc", "#f6ecff", "#e2c08a")
FISH = ("round", "#fff8ec", "#f4d08a")
LAMB = ("cube", "#d2586a", "#7a3a22")
TOFU = ("cube", "#fffbe8", "#f0c060")
KINDS = {
    1: (BEEF, BEEF, BEEF, BEEF),
    2: (CHICKEN, CHICKEN, CHICKEN, CHICKEN),
    3: (SAUSAGE, SAUSAGE, SAUSAGE, SAUSAGE),
    4: (SHRIMP, SHRIMP, SHRIMP, SHRIMP),
    5: (MUSHROOM, MUSHROOM, MUSHROOM, MUSHROOM),
    6: (CORN, CORN, CORN, CORN),
    7: (PEPPER, RED_PEPPER, ONION, PEPPER),
    8: (FISH, FISH, FISH, FISH),
    9: (LAMB, ONION, LAMB, ONION),
    10: (TOFU, TOFU, TOFU, TOFU),
}


def _piece(ctx, shape, cx, cy, colour):
    fill = D.vgradient(cy - 16, cy + 16, D.lighter(colour, 0.25), D.darker(colour, 0.1))
    if shape == "cube":
        D.sticker(ctx, D.rounded_rect(cx - 18, cy - 15, 36, 30, 8), fill, 3.5)
    elif shape == "round":
        D.sticker(ctx, D.ellipse(cx, cy, 19, 15), fill, 3.5)
    elif shape == "disc":
        D.sticker(ctx, D.rounded_rect(cx - 20, cy - 9, 40, 18, 9), fill, 3.5)
    elif shape == "curl":
        D.sticker(ctx, D.union(D.circle(cx, cy, 15), D.ellipse(cx + 10, cy + 8, 8, 6)), fill, 3.5)
        D.paint(ctx, D.circle(cx - 2, cy - 1, 6), line=D.lighter(colour, 0.5), width=2.5)
    elif shape == "cap":
        D.sticker(ctx, D.rounded_rect(cx - 6, cy - 2, 12, 16, 4), D.lighter(colour, 0.35), 3)
        D.sticker(ctx, D.union(D.ellipse(cx, cy - 2, 20, 12), D.rounded_rect(cx - 20, cy - 4, 40, 6, 3)), fill, 3.5)
    elif shape == "corn":
        D.sticker(ctx, D.rounded_rect(cx - 17, cy - 15, 34, 30, 12), fill, 3.5)
        for dx in (-8, 0, 8):
            for dy in (-7, 0, 7):
                D.paint(ctx, D.circle(cx + dx, cy + dy, 3), fill=D.lighter(colour, 0.3), alpha=0.9)


def draw_skewer(ctx, w, h, kind, cooked):
    cx = w / 2
    D.sticker(ctx, D.rounded_rect(cx - 4, 4, 8, h - 8, 4), D.vgradient(0, h, STICK, D.darker(STICK, 0.15)), 3)
    D.sticker(ctx, D.rounded_rect(cx - 7, h - 34, 14, 28, 6), D.darker(STICK, 0.2), 3)
    for (shape, raw, done), y in zip(KINDS[kind], PIECE_Y):
        _piece(ctx, shape, cx, y, P.hex_colour(done if cooked else raw))
        if cooked:
            for dy in (-6, 5):
                D.paint(ctx, D.bar(cx - 12, y + dy - 4, cx + 12, y + dy + 4, 3), fill=CHAR, alpha=0.55)
    if not cooked:
        D.shine(ctx, cx - 6, 20, 5, 4, 0.6)


def draw_seasoning(ctx, w, h, seasoning):
    # Flakes over the four pieces of a skewer in the slot below.
    flake, other = SEASONINGS[seasoning]
    for i, y in enumerate(PIECE_Y):
        for j, (dx, dy) in enumerate(((-12, -8), (-4, 4), (6, -6), (12, 6), (0, -12), (-10, 10), (10, -1))):
            colour = other if (i + j) % 3 == 0 else flake
            D.paint(ctx, D.ellipse(w / 2 + dx, y + dy, 4, 3), fill=colour, width=1.5)


GRAINS = (24, 24)


def draw_grains(ctx, w, h, seasoning):
    flake, other = SEASONINGS[seasoning]
    for i, (x, y) in enumerate(((6, 8), (13, 5), (18, 12), (9, 16), (15, 19))):
        D.paint(ctx, D.ellipse(x, y, 3, 2), fill=other if i == 2 else flake, width=1)


# ---- shaker bottles ------------------------------------------------------------------------

SHAKER_SIZE = (70, 130)
POURING = (190, 130)


def draw_shaker(ctx, w, h, seasoning, lid_open):
    colour = SHAKER[seasoning]
    flake, _ = SEASONINGS[seasoning]
    cx = w / 2
    body = D.rounded_rect(10, 40, w - 20, h - 46, 16)
    D.drop_shadow(ctx, body, 0, 4, 0.2)
    D.sticker(ctx, body, D.vgradient(40, h, P.WHITE, P.STEEL), 4)
    D.paint(ctx, D.rounded_rect(16, 64, w - 32, h - 80, 10), fill=D.lighter(flake, 0.25), width=2.5)
    for x, y in ((26, 80), (40, 92), (30, 104), (44, 74), (36, 112)):
        D.paint(ctx, D.circle(x, y, 2.5), fill=D.darker(flake, 0.1))
    D.sticker(ctx, D.rounded_rect(8, 22, w - 16, 22, 8), colour, 4)
    for dx in (-10, 0, 10):
        D.paint(ctx, D.circle(cx + dx, 30, 2.5), fill=P.OUTLINE)
    if lid_open:
        D.sticker(ctx, D.polygon([(cx + 4, 22), (w - 6, 22), (w - 2, 4), (cx + 10, 8)]), D.lighter(colour, 0.2), 3.5)
    else:
        D.sticker(ctx, D.rounded_rect(12, 10, w - 24, 14, 6), D.lighter(colour, 0.2), 3.5)
    D.shine(ctx, 22, 56, 5, 14, 0.6)


def draw_shaker_pouring(ctx, w, h, seasoning):
    # Tipped over to the right: its holes come to lie 80 right of and 20 above the centre.
    ctx.translate(w / 2 + 40, h / 2 - 5)
    ctx.rotate(math.radians(115))
    ctx.translate(-SHAKER_SIZE[0] / 2, -SHAKER_SIZE[1] / 2)
    draw_shaker(ctx, *SHAKER_SIZE, seasoning, True)


# ---- the grill, the rack, the sparkle ---------------------------------------------------

GRILL = (340, 120)


def draw_grill(ctx, w, h):
    box = D.rounded_rect(10, 34, w - 20, h - 40, 16)
    D.drop_shadow(ctx, box, 0, 6, 0.25)
    D.sticker(ctx, box, D.vgradient(34, h, P.hex_colour("#5a4660"), P.hex_colour("#3a2a44")), 4.5)
    D.paint(ctx, D.rounded_rect(24, 16, w - 48, 40, 14), fill=D.vgradient(16, 56, P.hex_colour("#5a2a1a"),
                                                                          P.hex_colour("#2a1420")), width=4)
    for i in range(9):
        x, r = 40 + i * (w - 80) / 8, 9 + (i % 3) * 2
        D.paint(ctx, D.circle(x, 40, r), fill=P.hex_colour("#ff6a1a"), alpha=0.9)
        D.paint(ctx, D.circle(x - 2, 38, r * 0.45), fill=P.YELLOW, alpha=0.85)
    D.paint(ctx, D.rounded_rect(18, 10, w - 36, 10, 5), fill=P.STEEL, width=3.5)
    for side in (-1, 1):
        D.sticker(ctx, D.rounded_rect(w / 2 + side * (w / 2 - 14) - 12, 60, 24, 20, 7), P.RED, 3.5)
    D.paint(ctx, D.rounded_rect(w / 2 - 50, 86, 100, 16, 8), fill=P.hex_colour("#2a1e34"), width=3)


RACK = (820, 46)


def draw_rack(ctx, w, h):
    D.drop_shadow(ctx, D.rounded_rect(6, 8, w - 12, h - 14, 12), 0, 5, 0.2)
    D.sticker(ctx, D.rounded_rect(6, 8, w - 12, h - 14, 12), D.vgradient(8, h, P.hex_colour("#d99a5e"),
                                                                        P.hex_colour("#a8643a")), 4)
    for i in range(10):
        D.paint(ctx, D.circle(40 + i * 80, 20, 6), fill=P.hex_colour("#6a3a22"))


STAR = (32, 32)


def draw_star(ctx, w, h):
    D.paint(ctx, D.circle(w / 2, h / 2, 14), fill=P.WHITE, alpha=0.35)
    D.paint(ctx, D.star(w / 2, h / 2, 13, 5.5), fill=P.YELLOW, width=0)
    D.paint(ctx, D.circle(w / 2, h / 2, 3.5), fill=P.WHITE)
