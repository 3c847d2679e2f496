"""The station's dialogs: the journey end ("food/popup001.json", pictures in
food/popup/) and the daily bonus ("food/DailyBonus.json", pictures in food/dailyBonus/).

Both are boards with their title painted in; the numbers that change are labels. The
stars "start001" ... "start003" and the stamps "ok001" ... "ok007" start hidden and
are popped in by the code; empty star slots and the day cards stay underneath."""

import math

from kit import draw as D
from kit import layout as L
from kit import palette as P
from kit.boards import board as _board
from kit.jobs import Job, png

END_DIR, BONUS_DIR = "food/popup/", "food/dailyBonus/"
END_SIZE, BONUS_SIZE = (620, 470), (800, 540)
STARS = ((190, 318), (310, 342), (430, 318))
CAPTION_X, FIGURE_X = 150, 225
GUEST_FACES = (360, 187, 185, 56)  # x, y, width, height of the faces' box
GUEST_FACE = 64                    # the faces' picture size, drawn smaller
DAY_GOLD = (15, 25, 30, 50, 100, 200, 500)
CARD, BIG_CARD = (150, 170), (320, 170)
DAYS_AT = ((145, 325), (315, 325), (485, 325), (655, 325), (145, 140), (315, 140), (570, 140))


def _star(ctx, cx, cy, r, fill, width):
    D.paint(ctx, D.star(cx, cy + r * 0.06, r, r * 0.5), fill=fill, width=width)


def draw_end_board(ctx, w, h):
    _board(ctx, w, h, "Journey complete!", P.PURPLE)
    for x, y in STARS:
        _star(ctx, x, h - y, 50, D.mix(P.GREY, P.CREAM, 0.3), 5)
    for y, caption in ((h - 215, "Guests"), (h - 140, "Gold")):
        D.paint(ctx, D.rounded_rect(70, y - 30, w - 140, 60, 30), fill=D.lighter(P.PURPLE, 0.75))
        D.outlined_text(ctx, caption, CAPTION_X, y, 34, P.WHITE, 4, line=D.darker(P.PURPLE, 0.2))


def draw_guest_face(ctx, w, h, fed):
    """A guest's face for the end card: a smiling kitten in colour for one fed, a glum grey one
    for one missed, so the result reads without the numbers."""
    fur, line = (P.ORANGE, P.OUTLINE) if fed else (P.GREY, D.darker(P.GREY, 0.35))
    cx, cy, r = w / 2, h * 0.56, w * 0.36
    for side in (-1, 1):
        ear = [(cx + side * r * 0.95, cy - r * 0.2), (cx + side * r * 0.85, cy - r * 1.25), (cx + side * r * 0.25, cy - r * 0.85)]
        D.paint(ctx, D.polygon(ear), fill=fur, line=line, width=3)
    D.paint(ctx, D.circle(cx, cy, r), fill=fur, line=line, width=3)
    for side in (-1, 1):
        D.paint(ctx, D.circle(cx + side * r * 0.38, cy - r * 0.12, r * 0.13), fill=line)
        if fed:
            D.paint(ctx, D.ellipse(cx + side * r * 0.62, cy + r * 0.28, r * 0.17, r * 0.1), fill=P.PINK, alpha=0.6)
    ctx.new_path()
    if fed:
        ctx.arc(cx, cy + r * 0.18, r * 0.32, 0.15 * math.pi, 0.85 * math.pi)
    else:
        ctx.arc_negative(cx, cy + r * 0.62, r * 0.28, -0.2 * math.pi, -0.8 * math.pi)
    D.set_source(ctx, line)
    ctx.set_line_width(3)
    ctx.stroke()


def draw_end_star(ctx, w, h):
    _star(ctx, w / 2, h / 2, w / 2 - 6, D.vgradient(0, h, D.lighter(P.YELLOW, 0.3), P.GOLD_DEEP), 5)
    D.shine(ctx, w / 2 - 6, h * 0.36, w * 0.16, h * 0.08, 0.7)
    D.spark(ctx, w * 0.78, h * 0.22, 8)


def end_layout():
    w, h = END_SIZE
    root = L.panel("Panel_journeyEnd", w, h, children=[
        L.image("board", END_DIR + "board.png", w / 2, h / 2),
        *[L.image(f"start00{i + 1}", END_DIR + "star.png", x, y, z=2, visible=False)
          for i, (x, y) in enumerate(STARS)],
        L.label("lblGuests", "0 / 4", FIGURE_X, 215, 40, anchor=(0.0, 0.5), z=2),
        # The box the station fills with one face per guest, beside the figure, copied from
        # the two hidden faces in it (so they come with the dialog's sheet).
        L.panel("guestFaces", *GUEST_FACES[2:], x=GUEST_FACES[0], y=GUEST_FACES[1], z=2, children=[
            L.image(name, f"{END_DIR}{name}.png", 0, 0, visible=False) for name in ("guestFed", "guestMissed")]),
        L.label("lblGolds", "0", FIGURE_X, 140, 40, anchor=(0.0, 0.5), z=2),
        L.button("buttonOK", "button/ok.png", "button/ok_selected.png", w / 2, 56, z=3),
        L.button("buttonStore", "button/store.png", "button/store_selected.png", w - 120, 56, z=3),
    ])
    return L.document(root)


