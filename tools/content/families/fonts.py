"""fonts/number.fnt + fonts/number.png: a bitmap font for gold counters, white digits with
the dark outline, drawn from Liberation Sans Bold. The .fnt is the usual text format:
info, common, page, chars and kernings lines; glyph boxes are in page pixels."""

import cairo

from kit import draw as D
from kit import palette as P
from kit.jobs import Job

CHARS = "0123456789+-x:,./% "
SIZE = 44            # font size in pixels
OUTLINE = 4          # outline width outside the letters, in pixels
PAGE = (256, 256)
PAD = 2              # free pixels around every glyph box


def _font(ctx):
    D.text_box(ctx, "0", SIZE)
    return ctx.font_extents()          # ascent, descent, height, max_x_advance, max_y_advance


def layout():
    """Glyph boxes: {char: (x, y, w, h, xoffset, yoffset, xadvance)}, plus line metrics."""
    ctx = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1))
    ascent, descent = _font(ctx)[:2]
    base = round(ascent) + OUTLINE
    line_height = round(ascent + descent) + 2 * OUTLINE
    boxes, x, y, row_h = {}, PAD, PAD, 0
    for ch in CHARS:
        ext = ctx.text_extents(ch)
        if ch == " ":
            w = h = xoff = yoff = 0
        else:
            w = int(ext.width + 2 * OUTLINE + 3)
            h = int(ext.height + 2 * OUTLINE + 3)
            xoff = int(ext.x_bearing) - OUTLINE - 1
            yoff = base + int(ext.y_bearing) - OUTLINE - 1
        if x + w + PAD > PAGE[0]:
            x, y, row_h = PAD, y + row_h + PAD, 0
        boxes[ch] = (x, y, w, h, xoff, yoff, round(ext.x_advance) + OUTLINE // 2)
        x += w + PAD
        row_h = max(row_h, h)
    if y + row_h + PAD > PAGE[1]:
        raise SystemExit("fonts: glyphs do not fit the page")
    return boxes, base, line_height


def kernings(boxes):
    """Optical kerning between digits: pairs whose ink gap is far from the typical gap
    (the narrow 1 between wide digits) are pulled together or pushed apart by half."""
    digits = "0123456789"
    gap = {}
    for a in digits:
        for b in digits:
            _, _, wa, _, xa, _, adv = boxes[a]
            _, _, _, _, xb, _, _ = boxes[b]
            gap[a, b] = (adv - (xa + wa)) + xb
    typical = sorted(gap.values())[len(gap) // 2]
    pairs = []
    for (a, b), g in sorted(gap.items()):
        amount = round((typical - g) / 2)
        if abs(amount) >= 2:
            pairs.append((ord(a), ord(b), amount))
    return pairs


def make_fnt():
    boxes, base, line_height = layout()
    pairs = kernings(boxes)
    lines = [
        f'info face="{D.FONT}" size={SIZE} bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        f'padding=0,0,0,0 spacing={PAD},{PAD} outline={OUTLINE}',
        f"common lineHeight={line_height} base={base} scaleW={PAGE[0]} scaleH={PAGE[1]} pages=1 packed=0",
        'page id=0 file="number.png"',
        f"chars count={len(boxes)}",
    ]
    for ch, (x, y, w, h, xoff, yoff, adv) in boxes.items():
        lines.append(f"char id={ord(ch)} x={x} y={y} width={w} height={h} xoffset={xoff} yoffset={yoff} "
                     f"xadvance={adv} page=0 chnl=15")
    lines.append(f"kernings count={len(pairs)}")
    lines += [f"kerning first={a} second={b} amount={n}" for a, b, n in pairs]
    return ("\n".join(lines) + "\n").encode("utf-8")


def draw_page(ctx, w, h):
    boxes, base, _ = layout()
    _font(ctx)
    for ch, (x, y, bw, bh, xoff, yoff, _) in boxes.items():
        if ch == " ":
            continue
        # The pen sits at the box origin minus the offsets, on the baseline.
        pen_x, pen_y = x - xoff, y - yoff + base
        ctx.new_path()
        ctx.move_to(pen_x, pen_y)
        ctx.text_path(ch)
        D.set_source(ctx, P.OUTLINE)
        ctx.set_line_width(OUTLINE * 2)
        ctx.stroke_preserve()
        D.set_source(ctx, D.vgradient(pen_y - SIZE * 0.75, pen_y, P.WHITE, D.mix(P.WHITE, P.YELLOW, 0.35)))
        ctx.fill()


def jobs():
    return [Job("fonts/number.fnt", make_fnt),
            Job("fonts/number.png", D.picture, (PAGE[0], PAGE[1], draw_page))]
