"""The question asked before a station is left for home: "food/popup002.json", pictures in
food/popup002/. A board in the journey-end dialog's style with its question painted in, a little
house on the hill, and two big answer buttons: "buttonYes" (green tick) and "buttonNo" (red cross),
each with its pressed look."""

from families.buttons import draw_button
from families.dialogs import _board
from kit import draw as D
from kit import layout as L
from kit import palette as P
from kit.jobs import Job, png

DIR = "food/popup002/"
SIZE = (560, 420)
BUTTON = 116
YES_AT, NO_AT = (170, 84), (390, 84)


def draw_return_board(ctx, w, h):
    _board(ctx, w, h, "Go home?", P.ORANGE)
    # A hill with the home in the middle of the cream panel.
    cx, base = w / 2, 262
    D.paint(ctx, D.rounded_rect(90, base - 8, w - 180, 34, 17), fill=D.lighter(P.GREEN, 0.35),
            line=D.darker(P.GREEN, 0.2), width=4)
    walls = D.rounded_rect(cx - 58, base - 86, 116, 86, 10)
    roof = D.polygon([(cx - 80, base - 80), (cx, base - 146), (cx + 80, base - 80)])
    D.drop_shadow(ctx, D.union(walls, roof), 0, 5, 0.2)
    D.paint(ctx, walls, fill=D.vgradient(base - 86, base, P.CREAM, D.lighter(P.YELLOW, 0.4)), width=5)
    D.paint(ctx, roof, fill=D.vgradient(base - 146, base - 80, D.lighter(P.RED, 0.2), P.RED), width=5)
    D.paint(ctx, D.rounded_rect(cx - 17, base - 52, 34, 52, 10), fill=P.ORANGE, width=4)
    D.paint(ctx, D.rounded_rect(cx + 26, base - 72, 22, 22, 5), fill=P.SKY, width=3.5)
    D.paint(ctx, D.rounded_rect(cx - 48, base - 72, 22, 22, 5), fill=P.SKY, width=3.5)
    D.spark(ctx, cx + 105, base - 120, 10)


def layout():
    w, h = SIZE
    root = L.panel("Panel_returnHome", w, h, children=[
        L.image("board", DIR + "board.png", w / 2, h / 2),
        L.button("buttonYes", DIR + "yes.png", DIR + "yes_selected.png", *YES_AT, z=3),
        L.button("buttonNo", DIR + "no.png", DIR + "no_selected.png", *NO_AT, z=3),
    ])
    return L.document(root)


def jobs():
    out = [Job("food/popup002.json", layout), png(DIR + "board.png", *SIZE, draw_return_board)]
    for name, colour, icon in (("yes", P.GREEN, "check"), ("no", P.RED, "close")):
        out.append(png(f"{DIR}{name}.png", BUTTON, BUTTON, draw_button, colour, icon, False))
        out.append(png(f"{DIR}{name}_selected.png", BUTTON, BUTTON, draw_button, colour, icon, True))
    return out