# ---- daily bonus ---------------------------------------------------------------------

def draw_bonus_board(ctx, w, h):
    _board(ctx, w, h, "Daily Bonus", P.BLUE)


def _coin(ctx, cx, cy, r):
    D.paint(ctx, D.circle(cx, cy, r), fill=D.vgradient(cy - r, cy + r, D.lighter(P.GOLD, 0.3), P.GOLD_DEEP), width=3)
    D.paint(ctx, D.star(cx, cy, r * 0.5, r * 0.22), fill=D.lighter(P.GOLD, 0.5))


def draw_day_card(ctx, w, h, day):
    line = 5
    card = D.rounded_rect(line, line, w - 2 * line, h - 2 * line, 24)
    colour = P.ORANGE if day == 7 else P.SKY
    D.paint(ctx, card, fill=D.vgradient(0, h, P.WHITE, D.lighter(colour, 0.55)), width=line)
    D.paint(ctx, D.rounded_rect(line, line, w - 2 * line, 40, 20), fill=colour)
    D.outlined_text(ctx, f"Day {day}", w / 2, 26, 26, P.WHITE, 3.5)
    coins = (1, 2, 2, 3, 4, 5, 8)[day - 1]
    for i in range(coins):
        row, col = divmod(i, 4)
        across = min(coins - row * 4, 4)
        _coin(ctx, w / 2 + (col - (across - 1) / 2) * 28 - row * 8, 92 - row * 18 + (col % 2) * 4, 21)
    D.outlined_text(ctx, f"+{DAY_GOLD[day - 1]}", w / 2, h - 34, 32, P.YELLOW, 4)


def draw_stamp(ctx, w, h):
    cx, cy, r = w / 2, h / 2, w / 2 - 8
    ctx.translate(cx, cy)
    ctx.rotate(-0.2)
    ctx.translate(-cx, -cy)
    D.paint(ctx, D.circle(cx, cy, r), fill=(*P.GREEN, 0.92), width=5)
    D.paint(ctx, D.circle(cx, cy, r - 7), line=P.WHITE, width=2.5)
    k = r / 42
    tick = D.polygon([(cx - 26 * k, cy), (cx - 14 * k, cy - 12 * k), (cx - 4 * k, cy + 2 * k), (cx + 20 * k, cy - 24 * k),
                      (cx + 31 * k, cy - 12 * k), (cx - 4 * k, cy + 24 * k)])
    D.sticker(ctx, tick, P.WHITE, 3)


def bonus_layout():
    w, h = BONUS_SIZE
    cards = [L.image(f"day00{d}", f"{BONUS_DIR}day{d}.png", *DAYS_AT[d - 1], z=1) for d in range(1, 8)]
    stamps = [L.image(f"ok00{d}", BONUS_DIR + "ok.png", DAYS_AT[d - 1][0] + 40, DAYS_AT[d - 1][1] + 14, z=2)
              for d in range(1, 8)]
    root = L.panel("Panel_dailyBonus", w, h, children=[
        L.image("board", BONUS_DIR + "board.png", w / 2, h / 2),
        *cards, *stamps,
        L.button("buttonClose", "button/snapshot/close.png", "button/snapshot/close_selected.png", w - 40, h - 60,
                 z=3),
    ])
    return L.document(root)


def jobs():
    out = [Job("food/popup001.json", end_layout), Job("food/DailyBonus.json", bonus_layout),
           png(END_DIR + "board.png", *END_SIZE, draw_end_board), png(END_DIR + "star.png", 120, 120, draw_end_star),
           png(END_DIR + "guestFed.png", GUEST_FACE, GUEST_FACE, draw_guest_face, True),
           png(END_DIR + "guestMissed.png", GUEST_FACE, GUEST_FACE, draw_guest_face, False),
           png(BONUS_DIR + "board.png", *BONUS_SIZE, draw_bonus_board), png(BONUS_DIR + "ok.png", 76, 76, draw_stamp)]
    out += [png(f"{BONUS_DIR}day{d}.png", *(BIG_CARD if d == 7 else CARD), draw_day_card, d) for d in range(1, 8)]
    return out
