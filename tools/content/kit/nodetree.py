"""Plist node trees: one sprite (or layer) with one level of named sub-sprites and a set of
named rectangles, as TQSpritePList and TQLayerPList read them.

A sub-sprite's index is its child tag and z-order, so game code dispatches clicks on it and
higher indexes draw on top. Positions are from the lower-left corner of the root picture
(y up), with the centre anchor unless `new_anchor` says otherwise. Every value is text.

    tree("dialog/board.png", [sub("btnClose", 0, "button/close.png", position=(500, 380))],
         rects=[rect("hit", 0, 10, 10, 80, 40)])
"""

from kit import plist


def _number(value):
    return f"{value:g}" if isinstance(value, float) else str(value)


def pair(a, b):
    """The {a,b} text of positions, anchor points and sizes."""
    return "{" + _number(a) + "," + _number(b) + "}"


def attributes(position=None, scale=None, anchor=None, new_anchor=None, rotation=None, visible=None, size=None,
               opacity=None):
    """The attribute keys of a node, in the order the reader applies them."""
    out = {}
    if position is not None:
        out["position"] = pair(*position)
    if scale is not None:
        out["scale"] = _number(scale)
    if anchor is not None:
        out["anchorPoint"] = pair(*anchor)
    if new_anchor is not None:
        out["newAnchorPoint"] = pair(*new_anchor)
    if rotation is not None:
        out["rotation"] = _number(rotation)
    if visible is not None:
        out["visible"] = "true" if visible else "false"
    if size is not None:
        out["contentSize"] = pair(*size)
    if opacity is not None:
        out["opacity"] = str(int(opacity))
    return out


def sub(name, index, filename, **attrs):
    """One sub-sprite: its picture, index (tag and z-order) and attributes."""
    return name, {"filename": filename, "index": str(index), **attributes(**attrs)}


def rect(name, index, x, y, width, height):
    """A named rectangle, lower-left corner (x, y)."""
    return name, {"index": str(index), "position": pair(x, y), "size": pair(width, height)}


def _checked(kind, entries):
    indexes = sorted(int(entry["index"]) for _, entry in entries)
    if indexes != list(range(len(entries))):
        raise ValueError(f"nodetree: {kind} indexes must be 0 ... {len(entries) - 1} once each, got {indexes}")
    names = [name for name, _ in entries]
    if len(set(names)) != len(names):
        raise ValueError(f"nodetree: {kind} names repeat: {names}")
    return dict(entries)


def tree(filename=None, subs=(), rects=(), **attrs):
    """The plist bytes; a layer's tree has no filename."""
    doc = {}
    if filename:
        doc["filename"] = filename
    doc.update(attributes(**attrs))
    if subs:
        doc["subSprite"] = _checked("sub-sprite", list(subs))
    if rects:
        doc["rects"] = _checked("rectangle", list(rects))
    return plist.dumps(doc)
