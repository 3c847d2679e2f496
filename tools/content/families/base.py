"""base/: the invisible placeholder and the corner piece of the selection frame."""

from kit import draw as D
from kit import palette as P
from kit.jobs import png


def draw_nothing(ctx, w, h):
    pass


def draw_frame_corner(ctx, w, h):
    # The top-left corner of a selection frame; the node mirrors it for the other three.
    t = w * 0.30
    line = w * 0.09
    corner = D.union(D.rounded_rect(line, line, w - 2 * line, t, t / 2),
                     D.rounded_rect(line, line, t, h - 2 * line, t / 2))
    D.sticker(ctx, corner, P.YELLOW, line)
    D.paint(ctx, D.circle(line + t / 2, line + t / 2, t * 0.22), fill=(1, 1, 1, 0.8))


def jobs():
    return [
        png("base/none.png", 1, 1, draw_nothing),
        png("base/frameleft.png", 28, 28, draw_frame_corner),
    ]
