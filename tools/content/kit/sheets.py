"""Sprite sheets for layout documents: a step that runs over everything the families made,
so every screen's pictures, whichever family adds it, share textures and draw in few calls.

Each layout document with two or more distinct pictures gets a sheet beside it
("X.json" -> "X.sheet.plist" and "X.sheet.png") holding all of them, and lists it in its
"textures" and "texturesPng". Frames are named by the pictures' own paths, so widgets keep
their paths and the single pictures stay for code that loads them by file. Each picture's
edge pixels are repeated into the gap around it, so filtering samples what it sampled
from the single picture. A document that already names sheets, refers to a picture
nobody made, or does not fit one 4096 page is left as it is."""

import fnmatch
import io
import json
import os

import cairo

from . import atlas
from . import draw as D
from . import plist

PICTURE_KEYS = ("fileNameData", "normalData", "pressedData", "disabledData")
# Pictures code makes sprites of by file, with their swapped looks. On every station screen: the
# toolbar, the coin, the tutorial's hand and window, the pause veil and panel, the photo preview's
# buttons (the veil's file stays: a station without the sheet repeats it for the tutorial). The
# parental gate's pictures, read while a gate is built; the home scene's information dialog's.
CODE_SHEETS = {
    "food/ui/station.sheet": ["button/menu.png", "button/home.png", "button/music_on.png", "button/music.png",
                              "button/camera.png", "food/ui/gold.png", "food/ui/hand.png", "food/ui/mask001.png",
                              "food/ui/mask002.png", "food/ui/paused.png", "button/snapshot/close.png",
                              "button/snapshot/facebook.png", "button/snapshot/email.png",
                              "button/snapshot/photos.png"],
    "forParent/gate.sheet": ["forParent/board.png", "forParent/branch.png", "forParent/close.png",
                             "forParent/bird1.png", "forParent/bird2.png", "forParent/bird3.png",
                             "forParent/bird4.png", "forParent/002.png", "forParent/003.png", "forParent/004.png"],
    "infoDialog/dialog.sheet": ["infoDialog/board.png", "infoDialog/close.png", "infoDialog/like.png",
                                "infoDialog/contact.png", "infoDialog/rate.png", "infoDialog/parents.png"],
}
# Pictures code makes by file on one screen, beside the pictures its document draws them with:
# document -> patterns of their paths. Drawn from the document's sheet, they join its batches.
DOCUMENT_EXTRAS = {
    "food/CottonCandy.json": ["food/cottonCandy/colour/colour*.png", "food/cottonCandy/seasoning_placed_*.png",
                              "food/iceCream/seasoning00?/*.png"],
    "food/CottonCandy_Machine.json": ["food/cottonCandy/machine/machine*.png"],
    "food/IceCream.json": ["food/iceCream/cream/cream*.png", "food/iceCream/spoon/spoon*.png",
                           "food/iceCream/seasoning/seasoning_placed_*.png", "food/iceCream/seasoning00?/*.png"],
    "food/Popper.json": ["food/popper/popcorn*.png", "food/popper/popcorn/popcorn*.png",
                         "food/popper/scoop/scoop*.png", "food/popper/cornPopper/*.png"],
    "food/Hamburg.json": ["food/hamburg/food*.png", "food/hamburg/sauce/sauce*.png"],
    "food/Barbecue.json": ["food/barbecue/bottle00?_0?.png", "food/barbecue/bottle00?/*.png"],
    "food/barbecue_db.json": ["food/barbecue/bottle00?.png"],
    "food/Hotdog.json": ["food/hotdog/bread00?.png", "food/hotdog/hotdog.png", "food/hotdog/hotdog_1.png"],
    "food/FrenchFries.json": ["food/frenchFries/frenchFries_oil.png", "food/frenchFries/fryerChips/chips*.png",
                              "food/frenchFries/dishChips*.png", "food/frenchFries/fryerNet_0?.png",
                              "food/frenchFries/fryerNet002_0?.png", "food/popper/scoop/scoop.png"],
    "food/FriedDrumstick.json": ["food/friedDrumstick/friedDrumstick_oil.png", "food/friedDrumstick/drumstick.png",
                                 "food/friedDrumstick/sauce/sauce00?.png"],
    "food/friedDrumstick/FriedDrumstick_db.json": ["food/friedDrumstick/sauceBottle00?.png"],
}
# Order documents drawn from their station's sheet, so a customer's bubble batches with the station's
# pictures and with the other customers' bubbles: order -> station. An order whose pictures do not
# all fit on the station's page keeps a sheet of its own. (The barbecue's keeps its own: on the
# station's larger page its bubble sampled up to 2 off in a few pixels.)
ORDER_SHEETS = {
    "food/friedDrumstick/FriedDrumstick_db.json": "food/FriedDrumstick.json",
    "food/hotdog/hotdog_db.json": "food/Hotdog.json",
    "food/frenchFries/frenchFries_db.json": "food/FrenchFries.json",
    "food/cottonCandy_db.json": "food/CottonCandy.json",
    "food/hamburg_db.json": "food/Hamburg.json",
    "food/iceCream_db_01.json": "food/IceCream.json",
    "food/iceCream_db_02.json": "food/IceCream.json",
    "food/iceCream_db_03.json": "food/IceCream.json",
    "food/juice_db.json": "food/Juice.json",
    "food/popper_db_03.json": "food/Popper.json",
}
EXTRUDE = 1  # pixels on each side; atlas.PAD leaves two between pictures


