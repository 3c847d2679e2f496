"""The hamburger station's things: the two buns, the eight fillings and four sauces that lie on a
burger, the ingredients on the desk (coloured and grey), the bread basket and the lifted sauce
bottle. Pictures are drawn y-down in their own pixels; the plate, the upright and pouring bottles
and the bubble come from the fryer's art so the stations look alike.

Layers share one width and are stacked 20 points apart on the plate: each picture draws its layer
around its own centre, the top bun's dome above it, so the dome rests on the layer below.

Fillings: 1 beef patty, 2 cheese, 3 lettuce, 4 tomato, 5 onion, 6 pickles, 7 fried egg, 8 bacon.
Sauces: 1 ketchup, 2 mustard, 3 barbecue, 4 mayonnaise (the fryer's sauces)."""

import math

import cairo

from kit import draw as D
from kit import palette as P

from art import fryer as F

BUN = P.hex_colour("#f2a444")
BUN_CRUMB = P.hex_colour("#ffe0a0")
SESAME = P.hex_colour("#fff5dc")
BEEF = P.hex_colour("#8a4a2a")
CHEESE = P.hex_colour("#ffcf33")
LETTUCE = P.hex_colour("#79d44a")
TOMATO = P.hex_colour("#ff5147")
ONION = P.hex_colour("#f3e2ff")
PICKLE = P.hex_colour("#7fae3a")
EGG = P.hex_colour("#fffdf5")
YOLK = P.hex_colour("#ffb820")
BACON = P.hex_colour("#e0605a")
BOARD = P.hex_colour("#e0a566")

LAYER_W = 184
BOTTOM_BUN = (LAYER_W, 50)
TOP_BUN = (LAYER_W, 110)      # the dome fills the upper part; its base lies 6 below the centre
DOME_BASE = 61                # y-down, so the dome rests on the top edge of the layer below
FILLING = (LAYER_W, 44)
SAUCE = (LAYER_W, 40)


# ---- buns --------------------------------------------------------------------------------

def draw_bottom_bun(ctx, w, h):
    heel = D.rounded_rect(12, 8, w - 24, h - 14, 16)
    D.drop_shadow(ctx, heel, 0, 4, 0.2)
    D.sticker(ctx, heel, D.vgradient(8, h - 6, BUN_CRUMB, D.darker(BUN, 0.1)), 4.5)
    D.paint(ctx, D.rounded_rect(20, 10, w - 40, 10, 5), fill=D.lighter(BUN_CRUMB, 0.4), alpha=0.8)


def draw_top_bun(ctx, w, h):
    base = DOME_BASE
    dome = D.ellipse(w / 2, base - 8, w / 2 - 8, base - 12)
    fill = D.vgradient(4, base, D.lighter(BUN, 0.25), D.darker(BUN, 0.12))
    D.clipped(ctx, lambda c: c.rectangle(0, 0, w, base - 10), lambda: D.sticker(ctx, dome, fill, 4.5))
    D.sticker(ctx, D.rounded_rect(8, base - 18, w - 16, 18, 9), D.darker(BUN, 0.05), 4.5)
    for x, y, turn in ((60, 20, -0.4), (92, 14, 0.1), (124, 22, 0.5), (76, 34, 0.3), (110, 33, -0.3),
                       (146, 38, 0.6), (40, 38, -0.6)):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(turn)
        D.paint(ctx, D.ellipse(0, 0, 6, 3.2), fill=SESAME, width=2)
        ctx.restore()
    D.shine(ctx, w * 0.36, 16, 26, 6, 0.5)


# ---- fillings ----------------------------------------------------------------------------

def _beef(ctx, w, h):
    patty = D.rounded_rect(10, 8, w - 20, h - 16, 14)
    D.sticker(ctx, patty, D.vgradient(8, h - 8, D.lighter(BEEF, 0.2), D.darker(BEEF, 0.15)), 4.5)
    for x in range(34, w - 30, 26):
        D.paint(ctx, D.rounded_rect(x, 14, 14, 4, 2), fill=D.darker(BEEF, 0.4), alpha=0.8)
    D.shine(ctx, w * 0.35, 14, 30, 3, 0.35)


