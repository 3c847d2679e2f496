"""The hot dog station's things: the bun (back half and front lip), the sausage raw and
grilled, the two sauce zigzags that lie on it, the gridiron, the bun basket and the
sausage tray the player takes from. Pictures are drawn y-down in their own pixels; the
plate, the bottles and the bubble come from the fryer's art so both stations look alike.

Sauce numbers: 1 ketchup, 2 mustard (the fryer's sauces 1 and 2)."""

from kit import draw as D
from kit import palette as P

from art import fryer as F

BUN_CRUST = P.hex_colour("#e99a3c")
BUN_CRUMB = P.hex_colour("#ffe3a6")
RAW = P.hex_colour("#ff8f86")
GRILLED = P.hex_colour("#b8501e")
COAL = P.hex_colour("#ff6a1a")
IRON = P.hex_colour("#4a3a52")

# ---- bun and sausage: one size, so the plate's layers all sit at one point -------------

BUN = (200, 100)
SAUSAGE = (226, 56)          # a little longer than the bun, so its ends show
SAUCE_ON_BUN = (180, 60)


def draw_bun_back(ctx, w, h):
    # The open bun seen from the front: crust all round, crumb inside where the sausage lies.
    D.drop_shadow(ctx, D.rounded_rect(8, 30, w - 16, h - 40, 34), 0, 5, 0.2)
    D.sticker(ctx, D.rounded_rect(8, 24, w - 16, h - 34, 34), D.vgradient(24, h - 10, D.lighter(BUN_CRUST, 0.25),
                                                                           D.darker(BUN_CRUST, 0.1)), 4.5)
    D.paint(ctx, D.rounded_rect(24, 32, w - 48, 30, 15), fill=BUN_CRUMB, width=3)
    D.shine(ctx, w * 0.3, 30, 34, 5, 0.55)


def draw_bun_front(ctx, w, h):
    # Only the lower lip: it covers the sausage's lower edge.
    lip = D.rounded_rect(10, 56, w - 20, h - 64, 20)
    D.sticker(ctx, lip, D.vgradient(56, h - 8, D.lighter(BUN_CRUST, 0.18), D.darker(BUN_CRUST, 0.16)), 4.5)
    for x in (60, 100, 140):
        D.paint(ctx, D.ellipse(x, 70, 5, 2.5), fill=BUN_CRUMB, alpha=0.8)


def draw_sausage(ctx, w, h, grilled):
    # Placed so it lies in the bun's crumb when both pictures share their centre.
    body = D.rounded_rect(4, 8, w - 8, h - 16, (h - 16) / 2)
    colour = GRILLED if grilled else RAW
    D.sticker(ctx, body, D.vgradient(8, h - 8, D.lighter(colour, 0.3), D.darker(colour, 0.1)), 4)
    if grilled:
        for i in range(5):
            x = 36 + i * 30
            D.paint(ctx, lambda c, x=x: (c.move_to(x, 12), c.line_to(x - 14, h - 12)), line=D.darker(GRILLED, 0.45),
                    width=5, alpha=0.8)
    D.shine(ctx, w / 2, 18, w * 0.32, 4, 0.6)


def draw_sauce(ctx, w, h, sauce):
    # Ketchup runs in wide waves, mustard in tight ones a little higher: both show at once.
    colour = F.SAUCES[sauce]
    waves, top, depth = (4, 18, 26) if sauce == 1 else (7, 12, 18)

    def line(c):
        c.move_to(12, top + depth / 2)
        step = (w - 24) / waves
        for i in range(waves):
            x = 12 + (i + 1) * step
            y = top + (depth if i % 2 == 0 else 0)
            c.curve_to(x - step * 0.7, y, x - step * 0.3, y, x, top + depth / 2)
    for width, paint in ((12, P.OUTLINE), (7, colour)):
        ctx.new_path()
        line(ctx)
        D.set_source(ctx, paint)
        ctx.set_line_width(width)
        ctx.set_line_cap(1)
        ctx.stroke()


# ---- the gridiron ------------------------------------------------------------------------

GRIDIRON = (200, 110)