def _pictures(widget, found):
    for key, value in widget.get("options", {}).items():
        if key in PICTURE_KEYS and isinstance(value, dict) and str(value.get("path", "")).endswith(".png"):
            found.add(value["path"])
    for child in widget.get("children", []):
        _pictures(child, found)


def _variants(found, outputs, claimed=frozenset()):
    """The looks code swaps a document's pictures to: "dir/x.png" -> "dir/x_gray.png", "dir/x_01.png"
    and any other "dir/x_SUFFIX.png" made, so a swap stays on the sheet. Not those another screen's
    extras claim: a frame name on two sheets is drawn from the one read last."""
    stems = {name[: -len(".png")] + "_" for name in found}
    variants = set()
    for rel in outputs:
        path = rel[len("Resources/"):]
        if not (rel.startswith("Resources/") and path.endswith(".png")) or path in found or path in claimed:
            continue
        cut = path.rfind("_")
        if cut > 0 and path[: cut + 1] in stems and "/" not in path[cut:]:
            variants.add(path)
    return variants


def _extras(rel, outputs):
    return _matching(outputs, DOCUMENT_EXTRAS.get(rel[len("Resources/"):], []))


def _matching(outputs, patterns):
    return {path[len("Resources/"):] for path in outputs
            if path.startswith("Resources/") and any(fnmatch.fnmatchcase(path[len("Resources/"):], p) for p in patterns)}


def _pack(outputs, repo, names):
    """(names, surfaces, page, places) of these pictures on one page, or None."""
    pictures = [_picture_bytes(outputs, repo, name) for name in names]
    if len(names) < 2 or any(p is None for p in pictures):
        return None
    surfaces = [cairo.ImageSurface.create_from_png(io.BytesIO(p)) for p in pictures]
    try:
        page, places = atlas.pack([(s.get_width(), s.get_height()) for s in surfaces])
    except ValueError:
        return None
    return names, surfaces, page, places


def _picture_bytes(outputs, repo, path):
    rel = os.path.join("Resources", path)
    if rel in outputs:
        return outputs[rel]
    on_disk = os.path.join(repo, rel)  # a partial run (--only) keeps the other families' files
    if os.path.isfile(on_disk):
        with open(on_disk, "rb") as handle:
            return handle.read()
    return None


def _sheet_png(surfaces, page, places):
    sheet = cairo.ImageSurface(cairo.FORMAT_ARGB32, *page)
    ctx = cairo.Context(sheet)
    for surface, (x, y) in zip(surfaces, places):
        w, h = surface.get_width(), surface.get_height()
        pattern = cairo.SurfacePattern(surface)
        pattern.set_extend(cairo.EXTEND_PAD)
        pattern.set_filter(cairo.FILTER_NEAREST)
        pattern.set_matrix(cairo.Matrix(x0=-x, y0=-y))
        ctx.set_source(pattern)
        ctx.rectangle(x - EXTRUDE, y - EXTRUDE, w + 2 * EXTRUDE, h + 2 * EXTRUDE)
        ctx.fill()
    sheet.flush()
    return D.png_bytes(sheet)