def _cheese(ctx, w, h):
    slice_ = D.polygon([(6, 12), (w - 6, 12), (w - 10, 24), (w - 40, 22), (w - 52, 38), (w - 66, 24),
                        (70, 24), (56, 36), (44, 24), (10, 24)])
    D.sticker(ctx, slice_, D.vgradient(12, 38, D.lighter(CHEESE, 0.2), CHEESE), 4)
    for x, y in ((40, 17), (96, 18), (140, 16)):
        D.paint(ctx, D.circle(x, y, 3), fill=D.darker(CHEESE, 0.15))


def _lettuce(ctx, w, h):
    leaf = D.union(*(D.circle(16 + i * 19, 22 + (4 if i % 2 else -2), 13) for i in range(9)))
    D.sticker(ctx, leaf, D.vgradient(6, 38, D.lighter(LETTUCE, 0.25), D.darker(LETTUCE, 0.12)), 4)
    for i in range(8):
        x = 26 + i * 19
        D.paint(ctx, lambda c, x=x: (c.move_to(x, 16), c.line_to(x + 6, 28)), line=D.lighter(LETTUCE, 0.5), width=2.5)


def _tomato(ctx, w, h):
    for x in (44, 92, 140):
        D.sticker(ctx, D.ellipse(x, 22, 28, 13), D.vgradient(9, 35, D.lighter(TOMATO, 0.2), TOMATO), 4)
        for dx in (-12, 0, 12):
            D.paint(ctx, D.ellipse(x + dx, 22, 4, 6), fill=D.lighter(TOMATO, 0.5), alpha=0.9)


def _onion(ctx, w, h):
    for x in (40, 76, 112, 148):
        for r, width in ((22, 6), (13, 4.5)):
            ctx.new_path()
            D.ellipse(x, 22, r, r * 0.45)(ctx)
            D.set_source(ctx, P.OUTLINE)
            ctx.set_line_width(width + 4)
            ctx.stroke_preserve()
            D.set_source(ctx, ONION)
            ctx.set_line_width(width)
            ctx.stroke()


def _pickles(ctx, w, h):
    for x in (36, 72, 108, 144):
        D.sticker(ctx, D.ellipse(x, 22, 20, 11), D.vgradient(11, 33, D.lighter(PICKLE, 0.3), PICKLE), 4)
        D.paint(ctx, D.ellipse(x, 22, 13, 6), line=D.lighter(PICKLE, 0.55), width=2.5)
        for dx in (-5, 5):
            D.paint(ctx, D.circle(x + dx, 22, 2), fill=D.lighter(PICKLE, 0.7))


def _egg(ctx, w, h):
    white = D.union(D.ellipse(w / 2, 22, w / 2 - 12, 14), D.circle(46, 18, 14), D.circle(w - 48, 24, 13))
    D.sticker(ctx, white, EGG, 4)
    D.sticker(ctx, D.ellipse(w / 2 + 6, 18, 22, 11), D.vgradient(7, 29, D.lighter(YOLK, 0.3), YOLK), 3.5)
    D.shine(ctx, w / 2, 14, 9, 3, 0.7)


def _bacon(ctx, w, h):
    for row, y in enumerate((16, 28)):
        def strip(c, y=y, row=row):
            c.move_to(10, y)
            for i in range(6):
                x = 10 + (i + 1) * (w - 20) / 6
                c.curve_to(x - 18, y + (8 if (i + row) % 2 else -8), x - 10, y + (8 if (i + row) % 2 else -8), x, y)
        for width, paint in ((16, P.OUTLINE), (11, BACON), (3, D.lighter(BACON, 0.6))):
            ctx.new_path()
            strip(ctx)
            D.set_source(ctx, paint)
            ctx.set_line_width(width)
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            ctx.stroke()