def draw_gridiron(ctx, w, h):
    D.drop_shadow(ctx, D.rounded_rect(6, 30, w - 12, h - 36, 18), 0, 6, 0.25)
    D.sticker(ctx, D.rounded_rect(6, 30, w - 12, h - 36, 18), D.vgradient(30, h, F.STEEL, D.darker(F.STEEL, 0.25)), 4.5)
    # Glowing coals below the bars.
    D.paint(ctx, D.rounded_rect(22, 16, w - 44, 40, 14), fill=D.vgradient(16, 56, P.hex_colour("#5a2a1a"),
                                                                          P.hex_colour("#2a1420")), width=4)
    for x, y, r in ((48, 40, 9), (84, 44, 11), (122, 38, 10), (160, 44, 11), (188, 40, 8)):
        D.paint(ctx, D.circle(x, y, r), fill=COAL, alpha=0.85)
        D.paint(ctx, D.circle(x - 2, y - 2, r * 0.45), fill=P.YELLOW, alpha=0.8)
    for i in range(9):
        x = 30 + i * (w - 60) / 8
        D.paint(ctx, lambda c, x=x: (c.move_to(x, 14), c.line_to(x, 58)), line=IRON, width=5)
    D.paint(ctx, D.rounded_rect(18, 10, w - 36, 50, 12), line=IRON, width=6)
    for side in (-1, 1):
        D.sticker(ctx, D.rounded_rect(w / 2 + side * (w / 2 - 12) - 12, 22, 24, 18, 7), P.RED, 3.5)
    D.paint(ctx, D.rounded_rect(w / 2 - 40, 80, 80, 18, 9), fill=D.darker(F.STEEL, 0.35), width=3)


# ---- where the player takes buns and sausages from ------------------------------------

BUN_BASKET = (200, 110)
SAUSAGE_TRAY = (160, 100)


def _tiny(ctx, x, y, scale, draw, *args):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    draw(ctx, *args)
    ctx.restore()


def draw_bun_basket(ctx, w, h):
    for i, (x, y) in enumerate(((22, 10), (70, 2), (112, 12))):
        _tiny(ctx, x, y, 0.36 if i != 1 else 0.4, draw_bun_back, *BUN)
    body = D.polygon([(6, 40), (w - 6, 40), (w - 26, h - 6), (26, h - 6)])
    D.drop_shadow(ctx, body, 0, 5, 0.2)
    D.sticker(ctx, body, D.vgradient(40, h, D.lighter(F.WICKER, 0.1), D.darker(F.WICKER, 0.15)), 4.5)
    for y in (58, 76, 94):
        D.paint(ctx, lambda c, y=y: (c.move_to(20, y), c.line_to(w - 20, y)), line=D.darker(F.WICKER, 0.3), width=3,
                alpha=0.7)
    D.sticker(ctx, D.rounded_rect(2, 34, w - 4, 16, 8), D.lighter(F.WICKER, 0.15), 4)


def draw_sausage_tray(ctx, w, h):
    tray = D.rounded_rect(6, 34, w - 12, h - 40, 16)
    D.drop_shadow(ctx, tray, 0, 5, 0.2)
    D.sticker(ctx, tray, D.vgradient(34, h, P.WHITE, F.STEEL), 4.5)
    for i, y in enumerate((20, 34, 48)):
        _tiny(ctx, 14 + (i % 2) * 8, y, 0.56, draw_sausage, *SAUSAGE, False)
    D.shine(ctx, w / 2, 44, w * 0.3, 4, 0.5)


def draw_order_hotdog(ctx, w, h):
    # The bubble's picture: a grilled hot dog without sauce, scaled into the bubble; the sausage's
    # ends reach past the bun.
    s = w / SAUSAGE[0]
    ctx.scale(s, s)
    ctx.save()
    ctx.translate((SAUSAGE[0] - BUN[0]) / 2, 0)
    draw_bun_back(ctx, *BUN)
    ctx.restore()
    ctx.save()
    ctx.translate(0, (BUN[1] - SAUSAGE[1]) / 2)
    draw_sausage(ctx, *SAUSAGE, True)
    ctx.restore()
    ctx.save()
    ctx.translate((SAUSAGE[0] - BUN[0]) / 2, 0)
    draw_bun_front(ctx, *BUN)
    ctx.restore()