def _sheet_plist(names, surfaces, page, places, picture_name):
    frames = {}
    for name, surface, (x, y) in zip(names, surfaces, places):
        w, h = surface.get_width(), surface.get_height()
        frames[name] = {"frame": f"{{{{{x},{y}}},{{{w},{h}}}}}", "offset": "{0,0}", "rotated": False,
                        "sourceColorRect": f"{{{{0,0}},{{{w},{h}}}}}", "sourceSize": f"{{{w},{h}}}"}
    metadata = {"format": 2, "size": f"{{{page[0]},{page[1]}}}", "textureFileName": picture_name}
    return plist.dumps({"frames": frames, "metadata": metadata})


def _write_sheet(outputs, base, packed):
    names, surfaces, page, places = packed
    picture_name = os.path.basename(base) + ".png"
    outputs["Resources/" + base + ".png"] = _sheet_png(surfaces, page, places)
    outputs["Resources/" + base + ".plist"] = _sheet_plist(names, surfaces, page, places, picture_name)


def _document(outputs, rel):
    try:
        doc = json.loads(outputs[rel])
    except ValueError:
        return None
    if not isinstance(doc, dict) or "widgetTree" not in doc or doc.get("textures"):
        return None
    return doc


def _document_pictures(outputs, rel, claimed):
    """(the pictures a document names, those with its swapped looks and extras) or None."""
    doc = _document(outputs, rel)
    if doc is None:
        return None
    found = set()
    _pictures(doc["widgetTree"], found)
    extras = _extras(rel, outputs)
    return found, found | _variants(found, outputs, claimed - extras) | extras


def _name_sheet(outputs, rel, base):
    """The document at rel draws from the sheet base ("Resources/..." without ".plist"), named from
    the document's folder."""
    doc = _document(outputs, rel)
    name = os.path.relpath(base, os.path.dirname(rel))
    doc["textures"] = [name + ".plist"]
    doc["texturesPng"] = [name + ".png"]
    outputs[rel] = (json.dumps(doc, indent=1, ensure_ascii=False) + "\n").encode("utf-8")


def add_sheets(outputs, repo):
    """outputs: {repo-relative path: bytes}, changed in place: sheets added, documents naming them."""
    claimed = _matching(outputs, [p for patterns in DOCUMENT_EXTRAS.values() for p in patterns])
    orders = {"Resources/" + order: "Resources/" + station for order, station in ORDER_SHEETS.items()}
    held = {}  # station document -> the pictures its sheet holds
    documents = sorted(p for p in outputs if p.endswith(".json"))
    for rel in [p for p in documents if p not in orders] + [p for p in documents if p in orders]:
        pictures = _document_pictures(outputs, rel, claimed)
        if not pictures:
            continue
        found, wanted = pictures
        station = orders.get(rel)
        if station in held and wanted <= held[station]:
            _name_sheet(outputs, rel, station[: -len(".json")] + ".sheet")
            continue
        plain = _pack(outputs, repo, sorted(found))
        if not plain:
            continue
        # With the swapped looks, the screen's extras and its orders' pictures, unless they would need a
        # larger page than 2048 a side.
        for order in (o for o, s in orders.items() if s == rel and o in outputs):
            wanted |= (_document_pictures(outputs, order, claimed) or (set(), set()))[1]
        extended = _pack(outputs, repo, sorted(wanted))
        fits = extended and max(extended[2]) <= max(2048, max(plain[2]))
        base = rel[len("Resources/"): -len(".json")] + ".sheet"
        _write_sheet(outputs, base, extended if fits else plain)
        held[rel] = set((extended if fits else plain)[0])
        _name_sheet(outputs, rel, "Resources/" + base)
    for base, names in sorted(CODE_SHEETS.items()):
        found = set(names)
        packed = _pack(outputs, repo, sorted(found | _variants(found, outputs)))
        if packed:
            _write_sheet(outputs, base, packed)