FILLINGS = {1: _beef, 2: _cheese, 3: _lettuce, 4: _tomato, 5: _onion, 6: _pickles, 7: _egg, 8: _bacon}


def draw_filling(ctx, w, h, filling):
    FILLINGS[filling](ctx, w, h)


def draw_sauce(ctx, w, h, sauce):
    # A drizzle over the layer below with a few drops hanging off its edge.
    colour = F.SAUCES[sauce]

    def line(c):
        c.move_to(18, 16)
        for i in range(7):
            x = 18 + (i + 1) * (w - 36) / 7
            c.curve_to(x - 14, 28 if i % 2 == 0 else 6, x - 8, 28 if i % 2 == 0 else 6, x, 16)
    for width, paint in ((13, P.OUTLINE), (8, colour)):
        ctx.new_path()
        line(ctx)
        D.set_source(ctx, paint)
        ctx.set_line_width(width)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
    for x in (48, 104, 148):
        D.sticker(ctx, D.union(D.circle(x, 28, 5), D.polygon([(x - 4, 26), (x + 4, 26), (x, 18)])), colour, 2.5)


# ---- the desk ----------------------------------------------------------------------------

INGREDIENT = (130, 100)


def draw_ingredient(ctx, w, h, filling, grey):
    # A round board with two of the filling on it; grey while the ingredients cannot be taken.
    board = D.ellipse(w / 2, h - 30, w / 2 - 6, 24)
    D.drop_shadow(ctx, board, 0, 4, 0.2)
    D.sticker(ctx, board, D.vgradient(h - 54, h - 6, D.lighter(BOARD, 0.2), D.darker(BOARD, 0.1)), 4)
    for dy in (36, 18):
        ctx.save()
        ctx.translate(8, h - FILLING[1] / 2 - dy - 10)
        s = (w - 16) / FILLING[0]
        ctx.scale(s, s)
        draw_filling(ctx, *FILLING, filling)
        ctx.restore()
    if grey:
        _greyed(ctx, w, h)


def _greyed(ctx, w, h):
    # Keep the drawing's shape and light, drop its colour, and pale it a little.
    drawn = ctx.get_target()
    mask = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    copy = cairo.Context(mask)
    copy.set_source_surface(drawn)
    copy.paint()
    ctx.save()
    ctx.identity_matrix()      # the copy is in canvas pixels, whatever the drawing's transform
    ctx.set_operator(cairo.OPERATOR_HSL_SATURATION)
    ctx.set_source_rgb(0.5, 0.5, 0.5)
    ctx.mask_surface(mask)
    ctx.set_operator(cairo.OPERATOR_ATOP)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.paint()
    ctx.restore()


BREAD_BASKET = (190, 120)


def draw_bread_basket(ctx, w, h):
    for x, y, s in ((10, 8, 0.5), (92, 4, 0.5), (50, 0, 0.52)):
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(s, s)
        draw_top_bun(ctx, *TOP_BUN)
        ctx.restore()
    body = D.polygon([(6, 46), (w - 6, 46), (w - 24, h - 6), (24, h - 6)])
    D.drop_shadow(ctx, body, 0, 5, 0.2)
    D.sticker(ctx, body, D.vgradient(46, h, D.lighter(F.WICKER, 0.1), D.darker(F.WICKER, 0.15)), 4.5)
    for y in (66, 84, 102):
        D.paint(ctx, lambda c, y=y: (c.move_to(20, y), c.line_to(w - 20, y)), line=D.darker(F.WICKER, 0.3), width=3,
                alpha=0.7)
    D.sticker(ctx, D.rounded_rect(2, 40, w - 4, 16, 8), D.lighter(F.WICKER, 0.15), 4)


def draw_bottle_lifted(ctx, w, h, sauce):
    # Picked up: it leans a little, ready to pour.
    ctx.translate(w / 2, h / 2)
    ctx.rotate(math.radians(-10))
    ctx.scale(0.94, 0.94)
    ctx.translate(-w / 2, -h / 2)
    F.draw_bottle(ctx, w, h, sauce)
