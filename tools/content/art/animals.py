"""The customers: four animals that share one skeleton and one face.

Every part is drawn in the space of the bone it hangs on (art.bone_space), so the
numbers here are the skeleton's. Head-mounted parts (ears, the red face of rage) are
drawn in head space. The animals share the torso, so every outfit fits every animal;
they differ by head, ears, tail and fur. Eyes, mouths and effects are one set for all.

PARTS lists each region: name -> (width, height, centre in its bone's space, drawing)."""

import math

from kit import draw as D
from kit import palette as P

from art import bone_space as B

LINE = 5.0                 # outline of the big parts, in points
THIN = 3.5

# ---- where the bones sit (parent space) ---------------------------------------------

HEAD_ON_BODY = (0, 165)
EARS_ON_HEAD = (0, 120)
EYES_ON_HEAD = (0, 86)
MOUTH_ON_HEAD = (0, 36)
SPIT_ON_MOUTH = (26, -4)
FX_ON_HEAD = (88, 142)
STEAM_ON_HEAD = (0, 152)
TAIL_ON_BODY = (56, 74)
ARM_ON_BODY = 60, 150      # shoulders at (-60, 150) and (60, 150)
ARM_TURN = 10              # arms hang a little away from the body

FUR = {
    "cat": dict(fur=P.hex_colour("#ffae57"), deep=P.hex_colour("#e97f2a"), light=P.hex_colour("#fff1dc"),
                inner=P.hex_colour("#ff9fb6")),
    "dog": dict(fur=P.hex_colour("#e3b27a"), deep=P.hex_colour("#96603a"), light=P.hex_colour("#fff3e2"),
                inner=P.hex_colour("#c98a5a")),
    "monkey": dict(fur=P.hex_colour("#a56a43"), deep=P.hex_colour("#7a4a2c"), light=P.hex_colour("#f7d2aa"),
                   inner=P.hex_colour("#f7d2aa")),
    "rabbit": dict(fur=P.hex_colour("#f6f2fb"), deep=P.hex_colour("#d9cfe6"), light=P.WHITE,
                   inner=P.hex_colour("#ffaac4")),
}
BLUSH = P.hex_colour("#ff7f9e")


def _rotated_ellipse(cx, cy, rx, ry, degrees):
    def path(ctx):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(math.radians(degrees))
        ctx.scale(rx, ry)
        ctx.new_sub_path()
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.close_path()
        ctx.restore()
    return path


def _mirror(points):
    return [(-x, y) for x, y in points]


# ---- heads (head space: the head bone sits on the neck, the face centre near y 75) --

def head_shape(animal):
    if animal == "cat":
        tuft = [(78, 64), (101, 52), (84, 42), (98, 30), (76, 24)]
        return D.union(D.ellipse(0, 74, 88, 66), D.polygon(tuft), D.polygon(_mirror(tuft)))
    if animal == "dog":
        return D.union(D.ellipse(0, 78, 82, 72), D.ellipse(0, 38, 54, 36))
    if animal == "monkey":
        return D.ellipse(0, 76, 86, 76)
    return D.union(D.ellipse(0, 74, 78, 72), D.circle(-50, 38, 34), D.circle(50, 38, 34))


HEAD_SIZE = (214, 190)
HEAD_CENTRE = (0, 76)


def _blush(ctx, dx=56, y=44):
    for side in (-1, 1):
        D.paint(ctx, D.ellipse(side * dx, y, 17, 10), fill=BLUSH, alpha=0.55)


def _whiskers(ctx, colour, alpha):
    for side in (-1, 1):
        for dy, tilt in ((6, 8), (-2, 0), (-10, -8)):
            def line(c, s=side, dy=dy, tilt=tilt):
                c.move_to(s * 34, 44 + dy)
                c.line_to(s * 84, 46 + dy + tilt)
            B.stroke(ctx, line, 2.6, colour, alpha)


def _cat_face(ctx, f):
    for x, y, w in ((0, 132, 9), (-24, 128, 7), (24, 128, 7)):
        D.paint(ctx, D.polygon([(x - w, y + 10), (x + w, y + 10), (x, y - 14)]), fill=f["deep"])
    D.paint(ctx, D.union(D.ellipse(-16, 40, 22, 17), D.ellipse(16, 40, 22, 17)), fill=f["light"])
    _blush(ctx)
    _whiskers(ctx, P.OUTLINE, 0.8)
    D.paint(ctx, D.polygon([(-9, 58), (9, 58), (0, 48)]), fill=f["inner"], width=THIN)


def _dog_face(ctx, f):
    D.paint(ctx, D.ellipse(-34, 90, 31, 29), fill=f["deep"], alpha=0.9)
    D.paint(ctx, D.ellipse(0, 40, 52, 34), fill=f["light"])
    _blush(ctx, 60, 50)
    D.paint(ctx, D.ellipse(0, 57, 17, 12), fill=P.OUTLINE)
    D.paint(ctx, D.ellipse(-5, 61, 6, 3.5), fill=P.WHITE, alpha=0.85)


