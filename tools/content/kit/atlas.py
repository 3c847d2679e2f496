"""Texture atlases in the text format the skeleton runtime reads: one page picture that
holds many part pictures, and the text that names where each part lies.

The packer is a bottom-left skyline packer: each part goes where its top edge ends
lowest. It tries a few orders and every page width in steps of 8 and keeps the page of
least area, of any size up to 2048 a side (4096 only when the parts need it). Pictures
are clamped and never mipmapped, so a page needs no power-of-two size, and the memory a
page takes is its area. Packing is deterministic, so the atlas text job and the page
picture job, which run in different processes, agree on every place."""

import cairo

from . import draw as D

PAD = 2          # transparent pixels between parts and around the page, so filtering never bleeds
SIDE_LIMITS = (2048, 4096)  # a page wider or taller than 2048 only when the parts need it
WIDTH_STEP = 8
ORDERS = (lambda w, h, i: (-h, -w, i), lambda w, h, i: (-w, -h, i), lambda w, h, i: (-w * h, -h, i))


def _skyline(sizes, order, width):
    """Places the parts (each with PAD to its right and below) in a strip `width` wide.
    Returns (height used, [(x, y)]) with the PAD above and left of the page not included."""
    sky = [[0, 0, width]]  # segments [x, y, w] left to right; y is the lowest free row there
    places = [None] * len(sizes)
    for i in order:
        w, h = sizes[i][0] + PAD, sizes[i][1] + PAD
        best = None
        for start in range(len(sky)):
            x = sky[start][0]
            if x + w > width:
                break
            y, end = 0, start
            while sky[end][0] < x + w:
                y = max(y, sky[end][1])
                end += 1
                if end == len(sky):
                    break
            if best is None or (y, x) < (best[1], best[0]):
                best = (x, y)
        if best is None:
            return None
        x, y = best
        places[i] = (x, y)
        _raise_skyline(sky, x, y + h, w)
    return max(top for _, top, _ in sky), places


def _raise_skyline(sky, x, top, w):
    kept = []
    for sx, sy, sw in sky:
        if sx + sw <= x or sx >= x + w:
            kept.append([sx, sy, sw])
            continue
        if sx < x:
            kept.append([sx, sy, x - sx])
        if sx + sw > x + w:
            kept.append([x + w, sy, sx + sw - x - w])
    kept.append([x, top, w])
    kept.sort()
    sky[:] = []
    for segment in kept:
        if sky and sky[-1][1] == segment[1]:
            sky[-1][2] += segment[2]
        else:
            sky.append(segment)


def pack(sizes):
    """sizes: [(w, h)] in pixels. Returns ((page_w, page_h), [(x, y)]) with y from the top."""
    for limit in SIDE_LIMITS:
        packed = _smallest_page(sizes, limit)
        if packed is not None:
            return packed
    raise ValueError(f"atlas: parts do not fit on one {SIDE_LIMITS[-1]} page")


def _smallest_page(sizes, limit):
    narrowest = max(w for w, _ in sizes) + 2 * PAD
    tallest = max(h for _, h in sizes) + 2 * PAD
    widths = [narrowest] + list(range(narrowest - narrowest % WIDTH_STEP + WIDTH_STEP, limit + 1, WIDTH_STEP))
    orders = [sorted(range(len(sizes)), key=lambda i: key(*sizes[i], i)) for key in ORDERS]
    best, best_rank = None, None
    for page_w in widths:
        if page_w > limit or (best is not None and page_w * tallest >= best_rank[0]):
            break  # any page this wide is at least as large
        for order in orders:
            packed = _skyline(sizes, order, page_w - PAD)
            if packed is None or packed[0] + PAD > limit:
                continue
            page = (page_w, packed[0] + PAD)
            rank = (page[0] * page[1], max(page), page[0])
            if best is None or rank < best_rank:
                best, best_rank = (page, [(x + PAD, y + PAD) for x, y in packed[1]]), rank
    return best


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
