"""Drawing skeleton parts in the skeleton's own space.

A part picture is drawn around the point where its attachment sits on the bone, with
y growing upwards as in the skeleton, so a part's geometry reads the same in the
drawing and in the skeleton file. Gradients and gloss are given in that space too:
`top` is the larger y."""

import cairo

from kit import draw as D


def begin(ctx, w, h, centre):
    """Map bone space onto the picture: `centre` (x, y) lands in the middle."""
    ctx.translate(w / 2 - centre[0], h / 2 + centre[1])
    ctx.scale(1, -1)


def fill_down(colour, top, bottom):
    """The lit-from-above fill of a part spanning y = top .. bottom."""
    return D.body_gradient(colour, top, bottom)


def gloss(ctx, cx, cy, rx, ry, alpha=0.55):
    """White gloss, brightest at its top edge."""
    grad = cairo.LinearGradient(0, cy + ry, 0, cy - ry)
    grad.add_color_stop_rgba(0, 1, 1, 1, alpha)
    grad.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.new_path()
    D.ellipse(cx, cy, rx, ry)(ctx)
    ctx.set_source(grad)
    ctx.fill()


def stroke(ctx, draw_path, width, colour, alpha=1.0):
    """An open line (whiskers, lids, brows) with round ends."""
    ctx.new_path()
    draw_path(ctx)
    D.set_source(ctx, colour, alpha)
    ctx.set_line_width(width)
    ctx.stroke()