def _monkey_face(ctx, f):
    mask = D.union(D.circle(-28, 90, 32), D.circle(28, 90, 32), D.ellipse(0, 44, 58, 40))
    D.sticker(ctx, mask, B.fill_down(f["light"], 122, 4), THIN * 0.6)
    _blush(ctx, 44, 44)
    for side in (-1, 1):
        D.paint(ctx, D.ellipse(side * 7, 54, 3.5, 2.6), fill=P.OUTLINE)


def _rabbit_face(ctx, f):
    _blush(ctx, 52, 40)
    _whiskers(ctx, D.mix(P.OUTLINE, P.WHITE, 0.3), 0.6)
    D.paint(ctx, D.heart(0, 54, 18, 13), fill=f["inner"], width=THIN)


FACES = {"cat": _cat_face, "dog": _dog_face, "monkey": _monkey_face, "rabbit": _rabbit_face}


def draw_head(ctx, w, h, animal):
    B.begin(ctx, w, h, HEAD_CENTRE)
    f = FUR[animal]
    shape = head_shape(animal)
    D.sticker(ctx, shape, B.fill_down(f["fur"], 150, 0), LINE)
    D.clipped(ctx, shape, lambda: FACES[animal](ctx, f))
    B.gloss(ctx, -10, 128, 50, 14, 0.5)


def draw_red_face(ctx, w, h, animal):
    # Laid over the head when the customer loses its temper; the slot colour fades it.
    B.begin(ctx, w, h, HEAD_CENTRE)
    red = D.vgradient(150, 0, (1.0, 0.35, 0.3), (0.85, 0.05, 0.1))
    D.paint(ctx, head_shape(animal), fill=red, alpha=0.5)


# ---- ears (drawn in head space, hung on the ears bone) -------------------------------

def _cat_ears(ctx, f):
    for side in (-1, 1):
        outer = [(side * 84, 112), (side * 66, 182), (side * 18, 138)]
        inner = [(side * 72, 124), (side * 62, 166), (side * 34, 138)]
        D.sticker(ctx, D.polygon(outer), f["fur"], LINE)
        D.paint(ctx, D.polygon(inner), fill=f["inner"])


def _dog_ears(ctx, f):
    for side in (-1, 1):
        ear = _rotated_ellipse(side * 84, 86, 28, 62, side * -14)
        D.sticker(ctx, ear, B.fill_down(f["deep"], 150, 24), LINE)
        B.gloss(ctx, side * 80, 128, 12, 12, 0.35)


def _monkey_ears(ctx, f):
    for side in (-1, 1):
        D.sticker(ctx, D.circle(side * 88, 84, 30), f["fur"], LINE)
        D.paint(ctx, D.circle(side * 88, 84, 17), fill=f["light"])


def _rabbit_ears(ctx, f):
    for side in (-1, 1):
        D.sticker(ctx, _rotated_ellipse(side * 34, 194, 23, 64, side * -9), f["fur"], LINE)
        D.paint(ctx, _rotated_ellipse(side * 35, 192, 11, 46, side * -9), fill=f["inner"])


EARS = {"cat": (_cat_ears, (214, 96), (0, 146)), "dog": (_dog_ears, (260, 156), (0, 88)),
        "monkey": (_monkey_ears, (260, 84), (0, 84)), "rabbit": (_rabbit_ears, (160, 156), (0, 194))}


def draw_ears(ctx, w, h, animal):
    draw, _, centre = EARS[animal]
    B.begin(ctx, w, h, centre)
    draw(ctx, FUR[animal])


# ---- body, arm, tail -----------------------------------------------------------------

TORSO = [(-76, -4), (-76, 108), (-70, 150), (-52, 172), (-22, 184), (22, 184), (52, 172), (70, 150),
         (76, 108), (76, -4)]
BODY_SIZE, BODY_CENTRE = (172, 200), (0, 91)


def _smooth_polygon(points):
    # Corners rounded by running the outline through the midpoints of its edges.
    def path(ctx):
        mids = [((x0 + x1) / 2, (y0 + y1) / 2) for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])]
        ctx.move_to(*mids[-1])
        for corner, mid in zip(points, mids):
            ctx.curve_to(corner[0], corner[1], corner[0], corner[1], *mid)
        ctx.close_path()
    return path


def draw_body(ctx, w, h, animal):
    B.begin(ctx, w, h, BODY_CENTRE)
    f = FUR[animal]
    D.sticker(ctx, _smooth_polygon(TORSO), B.fill_down(f["fur"], 186, 0), LINE)
    D.paint(ctx, D.ellipse(0, 84, 46, 62), fill=f["light"], alpha=0.9)


