"""Skeleton data in the common JSON skeleton format that engine/skeleton reads.

Coordinates are the runtime's: y grows upwards and rotations are in degrees, positive
counter-clockwise. A key list is [(time, value...)] with an optional last element
naming the curve into the next key ("stepped" or a four-number Bezier such as EASE);
keys without one are linear.

    sk = Skeleton("name", 200, 300)
    sk.bone("root"); sk.bone("head", "root", y=120)
    sk.slot("head", "head", "head")
    sk.region("default", "head", "head", "cat_head", 180, 160)
    sk.animation("nod").rotate("head", [(0, 0, EASE), (0.5, 10), (1, 0)])
"""

import json

EASE = [0.25, 0.0, 0.75, 1.0]        # slow in, slow out
EASE_OUT = [0.2, 0.8, 0.4, 1.0]      # fast start, soft landing
EASE_IN = [0.6, 0.0, 0.8, 0.4]


def _r(value):
    """Round floats so the file stays short and identical on every machine."""
    if isinstance(value, float):
        value = round(value, 3)
        return int(value) if value == int(value) else value
    return value


def _keys(keys, fields):
    out = []
    for key in keys:
        key = list(key)
        curve = key.pop() if len(key) == len(fields) + 2 else None
        entry = {"time": _r(float(key[0]))}
        for field, value in zip(fields, key[1:]):
            entry[field] = _r(value) if not isinstance(value, str) else value
        if curve is not None:
            entry["curve"] = curve
        out.append(entry)
    return out


class Animation:
    def __init__(self):
        self.bones, self.slots = {}, {}

    def _bone(self, bone, kind, keys, fields):
        self.bones.setdefault(bone, {})[kind] = _keys(keys, fields)
        return self

    def rotate(self, bone, keys):
        return self._bone(bone, "rotate", keys, ("angle",))

    def translate(self, bone, keys):
        return self._bone(bone, "translate", keys, ("x", "y"))

    def scale(self, bone, keys):
        return self._bone(bone, "scale", keys, ("x", "y"))

    def attachment(self, slot, keys):
        """keys: [(time, attachment name or None to show nothing)]."""
        self.slots.setdefault(slot, {})["attachment"] = [{"time": _r(float(t)), "name": n} for t, n in keys]
        return self

    def color(self, slot, keys):
        """keys: [(time, "rrggbbaa"[, curve])]."""
        self.slots.setdefault(slot, {})["color"] = _keys(keys, ("color",))
        return self

    def to_json(self):
        out = {}
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        return out


class Skeleton:
    def __init__(self, name, width, height):
        self.name, self.width, self.height = name, width, height
        self.bones, self.slots, self.skins, self.animations = [], [], {}, {}

    def bone(self, name, parent=None, x=0.0, y=0.0, rotation=0.0, length=0.0):
        bone = {"name": name}
        if parent:
            bone["parent"] = parent
        bone.update(length=_r(float(length)), x=_r(float(x)), y=_r(float(y)), rotation=_r(float(rotation)))
        self.bones.append(bone)

    def slot(self, name, bone, attachment=None, color="ffffffff"):
        """Slots draw in the order they are declared, the first at the back."""
        slot = {"name": name, "bone": bone, "color": color}
        if attachment:
            slot["attachment"] = attachment
        self.slots.append(slot)

    def region(self, skin, slot, name, path, width, height, x=0.0, y=0.0, rotation=0.0, scale=(1.0, 1.0)):
        self.skins.setdefault(skin, {}).setdefault(slot, {})[name] = {
            "path": path, "x": _r(float(x)), "y": _r(float(y)), "scaleX": _r(float(scale[0])),
            "scaleY": _r(float(scale[1])), "rotation": _r(float(rotation)), "width": width, "height": height}

    def animation(self, name):
        return self.animations.setdefault(name, Animation())

    def dumps(self):
        doc = {"skeleton": {"hash": "yumbly-" + self.name, "width": self.width, "height": self.height},
               "bones": self.bones, "slots": self.slots, "skins": self.skins,
               "animations": {name: anim.to_json() for name, anim in self.animations.items()}}
        return (json.dumps(doc, indent=1) + "\n").encode("utf-8")
