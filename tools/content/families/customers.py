"""food/model/: the animal customers.

- skeleton.json, skeleton.atlas, skeleton.png: one skeleton with the skins "cat",
  "dog", "monkey" and "rabbit" and the animations "blink" (idle loop), "happy",
  "hate" and "rage";
- clothes/s01.png ... s18.png: outfits for the "clothes" slot (art.clothes);
- model.json: the customer's layout around its seat: the skeleton's place ("model"),
  the heart meter, the order bubble's centre, and the mouth boxes;
- skeleton.plist: the page as a sprite sheet of the pictures a customer shows beside its
  skeleton (every outfit, every heart frame, the invisible box), named by their own paths,
  so a customer draws from one texture. model.json takes its pictures from it.

Bones: root > body > (tail, arm_l, arm_r, head > (ears, eyes, mouth > spit, fx, steam)).
Slots, back to front: tail, body, clothes, arm_l, arm_r, ears, head, rage, eyes,
mouth, spit, fx, steam."""

import json

from kit import atlas
from kit import layout as L
from kit import plist
from kit.jobs import Job, png
from kit.skeleton import EASE, EASE_IN, EASE_OUT, Skeleton

from art import animals as A
from art import clothes as C
from families import base, heart

FOLDER = "food/model/"
PAGE = "skeleton.png"
SHEET = "skeleton.plist"


# ---- atlas ---------------------------------------------------------------------------

def parts():
    """Every region of the page: (name, w, h, draw_fn, args), in a fixed order."""
    out = []
    for animal in A.ANIMALS:
        out += [(f"{animal}_tail", *A.TAILS[animal][1], A.draw_tail, (animal,)),
                (f"{animal}_body", *A.BODY_SIZE, A.draw_body, (animal,)),
                (f"{animal}_arm", *A.ARM_SIZE, A.draw_arm, (animal,)),
                (f"{animal}_ears", *A.EARS[animal][1], A.draw_ears, (animal,)),
                (f"{animal}_head", *A.HEAD_SIZE, A.draw_head, (animal,)),
                (f"{animal}_red", *A.HEAD_SIZE, A.draw_red_face, (animal,))]
    out.append(("clothes", *C.SIZE, C.draw_clothes, (1,)))
    out += [(f"eyes_{mood}", *A.EYES_SIZE, A.draw_eyes, (mood,)) for mood in A.EYE_MOODS]
    out += [(f"mouth_{mood}", *A.MOUTH_SIZE, A.draw_mouth, (mood,)) for mood in A.MOUTH_MOODS]
    out += [("spit", *A.SPIT_SIZE, A.draw_spit, ()), ("vein", *A.VEIN_SIZE, A.draw_vein, ()),
            ("hearts", *A.HEARTS_SIZE, A.draw_hearts, ()), ("steam", *A.STEAM_SIZE, A.draw_steam, ())]
    return out + [(f"picture{i}", w, h, draw_fn, args) for i, (_, w, h, draw_fn, args) in enumerate(pictures())]


def clothes_file(n):
    return f"{FOLDER}clothes/s{n:02d}.png"


def pictures():
    """The single pictures the page also holds: (path, w, h, draw_fn, args)."""
    out = [(clothes_file(n), *C.SIZE, C.draw_clothes, (n,)) for n in range(1, C.COUNT + 1)]
    out += [(f"food/ui/Heart/{i}.png", *heart.SIZE, heart.draw_heart, (i,)) for i in range(1, heart.FRAMES + 1)]
    return out + [(L.BLANK, 1, 1, base.draw_nothing, ())]


def sheet_plist():
    """The page's single pictures as sprite-sheet frames named by their paths."""
    every = parts()
    (page_w, page_h), places = atlas.pack([(w, h) for _, w, h, _, _ in every])
    first = len(every) - len(pictures())
    frames = {}
    for (path, w, h, _, _), (x, y) in zip(pictures(), places[first:]):
        frames[path] = {"frame": f"{{{{{x},{y}}},{{{w},{h}}}}}", "offset": "{0,0}", "rotated": False,
                        "sourceColorRect": f"{{{{0,0}},{{{w},{h}}}}}", "sourceSize": f"{{{w},{h}}}"}
    return plist.dumps({"frames": frames,
                        "metadata": {"format": 2, "size": f"{{{page_w},{page_h}}}", "textureFileName": PAGE}})


def atlas_text():
    return atlas.text(PAGE, [(name, w, h) for name, w, h, _, _ in parts()])


def atlas_page():
    every = parts()
    return atlas.page(every, extruded={name for name, _, _, _, _ in every[len(every) - len(pictures()):]})