ARM_SIZE, ARM_CENTRE = (60, 130), (0, -44)


def draw_arm(ctx, w, h, animal):
    B.begin(ctx, w, h, ARM_CENTRE)
    f = FUR[animal]
    D.sticker(ctx, D.union(D.rounded_rect(-17, -84, 34, 96, 17), D.circle(0, -84, 21)),
              B.fill_down(f["fur"], 12, -104), LINE)
    D.paint(ctx, D.ellipse(0, -90, 12, 8), fill=f["inner"] if animal != "monkey" else f["light"], alpha=0.9)
    B.gloss(ctx, -5, 0, 7, 8, 0.4)


def _tail_stroke(ctx, draw_path, colour, width):
    for line, paint in ((width + 2 * LINE, P.OUTLINE), (width, colour)):
        B.stroke(ctx, draw_path, line, paint)


def _cat_tail(ctx, f):
    def path(c):
        c.move_to(0, 0)
        c.curve_to(60, 10, 70, 70, 40, 100)
        c.curve_to(20, 120, 40, 150, 62, 140)
    _tail_stroke(ctx, path, f["fur"], 22)
    D.paint(ctx, D.circle(62, 140, 11), fill=f["deep"])


def _dog_tail(ctx, f):
    def path(c):
        c.move_to(0, 0)
        c.curve_to(40, 10, 52, 50, 44, 84)
    _tail_stroke(ctx, path, f["fur"], 20)
    D.paint(ctx, D.circle(44, 84, 9), fill=f["light"])


def _monkey_tail(ctx, f):
    def path(c):
        c.move_to(0, 0)
        c.curve_to(70, 0, 96, 60, 84, 104)
        c.curve_to(76, 134, 40, 134, 44, 108)
        c.curve_to(48, 90, 70, 96, 66, 110)
    _tail_stroke(ctx, path, f["fur"], 14)


def _rabbit_tail(ctx, f):
    puff = D.union(*(D.circle(16 + 17 * math.cos(a), 12 + 17 * math.sin(a), 11)
                     for a in (i * math.pi / 4 for i in range(8))), D.circle(16, 12, 20))
    D.sticker(ctx, puff, f["light"], LINE)


TAILS = {"cat": (_cat_tail, (140, 184), (36, 70)), "dog": (_dog_tail, (100, 130), (24, 40)),
         "monkey": (_monkey_tail, (150, 170), (50, 64)), "rabbit": (_rabbit_tail, (84, 84), (16, 12))}


def draw_tail(ctx, w, h, animal):
    draw, _, centre = TAILS[animal]
    B.begin(ctx, w, h, centre)
    draw(ctx, FUR[animal])


# ---- the shared face -----------------------------------------------------------------

EYE_GAP = 33               # each eye sits this far from the middle
EYES_SIZE, MOUTH_SIZE, MOUTH_CENTRE = (150, 84), (92, 70), (0, -6)


def _pupils(ctx, r=18, look=0.0):
    for side in (-1, 1):
        x = side * EYE_GAP
        D.paint(ctx, D.ellipse(x, 0, r * 0.86, r * 1.1), fill=D.vgradient(r, -r, (0.3, 0.18, 0.36), P.OUTLINE))
        D.paint(ctx, D.circle(x - r * 0.28 + look, r * 0.42, r * 0.36), fill=P.WHITE)
        D.paint(ctx, D.circle(x + r * 0.34 + look, -r * 0.42, r * 0.16), fill=P.WHITE, alpha=0.9)


def _arc_line(ctx, cx, cy, r, a0, a1, width):
    B.stroke(ctx, lambda c: c.arc(cx, cy, r, math.radians(a0), math.radians(a1)), width, P.OUTLINE)


def draw_eyes(ctx, w, h, mood):
    B.begin(ctx, w, h, (0, 0))
    if mood == "open":
        _pupils(ctx)
    elif mood == "closed":
        for side in (-1, 1):
            _arc_line(ctx, side * EYE_GAP, 8, 15, 200, 340, 5.5)
    elif mood == "happy":
        for side in (-1, 1):
            _arc_line(ctx, side * EYE_GAP, -8, 15, 20, 160, 6)
    elif mood == "grumpy":
        def lower():
            _pupils(ctx, 17, 2)
        for side in (-1, 1):
            D.clipped(ctx, lambda c, s=side: c.rectangle(s * EYE_GAP - 20, -24, 40, 26), lower)
            B.stroke(ctx, lambda c, s=side: (c.move_to(s * EYE_GAP - 19, 2), c.line_to(s * EYE_GAP + 19, 2)),
                     5.5, P.OUTLINE)
            B.stroke(ctx, lambda c, s=side: (c.move_to(s * (EYE_GAP + 18), 18), c.line_to(s * (EYE_GAP - 14), 24)),
                     5, P.OUTLINE)
    elif mood == "angry":
        _pupils(ctx, 14)
        for side in (-1, 1):
            brow = D.bar(side * (EYE_GAP + 20), 30, side * (EYE_GAP - 16), 16, 8)
            D.paint(ctx, brow, fill=P.OUTLINE)


