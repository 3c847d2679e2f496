"""Layout documents: the JSON screens the layout loader builds node trees from.

Widgets are plain dicts made by the functions below and nested with `children=`.
Positions are measured from the parent's anchor point, so every panel here (and the
root) keeps its anchor at (0, 0): a child's "x"/"y" is then simply its place from the
panel's lower-left corner. Sprites keep the centre anchor unless told otherwise.

    document(panel("root", 1024, 768, children=[image("bg", "food/x.png", 512, 384)]))

Timelines ("animation" -> "actionlist") are named lists of tracks, one per widget, each a
list of key frames in frame units (`unittime` seconds each). Every key frame sets all of
position, rotation, scale and opacity, so `keyframe` starts from the widget's own values
and changes only what is given:

    sun = image("sun", "food/sun.png", 900, 700)
    rise = timeline("aniSun", [track(sun, [keyframe(sun, 0, y=600, opacity=0),
                                           keyframe(sun, 10, tween=BACK_OUT)])])
    document(panel("root", 1024, 768, children=[sun]), animations=[rise])
"""

import json

BLANK = "base/none.png"   # 1 x 1 transparent: invisible boxes are this picture, scaled


def _widget(classname, name, x, y, extra, children, z=0, scale=(1.0, 1.0), anchor=(0.5, 0.5),
            rotation=0.0, tag=0, visible=True):
    options = {"classname": classname, "name": name, "x": x, "y": y, "ZOrder": z,
               "scaleX": scale[0], "scaleY": scale[1],
               "anchorPointX": anchor[0], "anchorPointY": anchor[1],
               "rotation": rotation, "tag": tag, "visible": visible}
    options.update(extra)
    return {"classname": classname, "options": options, "children": list(children or [])}


def panel(name, width, height, x=0, y=0, children=None, clip=False, **common):
    extra = {"width": width, "height": height, "clipAble": clip}
    return _widget("Panel", name, x, y, extra, children, anchor=(0.0, 0.0), **common)


def image(name, path, x, y, children=None, flip=(False, False), colour=None, opacity=255, **common):
    extra = {"fileNameData": {"path": path}, "flipX": flip[0], "flipY": flip[1], "opacity": opacity}
    if colour:
        extra.update(colorR=colour[0], colorG=colour[1], colorB=colour[2])
    return _widget("ImageView", name, x, y, extra, children, **common)


def box(name, x, y, width, height, **common):
    """An invisible rectangle centred on (x, y), for hit areas and aim points."""
    return image(name, BLANK, x, y, scale=(float(width), float(height)), **common)


def button(name, normal, pressed, x, y, disabled=None, title=None, title_size=20, title_colour=(255, 255, 255),
           font="Arial", **common):
    """A button; `disabled` is its greyed look, `title` the text the button shows on itself."""
    extra = {"normalData": {"path": normal}, "pressedData": {"path": pressed}}
    if disabled:
        extra["disabledData"] = {"path": disabled}
    if title is not None:
        extra.update(text=title, fontName=font, fontSize=title_size, textColorR=title_colour[0],
                     textColorG=title_colour[1], textColorB=title_colour[2])
    return _widget("Button", name, x, y, extra, None, **common)


def label(name, text, x, y, size, colour=(58, 35, 68), font="Arial", align=1, **common):
    extra = {"text": text, "fontName": font, "fontSize": size, "hAlignment": align, "vAlignment": 1,
             "colorR": colour[0], "colorG": colour[1], "colorB": colour[2]}
    return _widget("Label", name, x, y, extra, None, **common)


# ---- timelines ---------------------------------------------------------------------------

# Easings of the step that ends at a key frame ("tweenType").
(LINEAR, SINE_IN, SINE_OUT, SINE_IN_OUT, QUAD_IN, QUAD_OUT, QUAD_IN_OUT, CUBIC_IN, CUBIC_OUT, CUBIC_IN_OUT,
 QUART_IN, QUART_OUT, QUART_IN_OUT, QUINT_IN, QUINT_OUT, QUINT_IN_OUT, EXPO_IN, EXPO_OUT, EXPO_IN_OUT,
 CIRC_IN, CIRC_OUT, CIRC_IN_OUT, ELASTIC_IN, BACK_OUT, BACK_IN_OUT, BOUNCE_IN, BOUNCE_OUT, BOUNCE_IN_OUT) = range(28)
BEZIER = -1   # the custom curve of `bezier(...)`


def bezier(x1, y1, x2, y2):
    """The parameters of a custom cubic curve from (0, 0) to (1, 1) through two control points."""
    return [0.0, 0.0, x1, y1, x2, y2, 1.0, 1.0]


def frame(at, x, y, rotation=0.0, scale=(1.0, 1.0), opacity=255, tween=LINEAR, parameters=None):
    """One key frame at frame unit `at`; x/y are measured like a widget's (from the parent's anchor)."""
    if not (-1 <= tween <= BOUNCE_IN_OUT):
        raise ValueError(f"layout: tweenType {tween} is not an easing")
    key = {"frameid": int(at), "positionx": x, "positiony": y, "rotation": rotation,
           "scalex": scale[0], "scaley": scale[1], "opacity": opacity, "tweenType": tween}
    if parameters is not None:
        key["tweenParameter"] = list(parameters)
    return key


def keyframe(widget, at, **changes):
    """A key frame that keeps the widget's own place, turn, scale and opacity except for `changes`
    (x, y, rotation, scale, opacity, tween, parameters)."""
    o = widget["options"]
    values = {"x": o["x"], "y": o["y"], "rotation": o["rotation"], "scale": (o["scaleX"], o["scaleY"]),
              "opacity": o.get("opacity", 255)}
    values.update(changes)
    return frame(at, **values)


def track(widget, frames, tag=0):
    """The key frames of one widget (a widget dict or its name), in time order; `tag` is the tag of
    the track's action, by which the game stops and asks about it."""
    name = widget if isinstance(widget, str) else widget["options"]["name"]
    ids = [f["frameid"] for f in frames]
    if not frames or ids != sorted(ids):
        raise ValueError(f"layout: track of {name!r} needs key frames in time order, got {ids}")
    return {"name": name, "ActionTag": tag, "actionframelist": list(frames)}


def timeline(name, tracks, loop=False, unittime=0.1):
    """A named animation: every track repeats forever when `loop`."""
    if not tracks:
        raise ValueError(f"layout: timeline {name!r} has no tracks")
    return {"name": name, "loop": loop, "unittime": unittime, "actionnodelist": list(tracks)}


def _widget_names(widget):
    for child in widget["children"]:
        yield child["options"]["name"]
        yield from _widget_names(child)


def document(root, animations=()):
    """The file bytes: no sprite sheets, the given timelines, keys in a stable order."""
    names = [a["name"] for a in animations]
    if len(names) != len(set(names)):
        raise ValueError(f"layout: timeline names repeat: {names}")
    widgets = set(_widget_names(root))
    for animation in animations:
        for t in animation["actionnodelist"]:
            if t["name"] not in widgets:
                raise ValueError(f"layout: timeline {animation['name']!r} animates {t['name']!r}, not in the tree")
    doc = {"textures": [], "texturesPng": [], "widgetTree": root, "animation": {"actionlist": list(animations)}}
    return (json.dumps(doc, indent=1, ensure_ascii=False) + "\n").encode("utf-8")
