"""food/ui/Heart/1.png ... 13.png: the customer's patience meter. Frame 1 is a full red
heart; each later frame drains the red from the top, leaving grey, until 13 is all grey."""

from kit import draw as D
from kit import palette as P
from kit.jobs import png

FRAMES = 13
SIZE = (72, 64)


def draw_heart(ctx, w, h, frame):
    line = w * 0.06
    shape = D.heart(w / 2, h / 2 + line * 0.2, w - 2.6 * line, h - 2.6 * line)
    top, bottom = line * 1.3, h - line * 1.3
    full = (FRAMES - frame) / (FRAMES - 1)           # 1 on the first frame, 0 on the last
    # Drain between the dip of the lobes and a point above the narrow tip, so every
    # frame differs visibly from its neighbours.
    start, empty = top + (bottom - top) * 0.14, top + (bottom - top) * 0.8
    level = top if full == 1 else empty - (empty - start) * full if full > 0 else h

    D.drop_shadow(ctx, shape, 0, line * 0.6, 0.2)
    D.paint(ctx, shape, fill=D.body_gradient(P.GREY, top, bottom))

    def red():
        ctx.rectangle(0, level, w, h - level)
        D.set_source(ctx, D.body_gradient(P.RED, top, bottom))
        ctx.fill()
        if 0 < full < 1:
            ctx.rectangle(0, level - line * 0.25, w, line * 0.5)
            D.set_source(ctx, D.lighter(P.RED, 0.45))
            ctx.fill()
    D.clipped(ctx, shape, red)
    D.paint(ctx, shape, width=line)
    D.shine(ctx, w * 0.33, h * 0.3, w * 0.13, h * 0.09, 0.75)


def jobs():
    return [png(f"food/ui/Heart/{i}.png", SIZE[0], SIZE[1], draw_heart, i) for i in range(1, FRAMES + 1)]
