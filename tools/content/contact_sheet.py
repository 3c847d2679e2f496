"""Renders every PNG below a folder into one sheet, each over a checkerboard (to show
transparency) with its file name underneath, so the art can be reviewed at a glance.

Usage: tools/content/contact_sheet FOLDER OUT.png [--cell 160] [--columns 6]"""

import argparse
import math
import os
import re
import sys

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit import draw as D  # noqa: E402

LABEL = 22


def natural(path):
    """Sort key that puts frame 2 before frame 10."""
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", path)]


def pictures(folder):
    found = []
    for root, dirs, files in os.walk(folder):
        found += [os.path.join(root, f) for f in files if f.lower().endswith(".png")]
    return sorted(found, key=natural)


def checker(ctx, x, y, size, step=10):
    for row in range(math.ceil(size / step)):
        for col in range(math.ceil(size / step)):
            shade = 0.86 if (row + col) % 2 else 0.96
            ctx.set_source_rgb(shade, shade, shade)
            ctx.rectangle(x + col * step, y + row * step, min(step, size - col * step), min(step, size - row * step))
            ctx.fill()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder")
    parser.add_argument("out")
    parser.add_argument("--cell", type=int, default=160)
    parser.add_argument("--columns", type=int, default=6)
    args = parser.parse_args()

    files = pictures(args.folder)
    if not files:
        raise SystemExit(f"contact_sheet: no PNG files below {args.folder}")
    cell, pad = args.cell, 8
    cols = min(args.columns, len(files))
    rows = math.ceil(len(files) / cols)
    sheet = cairo.ImageSurface(cairo.FORMAT_RGB24, cols * (cell + pad) + pad, rows * (cell + LABEL + pad) + pad)
    ctx = cairo.Context(sheet)
    ctx.set_source_rgb(1, 1, 1)
    ctx.paint()
    for i, path in enumerate(files):
        x = pad + (i % cols) * (cell + pad)
        y = pad + (i // cols) * (cell + LABEL + pad)
        checker(ctx, x, y, cell)
        image = cairo.ImageSurface.create_from_png(path)
        iw, ih = image.get_width(), image.get_height()
        scale = min(1.0, cell / iw, cell / ih)
        ctx.save()
        ctx.translate(x + (cell - iw * scale) / 2, y + (cell - ih * scale) / 2)
        ctx.scale(scale, scale)
        ctx.set_source_surface(image, 0, 0)
        ctx.paint()
        ctx.restore()
        name = f"{os.path.relpath(path, args.folder)} {iw}x{ih}"
        ext = D.text_box(ctx, name, 11, bold=False)
        if ext.x_advance > cell:
            name = f"{os.path.basename(path)} {iw}x{ih}"
            ext = D.text_box(ctx, name, 11, bold=False)
        ctx.set_source_rgb(0.15, 0.1, 0.2)
        ctx.move_to(x + max(0, (cell - ext.x_advance) / 2), y + cell + 15)
        ctx.show_text(name)
    sheet.write_to_png(args.out)
    print(f"contact_sheet: {len(files)} pictures -> {args.out}")


if __name__ == "__main__":
    main()
