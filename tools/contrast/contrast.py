"""How well the pictures a child picks stand out from what is behind them.

  contrast [--stations P001,P005] [--shots FOLDER] [--step 32]

For every station it draws the carriage with its layout (through tools/content/preview)
once empty and once per customer kind, both seats taken by that kind. Each picture listed
in tests/content/data/pickable_pictures.txt is then laid at every place of a grid over
those backdrops, and at each place every point of its outer edge is scored: the luminance
contrast ratio (1 to 21) between what lies behind that point and the lightest or darkest
of the picture's own pixels within EDGE points inside it, whichever differs more. A light
rim outside a dark line scores at least 3.6 against any backdrop.

The table gives, per picture and backdrop (a customer kind, or the empty carriage), the
share of the edge that reaches 3:1 at the worst place, and the 10th percentile ratio there.
For a customer kind only edge points over that customer count, at places where at least
MIN_ON_CUSTOMER of the edge is over it. --shots writes, per station and backdrop, the
pictures laid over the customers, to look at."""

import argparse
import os
import subprocess
import sys
import tempfile
from multiprocessing import Pool

import cairo

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RESOURCES = os.path.join(ROOT, "Resources")
PREVIEW = os.path.join(ROOT, "tools", "content", "preview")
PICKABLE = os.path.join(ROOT, "tests", "content", "data", "pickable_pictures.txt")

LAYOUTS = {"P001": "food/FriedDrumstick.json", "P002": "food/Juice.json", "P003": "food/Barbecue.json",
           "P004": "food/IceCream.json", "P005": "food/Hotdog.json", "P006": "food/Popper.json",
           "P007": "food/CottonCandy.json", "P008": "food/FrenchFries.json", "P009": "food/Hamburg.json"}
KINDS = ("cat", "dog", "monkey", "rabbit")
EMPTY = "carriage"
SEATS = ("food/model/model.json@420,420,0.5,0.5^2", "food/model/model.json@750,420,0.5,0.5^1")
SKELETON = "model=food/model/skeleton.json,food/model/skeleton.atlas,{},blink,0"

EDGE = 6               # points inside the edge that count as its look
GOOD = 3.0             # the ratio graphics need to be told from what is behind them
MIN_ON_CUSTOMER = 0.4
EDGE_SAMPLE = 2        # every Nth edge point, to keep the run short


def linear(c):
    c /= 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


LINEAR = [linear(v) for v in range(256)]


def luminance(r, g, b):
    return 0.2126 * LINEAR[r] + 0.7152 * LINEAR[g] + 0.0722 * LINEAR[b]


def ratio(a, b):
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


class Pixels:
    """A cairo ARGB32 surface as straight (not premultiplied) luminance and alpha per pixel."""

    def __init__(self, surface):
        surface.flush()
        self.w, self.h = surface.get_width(), surface.get_height()
        stride, data = surface.get_stride(), bytes(surface.get_data())
        self.alpha, self.lum = [], []
        for y in range(self.h):
            row = data[y * stride:y * stride + self.w * 4]
            for x in range(self.w):
                b, g, r, a = row[4 * x:4 * x + 4]
                self.alpha.append(a)
                if a:
                    r, g, b = (min(255, v * 255 // a) for v in (r, g, b))
                self.lum.append(luminance(r, g, b))
        self.raw = data
        self.stride = stride

    def pixel(self, x, y):
        return self.raw[y * self.stride + 4 * x:y * self.stride + 4 * x + 4]


def outside(w, h, solid):
    """Clear pixels reached from the border without crossing solid ones (a glass's clear inside
    is not outside: the glass is seen by its outer edge)."""
    reached = [False] * (w * h)
    todo = [y * w + x for y in range(h) for x in range(w) if x in (0, w - 1) or y in (0, h - 1)]
    while todo:
        i = todo.pop()
        if reached[i] or solid[i]:
            continue
        reached[i] = True
        x, y = i % w, i // w
        todo += [j for j, ok in ((i - 1, x > 0), (i + 1, x < w - 1), (i - w, y > 0), (i + w, y < h - 1)) if ok]
    return reached


def edge_points(picture):
    """(x, y, darkest, lightest) for every EDGE_SAMPLE-th solid pixel on the outer edge."""
    w, h, alpha, lum = picture.w, picture.h, picture.alpha, picture.lum
    solid = [a >= 128 for a in alpha]
    out = outside(w, h, solid)
    points = []
    for y in range(h):
        for x in range(w):
            if not solid[y * w + x]:
                continue
            if not any(not (0 <= nx < w and 0 <= ny < h) or out[ny * w + nx]
                       for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))):
                continue
            near = [lum[ny * w + nx] for ny in range(max(0, y - EDGE), min(h, y + EDGE + 1))
                    for nx in range(max(0, x - EDGE), min(w, x + EDGE + 1)) if solid[ny * w + nx]]
            points.append((x, y, min(near), max(near)))
    return points[::EDGE_SAMPLE]


def load_picture(spec):
    """A listed picture; "A+B" is B laid over A, as the station shows them."""
    layers = [cairo.ImageSurface.create_from_png(os.path.join(RESOURCES, path)) for path in spec.split("+")]
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, layers[0].get_width(), layers[0].get_height())
    ctx = cairo.Context(surface)
    for layer in layers:
        ctx.set_source_surface(layer, 0, 0)
        ctx.paint()
    return surface


