"""A job makes the bytes of one output file. Jobs run in worker processes, so the
maker must be a module-level function and its arguments plain picklable values."""

from dataclasses import dataclass

from . import draw


@dataclass(frozen=True)
class Job:
    path: str          # output path under Resources/
    make: object       # callable(*args) -> bytes
    args: tuple = ()

    def run(self):
        data = self.make(*self.args)
        if not isinstance(data, (bytes, bytearray)):
            raise TypeError(f"{self.path}: maker returned {type(data).__name__}, not bytes")
        return bytes(data)


def png(path, width, height, draw_fn, *args):
    """A picture job: draw_fn(ctx, width, height, *args) on a transparent canvas."""
    return Job(path, draw.picture, (width, height, draw_fn) + tuple(args))


def pickable_png(path, width, height, draw_fn, *args):
    """A picture a child picks (a tool, bottle or ingredient): drawn with the light rim of
    draw.rimmed, so it stands out from every customer and wall behind it."""
    return png(path, width, height, draw.rimmed, draw_fn, *args)


def pickable_base_png(path, width, height, draw_fn, *args):
    """A picture a child picks that others are laid on at fixed points: drawn with the rim of
    draw.rimmed_in_place, at full size."""
    return png(path, width, height, draw.rimmed_in_place, draw_fn, *args)


def text(path, content):
    return Job(path, _encode, (content,))


def _encode(content):
    return content.encode("utf-8")
