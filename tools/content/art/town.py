"""The home scene's world around the train: sky, a smiling sun, far hills, the meadow
where the town's decorations stand, the flowery foreground, and the eight decorations
that the store sells (street lamp, billboard, flower bed, sculpture, telephone booth,
balloon stall, bench, fountain). Pictures are drawn y-down. Tiles are 1024 wide and
their right edge continues their left (waves whose periods divide 1024)."""

import math

from kit import draw as D
from kit import palette as P

LINE = 5
TILE = 1024
SKY = (16, 768)
SUN = (170, 170)
HILLS = (TILE, 230)
MEADOW = (TILE, 340)
FRONT = (TILE, 170)
FRONT_SOLID = 60            # picture y where the foreground's solid grass begins

GRASS = P.hex_colour("#6fd35c")
GRASS_DARK = P.hex_colour("#3fae4a")
PATH = P.hex_colour("#f3d9a4")
STONE = P.hex_colour("#d8d2e4")
BRICK = P.hex_colour("#d9704a")
WATER = P.hex_colour("#63c8ff")


def _wave(x, waves):
    return sum(a * math.sin(2 * math.pi * k * x / TILE + phase) for a, k, phase in waves)


def _ridge(ctx, w, h, top, waves):
    ctx.new_path()
    ctx.move_to(-4, h + 4)
    for x in range(-4, w + 5, 4):
        ctx.line_to(x, top - _wave(x, waves))
    ctx.line_to(w + 4, h + 4)
    ctx.close_path()


def draw_sky(ctx, w, h):
    ctx.set_source(D.vgradient(0, h, P.hex_colour("#4fb8ff"), P.hex_colour("#dff6ff")))
    ctx.paint()


def draw_sun(ctx, w, h):
    cx, cy, r = w / 2, h / 2, w * 0.27
    for i in range(12):
        a = i * math.pi / 6
        D.sticker(ctx, D.polygon([(cx + (r + 8) * math.cos(a - 0.16), cy + (r + 8) * math.sin(a - 0.16)),
                                  (cx + (r + 30) * math.cos(a), cy + (r + 30) * math.sin(a)),
                                  (cx + (r + 8) * math.cos(a + 0.16), cy + (r + 8) * math.sin(a + 0.16))]),
                  P.YELLOW, 3.5)
    D.paint(ctx, D.circle(cx, cy, r), fill=D.vgradient(cy - r, cy + r, D.lighter(P.YELLOW, 0.3), P.ORANGE), width=LINE)
    for side in (-1, 1):
        D.paint(ctx, D.ellipse(cx + side * 16, cy - 8, 6, 9), fill=P.OUTLINE)
        D.paint(ctx, D.circle(cx + side * 16 - 2, cy - 12, 2.5), fill=P.WHITE)
        D.paint(ctx, D.ellipse(cx + side * 30, cy + 10, 8, 5), fill=(1.0, 0.45, 0.45, 0.6))
    D.smile(ctx, cx, cy + 16, 26, 4)
    D.shine(ctx, cx - 10, cy - r * 0.6, r * 0.5, r * 0.2, 0.6)


def draw_hills(ctx, w, h):
    colour = P.hex_colour("#a8e08c")
    _ridge(ctx, w, h, h * 0.45, ((34, 3, 0.7), (20, 5, 2.2), (8, 8, 0.3)))
    D.set_source(ctx, D.vgradient(0, h, D.lighter(colour, 0.2), colour))
    ctx.fill_preserve()
    D.set_source(ctx, D.darker(colour, 0.28))
    ctx.set_line_width(4)
    ctx.stroke()


