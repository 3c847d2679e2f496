"""food/ui/ and food/homePage/: the coin, the tutorial hand and mask, the pause sign,
the photo watermark and the carriage lock."""

import math

import cairo

from kit import draw as D
from kit import palette as P
from kit.jobs import png


def draw_coin(ctx, w, h):
    line = w * 0.065
    cx, cy, r = w / 2, h / 2, w / 2 - line
    D.paint(ctx, D.circle(cx, cy, r), fill=D.vgradient(cy - r, cy + r, D.lighter(P.GOLD, 0.3), P.GOLD_DEEP),
            width=line)
    D.paint(ctx, D.circle(cx, cy, r * 0.72), line=D.darker(P.GOLD_DEEP, 0.05), width=line * 0.6)
    D.paint(ctx, D.star(cx, cy + r * 0.04, r * 0.5, r * 0.22), fill=D.lighter(P.GOLD, 0.45),
            line=P.GOLD_DEEP, width=line * 0.5)
    D.shine(ctx, cx - r * 0.2, cy - r * 0.5, r * 0.5, r * 0.25, 0.7)


def draw_hand(ctx, w, h):
    # An index finger pointing up and a little to the left; the fingertip sits near
    # the top-left of the picture.
    line = 5
    ctx.translate(w / 2, h / 2)
    ctx.rotate(math.radians(-14))
    ctx.translate(-w / 2, -h / 2)
    cuff = D.rounded_rect(24, 98, 58, 26, 10)
    palm = D.rounded_rect(20, 50, 64, 58, 24)
    finger = D.rounded_rect(31, 6, 21, 66, 10.5)
    curled = [D.rounded_rect(44, 50 + 13 * i, 42 - 3 * i, 15, 7.5) for i in range(3)]
    thumb = D.rounded_rect(14, 70, 34, 16, 8)
    D.drop_shadow(ctx, D.union(palm, finger, cuff), 4, 5, 0.22)
    D.sticker(ctx, cuff, P.BLUE, line)
    D.paint(ctx, D.rounded_rect(28, 104, 50, 6, 3), fill=D.lighter(P.BLUE, 0.45))
    D.sticker(ctx, D.union(palm, finger, *curled), P.SKIN, line)
    for knuckle in curled:
        D.paint(ctx, knuckle, fill=P.SKIN, width=line * 0.55)
    D.sticker(ctx, thumb, P.SKIN, line * 0.8)
    D.paint(ctx, D.rounded_rect(35, 10, 13, 14, 6), fill=D.lighter(P.PINK, 0.6), width=2)
    D.shine(ctx, 38, 40, 4, 16, 0.5)
    D.paint(ctx, D.ellipse(62, 96, 8, 4), fill=D.lighter(P.PINK, 0.4), alpha=0.6)


def draw_veil(ctx, w, h):
    D.set_source(ctx, P.VEIL, P.VEIL_ALPHA)
    ctx.paint()


def draw_window(ctx, w, h):
    # The 256 x 256 centre of the tutorial mask: the veil's tint at the edges, so it
    # meets the tiled bands without a seam, and a round window in the middle.
    cx, cy = w / 2, h / 2
    grad = cairo.RadialGradient(cx, cy, 0, cx, cy, w)
    grad.add_color_stop_rgba(0, *P.VEIL, 0)
    grad.add_color_stop_rgba(106 / w, *P.VEIL, 0)
    grad.add_color_stop_rgba(116 / w, *P.VEIL, P.VEIL_ALPHA)
    grad.add_color_stop_rgba(1, *P.VEIL, P.VEIL_ALPHA)
    ctx.set_source(grad)
    ctx.paint()
    ctx.new_path()
    ctx.arc(cx, cy, 110, 0, 2 * math.pi)
    ctx.set_dash([14, 10])
    D.set_source(ctx, P.YELLOW, 0.95)
    ctx.set_line_width(5)
    ctx.stroke()


