"""Drawing helpers shared by every picture family: a canvas that renders to PNG bytes,
outlined rounded shapes, gradients, glossy shine, cartoon eyes and outlined text.

Shapes are small callables that add a path to a cairo context, so one shape can be
filled, stroked, shadowed and clipped without repeating its geometry."""

import io
import math

import cairo

from . import palette as P

FONT = "Liberation Sans"


# ---- canvas -------------------------------------------------------------------------

def canvas(width, height):
    """A transparent surface and its context, with the round joins every drawing expects."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surface, ctx


def picture(width, height, draw, *args):
    """Render draw(ctx, width, height, *args) onto a transparent canvas; PNG bytes."""
    surface, ctx = canvas(width, height)
    draw(ctx, width, height, *args)
    surface.flush()
    return png_bytes(surface)


def png_bytes(surface):
    out = io.BytesIO()
    surface.write_to_png(out)
    return out.getvalue()


# ---- colours and sources ------------------------------------------------------------

def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(colour, t=0.35):
    return mix(colour, P.WHITE, t)


def darker(colour, t=0.25):
    return mix(colour, (0.0, 0.0, 0.0), t)


def vgradient(y0, y1, top, bottom):
    grad = cairo.LinearGradient(0, y0, 0, y1)
    grad.add_color_stop_rgb(0, *top)
    grad.add_color_stop_rgb(1, *bottom)
    return grad


def body_gradient(colour, y0, y1):
    """The standard lit-from-above fill of a coloured shape."""
    return vgradient(y0, y1, lighter(colour, 0.28), darker(colour, 0.08))


def set_source(ctx, source, alpha=1.0):
    if isinstance(source, cairo.Pattern):
        ctx.set_source(source)
    elif len(source) == 4:
        ctx.set_source_rgba(*source)
    else:
        ctx.set_source_rgba(source[0], source[1], source[2], alpha)


# ---- shapes -------------------------------------------------------------------------

def rounded_rect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)

    def path(ctx):
        ctx.new_sub_path()
        ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
        ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
        ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
        ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
        ctx.close_path()
    return path


def circle(cx, cy, r):
    def path(ctx):
        ctx.new_sub_path()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        ctx.close_path()
    return path


def ellipse(cx, cy, rx, ry):
    def path(ctx):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(rx, ry)
        ctx.new_sub_path()
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.close_path()
        ctx.restore()
    return path


def polygon(points):
    def path(ctx):
        ctx.move_to(*points[0])
        for point in points[1:]:
            ctx.line_to(*point)
        ctx.close_path()
    return path


def star(cx, cy, r_out, r_in, points=5, turn=0.0):
    corners = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + turn + i * math.pi / points
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(corners)


def heart(cx, cy, w, h):
    """A plump heart filling the box w x h centred on (cx, cy)."""
    def path(ctx):
        x0, y0 = cx - w / 2, cy - h / 2
        ctx.move_to(cx, y0 + h)
        ctx.curve_to(x0 + w * 0.10, y0 + h * 0.72, x0 - w * 0.02, y0 + h * 0.40, x0 + w * 0.06, y0 + h * 0.20)
        ctx.curve_to(x0 + w * 0.15, y0 - h * 0.02, x0 + w * 0.45, y0 - h * 0.02, cx, y0 + h * 0.22)
        ctx.curve_to(x0 + w * 0.55, y0 - h * 0.02, x0 + w * 0.85, y0 - h * 0.02, x0 + w * 0.94, y0 + h * 0.20)
        ctx.curve_to(x0 + w * 1.02, y0 + h * 0.40, x0 + w * 0.90, y0 + h * 0.72, cx, y0 + h)
        ctx.close_path()
    return path


def union(*shapes):
    def path(ctx):
        for shape in shapes:
            shape(ctx)
    return path


def bar(x0, y0, x1, y1, thickness):
    """A straight stroke with round ends, as a fillable outline."""
    angle = math.atan2(y1 - y0, x1 - x0)
    r = thickness / 2

    def path(ctx):
        ctx.new_sub_path()
        ctx.arc(x1, y1, r, angle - math.pi / 2, angle + math.pi / 2)
        ctx.arc(x0, y0, r, angle + math.pi / 2, angle + 3 * math.pi / 2)
        ctx.close_path()
    return path


# ---- the light rim of what a child picks ----------------------------------------------

RIM = 3.0     # points of white outside the dark line
# Cover (alpha, 0-255) below SOFT is a shadow, a glow or a glaze: it gets no rim of its own and the
# rim lies over it; from SOLID up, full rim. Alpha is byte 3 of each pixel (ARGB32, little-endian).
SOFT, SOLID = 128, 192
_SOLID_RAMP = bytes(0 if a <= SOFT else 255 if a >= SOLID else (a - SOFT) * 255 // (SOLID - SOFT)
                    for a in range(256))


def rimmed(ctx, w, h, draw, *args):
    """draw(ctx, w, h, *args) with a white rim RIM wide around all it drew solidly. The dark line
    makes a picture stand out from light things behind it, the rim from dark ones (a brown bottle
    before a brown customer). A drawing that comes closer than the rim to the canvas edge is
    drawn a little smaller about the centre, so the canvas (and what code places by it) keeps its
    size. The rim stays outside the drawing: a see-through inside still shows what is behind it."""
    art = _drawn(w, h, draw, args, 1.0)
    scale = _room_for_rim(art, w, h)
    if scale < 1.0:
        art = _drawn(w, h, draw, args, scale)
    _paint_with_rim(ctx, art)


def rimmed_in_place(ctx, w, h, draw, *args):
    """As rimmed, but never smaller: for a drawing that other pictures are laid on at fixed
    points (a cone under its scoops, a skewer under its seasoning). Where it meets the canvas
    edge the rim is cut off."""
    _paint_with_rim(ctx, _drawn(w, h, draw, args, 1.0))


def _paint_with_rim(ctx, art):
    for layer in (art, _rim_around(art)):
        ctx.set_source_surface(layer, 0, 0)
        ctx.paint()
    ctx.new_path()


def rim(ctx, w, h, silhouette, *args):
    """Only the light rim around what silhouette(ctx, w, h, *args) covers: for a picture whose
    outline another picture laid over it finishes. Draw the picture first, then its rim."""
    ctx.set_source_surface(_rim_around(_drawn(w, h, silhouette, args, 1.0)), 0, 0)
    ctx.paint()
    ctx.new_path()


def _rim_around(art):
    # The solid cover grown by RIM, kept only outside the drawing's silhouette (a glass's clear
    # inside gets no rim along its walls) and off its solid pixels; it lies over a shadow or glow.
    w, h = art.get_width(), art.get_height()
    alpha = bytes(art.get_data())[3::4]
    solid = _mask(w, h, alpha.translate(_SOLID_RAMP))
    rim_surface, rim_ctx = canvas(w, h)
    rim_ctx.set_source_rgb(*P.WHITE)
    reach = int(math.ceil(RIM))
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            if dx * dx + dy * dy <= RIM * RIM + 0.25:
                rim_ctx.mask_surface(solid, dx, dy)
    rim_ctx.set_operator(cairo.OPERATOR_DEST_IN)
    rim_ctx.mask_surface(_mask(w, h, _outside(w, h, alpha)), 0, 0)
    rim_ctx.set_operator(cairo.OPERATOR_DEST_OUT)
    rim_ctx.mask_surface(solid, 0, 0)
    rim_surface.flush()
    return rim_surface


def _outside(w, h, alpha):
    # 255 for every pixel reached from the canvas edge without crossing solid cover, else 0.
    per_row = len(alpha) // h
    outside = bytearray(w * h)
    todo = [y * w + x for y in range(h) for x in range(w) if x in (0, w - 1) or y in (0, h - 1)]
    while todo:
        i = todo.pop()
        x, y = i % w, i // w
        if outside[i] or alpha[y * per_row + x] >= SOFT:
            continue
        outside[i] = 255
        todo += [j for j, ok in ((i - 1, x > 0), (i + 1, x < w - 1), (i - w, y > 0), (i + w, y < h - 1))
                 if ok and not outside[j]]
    return bytes(outside)


def _mask(w, h, values):
    # An A8 surface of one byte per pixel (rows of len(values) // h), padded to cairo's stride.
    per_row = len(values) // h
    stride = cairo.ImageSurface.format_stride_for_width(cairo.FORMAT_A8, w)
    data = bytearray(stride * h)
    for y in range(h):
        data[y * stride:y * stride + w] = values[y * per_row:y * per_row + w]
    return cairo.ImageSurface.create_for_data(data, cairo.FORMAT_A8, w, h, stride)


def _drawn(w, h, draw, args, scale):
    surface, ctx = canvas(w, h)
    ctx.translate(w / 2, h / 2)
    ctx.scale(scale, scale)
    ctx.translate(-w / 2, -h / 2)
    draw(ctx, w, h, *args)
    surface.flush()
    return surface


def _room_for_rim(art, w, h):
    # The largest scale about the centre (at most 1) that keeps the solid drawing RIM + 1 inside
    # the edge; a shadow may still reach it.
    left, top, right, bottom = _solid_box(art)
    if right < left:
        return 1.0
    margin, cx, cy = RIM + 1.0, w / 2, h / 2
    scale = 1.0
    for near, half in ((left, cx), (w - right, cx), (top, cy), (h - bottom, cy)):
        if near < margin:
            scale = min(scale, (half - margin) / (half - near))
    return scale


def _solid_box(art):
    # Left, top, right and bottom (exclusive) of the solid pixels.
    w, h, stride = art.get_width(), art.get_height(), art.get_stride()
    solid = bytes(art.get_data())[3::4].translate(_SOLID_RAMP)
    per_row = stride // 4
    rows = [y for y in range(h) if any(solid[y * per_row:y * per_row + w])]
    if not rows:
        return 0, 0, -1, -1
    cols = [x for x in range(w) if any(solid[y * per_row + x] for y in rows)]
    return cols[0], rows[0], cols[-1] + 1, rows[-1] + 1


# ---- painting -----------------------------------------------------------------------

def paint(ctx, shape, fill=None, line=P.OUTLINE, width=0.0, alpha=1.0):
    """Fill the shape, then stroke its outline (centred on the edge)."""
    ctx.new_path()
    shape(ctx)
    if fill is not None:
        set_source(ctx, fill, alpha)
        ctx.fill_preserve()
    if width > 0:
        set_source(ctx, line, alpha)
        ctx.set_line_width(width)
        ctx.stroke_preserve()
    ctx.new_path()


def sticker(ctx, shape, fill, width, line=P.OUTLINE):
    """Fill with a thick outline drawn outside, so thin parts keep their colour."""
    ctx.new_path()
    shape(ctx)
    set_source(ctx, line)
    ctx.set_line_width(width * 2)
    ctx.stroke_preserve()
    ctx.fill_preserve()
    set_source(ctx, fill)
    ctx.fill()
    ctx.new_path()


def drop_shadow(ctx, shape, dx, dy, alpha=0.25):
    ctx.save()
    ctx.translate(dx, dy)
    paint(ctx, shape, fill=P.SHADOW, alpha=alpha)
    ctx.restore()


def clipped(ctx, shape, draw):
    ctx.save()
    ctx.new_path()
    shape(ctx)
    ctx.clip()
    draw()
    ctx.restore()


def clip_below_rim(ctx, w, h, rim):
    # What lies below the near half of an elliptical rim (cx, cy, rx, ry) in a w x h picture: the
    # part of a vessel its front wall covers. Call inside save/restore.
    cx, cy, rx, ry = rim
    ctx.new_path()
    ctx.rectangle(0, cy, w, h)
    ctx.new_sub_path()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc_negative(0, 0, 1, math.pi, 0)
    ctx.restore()
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.clip()


def shine(ctx, cx, cy, rx, ry, alpha=0.6):
    """The glossy highlight of a lit, rounded surface: white fading downwards."""
    grad = cairo.LinearGradient(0, cy - ry, 0, cy + ry)
    grad.add_color_stop_rgba(0, 1, 1, 1, alpha)
    grad.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.new_path()
    ellipse(cx, cy, rx, ry)(ctx)
    ctx.set_source(grad)
    ctx.fill()


def spark(ctx, cx, cy, r, alpha=0.9):
    """A small four-pointed glint."""
    paint(ctx, star(cx, cy, r, r * 0.3, 4), fill=(1, 1, 1, alpha))


def eyes(ctx, cx, cy, r, gap, look=(0.15, 0.1)):
    """Two friendly cartoon eyes: dark pupils with a white catch-light."""
    for side in (-1, 1):
        x = cx + side * gap / 2
        paint(ctx, ellipse(x, cy, r * 0.8, r), fill=P.OUTLINE)
        paint(ctx, circle(x - r * 0.25 + look[0] * r, cy - r * 0.35 + look[1] * r, r * 0.32), fill=P.WHITE)


def smile(ctx, cx, cy, w, width):
    ctx.new_path()
    ctx.arc(cx, cy - w * 0.35, w / 2, math.pi * 0.2, math.pi * 0.8)
    set_source(ctx, P.OUTLINE)
    ctx.set_line_width(width)
    ctx.stroke()


# ---- text ---------------------------------------------------------------------------

def text_box(ctx, text, size, bold=True):
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    return ctx.text_extents(text)


def outlined_text(ctx, text, cx, cy, size, fill, width, line=P.OUTLINE, bold=True):
    """Text centred on (cx, cy) with an outline outside the letters."""
    ext = text_box(ctx, text, size, bold)
    ctx.new_path()
    ctx.move_to(cx - ext.x_bearing - ext.width / 2, cy - ext.y_bearing - ext.height / 2)
    ctx.text_path(text)
    set_source(ctx, line)
    ctx.set_line_width(width * 2)
    ctx.stroke_preserve()
    set_source(ctx, fill)
    ctx.fill()
    ctx.new_path()
