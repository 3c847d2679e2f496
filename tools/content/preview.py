"""A rough stand-in for the layout loader and the skeleton runtime, to look at content
before the game can show it: draws layouts (and skeletons) into a PNG.

  preview layout OUT.png LAYER... [--size 1024x768] [--boxes] [--show-hidden]
                 [--skeleton NODE=JSON,ATLAS,SKIN[,ANIMATION,TIME]] [--mark X,Y] [--rect X,Y,W,H]
      LAYER is LAYOUT[@X,Y[,AX,AY]]: the layout's root placed with its anchor (AX, AY)
      (default 0, 0) at (X, Y) of the picture; layers are drawn in the order given.
      --skeleton draws a skeleton at the place of every node named NODE.
  preview skeleton OUT.png JSON ATLAS --skins a,b --animations x,y --times 0,0.2,...
      a sheet: one row per skin and animation, one column per time.

Coordinates are design points, y up. Paths are relative to Resources/. The layout
rules followed are the loader's: positions are measured from the parent's anchor
point, rotation is clockwise, z-order sorts siblings, invisible nodes hide their
subtree. Labels are drawn with the font's metrics, so their size is close, not exact."""

import argparse
import json
import math
import os
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(os.path.dirname(os.path.dirname(HERE)), "Resources")
FONT = "Liberation Sans"

_surfaces = {}


def resource(path):
    return os.path.join(RESOURCES, path)


def load_png(path):
    if path not in _surfaces:
        full = resource(path)
        _surfaces[path] = cairo.ImageSurface.create_from_png(full) if os.path.exists(full) else None
        if _surfaces[path] is None:
            print(f"preview: missing picture {path}", file=sys.stderr)
    return _surfaces[path]


def member(obj, key, default=None):
    """Layout keys are matched without regard to case."""
    if not isinstance(obj, dict):
        return default
    for k, v in obj.items():
        if k.lower() == key.lower():
            return v
    return default


# ---- skeletons -----------------------------------------------------------------------

def read_atlas(path):
    regions, page = {}, None
    folder = os.path.dirname(path)
    with open(resource(path), encoding="utf-8") as handle:
        lines = handle.read().split("\n")
    expect_page, current = True, None
    for raw in lines:
        line = raw.strip()
        if not line:
            expect_page = True
            continue
        if expect_page:
            page, expect_page, current = load_png(os.path.join(folder, line)), False, None
            continue
        if ":" not in line:
            current = regions.setdefault(line, {"page": page})
            continue
        key, value = (part.strip() for part in line.split(":", 1))
        if current is not None and key in ("xy", "size"):
            current[key] = tuple(int(float(v)) for v in value.split(","))
    return regions


def bezier_percent(curve, x):
    cx1, cy1, cx2, cy2 = curve
    lo, hi = 0.0, 1.0
    for _ in range(30):
        t = (lo + hi) / 2
        bx = 3 * (1 - t) ** 2 * t * cx1 + 3 * (1 - t) * t * t * cx2 + t ** 3
        lo, hi = (t, hi) if bx < x else (lo, t)
    t = (lo + hi) / 2
    return 3 * (1 - t) ** 2 * t * cy1 + 3 * (1 - t) * t * t * cy2 + t ** 3


def sample(keys, time, fields, stepped=False):
    """Values of the key list at `time` (None before the first key)."""
    if not keys or time < keys[0]["time"]:
        return None
    for i, key in enumerate(keys):
        nxt = keys[i + 1] if i + 1 < len(keys) else None
        if nxt is None or time < nxt["time"]:
            if nxt is None or stepped or key.get("curve") == "stepped":
                return [key.get(f) for f in fields]
            p = (time - key["time"]) / (nxt["time"] - key["time"])
            if isinstance(key.get("curve"), list):
                p = bezier_percent(key["curve"], p)
            return [(key[f], nxt[f], p) for f in fields]
    return None


def lerp(triple, turn=False):
    if not isinstance(triple, tuple):
        return triple
    a, b, p = triple
    delta = b - a
    if turn:
        delta = math.remainder(delta, 360)
    return a + delta * p


def colour(text):
    text = text or "ffffffff"
    return [int(text[i:i + 2], 16) / 255 for i in range(0, 8, 2)]


