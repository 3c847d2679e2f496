"""The game's title: six candy letters over a ribbon, drawn once as one picture (the
still title) and letter by letter for the animated title that drops them in."""

from kit import draw as D
from kit import palette as P

WORD = "Yumbly"
COLOURS = (P.RED, P.ORANGE, P.YELLOW, P.GREEN, P.BLUE, P.PURPLE)
LETTER = (136, 160)
WIDTHS = (92, 80, 112, 84, 50, 84)   # room each letter takes along the line
RISE = (0, -6, 4, -8, 2, -4)  # a little dance in the baseline
RIBBON = (620, 96)
TITLE = (640, 230)
RIBBON_DROP = 74            # ribbon centre below the letters' centre line


def draw_letter(ctx, w, h, index):
    colour = COLOURS[index]
    D.outlined_text(ctx, WORD[index], w / 2, h / 2, 136, D.vgradient(20, h - 20, D.lighter(colour, 0.45),
                                                                   D.darker(colour, 0.1)), 9)
    D.spark(ctx, w * 0.72, h * 0.26, 8)


def draw_ribbon(ctx, w, h):
    for side in (-1, 1):
        x = w / 2 + side * (w / 2 - 40)
        tail = D.polygon([(x - 40, 30), (x + 40, 30), (x + 40 + side * 30, h - 6), (x + side * 10, h - 26),
                          (x - 40 + side * 30, h - 6)])
        D.sticker(ctx, tail, D.darker(P.PINK, 0.2), 4)
    band = D.rounded_rect(40, 12, w - 80, h - 36, 24)
    D.sticker(ctx, band, D.body_gradient(P.PINK, 12, h - 24), 5)
    for i in range(7):
        D.paint(ctx, D.star(90 + i * (w - 180) / 6, h / 2 - 8, 10, 4.5), fill=P.WHITE, width=2.5)


def letter_place(index):
    """Centre of a letter from the title's centre, y up."""
    left = -sum(WIDTHS) / 2
    return left + sum(WIDTHS[:index]) + WIDTHS[index] / 2, RISE[index]


def draw_title(ctx, w, h):
    cx, cy = w / 2, h / 2 - 24
    ctx.save()
    ctx.translate(cx - RIBBON[0] / 2, cy + RIBBON_DROP - RIBBON[1] / 2)
    draw_ribbon(ctx, *RIBBON)
    ctx.restore()
    for i in range(len(WORD)):
        x, y = letter_place(i)
        ctx.save()
        ctx.translate(cx + x - LETTER[0] / 2, cy - y - LETTER[1] / 2)
        draw_letter(ctx, *LETTER, i)
        ctx.restore()
