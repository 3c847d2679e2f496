"""snapshotBg.png (the picture frame around a photo) and snapshotEffect.png (the camera
flash). The preview stretches the frame to the visible screen, puts the photo in its
upper part and the share buttons in the wider bottom margin, and the close button
about 66 x 42 points in from the top-right corner."""

import cairo

from kit import draw as D
from kit import palette as P
from kit.jobs import png


def draw_frame(ctx, w, h):
    line = 8
    outer = D.rounded_rect(line, line, w - 2 * line, h - 2 * line, 56)
    D.paint(ctx, outer, fill=D.body_gradient(P.SKY, 0, h), width=line)
    D.clipped(ctx, outer, lambda: _dots(ctx, w, h))
    inner = D.rounded_rect(34, 30, w - 68, h - 64, 36)
    D.drop_shadow(ctx, inner, 0, 6, 0.18)
    D.paint(ctx, inner, fill=P.CREAM, width=line * 0.75)
    for x, y, colour in ((60, 60, P.YELLOW), (w - 130, 58, P.PINK), (58, h - 80, P.GREEN), (w - 60, h - 84, P.ORANGE)):
        D.paint(ctx, D.star(x, y, 20, 9), fill=colour, width=4)


def _dots(ctx, w, h):
    # A light polka pattern on the border keeps the frame playful without stealing focus.
    for row in range(0, h + 40, 40):
        for col in range(0, w + 40, 40):
            x = col + (20 if (row // 40) % 2 else 0)
            D.paint(ctx, D.circle(x, row, 6), fill=(1, 1, 1, 0.35))


def draw_flash(ctx, w, h):
    # Shown at scale 5 over the screen centre: opaque over the whole visible screen,
    # soft only in the corners of the square.
    grad = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w * 0.71)
    grad.add_color_stop_rgba(0, 1, 1, 1, 1)
    grad.add_color_stop_rgba(0.72, 1, 1, 1, 1)
    grad.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(grad)
    ctx.paint()


def jobs():
    return [
        png("snapshotBg.png", 1024, 768, draw_frame),
        png("snapshotEffect.png", 256, 256, draw_flash),
    ]
