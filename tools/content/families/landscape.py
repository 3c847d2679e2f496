"""food/BG.json and food/bg/: the landscape seen through the carriage windows.

The station hangs it from the top of the screen and scrolls it left for ever, putting
a second copy right behind the first, so the picture is 2048 points wide and its right
edge continues its left edge: the hills are sums of waves whose periods divide 1024,
and nothing else crosses either edge."""

import math

import cairo

from kit import draw as D
from kit import layout as L
from kit import palette as P
from kit.jobs import Job, png

DIR = "food/bg/"
WIDTH, HEIGHT = 2048, 440        # hangs from the top of the screen down to y = 328
HILL_TILE = 1024

SKY_TOP, SKY_LOW = P.hex_colour("#5cc3ff"), P.hex_colour("#d4f3ff")
FAR, NEAR = P.hex_colour("#9fdc84"), P.hex_colour("#5fc75a")


def draw_sky(ctx, w, h):
    ctx.set_source(D.vgradient(0, h, SKY_TOP, SKY_LOW))
    ctx.paint()


def _hill_line(ctx, w, h, base, waves):
    for x in range(0, w + 1, 4):
        y = base + sum(a * math.sin(2 * math.pi * k * x / HILL_TILE + phase) for a, k, phase in waves)
        ctx.line_to(x, h - y)


NEAR_H, FAR_H = 220, 260
NEAR_WAVES = ((26, 2, 0.3), (14, 5, 1.7), (6, 9, 0.9))
FAR_WAVES = ((38, 3, 2.1), (18, 4, 0.4), (8, 7, 2.6))


def hill_top(x, near):
    """Height of the hill line above the picture's bottom edge."""
    base = (NEAR_H * 0.55) if near else (FAR_H * 0.62)
    return base + sum(a * math.sin(2 * math.pi * k * x / HILL_TILE + phase)
                      for a, k, phase in (NEAR_WAVES if near else FAR_WAVES))


def draw_hills(ctx, w, h, near):
    colour = NEAR if near else FAR
    waves = NEAR_WAVES if near else FAR_WAVES
    base = h * (0.55 if near else 0.62)
    ctx.new_path()
    ctx.move_to(0, h)
    _hill_line(ctx, w, h, base, waves)
    ctx.line_to(w, h)
    ctx.close_path()
    D.set_source(ctx, D.vgradient(h - base - 50, h, D.lighter(colour, 0.15), D.darker(colour, 0.12)))
    ctx.fill()
    # Only the ridge is outlined: the tile's sides meet the next copy without a seam.
    ctx.new_path()
    _hill_line(ctx, w, h, base, waves)
    D.set_source(ctx, D.darker(colour, 0.3))
    ctx.set_line_width(4)
    ctx.stroke()
    if near:
        for x in range(30, w, 90):
            y = h - base * 0.55 + 10 * math.sin(x * 0.05)
            D.paint(ctx, D.ellipse(x, y, 7, 4), fill=P.YELLOW if x % 180 else P.PINK, width=2)


def draw_cloud(ctx, w, h, seed):
    puffs = [(0.28, 0.62, 0.2), (0.5, 0.48, 0.26), (0.72, 0.6, 0.2), (0.5, 0.68, 0.3)]
    if seed == 2:
        puffs = [(0.22, 0.64, 0.16), (0.42, 0.5, 0.22), (0.63, 0.46, 0.2), (0.8, 0.64, 0.15), (0.5, 0.68, 0.3)]
    cloud = D.union(*(D.ellipse(w * x, h * y, w * r, h * r * 1.1) for x, y, r in puffs))
    D.sticker(ctx, cloud, D.vgradient(0, h, P.WHITE, D.lighter(P.SKY, 0.6)), 4, line=D.mix(P.OUTLINE, P.SKY, 0.55))


