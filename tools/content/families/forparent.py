"""forParent/: the parental gate, a plist node tree.

The board is the root sprite; its sub-sprites are 0 "branch" (under the bird), 1 "btnClose",
2 "bird" and 3 "num", the number of taps asked for. The gate swaps "num" to 002.png ...
004.png and plays the bird as the frames bird1.png ... bird4.png (a flap and a chirp).
The close button is the gate's own copy of the red close button, so the gate's sheet holds
every picture it draws and can be dropped with the gate."""

import math

from kit import draw as D
from kit import nodetree as T
from kit import palette as P
from kit.boards import board
from kit.jobs import Job, png

from families import buttons as B

DIR = "forParent/"
SIZE = (560, 380)
BIRD = (170, 130)
NUMBER = 128
CLOSE = 84  # points, as "button/snapshot/close.png"
BRANCH = (230, 76)
BIRD_AT, BRANCH_AT, NUM_AT = (190, 162), (190, 104), (400, 150)
FRAMES = 4


def draw_board(ctx, w, h):
    board(ctx, w, h, "For grown-ups", P.BLUE)
    D.outlined_text(ctx, "Tap the bird this many times:", w / 2, 128, 27, P.WHITE, 3.5, line=D.darker(P.BLUE, 0.3))


def draw_branch(ctx, w, h):
    line = 4
    D.sticker(ctx, D.bar(12, h * 0.55, w - 14, h * 0.42, 16), D.darker(P.ORANGE, 0.45), line)
    for x, y, turn in ((w * 0.22, h * 0.34, -0.5), (w * 0.78, h * 0.24, 0.6), (w * 0.55, h * 0.72, 2.6)):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(turn)
        D.sticker(ctx, D.ellipse(0, 0, 22, 11), P.GREEN, line)
        D.paint(ctx, D.bar(-14, 0, 14, 0, 2.5), fill=D.darker(P.GREEN, 0.3))
        ctx.restore()


def draw_bird(ctx, w, h, frame):
    """Frame 1 rests; 2 and 3 lift the wing; 4 lowers it and opens the beak to chirp."""
    line = 5
    cx, cy = w * 0.5, h * 0.56
    lift = (0.0, 0.55, 1.0, 0.3)[frame - 1]
    chirp = frame == 4
    tail = D.polygon([(cx - 48, cy + 4), (cx - 74, cy - 14), (cx - 70, cy + 10), (cx - 78, cy + 26), (cx - 44, cy + 20)])
    D.sticker(ctx, tail, D.darker(P.RED, 0.1), line)
    for dx in (-12, 10):
        D.paint(ctx, D.bar(cx + dx, cy + 40, cx + dx + 2, cy + 56, 6), fill=P.ORANGE, width=2)
    body = D.ellipse(cx, cy, 52, 44)
    D.drop_shadow(ctx, body, 3, 5, 0.2)
    D.sticker(ctx, body, D.body_gradient(P.RED, cy - 44, cy + 44), line)
    D.paint(ctx, D.ellipse(cx + 12, cy + 16, 30, 22), fill=D.lighter(P.YELLOW, 0.4))
    D.shine(ctx, cx - 6, cy - 28, 26, 10, 0.55)
    beak_x, beak_y = cx + 48, cy - 8
    gape = 10 if chirp else 2
    D.sticker(ctx, D.polygon([(beak_x - 4, beak_y - 10), (beak_x + 26, beak_y - gape / 2), (beak_x - 4, beak_y + 1)]),
              P.ORANGE, line * 0.7)
    D.sticker(ctx, D.polygon([(beak_x - 4, beak_y + 3), (beak_x + 20, beak_y + gape), (beak_x - 4, beak_y + 12)]),
              D.darker(P.ORANGE, 0.1), line * 0.7)
    D.eyes(ctx, cx + 24, cy - 16, 7, 0)
    ctx.save()
    ctx.translate(cx - 16, cy - 2)
    ctx.rotate(-math.radians(75) * lift)
    D.sticker(ctx, D.ellipse(-14, 0, 30, 17), D.darker(P.RED, 0.15), line * 0.8)
    ctx.restore()
    if chirp:
        for i, (nx, ny) in enumerate(((w - 18, 22), (w - 8, 46))):
            D.paint(ctx, D.circle(nx, ny, 5 - i), fill=P.YELLOW, width=2)


def draw_number(ctx, w, h, count):
    line = 6
    disc = D.circle(w / 2, h / 2, w / 2 - line)
    D.paint(ctx, disc, fill=D.body_gradient(P.YELLOW, line, h - line), width=line)
    D.shine(ctx, w / 2, h * 0.28, w * 0.28, h * 0.1, 0.6)
    D.outlined_text(ctx, str(count), w / 2, h / 2 + 3, h * 0.6, P.WHITE, 6)


def dialog():
    w, h = SIZE
    return T.tree(DIR + "board.png", [
        T.sub("branch", 0, DIR + "branch.png", position=BRANCH_AT),
        T.sub("btnClose", 1, DIR + "close.png", position=(w - 40, h - 60)),
        T.sub("bird", 2, DIR + "bird1.png", position=BIRD_AT),
        T.sub("num", 3, DIR + "002.png", position=NUM_AT),
    ])


def jobs():
    out = [Job(DIR + "dialog.plist", dialog), png(DIR + "board.png", *SIZE, draw_board),
           png(DIR + "branch.png", *BRANCH, draw_branch),
           png(DIR + "close.png", CLOSE, CLOSE, B.draw_button, P.RED, "close", False)]
    out += [png(f"{DIR}bird{f}.png", *BIRD, draw_bird, f) for f in range(1, FRAMES + 1)]
    out += [png(f"{DIR}{n:03d}.png", NUMBER, NUMBER, draw_number, n) for n in (2, 3, 4)]
    return out