def render(station, kind, out):
    command = [PREVIEW, "layout", out, "food/BG.json@0,768,0,1", LAYOUTS[station]]
    if kind != EMPTY:
        command += list(SEATS) + ["--skeleton", SKELETON.format(kind)]
    subprocess.run(command, check=True, stderr=subprocess.DEVNULL)
    return cairo.ImageSurface.create_from_png(out)


def score(points, backdrop, on_customer, left, top):
    """Share of the edge at 3:1 or more and the 10th percentile ratio, or None when the place
    does not count for this backdrop."""
    w = backdrop.w
    ratios = []
    total = 0
    for x, y, dark, light in points:
        bx, by = left + x, top + y
        if not (0 <= bx < w and 0 <= by < backdrop.h):
            continue
        total += 1
        if on_customer is not None and not on_customer[by * w + bx]:
            continue
        behind = backdrop.lum[by * w + bx]
        ratios.append(max(ratio(dark, behind), ratio(light, behind)))
    if not ratios or (on_customer is not None and len(ratios) < MIN_ON_CUSTOMER * total):
        return None
    ratios.sort()
    return sum(r >= GOOD for r in ratios) / len(ratios), ratios[len(ratios) // 10]


def measure_station(job):
    station, pictures, step, shots = job
    with tempfile.TemporaryDirectory() as folder:
        surfaces = {kind: render(station, kind, os.path.join(folder, kind + ".png")) for kind in (EMPTY,) + KINDS}
    backdrops = {kind: Pixels(surface) for kind, surface in surfaces.items()}
    empty = backdrops[EMPTY]
    masks = {kind: [backdrops[kind].pixel(i % empty.w, i // empty.w) != empty.pixel(i % empty.w, i // empty.w)
                    for i in range(empty.w * empty.h)] for kind in KINDS}
    rows = []
    for path in pictures:
        surface = load_picture(path)
        points = edge_points(Pixels(surface))
        row = [path]
        for kind in (EMPTY,) + KINDS:
            worst = None
            for top in range(0, empty.h - surface.get_height() // 2, step):
                for left in range(0, empty.w - surface.get_width() // 2, step):
                    result = score(points, backdrops[kind], masks.get(kind), left - surface.get_width() // 2,
                                   top - surface.get_height() // 2)
                    if result is not None and (worst is None or result < worst):
                        worst = result
            row.append(worst)
        rows.append(row)
    if shots:
        for kind in (EMPTY,) + KINDS:
            write_shot(surfaces[kind], pictures, os.path.join(shots, f"{station}-{kind}.png"))
    return station, rows


def write_shot(backdrop, pictures, out):
    """The pictures in rows over the customers' seats (y 180-520 of the picture, x 150-1000)."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, backdrop.get_width(), backdrop.get_height())
    ctx = cairo.Context(surface)
    ctx.set_source_surface(backdrop, 0, 0)
    ctx.paint()
    loaded = [load_picture(p) for p in pictures]
    x, y, row_height = 250, 200, 0
    for picture in loaded:
        if x + picture.get_width() > 1000:
            x, y, row_height = 250, y + row_height + 6, 0
        ctx.set_source_surface(picture, x, y)
        ctx.paint()
        x += picture.get_width() + 6
        row_height = max(row_height, picture.get_height())
    surface.write_to_png(out)


def read_pickable():
    stations = {}
    with open(PICKABLE, encoding="utf-8") as handle:
        for line in handle:
            line = line.strip()
            if line and not line.startswith("#"):
                station, path = line.split()
                stations.setdefault(station, []).append(path)
    return stations


def cell(result):
    return "     -     " if result is None else f"{result[0] * 100:4.0f}% {result[1]:4.1f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--stations", help="comma-separated, default all")
    parser.add_argument("--shots", help="folder for the composed pictures")
    parser.add_argument("--step", type=int, default=32, help="grid step in points")
    args = parser.parse_args()
    stations = read_pickable()
    chosen = args.stations.split(",") if args.stations else sorted(stations)
    unknown = [s for s in chosen if s not in stations]
    if unknown:
        raise SystemExit(f"contrast: no pickable pictures listed for {', '.join(unknown)}")
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    jobs = [(s, stations[s], args.step, args.shots) for s in chosen]
    with Pool(min(4, len(jobs))) as pool:
        results = pool.map(measure_station, jobs)
    print(f"edge at {GOOD:g}:1 or more at the worst place, and the 10th percentile ratio there")
    print(f"{'picture':52s}" + "".join(f"{k:>12s}" for k in (EMPTY,) + KINDS))
    weak = 0
    for station, rows in results:
        print(station)
        for row in rows:
            print(f"  {row[0].split('+')[0]:50s}" + "".join(f" {cell(r):>11s}" for r in row[1:]))
            weak += any(r is not None and r[1] < GOOD for r in row[1:])
    print(f"{weak} pictures have a 10th percentile under {GOOD:g}:1 somewhere")


if __name__ == "__main__":
    sys.exit(main())