def pose(data, animation, time):
    bones = {b["name"]: dict(b, rot=b.get("rotation", 0), sx=b.get("scaleX", 1), sy=b.get("scaleY", 1),
                             px=b.get("x", 0), py=b.get("y", 0)) for b in data["bones"]}
    slots = {s["name"]: dict(att=s.get("attachment"), col=colour(s.get("color"))) for s in data["slots"]}
    anim = data.get("animations", {}).get(animation, {}) if animation else {}
    for name, lines in anim.get("bones", {}).items():
        b = bones[name]
        if "rotate" in lines and (v := sample(lines["rotate"], time, ("angle",))):
            b["rot"] = b.get("rotation", 0) + lerp(v[0], True)
        if "translate" in lines and (v := sample(lines["translate"], time, ("x", "y"))):
            b["px"], b["py"] = b.get("x", 0) + lerp(v[0]), b.get("y", 0) + lerp(v[1])
        if "scale" in lines and (v := sample(lines["scale"], time, ("x", "y"))):
            b["sx"], b["sy"] = lerp(v[0]), lerp(v[1])
    for name, lines in anim.get("slots", {}).items():
        if "attachment" in lines and (v := sample(lines["attachment"], time, ("name",), True)):
            slots[name]["att"] = v[0]
        if "color" in lines and (v := sample(lines["color"], time, ("color",))):
            c = v[0]
            slots[name]["col"] = ([a + (b - a) * c[2] for a, b in zip(colour(c[0]), colour(c[1]))]
                                  if isinstance(c, tuple) else colour(c))
    for b in data["bones"]:
        me = bones[b["name"]]
        parent = bones.get(b.get("parent"))
        if parent:
            m = parent["m"]
            me["wx"] = me["px"] * m[0] + me["py"] * m[2] + parent["wx"]
            me["wy"] = me["px"] * m[1] + me["py"] * m[3] + parent["wy"]
            me["wsx"], me["wsy"] = parent["wsx"] * me["sx"], parent["wsy"] * me["sy"]
            me["wr"] = parent["wr"] + me["rot"]
        else:
            me["wx"], me["wy"], me["wsx"], me["wsy"], me["wr"] = me["px"], me["py"], me["sx"], me["sy"], me["rot"]
        r = math.radians(me["wr"])
        me["m"] = (math.cos(r) * me["wsx"], math.sin(r) * me["wsx"], -math.sin(r) * me["wsy"], math.cos(r) * me["wsy"])
    return bones, slots


def draw_skeleton(ctx, json_path, atlas_path, skin, animation=None, time=0.0, alpha=1.0):
    """Draws in the current space, which must be y-up with the skeleton origin at 0, 0."""
    with open(resource(json_path), encoding="utf-8") as handle:
        data = json.load(handle)
    regions = read_atlas(atlas_path)
    bones, slots = pose(data, animation, time)
    skins = data.get("skins", {})
    for slot in data["slots"]:
        state = slots[slot["name"]]
        name = state["att"]
        if not name:
            continue
        att = skins.get(skin, {}).get(slot["name"], {}).get(name) or skins.get("default", {}).get(slot["name"], {}).get(name)
        if not att:
            print(f"preview: no attachment {name} in slot {slot['name']}", file=sys.stderr)
            continue
        region = regions.get(att.get("path", name))
        if not region or region["page"] is None:
            continue
        b = bones[slot["bone"]]
        m = b["m"]
        ctx.save()
        ctx.transform(cairo.Matrix(m[0], m[1], m[2], m[3], b["wx"], b["wy"]))
        ctx.translate(att.get("x", 0), att.get("y", 0))
        ctx.rotate(math.radians(att.get("rotation", 0)))
        w, h = att["width"], att["height"]
        rw, rh = region["size"]
        ctx.scale(att.get("scaleX", 1) * w / rw, att.get("scaleY", 1) * h / rh)
        ctx.translate(-rw / 2, rh / 2)
        ctx.scale(1, -1)
        ctx.rectangle(0, 0, rw, rh)
        ctx.clip()
        ctx.set_source_surface(region["page"], -region["xy"][0], -region["xy"][1])
        ctx.paint_with_alpha(state["col"][3] * alpha)
        ctx.restore()


# ---- layouts -------------------------------------------------------------------------

def png_size(path):
    surface = load_png(path)
    return (surface.get_width(), surface.get_height()) if surface else (0, 0)


def content_size(widget, ctx):
    o = member(widget, "options", {})
    cls = member(widget, "classname")
    if cls in ("Panel", "ScrollView", "ListView", "PageView"):
        return member(o, "width", 0), member(o, "height", 0)
    if cls in ("ImageView", "Button", "LabelBMFont", "ZVSpineView") and member(o, "ignoreSize", True) is False:
        return member(o, "width", 0), member(o, "height", 0)
    if cls == "ImageView":
        return png_size(member(member(o, "fileNameData", {}), "path", ""))
    if cls == "Button":
        return png_size(member(member(o, "normalData", {}), "path", ""))
    if cls == "Label":
        ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
        ctx.set_font_size(member(o, "fontSize", 20))
        ext = ctx.text_extents(member(o, "text", "") or "")
        return ext.x_advance, member(o, "fontSize", 20) * 1.15
    return 0, 0