def draw_paused(ctx, w, h):
    line = 8
    panel = D.rounded_rect(line, line, w - 2 * line, h - 2 * line - 8, 48)
    D.drop_shadow(ctx, panel, 0, 8, 0.3)
    D.paint(ctx, panel, fill=D.body_gradient(P.PURPLE, 0, h), width=line)
    D.paint(ctx, D.rounded_rect(24, 22, w - 48, h - 60, 36), line=D.lighter(P.PURPLE, 0.35), width=4)
    cx, cy, r = 112, h / 2 - 4, 62
    D.paint(ctx, D.circle(cx, cy, r), fill=D.body_gradient(P.YELLOW, cy - r, cy + r), width=line * 0.8)
    for dx in (-18, 18):
        D.sticker(ctx, D.rounded_rect(cx + dx - 10, cy - 30, 20, 60, 8), P.WHITE, 4)
    D.shine(ctx, cx, cy - r * 0.55, r * 0.55, r * 0.25, 0.6)
    D.outlined_text(ctx, "Paused", 296, cy, 58, P.WHITE, 6)
    D.spark(ctx, w - 44, 42, 12)
    D.spark(ctx, 196, h - 52, 8)


def draw_train(ctx, x, y, s):
    """A tiny steam engine, s pixels wide, its top-left at (x, y)."""
    line = s * 0.06
    D.sticker(ctx, D.rounded_rect(x + s * 0.08, y + s * 0.30, s * 0.62, s * 0.36, s * 0.08), P.RED, line)
    D.sticker(ctx, D.rounded_rect(x + s * 0.52, y + s * 0.08, s * 0.34, s * 0.58, s * 0.07), P.BLUE, line)
    D.sticker(ctx, D.rounded_rect(x + s * 0.16, y + s * 0.10, s * 0.14, s * 0.22, s * 0.04), P.OUTLINE, line * 0.3)
    D.paint(ctx, D.rounded_rect(x + s * 0.59, y + s * 0.16, s * 0.2, s * 0.16, s * 0.04), fill=P.SKY,
            width=line * 0.7)
    for wx in (0.22, 0.46, 0.72):
        D.sticker(ctx, D.circle(x + s * wx, y + s * 0.74, s * 0.11), P.YELLOW, line)


def draw_watermark(ctx, w, h):
    line = 4
    pill = D.rounded_rect(line, line, w - 2 * line, h - 2 * line, (h - 2 * line) / 2)
    D.paint(ctx, pill, fill=(1, 1, 1, 0.85), width=line)
    draw_train(ctx, 16, 10, 54)
    D.outlined_text(ctx, "Yumbly", 156, h / 2, 40, P.ORANGE, 4)


def draw_lock(ctx, w, h):
    line = 7
    cx = w / 2
    ctx.new_path()
    ctx.arc(cx, 86, 46, math.pi, 0)
    ctx.line_to(cx + 46, 100)
    ctx.move_to(cx - 46, 100)
    ctx.line_to(cx - 46, 86)
    for width, colour in ((26 + 2 * line, P.OUTLINE), (26, P.STEEL)):
        D.set_source(ctx, colour)
        ctx.set_line_width(width)
        ctx.stroke_preserve()
    ctx.new_path()
    ctx.arc(cx, 86, 46, math.pi * 1.15, math.pi * 1.45)
    D.set_source(ctx, P.WHITE, 0.8)
    ctx.set_line_width(6)
    ctx.stroke()
    body = D.rounded_rect(18, 88, w - 36, h - 96, 28)
    D.drop_shadow(ctx, body, 0, 6, 0.25)
    D.paint(ctx, body, fill=D.vgradient(88, h - 8, D.lighter(P.GOLD, 0.3), P.GOLD_DEEP), width=line)
    D.paint(ctx, D.rounded_rect(30, 100, w - 60, h - 120, 20), line=D.lighter(P.GOLD, 0.4), width=4)
    hole = D.union(D.circle(cx, 132, 16), D.polygon([(cx - 9, 136), (cx + 9, 136), (cx + 13, 168), (cx - 13, 168)]))
    D.paint(ctx, hole, fill=P.OUTLINE)
    D.shine(ctx, cx - 24, 108, 36, 12, 0.6)
    for x in (36, w - 36):
        D.paint(ctx, D.circle(x, h - 30, 5), fill=D.lighter(P.GOLD, 0.5), width=2.5)


def jobs():
    return [
        png("food/ui/gold.png", 46, 46, draw_coin),
        png("food/ui/hand.png", 110, 132, draw_hand),
        png("food/ui/mask001.png", 256, 256, draw_window),
        png("food/ui/mask002.png", 32, 32, draw_veil),
        png("food/ui/paused.png", 440, 220, draw_paused),
        png("food/ui/Watermark.png", 260, 76, draw_watermark),
        png("food/homePage/suo.png", 172, 204, draw_lock),
    ]
