"""Layout documents: the JSON screens the layout loader builds node trees from.

Widgets are plain dicts made by the functions below and nested with `children=`.
Positions are measured from the parent's anchor point, so every panel here (and the
root) keeps its anchor at (0, 0): a child's "x"/"y" is then simply its place from the
panel's lower-left corner. Sprites keep the centre anchor unless told otherwise.

    document(panel("root", 1024, 768, children=[image("bg", "food/x.png", 512, 384)]))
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


def button(name, normal, pressed, x, y, **common):
    extra = {"normalData": {"path": normal}, "pressedData": {"path": pressed}}
    return _widget("Button", name, x, y, extra, None, **common)


def label(name, text, x, y, size, colour=(58, 35, 68), font="Arial", align=1, **common):
    extra = {"text": text, "fontName": font, "fontSize": size, "hAlignment": align, "vAlignment": 1,
             "colorR": colour[0], "colorG": colour[1], "colorB": colour[2]}
    return _widget("Label", name, x, y, extra, None, **common)


def document(root):
    """The file bytes: no sprite sheets, no timelines, keys in a stable order."""
    doc = {"textures": [], "texturesPng": [], "widgetTree": root, "animation": {"actionlist": []}}
    return (json.dumps(doc, indent=1, ensure_ascii=False) + "\n").encode("utf-8")