class Painter:
    def __init__(self, ctx, args):
        self.ctx, self.args, self.boxes = ctx, args, []
        self.skeletons = {}
        for entry in args.skeleton or []:
            node, files = entry.split("=", 1)
            self.skeletons[node] = files.split(",")

    def widget(self, widget, parent_size, parent_anchor, is_root=False):
        ctx = self.ctx
        o = member(widget, "options", {})
        if member(o, "visible", True) is False and not self.args.show_hidden:
            return
        w, h = content_size(widget, ctx)
        ax, ay = member(o, "anchorPointX", 0.5), member(o, "anchorPointY", 0.5)
        ctx.save()
        if not is_root:
            ctx.translate(member(o, "x", 0) + parent_size[0] * parent_anchor[0],
                          member(o, "y", 0) + parent_size[1] * parent_anchor[1])
            ctx.rotate(-math.radians(member(o, "rotation", 0)))
            ctx.scale(member(o, "scaleX", 1), member(o, "scaleY", 1))
            px, py = o.get("placeAnchor", (ax, ay))
            ctx.translate(-px * w, -py * h)
        alpha = (member(o, "opacity", 255) % 256) / 255
        if member(o, "visible", True) is False:
            alpha *= 0.45
        self.draw_self(widget, o, w, h, alpha)
        name = member(o, "name")
        if name and not is_root:
            self.boxes.append((name, [ctx.user_to_device(px, py) for px, py in ((0, 0), (w, 0), (w, h), (0, h))]))
        children = member(widget, "children", []) or []
        order = sorted(range(len(children)), key=lambda i: (member(member(children[i], "options", {}), "ZOrder", 0), i))
        for i in order:
            self.widget(children[i], (w, h), (ax, ay))
        ctx.restore()

    def draw_self(self, widget, o, w, h, alpha):
        ctx = self.ctx
        cls = member(widget, "classname")
        path = None
        if cls == "ImageView":
            path = member(member(o, "fileNameData", {}), "path")
        elif cls == "Button":
            path = member(member(o, "normalData", {}), "path")
        if path:
            surface = load_png(path)
            if surface is None:
                ctx.rectangle(0, 0, w or 40, h or 40)
                ctx.set_source_rgba(1, 0, 1, 0.8)
                ctx.fill()
                return
            ctx.save()
            sw, sh = surface.get_width(), surface.get_height()
            if sw and sh:
                ctx.scale(w / sw, h / sh)
            if member(o, "flipX", False):
                ctx.translate(sw, 0)
                ctx.scale(-1, 1)
            if member(o, "flipY", False):
                ctx.translate(0, sh)
                ctx.scale(1, -1)
            ctx.translate(0, sh)
            ctx.scale(1, -1)
            ctx.set_source_surface(surface, 0, 0)
            ctx.get_source().set_extend(cairo.EXTEND_PAD)
            ctx.rectangle(0, 0, sw, sh)
            ctx.clip()
            ctx.paint_with_alpha(alpha)
            ctx.restore()
        if cls == "Label":
            ctx.save()
            ctx.translate(0, h * 0.28)
            ctx.scale(1, -1)
            ctx.move_to(0, 0)
            ctx.set_source_rgba(member(o, "colorR", 255) / 255, member(o, "colorG", 255) / 255,
                                member(o, "colorB", 255) / 255, alpha)
            ctx.show_text(member(o, "text", "") or "")
            ctx.restore()
        name = member(o, "name")
        if name in self.skeletons:
            files = self.skeletons[name]
            ctx.save()
            ctx.translate(w * member(o, "anchorPointX", 0.5), h * member(o, "anchorPointY", 0.5))
            draw_skeleton(ctx, files[0], files[1], files[2], files[3] if len(files) > 3 else None,
                          float(files[4]) if len(files) > 4 else 0.0)
            ctx.restore()

    def outline_boxes(self):
        ctx = self.ctx
        ctx.save()
        ctx.identity_matrix()
        ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        ctx.set_font_size(11)
        for name, corners in self.boxes:
            ctx.move_to(*corners[0])
            for corner in corners[1:]:
                ctx.line_to(*corner)
            ctx.close_path()
            ctx.set_source_rgba(0, 0.6, 1, 0.9)
            ctx.set_line_width(1.5)
            ctx.stroke()
            x, y = min(c[0] for c in corners), min(c[1] for c in corners)
            ctx.move_to(x + 2, y + 12)
            ctx.set_source_rgba(0, 0.25, 0.6, 1)
            ctx.show_text(name)
        ctx.restore()