# ---- skeleton ------------------------------------------------------------------------

def _build_setup(sk):
    sk.bone("root")
    sk.bone("body", "root", length=180)
    sk.bone("tail", "body", *A.TAIL_ON_BODY)
    sk.bone("arm_l", "body", -A.ARM_ON_BODY[0], A.ARM_ON_BODY[1], -A.ARM_TURN, 90)
    sk.bone("arm_r", "body", A.ARM_ON_BODY[0], A.ARM_ON_BODY[1], A.ARM_TURN, 90)
    sk.bone("head", "body", *A.HEAD_ON_BODY, length=150)
    sk.bone("ears", "head", *A.EARS_ON_HEAD)
    sk.bone("eyes", "head", *A.EYES_ON_HEAD)
    sk.bone("mouth", "head", *A.MOUTH_ON_HEAD)
    sk.bone("spit", "mouth", *A.SPIT_ON_MOUTH)
    sk.bone("fx", "head", *A.FX_ON_HEAD)
    sk.bone("steam", "head", *A.STEAM_ON_HEAD)
    for slot, bone, attachment in (("tail", "tail", "tail"), ("body", "body", "body"),
                                   ("clothes", "body", "clothes"), ("arm_l", "arm_l", "arm"),
                                   ("arm_r", "arm_r", "arm"), ("ears", "ears", "ears"), ("head", "head", "head"),
                                   ("rage", "head", None), ("eyes", "eyes", "eyes_open"),
                                   ("mouth", "mouth", "mouth_smile"), ("spit", "spit", None), ("fx", "fx", None),
                                   ("steam", "steam", None)):
        sk.slot(slot, bone, attachment)


def _build_skins(sk):
    for animal in A.ANIMALS:
        ears_centre = A.EARS[animal][2]
        placed = (("tail", "tail", "tail", A.TAILS[animal][1], A.TAILS[animal][2]),
                  ("body", "body", "body", A.BODY_SIZE, A.BODY_CENTRE),
                  ("arm_l", "arm", "arm", A.ARM_SIZE, A.ARM_CENTRE),
                  ("arm_r", "arm", "arm", A.ARM_SIZE, A.ARM_CENTRE),
                  ("ears", "ears", "ears", A.EARS[animal][1],
                   (ears_centre[0] - A.EARS_ON_HEAD[0], ears_centre[1] - A.EARS_ON_HEAD[1])),
                  ("head", "head", "head", A.HEAD_SIZE, A.HEAD_CENTRE),
                  ("rage", "face_red", "red", A.HEAD_SIZE, A.HEAD_CENTRE))
        for slot, name, region, size, centre in placed:
            sk.region(animal, slot, name, f"{animal}_{region}", *size, *centre)
    shared = [("clothes", "clothes", "clothes", C.SIZE, C.CENTRE)]
    shared += [("eyes", f"eyes_{m}", f"eyes_{m}", A.EYES_SIZE, (0, 0)) for m in A.EYE_MOODS]
    shared += [("mouth", f"mouth_{m}", f"mouth_{m}", A.MOUTH_SIZE, A.MOUTH_CENTRE) for m in A.MOUTH_MOODS]
    shared += [("spit", "spit", "spit", A.SPIT_SIZE, A.SPIT_CENTRE), ("fx", "vein", "vein", A.VEIN_SIZE, (0, 0)),
               ("fx", "hearts", "hearts", A.HEARTS_SIZE, (0, 0)),
               ("steam", "steam", "steam", A.STEAM_SIZE, A.STEAM_CENTRE)]
    for slot, name, region, size, centre in shared:
        sk.region("default", slot, name, region, *size, *centre)


MOVING_BONES = ("root", "body", "head", "ears", "eyes", "mouth", "spit", "fx", "steam", "arm_l", "arm_r", "tail")
EFFECT_SLOTS = ("rage", "spit", "fx", "steam")
CLEAR, WHITE = "ffffff00", "ffffffff"