def draw_tree(ctx, w, h, kind):
    cx = w / 2
    D.sticker(ctx, D.rounded_rect(cx - 9, h * 0.55, 18, h * 0.45 - 4, 6), P.hex_colour("#a0643a"), 4)
    if kind == "pine":
        for i, (top, half) in enumerate(((6, 30), (34, 40), (62, 50))):
            D.sticker(ctx, D.polygon([(cx, top), (cx + half, top + 52), (cx - half, top + 52)]),
                      D.vgradient(top, top + 52, D.lighter(P.GREEN, 0.1), D.darker(P.GREEN, 0.3)), 4)
    else:
        crown = D.union(D.circle(cx, h * 0.32, w * 0.3), D.circle(cx - w * 0.22, h * 0.44, w * 0.22),
                        D.circle(cx + w * 0.22, h * 0.44, w * 0.22))
        D.sticker(ctx, crown, D.vgradient(0, h * 0.66, D.lighter(P.GREEN, 0.2), D.darker(P.GREEN, 0.15)), 4)
        for x, y in ((cx - 14, h * 0.3), (cx + 16, h * 0.42), (cx - 24, h * 0.5)):
            D.paint(ctx, D.circle(x, y, 5), fill=P.RED, width=2)
        D.shine(ctx, cx - 10, h * 0.2, w * 0.14, h * 0.06, 0.5)


def draw_house(ctx, w, h):
    D.sticker(ctx, D.rounded_rect(14, 46, w - 28, h - 50, 6), P.CREAM, 4)
    D.sticker(ctx, D.polygon([(6, 52), (w / 2, 6), (w - 6, 52)]), P.RED, 4)
    D.paint(ctx, D.rounded_rect(w / 2 - 10, h - 34, 20, 30, 5), fill=P.hex_colour("#a0643a"), width=3)
    D.paint(ctx, D.rounded_rect(22, 62, 20, 18, 4), fill=P.SKY, width=3)
    D.paint(ctx, D.rounded_rect(w - 42, 62, 20, 18, 4), fill=P.SKY, width=3)


def draw_sun(ctx, w, h):
    cx, cy = w / 2, h / 2
    glow = cairo.RadialGradient(cx, cy, w * 0.2, cx, cy, w / 2)
    glow.add_color_stop_rgba(0, 1, 0.95, 0.6, 0.6)
    glow.add_color_stop_rgba(1, 1, 0.95, 0.6, 0)
    ctx.set_source(glow)
    ctx.paint()
    D.paint(ctx, D.circle(cx, cy, w * 0.24), fill=D.vgradient(cy - 30, cy + 30, P.YELLOW, P.ORANGE), width=4)


TREES = ((150, "round"), (390, "pine"), (620, "round"), (700, "pine"), (980, "round"), (1230, "pine"),
         (1500, "round"), (1690, "pine"), (1880, "round"))
CLOUDS = ((220, 380, 1), (760, 330, 2), (1160, 395, 1), (1560, 350, 2), (1900, 385, 1))


def landscape_layout():
    children = [L.image("sky", DIR + "sky.png", 0, 0, anchor=(0, 0), scale=(WIDTH / 16, 1))]
    children.append(L.image("sun", DIR + "sun.png", 1320, 330, z=1))
    children += [L.image(f"cloud{i + 1:02d}", f"{DIR}cloud{kind:02d}.png", x, y, z=2)
                 for i, (x, y, kind) in enumerate(CLOUDS)]
    children += [L.image(f"hillFar{i + 1}", DIR + "hills_far.png", i * HILL_TILE, 40, anchor=(0, 0), z=3)
                 for i in range(WIDTH // HILL_TILE)]
    children.append(L.image("house", DIR + "house.png", 880, 40 + hill_top(880, False) - 8, anchor=(0.5, 0), z=4))
    children += [L.image(f"hillNear{i + 1}", DIR + "hills_near.png", i * HILL_TILE, 0, anchor=(0, 0), z=5)
                 for i in range(WIDTH // HILL_TILE)]
    children += [L.image(f"tree{i + 1:02d}", f"{DIR}tree_{kind}.png", x, hill_top(x, True) - 14, anchor=(0.5, 0), z=6)
                 for i, (x, kind) in enumerate(TREES)]
    return L.document(L.panel("Panel_landscape", WIDTH, HEIGHT, children=children))


def jobs():
    return [
        Job("food/BG.json", landscape_layout),
        png(DIR + "sky.png", 16, HEIGHT, draw_sky),
        png(DIR + "sun.png", 140, 140, draw_sun),
        png(DIR + "cloud01.png", 190, 90, draw_cloud, 1),
        png(DIR + "cloud02.png", 240, 100, draw_cloud, 2),
        png(DIR + "hills_far.png", HILL_TILE, FAR_H, draw_hills, False),
        png(DIR + "hills_near.png", HILL_TILE, NEAR_H, draw_hills, True),
        png(DIR + "tree_round.png", 110, 150, draw_tree, "round"),
        png(DIR + "tree_pine.png", 100, 160, draw_tree, "pine"),
        png(DIR + "house.png", 110, 110, draw_house),
    ]