def parse_layer(spec):
    spec, _, z = spec.partition("^")
    path, _, place = spec.partition("@")
    numbers = [float(v) for v in place.split(",")] if place else []
    x, y = (numbers + [0, 0])[:2]
    ax, ay = (numbers[2:4] + [0, 0])[:2]
    return path, x, y, ax, ay, (int(z) if z else None)


def run_layout(args):
    width, height = (int(v) for v in args.size.split("x"))
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(0.85, 0.85, 0.88)
    ctx.paint()
    ctx.translate(0, height)
    ctx.scale(1, -1)
    painter = Painter(ctx, args)
    layers = []
    for spec in args.layers:
        path, x, y, ax, ay, z = parse_layer(spec)
        with open(resource(path), encoding="utf-8") as handle:
            root = member(json.load(handle), "widgetTree")
        if z is not None and layers:
            # Added to the previous layer's root like code adds a node, at z-order z.
            root = json.loads(json.dumps(root))
            # The anchor is set after loading, so the children keep their places.
            root["options"].update(x=x, y=y, placeAnchor=(ax, ay), ZOrder=z)
            layers[-1][0]["children"].append(root)
            continue
        layers.append((root, x, y, ax, ay))
    for root, x, y, ax, ay in layers:
        w, h = content_size(root, ctx)
        ctx.save()
        ctx.translate(x - ax * w, y - ay * h)
        painter.widget(root, (w, h), (0, 0), is_root=True)
        ctx.restore()
    if args.boxes:
        painter.outline_boxes()
    ctx.set_line_width(2)
    for mark in args.mark or []:
        mx, my = (float(v) for v in mark.split(","))
        ctx.move_to(mx - 8, my)
        ctx.line_to(mx + 8, my)
        ctx.move_to(mx, my - 8)
        ctx.line_to(mx, my + 8)
        ctx.set_source_rgb(1, 0, 0)
        ctx.stroke()
    for rect in args.rect or []:
        rx, ry, rw, rh = (float(v) for v in rect.split(","))
        ctx.rectangle(rx, ry, rw, rh)
        ctx.set_source_rgba(1, 0, 0, 0.9)
        ctx.stroke()
    surface.write_to_png(args.out)


def run_skeleton(args):
    skins, animations = args.skins.split(","), args.animations.split(",")
    times = [float(t) for t in args.times.split(",")]
    cell = args.cell
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, cell * len(times), cell * len(skins) * len(animations))
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(0.93, 0.9, 0.86)
    ctx.paint()
    row = 0
    for skin in skins:
        for animation in animations:
            for col, time in enumerate(times):
                ctx.save()
                ctx.translate(col * cell + cell / 2, (row + 1) * cell - 10)
                ctx.scale(args.zoom, -args.zoom)
                draw_skeleton(ctx, args.json, args.atlas, skin, animation, time)
                ctx.restore()
                ctx.set_source_rgb(0.2, 0.1, 0.25)
                ctx.select_font_face(FONT)
                ctx.set_font_size(13)
                ctx.move_to(col * cell + 6, row * cell + 16)
                ctx.show_text(f"{skin} {animation} {time:g}")
            row += 1
    surface.write_to_png(args.out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="mode", required=True)
    lay = sub.add_parser("layout")
    lay.add_argument("out")
    lay.add_argument("layers", nargs="+")
    lay.add_argument("--size", default="1024x768")
    lay.add_argument("--boxes", action="store_true")
    lay.add_argument("--show-hidden", action="store_true")
    lay.add_argument("--skeleton", action="append")
    lay.add_argument("--mark", action="append")
    lay.add_argument("--rect", action="append")
    sk = sub.add_parser("skeleton")
    sk.add_argument("out")
    sk.add_argument("json")
    sk.add_argument("atlas")
    sk.add_argument("--skins", required=True)
    sk.add_argument("--animations", required=True)
    sk.add_argument("--times", default="0")
    sk.add_argument("--cell", type=int, default=300)
    sk.add_argument("--zoom", type=float, default=0.6)
    args = parser.parse_args()
    (run_layout if args.mode == "layout" else run_skeleton)(args)


if __name__ == "__main__":
    main()