def _blink(sk):
    # The idle loop keys every bone and slot that the reactions move, so that blending
    # back into it after a reaction leaves no pose behind.
    anim = sk.animation("blink")
    for bone in MOVING_BONES:
        anim.translate(bone, [(0, 0, 0)]).scale(bone, [(0, 1, 1)]).rotate(bone, [(0, 0)])
    anim.scale("body", [(0, 1, 1, EASE), (1.6, 1.02, 1.035, EASE), (3.2, 1, 1)])
    anim.translate("head", [(0, 0, 0, EASE), (1.6, 0, 3, EASE), (3.2, 0, 0)])
    anim.rotate("head", [(0, 0, EASE), (1.6, 3, EASE), (3.2, 0)])
    anim.rotate("ears", [(0, 0), (2.1, 0, EASE), (2.25, -5, EASE), (2.4, 0)])
    anim.rotate("arm_l", [(0, 0, EASE), (1.6, -3, EASE), (3.2, 0)])
    anim.rotate("arm_r", [(0, 0, EASE), (1.6, 3, EASE), (3.2, 0)])
    anim.rotate("tail", [(0, 0, EASE), (1.6, 12, EASE), (3.2, 0)])
    anim.attachment("eyes", [(0, "eyes_open"), (2.75, "eyes_closed"), (2.9, "eyes_open")])
    anim.attachment("mouth", [(0, "mouth_smile")])
    for slot in EFFECT_SLOTS:
        anim.attachment(slot, [(0, None)]).color(slot, [(0, WHITE)])


def _happy(sk):
    anim = sk.animation("happy")
    hops = [(0, 0, 0, EASE_OUT), (0.18, 0, 30, EASE_IN), (0.36, 0, 0, EASE_OUT), (0.54, 0, 22, EASE_IN),
            (0.72, 0, 0, EASE_OUT), (0.86, 0, 8, EASE_IN), (1.0, 0, 0)]
    anim.translate("root", hops)
    anim.scale("body", [(0, 1, 1), (0.1, 0.96, 1.05), (0.36, 1.07, 0.93), (0.46, 0.98, 1.03), (0.72, 1.05, 0.95),
                        (0.82, 1, 1)])
    anim.rotate("head", [(0, 0, EASE), (0.25, 6, EASE), (0.55, -6, EASE), (0.85, 4, EASE), (1.1, 0)])
    anim.rotate("arm_l", [(0, 0, EASE_OUT), (0.2, -150, EASE), (0.45, -125, EASE), (0.7, -150, EASE), (1.1, 0)])
    anim.rotate("arm_r", [(0, 0, EASE_OUT), (0.2, 150, EASE), (0.45, 125, EASE), (0.7, 150, EASE), (1.1, 0)])
    anim.rotate("ears", [(0, 0), (0.2, 6), (0.4, -6), (0.6, 6), (0.8, 0)])
    anim.rotate("tail", [(0, 0), (0.15, 22), (0.3, -10), (0.45, 22), (0.6, -10), (0.75, 22), (0.9, 0)])
    anim.attachment("eyes", [(0, "eyes_happy"), (1.15, "eyes_open")])
    anim.attachment("mouth", [(0, "mouth_open"), (1.15, "mouth_smile")])
    anim.attachment("fx", [(0.1, "hearts"), (1.1, None)])
    anim.translate("fx", [(0, 0, -10, EASE_OUT), (1.1, -10, 60)])
    anim.scale("fx", [(0, 0.3, 0.3, EASE_OUT), (0.3, 1.1, 1.1), (1.1, 1, 1)])
    anim.color("fx", [(0, WHITE), (0.8, WHITE), (1.1, CLEAR)])
    anim.attachment("rage", [(0, None)])


def _hate(sk):
    anim = sk.animation("hate")
    anim.rotate("head", [(0, 0, EASE), (0.15, 8, EASE), (0.35, -9, EASE), (0.55, 8, EASE), (0.75, -6, EASE),
                         (1.0, 0)])
    anim.translate("head", [(0, 0, 0, EASE), (0.3, -4, -6, EASE), (0.45, 6, 2, EASE), (1.0, 0, 0)])
    anim.rotate("body", [(0, 0, EASE), (0.3, 4, EASE), (1.0, 0)])
    anim.rotate("arm_l", [(0, 0, EASE), (0.3, -18, EASE), (1.2, 0)])
    anim.rotate("arm_r", [(0, 0, EASE), (0.3, 18, EASE), (1.2, 0)])
    anim.rotate("ears", [(0, 0, EASE), (0.3, -8, EASE), (1.2, 0)])
    anim.attachment("eyes", [(0, "eyes_grumpy"), (1.3, "eyes_open")])
    anim.attachment("mouth", [(0, "mouth_smile"), (0.3, "mouth_spit"), (1.3, "mouth_smile")])
    anim.attachment("spit", [(0, None), (0.35, "spit"), (1.05, None)])
    anim.translate("spit", [(0, 0, 0), (0.35, 0, 0, EASE_OUT), (1.0, 70, -26)])
    anim.scale("spit", [(0, 0.4, 0.4), (0.35, 0.4, 0.4, EASE_OUT), (0.6, 1.2, 1.2), (1.0, 1, 1)])
    anim.color("spit", [(0, WHITE), (0.75, WHITE), (1.0, CLEAR)])


