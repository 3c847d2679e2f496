"""infoDialog/: the home scene's information dialog, a plist node tree.

The board is the root sprite; its buttons are sub-sprites whose indexes are the tags the
home scene dispatches on: 0 "btnClose", 1 "btnLikeUs", 2 "btnContactUs", 3 "btnRateForUs", and
Yumbly's own 4 "btnParents" (the parents' corner, behind the parental gate).
The captions are painted into the board under the buttons. The close button is the dialog's own
copy of the red close button, so the dialog's sheet holds every picture it draws."""

from families import buttons
from kit import draw as D
from kit import nodetree as T
from kit import palette as P
from kit.boards import board
from kit.jobs import Job, png

DIR = "infoDialog/"
SIZE = (600, 440)
BUTTON = 112
PARENTS = 84
CLOSE = 84  # points, as "button/snapshot/close.png"
# name, picture, colour, icon, caption, x (y-up positions on the board)
BUTTONS = [
    ("btnLikeUs", "like", P.PINK, "heart", "Like us", 150),
    ("btnContactUs", "contact", P.ORANGE, "mail", "Write to us", 300),
    ("btnRateForUs", "rate", P.YELLOW, "star", "Rate us", 450),
]
BUTTON_Y = 180


def draw_board(ctx, w, h):
    board(ctx, w, h, "About Yumbly", P.TEAL)
    D.outlined_text(ctx, "Little chefs, happy customers!", w / 2, 130, 28, P.WHITE, 3.5, line=D.darker(P.TEAL, 0.3))
    for _, _, colour, _, caption, x in BUTTONS:
        D.paint(ctx, D.rounded_rect(x - 68, h - 112, 136, 40, 20), fill=D.lighter(colour, 0.55))
        D.outlined_text(ctx, caption, x, h - 92, 22, P.WHITE, 3, line=D.darker(colour, 0.35))


def dialog():
    w, h = SIZE
    subs = [T.sub("btnClose", 0, DIR + "close.png", position=(w - 40, h - 60))]
    subs += [T.sub(name, i + 1, f"{DIR}{picture}.png", position=(x, BUTTON_Y))
             for i, (name, picture, _, _, _, x) in enumerate(BUTTONS)]
    subs.append(T.sub("btnParents", 4, DIR + "parents.png", position=(40, h - 60)))
    return T.tree(DIR + "board.png", subs)


def jobs():
    out = [Job(DIR + "dialog.plist", dialog), png(DIR + "board.png", *SIZE, draw_board)]
    for _, picture, colour, icon, _, _ in BUTTONS:
        out.append(png(f"{DIR}{picture}.png", BUTTON, BUTTON, buttons.draw_button, colour, icon, False))
        out.append(png(f"{DIR}{picture}_selected.png", BUTTON, BUTTON, buttons.draw_button, colour, icon, True))
    out.append(png(DIR + "parents.png", PARENTS, PARENTS, buttons.draw_button, P.PURPLE, "gear", False))
    out.append(png(DIR + "parents_selected.png", PARENTS, PARENTS, buttons.draw_button, P.PURPLE, "gear", True))
    out.append(png(DIR + "close.png", CLOSE, CLOSE, buttons.draw_button, P.RED, "close", False))
    out.append(png(DIR + "close_selected.png", CLOSE, CLOSE, buttons.draw_button, P.RED, "close", True))
    return out