def draw_mouth(ctx, w, h, mood):
    B.begin(ctx, w, h, MOUTH_CENTRE)
    tongue = P.hex_colour("#ff7a8c")
    inside = P.hex_colour("#8c2a3c")
    if mood == "smile":
        for side in (-1, 1):
            _arc_line(ctx, side * 9, 4, 9, 180, 360, 4.5)
    elif mood == "open":
        grin = lambda c: (c.move_to(-26, 8), c.line_to(26, 8), c.curve_to(26, -30, -26, -30, -26, 8))  # noqa: E731
        D.sticker(ctx, grin, inside, THIN)
        D.clipped(ctx, grin, lambda: D.paint(ctx, D.ellipse(0, -18, 16, 10), fill=tongue))
    elif mood == "spit":
        wave = lambda c: (c.move_to(-24, -4), c.curve_to(-12, 6, -4, 6, 2, 0), c.curve_to(8, -6, 16, -6, 24, 2))  # noqa: E731
        D.sticker(ctx, D.rounded_rect(6, -22, 18, 22, 9), tongue, THIN)
        B.stroke(ctx, wave, 5, P.OUTLINE)
    elif mood == "rage":
        frown = D.rounded_rect(-28, -24, 56, 30, 12)
        D.sticker(ctx, frown, inside, THIN)
        D.clipped(ctx, frown, lambda: D.paint(ctx, D.rounded_rect(-24, -6, 48, 10, 3), fill=P.WHITE))
        for x in (-12, 0, 12):
            B.stroke(ctx, lambda c, x=x: (c.move_to(x, -6), c.line_to(x, 4)), 1.8, P.OUTLINE, 0.6)


# ---- effects -------------------------------------------------------------------------

SPIT_SIZE, SPIT_CENTRE = (96, 64), (36, 0)
VEIN_SIZE, HEARTS_SIZE, STEAM_SIZE, STEAM_CENTRE = (60, 60), (76, 76), (224, 84), (0, 8)
SPIT_BLUE = P.hex_colour("#9ee3ff")


def draw_spit(ctx, w, h):
    B.begin(ctx, w, h, SPIT_CENTRE)
    for x, y, r in ((14, 2, 7), (38, 10, 9), (42, -12, 6), (64, 0, 10)):
        D.sticker(ctx, D.circle(x, y, r), SPIT_BLUE, 2.5)
        D.paint(ctx, D.circle(x - r * 0.3, y + r * 0.3, r * 0.3), fill=P.WHITE, alpha=0.9)


def draw_vein(ctx, w, h):
    B.begin(ctx, w, h, (0, 0))
    red = P.hex_colour("#ff3b4e")
    for angle in (45, 135, 225, 315):
        a = math.radians(angle)
        cx, cy = 13 * math.cos(a), 13 * math.sin(a)
        arc = lambda c, cx=cx, cy=cy, a=a: c.arc(cx, cy, 10, a + math.pi * 0.6, a + math.pi * 1.4)  # noqa: E731
        B.stroke(ctx, arc, 11, P.OUTLINE)
        B.stroke(ctx, arc, 6, red)


def draw_hearts(ctx, w, h):
    B.begin(ctx, w, h, (0, 0))
    ctx.save()
    ctx.scale(1, -1)       # the heart helper draws with y down
    for x, y, s in ((-12, 8, 34), (18, -16, 22)):
        shape = D.heart(x, y, s, s * 0.9)
        D.sticker(ctx, shape, D.vgradient(y - s / 2, y + s / 2, D.lighter(P.PINK, 0.3), P.RED), 2.5)
        D.paint(ctx, D.circle(x - s * 0.2, y - s * 0.15, s * 0.1), fill=P.WHITE, alpha=0.9)
    ctx.restore()


def draw_steam(ctx, w, h):
    B.begin(ctx, w, h, STEAM_CENTRE)
    for side in (-1, 1):
        puff = D.union(*(D.circle(side * 78 + dx, dy, r) for dx, dy, r in
                         ((0, 0, 18), (side * -16, 10, 13), (side * 14, 12, 12), (side * 4, 22, 11))))
        D.sticker(ctx, puff, (1, 1, 1), 3)
        B.gloss(ctx, side * 78, 12, 10, 5, 0.8)


ANIMALS = ("cat", "dog", "monkey", "rabbit")
EYE_MOODS = ("open", "closed", "happy", "grumpy", "angry")
MOUTH_MOODS = ("smile", "open", "spit", "rage")
