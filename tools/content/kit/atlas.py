"""Texture atlases in the text format the skeleton runtime reads: one page picture that
holds many part pictures, and the text that names where each part lies.

The packer is a plain shelf packer: parts sorted by height (tallest first) fill rows
left to right; the page is the smallest power-of-two square or 2:1 rectangle that
fits. Packing is deterministic, so the atlas text job and the page picture job, which
run in different processes, agree on every place."""

import cairo

from . import draw as D

PAD = 2          # transparent pixels between parts, so filtering never bleeds
SIDES = (256, 512, 1024, 2048, 4096)


def _try_pack(sizes, page_w, page_h):
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    places = [None] * len(sizes)
    x, y, shelf = PAD, PAD, 0
    for i in order:
        w, h = sizes[i]
        if x + w + PAD > page_w:
            x, y = PAD, y + shelf + PAD
            shelf = 0
        if x + w + PAD > page_w or y + h + PAD > page_h:
            return None
        places[i] = (x, y)
        x += w + PAD
        shelf = max(shelf, h)
    return places


def pack(sizes):
    """sizes: [(w, h)] in pixels. Returns ((page_w, page_h), [(x, y)]) with y from the top."""
    for side in SIDES:
        for page in ((side, side // 2), (side, side)):
            places = _try_pack(sizes, *page)
            if places is not None:
                return page, places
    raise ValueError("atlas: parts do not fit on one 4096 page")


def text(page_name, parts):
    """parts: [(region name, w, h)] in a fixed order. The atlas text for one page."""
    (page_w, page_h), places = pack([(w, h) for _, w, h in parts])
    lines = ["", page_name, f"size: {page_w},{page_h}", "format: RGBA8888", "filter: Linear,Linear",
             "repeat: none"]
    for (name, w, h), (x, y) in zip(parts, places):
        lines += [name, "  rotate: false", f"  xy: {x}, {y}", f"  size: {w}, {h}",
                  f"  orig: {w}, {h}", "  offset: 0, 0", "  index: -1"]
    return ("\n".join(lines) + "\n").encode("utf-8")


def _extruded(surface, x, y, w, h, draw_fn, args):
    """Draws the part on its own canvas and repeats its edge pixels one pixel into the gap, so
    a part that is also a sheet's frame filters at its edges as its single picture does."""
    part = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(part)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    draw_fn(ctx, w, h, *args)
    part.flush()
    pattern = cairo.SurfacePattern(part)
    pattern.set_extend(cairo.EXTEND_PAD)
    pattern.set_filter(cairo.FILTER_NEAREST)
    pattern.set_matrix(cairo.Matrix(x0=-x, y0=-y))
    ctx = cairo.Context(surface)
    ctx.set_source(pattern)
    ctx.rectangle(x - 1, y - 1, w + 2, h + 2)
    ctx.fill()


def page(parts, extruded=()):
    """parts: [(region name, w, h, draw_fn, args)]. The page picture as PNG bytes. Parts named in
    `extruded` get their edges repeated into the gap around them."""
    (page_w, page_h), places = pack([(w, h) for _, w, h, _, _ in parts])
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, page_w, page_h)
    for (name, w, h, draw_fn, args), (x, y) in zip(parts, places):
        if name in extruded:
            _extruded(surface, x, y, w, h, draw_fn, args)
            continue
        ctx = cairo.Context(surface)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.rectangle(x, y, w, h)
        ctx.clip()
        ctx.translate(x, y)
        draw_fn(ctx, w, h, *args)
    surface.flush()
    return D.png_bytes(surface)