def draw_meadow(ctx, w, h):
    waves = ((6, 2, 0.4), (3, 7, 1.9))
    _ridge(ctx, w, h, 26, waves)
    D.set_source(ctx, D.vgradient(0, h, D.lighter(GRASS, 0.15), GRASS_DARK))
    ctx.fill_preserve()
    D.set_source(ctx, D.darker(GRASS, 0.3))
    ctx.set_line_width(4)
    ctx.stroke()
    # The town's path along the top, where the decorations stand.
    ctx.new_path()
    ctx.move_to(-4, 40 - _wave(-4, waves))
    for x in range(-4, w + 5, 4):
        ctx.line_to(x, 40 - _wave(x, waves))
    for x in range(w + 4, -5, -4):
        ctx.line_to(x, 66 - _wave(x, waves))
    ctx.close_path()
    D.set_source(ctx, PATH)
    ctx.fill_preserve()
    D.set_source(ctx, D.darker(PATH, 0.25))
    ctx.set_line_width(3)
    ctx.stroke()
    for x in range(16, w, 64):
        D.paint(ctx, D.ellipse(x, 53 - _wave(x, waves), 9, 4), fill=D.darker(PATH, 0.1))
    for x in range(40, w, 128):
        y = 120 + 60 * ((x // 128) % 3)
        D.paint(ctx, D.ellipse(x, y, 7, 4), fill=P.YELLOW if (x // 128) % 2 else P.PINK, width=2)


def _flower(ctx, x, y, colour, r):
    D.sticker(ctx, D.bar(x, y, x, y + r * 3.2, r * 0.35), GRASS_DARK, 2.5)
    petals = D.union(*(D.circle(x + r * 0.8 * math.cos(i * math.pi * 0.4), y + r * 0.8 * math.sin(i * math.pi * 0.4),
                                r * 0.62) for i in range(5)))
    D.sticker(ctx, petals, colour, 3)
    D.paint(ctx, D.circle(x, y, r * 0.45), fill=P.YELLOW, width=2.5)


def draw_front(ctx, w, h):
    waves = ((8, 4, 1.1), (4, 9, 0.2))
    _ridge(ctx, w, h, FRONT_SOLID + 8, waves)
    D.set_source(ctx, D.vgradient(FRONT_SOLID, h, D.lighter(GRASS, 0.25), GRASS))
    ctx.fill_preserve()
    D.set_source(ctx, D.darker(GRASS, 0.35))
    ctx.set_line_width(LINE)
    ctx.stroke()
    colours = (P.PINK, P.RED, P.PURPLE, P.WHITE, P.ORANGE)
    for i, x in enumerate(range(30, w, 92)):
        base = FRONT_SOLID + 12 - _wave(x, waves)
        tuft = D.polygon([(x - 22, base + 8), (x - 14, base - 26), (x - 6, base), (x + 2, base - 34),
                          (x + 10, base), (x + 18, base - 22), (x + 26, base + 8)])
        D.sticker(ctx, tuft, D.vgradient(base - 34, base + 8, D.lighter(GRASS, 0.3), GRASS), 3)
        if i % 2 == 0:
            _flower(ctx, x + 34, base - 40 - 8 * (i % 3), colours[i % len(colours)], 12)
    for x in range(60, w, 160):
        D.paint(ctx, D.ellipse(x, FRONT_SOLID + 60, 20, 8), fill=D.darker(GRASS, 0.12))


def draw_cloud(ctx, w, h, kind):
    """A fluffy cloud drawn wholly inside its box; the second kind smiles in its sleep."""
    line = 4
    puffs = ((0.22, 0.62, 0.17), (0.4, 0.44, 0.22), (0.62, 0.4, 0.24), (0.8, 0.6, 0.16), (0.5, 0.64, 0.26))
    if kind == 2:
        puffs = ((0.2, 0.6, 0.16), (0.36, 0.42, 0.2), (0.56, 0.36, 0.22), (0.74, 0.46, 0.18), (0.84, 0.64, 0.13),
                 (0.5, 0.64, 0.26))
    bottom = h - line - 2
    cloud = D.union(*(D.ellipse(w * x, min(h * y, bottom - h * r * 0.9), w * r, h * r * 0.9) for x, y, r in puffs),
                    D.rounded_rect(w * 0.14, h * 0.5, w * 0.72, bottom - h * 0.5, h * 0.2))
    D.sticker(ctx, cloud, D.vgradient(0, h, P.WHITE, D.lighter(P.SKY, 0.55)), line, line=D.mix(P.OUTLINE, P.SKY, 0.5))
    D.shine(ctx, w * 0.45, h * 0.3, w * 0.16, h * 0.07, 0.7)
    if kind == 2:
        for side in (-1, 1):
            ctx.new_path()
            ctx.arc(w * 0.5 + side * w * 0.07, h * 0.58, w * 0.025, math.pi * 0.15, math.pi * 0.85)
            D.set_source(ctx, D.mix(P.OUTLINE, P.SKY, 0.3))
            ctx.set_line_width(3)
            ctx.stroke()
        D.paint(ctx, D.ellipse(w * 0.5, h * 0.7, w * 0.03, h * 0.035), fill=(1.0, 0.5, 0.6, 0.8))


CLOUD = (220, 110)


# ---- decorations --------------------------------------------------------------------

def draw_lamp(ctx, w, h):
    cx = w / 2
    D.sticker(ctx, D.rounded_rect(cx - 16, h - 24, 32, 20, 6), P.OUTLINE, 3)
    D.sticker(ctx, D.rounded_rect(cx - 6, 50, 12, h - 70, 6), D.lighter(P.OUTLINE, 0.25), 3.5)
    for y in (110, 170):
        D.paint(ctx, D.rounded_rect(cx - 11, y, 22, 10, 5), fill=P.GOLD, width=3)
    glow = D.circle(cx, 34, 26)
    D.paint(ctx, glow, fill=(1, 0.95, 0.6, 0.35))
    D.sticker(ctx, D.polygon([(cx - 18, 18), (cx + 18, 18), (cx + 12, 52), (cx - 12, 52)]),
              D.vgradient(18, 52, P.CREAM, P.YELLOW), 3.5)
    D.sticker(ctx, D.polygon([(cx - 24, 18), (cx, 2), (cx + 24, 18)]), P.OUTLINE, 3)
    D.shine(ctx, cx - 4, 28, 6, 10, 0.8)


def draw_billboard(ctx, w, h):
    for x in (50, w - 50):
        D.sticker(ctx, D.rounded_rect(x - 7, 100, 14, h - 104, 5), P.hex_colour("#a0643a"), 3.5)
    board = D.rounded_rect(8, 8, w - 16, 118, 18)
    D.drop_shadow(ctx, board, 0, 6, 0.25)
    D.paint(ctx, board, fill=D.body_gradient(P.SKY, 8, 126), width=LINE)
    D.paint(ctx, D.rounded_rect(20, 20, w - 40, 94, 12), line=P.WHITE, width=4)
    D.outlined_text(ctx, "YUM!", w / 2 + 20, 66, 46, P.YELLOW, 4)
    D.paint(ctx, D.star(44, 62, 22, 10), fill=P.PINK, width=3.5)
    for x in range(30, w - 20, 36):
        D.paint(ctx, D.circle(x, 8, 6), fill=P.YELLOW, width=2.5)


def draw_parterre(ctx, w, h):
    colours = (P.RED, P.PINK, P.YELLOW, P.PURPLE, P.WHITE, P.ORANGE)
    for i in range(7):
        x = 20 + i * (w - 40) / 6
        _flower(ctx, x, 18 + 10 * (i % 2), colours[i % len(colours)], 11)
    D.sticker(ctx, D.ellipse(w / 2, h - 40, w / 2 - 8, 22), P.hex_colour("#8b5a3c"), 4)
    D.paint(ctx, D.rounded_rect(6, h - 40, w - 12, 34, 12), fill=D.body_gradient(BRICK, h - 40, h - 6), width=LINE)
    for x in range(20, w - 10, 30):
        D.paint(ctx, D.bar(x, h - 40, x, h - 8, 2.5), fill=D.darker(BRICK, 0.3))


def draw_sculpture(ctx, w, h):
    cx = w / 2
    D.paint(ctx, D.rounded_rect(cx - 46, h - 70, 92, 64, 10), fill=D.body_gradient(STONE, h - 70, h), width=LINE)
    D.paint(ctx, D.rounded_rect(cx - 56, h - 84, 112, 18, 8), fill=D.body_gradient(STONE, h - 84, h - 66), width=LINE)
    D.sticker(ctx, D.heart(cx, 70, 96, 96), D.vgradient(20, 120, D.lighter(P.GOLD, 0.35), P.GOLD_DEEP), LINE)
    D.sticker(ctx, D.rounded_rect(cx - 10, 112, 20, h - 196, 6), D.lighter(P.GOLD_DEEP, 0.1), 3.5)
    D.shine(ctx, cx - 18, 46, 18, 12, 0.7)
    D.spark(ctx, cx + 34, 30, 9)


def draw_booth(ctx, w, h):
    D.drop_shadow(ctx, D.rounded_rect(8, 26, w - 16, h - 30, 10), 0, 5, 0.2)
    D.paint(ctx, D.rounded_rect(8, 26, w - 16, h - 30, 10), fill=D.body_gradient(P.RED, 26, h), width=LINE)
    D.paint(ctx, D.union(D.ellipse(w / 2, 26, w / 2 - 4, 18), D.rounded_rect(4, 20, w - 8, 14, 6)),
            fill=D.body_gradient(P.RED, 8, 34), width=LINE)
    D.paint(ctx, D.rounded_rect(20, 44, w - 40, 14, 4), fill=P.WHITE, width=3)
    for y in (68, 104, 140):
        for x in (20, w / 2 + 2):
            D.paint(ctx, D.rounded_rect(x, y, w / 2 - 22, 30, 4), fill=D.lighter(P.SKY, 0.4), width=3)
    D.paint(ctx, D.circle(w - 24, h - 50, 5), fill=P.GOLD, width=2.5)


def draw_balloons(ctx, w, h):
    cart_top = h - 86
    balloons = ((44, 40, P.RED), (80, 22, P.YELLOW), (118, 44, P.BLUE), (64, 70, P.PINK), (104, 76, P.GREEN))
    for x, y, colour in balloons:
        ctx.new_path()
        ctx.move_to(x, y + 30)
        ctx.curve_to(x + 8, y + 70, w / 2 - 8, cart_top - 40, w / 2, cart_top - 10)
        D.set_source(ctx, P.OUTLINE)
        ctx.set_line_width(2)
        ctx.stroke()
    for x, y, colour in balloons:
        D.sticker(ctx, D.union(D.ellipse(x, y, 20, 25), D.polygon([(x - 5, y + 27), (x + 5, y + 27), (x, y + 22)])),
                  D.body_gradient(colour, y - 25, y + 25), 3.5)
        D.shine(ctx, x - 6, y - 12, 6, 8, 0.7)
    D.paint(ctx, D.rounded_rect(16, cart_top, w - 32, 56, 10), fill=D.body_gradient(P.CREAM, cart_top, cart_top + 56),
            width=LINE)
    D.paint(ctx, D.rounded_rect(16, cart_top, w - 32, 16, 6), fill=D.body_gradient(P.PINK, cart_top, cart_top + 16),
            width=LINE)
    for x in (40, w - 40):
        D.paint(ctx, D.circle(x, h - 22, 16), fill=P.STEEL, width=LINE)


def draw_bench(ctx, w, h):
    wood = P.hex_colour("#d98a4e")
    for x in (24, w - 24):
        D.sticker(ctx, D.rounded_rect(x - 6, 40, 12, h - 44, 4), P.OUTLINE, 2)
    for y in (8, 30):
        D.paint(ctx, D.rounded_rect(6, y, w - 12, 16, 6), fill=D.body_gradient(wood, y, y + 16), width=4)
    D.paint(ctx, D.rounded_rect(2, 50, w - 4, 16, 6), fill=D.body_gradient(wood, 50, 66), width=4)


def draw_fountain(ctx, w, h):
    cx = w / 2
    for dx, top in ((-40, 36), (0, 6), (40, 36)):
        ctx.new_path()
        ctx.move_to(cx, 60)
        ctx.curve_to(cx + dx * 0.3, top - 10, cx + dx, top, cx + dx * 1.4, 84)
        D.set_source(ctx, P.WHITE)
        ctx.set_line_width(12)
        ctx.stroke_preserve()
        D.set_source(ctx, WATER)
        ctx.set_line_width(7)
        ctx.stroke()
    D.paint(ctx, D.rounded_rect(cx - 8, 56, 16, 50, 6), fill=D.body_gradient(STONE, 56, 106), width=4)
    D.paint(ctx, D.ellipse(cx, 66, 30, 10), fill=D.body_gradient(STONE, 56, 76), width=4)
    D.paint(ctx, D.rounded_rect(10, h - 56, w - 20, 50, 16), fill=D.body_gradient(STONE, h - 56, h - 6), width=LINE)
    D.paint(ctx, D.ellipse(cx, h - 54, w / 2 - 14, 12), fill=D.vgradient(h - 66, h - 42, D.lighter(WATER, 0.4), WATER),
            width=4)
    for x in (cx - 40, cx + 30):
        D.spark(ctx, x, h - 58, 6)


# name, picture size, drawing
DECORATIONS = {"lamp": ((64, 240), draw_lamp), "billboard": ((230, 210), draw_billboard),
               "parterre": ((190, 110), draw_parterre), "sculpture": ((140, 220), draw_sculpture),
               "booth": ((100, 200), draw_booth), "balloons": ((170, 230), draw_balloons),
               "bench": ((170, 90), draw_bench), "fountain": ((210, 160), draw_fountain)}
