"""The customers' outfits: one shirt cut that fits the shared torso, in six styles and
three colourways (18 variants). A picture shows in the skeleton's "clothes" slot at the
place and size of the slot's set-up picture, so every variant has the same size."""

from kit import draw as D
from kit import palette as P

from art import bone_space as B

SIZE, CENTRE = (156, 132), (0, 112)          # in body space; the shirt spans y 48 .. 178
STYLES = ("tee", "stripes", "dots", "overalls", "sailor", "bowtie")
COLOURWAYS = (
    (P.BLUE, P.YELLOW, P.WHITE),
    (P.RED, P.WHITE, P.YELLOW),
    (P.GREEN, P.ORANGE, P.WHITE),
    (P.PURPLE, P.PINK, P.WHITE),
    (P.TEAL, P.WHITE, P.RED),
    (P.ORANGE, P.BLUE, P.CREAM),
)
COUNT = len(STYLES) * 3


def variant(number):
    """Variant 1..18 -> (style, main, accent, light): styles cycle, colourways rotate."""
    index = number - 1
    style = STYLES[index % len(STYLES)]
    main, accent, light = COLOURWAYS[(index // len(STYLES) * 2 + index) % len(COLOURWAYS)]
    return style, main, accent, light


SHIRT = [(-74, 48), (-74, 118), (-68, 148), (-50, 170), (-24, 178), (-12, 164), (12, 164), (24, 178),
         (50, 170), (68, 148), (74, 118), (74, 48)]


def _shirt():
    def path(ctx):
        ctx.move_to(*SHIRT[0])
        ctx.line_to(*SHIRT[1])
        ctx.curve_to(-74, 140, -66, 160, -50, 170)
        ctx.curve_to(-40, 176, -30, 178, -24, 178)
        ctx.curve_to(-14, 160, 14, 160, 24, 178)
        ctx.curve_to(30, 178, 40, 176, 50, 170)
        ctx.curve_to(66, 160, 74, 140, 74, 118)
        ctx.line_to(74, 48)
        ctx.close_path()
    return path


def _stripes(ctx, colour):
    for y in range(56, 180, 22):
        ctx.rectangle(-80, y, 160, 9)
    D.set_source(ctx, colour)
    ctx.fill()


def _dots(ctx, colour):
    for row, y in enumerate(range(58, 180, 24)):
        for x in range(-72 + (row % 2) * 14, 80, 28):
            D.paint(ctx, D.circle(x, y, 6.5), fill=colour)


def _overalls(ctx, main, accent, light):
    D.paint(ctx, D.rounded_rect(-46, 44, 92, 84, 10), fill=B.fill_down(accent, 128, 44), width=3.5)
    for side in (-1, 1):
        D.paint(ctx, D.polygon([(side * 40, 122), (side * 52, 122), (side * 40, 172), (side * 28, 172)]),
                fill=accent, width=3.5)
        D.paint(ctx, D.circle(side * 32, 116, 5.5), fill=P.YELLOW, width=2.5)
    D.paint(ctx, D.rounded_rect(-20, 74, 40, 30, 6), fill=D.lighter(accent, 0.25), width=3)


def _sailor(ctx, main, accent, light):
    collar = D.polygon([(-40, 176), (-12, 164), (0, 128), (12, 164), (40, 176), (58, 150), (0, 112), (-58, 150)])
    D.paint(ctx, collar, fill=light, width=3.5)
    D.paint(ctx, D.polygon([(-14, 124), (14, 124), (0, 100)]), fill=accent, width=3)
    for dy in (146, 152):
        B.stroke(ctx, lambda c, dy=dy: (c.move_to(-50, dy), c.line_to(-8, dy - 30)), 2, accent)
        B.stroke(ctx, lambda c, dy=dy: (c.move_to(50, dy), c.line_to(8, dy - 30)), 2, accent)


def _bowtie(ctx, main, accent, light):
    D.paint(ctx, D.polygon([(-22, 174), (0, 160), (22, 174), (10, 178), (-10, 178)]), fill=light, width=3)
    for y in (132, 106, 80):
        D.paint(ctx, D.circle(0, y, 5), fill=light, width=2.5)
    bow = D.union(D.polygon([(0, 160), (-26, 172), (-26, 146)]), D.polygon([(0, 160), (26, 172), (26, 146)]))
    D.sticker(ctx, bow, accent, 3)
    D.paint(ctx, D.rounded_rect(-7, 153, 14, 14, 4), fill=D.darker(accent, 0.1), width=2.5)


def draw_clothes(ctx, w, h, number):
    B.begin(ctx, w, h, CENTRE)
    style, main, accent, light = variant(number)
    shirt = _shirt()
    D.sticker(ctx, shirt, B.fill_down(main, 178, 48), 4.5)
    if style == "stripes":
        D.clipped(ctx, shirt, lambda: _stripes(ctx, D.mix(main, light, 0.7)))
    elif style == "dots":
        D.clipped(ctx, shirt, lambda: _dots(ctx, D.mix(accent, light, 0.2)))
    elif style == "overalls":
        D.clipped(ctx, shirt, lambda: _overalls(ctx, main, accent, light))
    elif style == "sailor":
        D.clipped(ctx, shirt, lambda: _sailor(ctx, main, accent, light))
    elif style == "bowtie":
        D.clipped(ctx, shirt, lambda: _bowtie(ctx, main, accent, light))
    if style in ("tee", "stripes", "dots"):
        B.stroke(ctx, lambda c: c.arc(0, 178, 26, 3.75, 5.67), 6, D.lighter(main, 0.45))
        D.paint(ctx, D.rounded_rect(28, 96, 28, 26, 6), fill=D.mix(main, accent, 0.5), width=3)
    D.paint(ctx, shirt, width=4.5)
    B.gloss(ctx, -30, 160, 26, 8, 0.35)