def _rage(sk):
    anim = sk.animation("rage")
    shake = [(t / 100, (6 if i % 2 else -6) if 0 < i < 16 else 0) for i, t in enumerate(range(0, 170, 10))]
    anim.rotate("head", shake)
    anim.translate("body", [(t / 100, (3 if i % 2 else -3) if 0 < i < 16 else 0, 0)
                            for i, t in enumerate(range(0, 170, 10))])
    anim.rotate("arm_l", [(0, 0, EASE_OUT), (0.2, -120), (0.3, -100), (0.4, -120), (0.5, -100), (0.6, -120),
                          (0.7, -100), (0.8, -120, EASE), (1.5, 0)])
    anim.rotate("arm_r", [(0, 0, EASE_OUT), (0.2, 120), (0.3, 100), (0.4, 120), (0.5, 100), (0.6, 120),
                          (0.7, 100), (0.8, 120, EASE), (1.5, 0)])
    anim.rotate("ears", [(0, 0, EASE), (0.2, 10), (1.4, 10, EASE), (1.6, 0)])
    anim.attachment("eyes", [(0, "eyes_angry")])
    anim.attachment("mouth", [(0, "mouth_rage")])
    anim.attachment("rage", [(0, "face_red")])
    anim.color("rage", [(0, CLEAR, EASE_OUT), (0.35, WHITE), (0.8, "ffffffb0"), (1.1, WHITE), (1.6, WHITE)])
    anim.attachment("fx", [(0, None), (0.15, "vein")])
    anim.scale("fx", [(0, 0.2, 0.2, EASE_OUT), (0.3, 1.2, 1.2), (0.45, 0.9, 0.9), (0.6, 1.15, 1.15),
                      (0.75, 0.9, 0.9), (0.9, 1.1, 1.1), (1.6, 1, 1)])
    anim.attachment("steam", [(0, None), (0.25, "steam")])
    anim.translate("steam", [(0, 0, 0), (0.25, 0, -10, EASE_OUT), (1.6, 0, 40)])
    anim.scale("steam", [(0, 0.5, 0.5), (0.25, 0.5, 0.5, EASE_OUT), (0.8, 1.15, 1.15), (1.6, 1.3, 1.3)])
    anim.color("steam", [(0, WHITE), (1.1, WHITE), (1.6, CLEAR)])


def skeleton_json():
    sk = Skeleton("customer", 300, 420)
    _build_setup(sk)
    _build_skins(sk)
    for build in (_blink, _happy, _hate, _rage):
        build(sk)
    return sk.dumps()


# ---- the customer's layout -----------------------------------------------------------

MODEL_SIZE = (320, 460)        # centred on the seat
SKELETON_AT = (160, 80)        # the skeleton's root: the bottom of the body, hidden by the counter
SKELETON_SCALE = 0.88
MOUTH_AT = (160, SKELETON_AT[1] + SKELETON_SCALE * (A.HEAD_ON_BODY[1] + A.MOUTH_ON_HEAD[1]))


def model_layout():
    mouth_x, mouth_y = MOUTH_AT
    root = L.panel("Panel_model", *MODEL_SIZE, children=[
        L.image("model", L.BLANK, *SKELETON_AT, scale=(SKELETON_SCALE, SKELETON_SCALE)),
        L.box("rect_mouth", mouth_x, mouth_y - 4, 170, 150, z=2),
        L.box("rect_mouthPos", mouth_x, mouth_y, 16, 16, z=2),
        L.box("popup", 272, 410, 190, 150, z=3),
        # Shown by a fade-in when the order appears.
        L.image("heart", "food/ui/Heart/1.png", 352, 352, z=4, opacity=0),
    ])
    doc = json.loads(L.document(root))
    doc["textures"], doc["texturesPng"] = [SHEET], [PAGE]
    return (json.dumps(doc, indent=1, ensure_ascii=False) + "\n").encode("utf-8")


def jobs():
    out = [Job(FOLDER + "skeleton.json", skeleton_json), Job(FOLDER + "skeleton.atlas", atlas_text),
           Job(FOLDER + PAGE, atlas_page), Job(FOLDER + SHEET, sheet_plist), Job(FOLDER + "model.json", model_layout)]
    out += [png(clothes_file(n), *C.SIZE, C.draw_clothes, n) for n in range(1, C.COUNT + 1)]
    return out
