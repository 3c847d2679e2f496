"""parentsCorner/: the parents' corner behind the parental gate, a plist node tree.

The board is the root sprite; its sub-sprites' indexes are the tags the home scene dispatches
on: 0 "btnClose", 1 "btnNormal", 2 "btnGentle", 3 "btnRelaxed" (how long customers wait; the
chosen one shows its "_on" picture), 4 "btnMusic", 5 "btnEffects" (switches: "_on" / "_off"
pictures), 6 "btnStartAgain". Captions of the rows are painted into the board."""

from kit import draw as D
from kit import nodetree as T
from kit import palette as P
from kit.boards import board
from kit.jobs import Job, png

DIR = "parentsCorner/"
SIZE = (640, 500)
PILL = (172, 66)
SWITCH = (210, 66)
START = (250, 70)
PATIENCE_Y, SWITCH_Y, START_Y = 300, 190, 82
# name, picture, caption, x
PATIENCE = [("btnNormal", "normal", "Normal", 140), ("btnGentle", "gentle", "Gentle", 320),
            ("btnRelaxed", "relaxed", "Relaxed", 500)]
SWITCHES = [("btnMusic", "music", "Music", 210), ("btnEffects", "effects", "Sounds", 430)]


def draw_board(ctx, w, h):
    board(ctx, w, h, "For parents", P.PURPLE)
    line = D.darker(P.PURPLE, 0.35)
    D.outlined_text(ctx, "How long customers wait", w / 2, h - PATIENCE_Y - 60, 26, P.WHITE, 3.5, line=line)
    D.outlined_text(ctx, "Music and sounds", w / 2, h - SWITCH_Y - 56, 26, P.WHITE, 3.5, line=line)


def draw_pill(ctx, w, h, colour, text, pressed):
    """A rounded push button with its caption: a darker rim under a glossy face."""
    line, rim = 4, 6
    face_y = line + (rim * 0.7 if pressed else 0)
    face = colour if not pressed else D.darker(colour, 0.12)
    D.paint(ctx, D.rounded_rect(line, line + rim, w - 2 * line, h - 2 * line - rim, (h - rim) / 2 - line),
            fill=D.darker(colour, 0.35), width=line)
    shape = D.rounded_rect(line, face_y, w - 2 * line, h - 2 * line - rim, (h - rim) / 2 - line)
    D.paint(ctx, shape, fill=D.body_gradient(face, face_y, face_y + h - rim), width=line)
    D.shine(ctx, w / 2, face_y + 12, w * 0.36, 6, 0.45)
    D.outlined_text(ctx, text, w / 2, face_y + (h - 2 * line - rim) / 2, 25, P.WHITE, 3, line=D.darker(colour, 0.45))


def dialog():
    w, h = SIZE
    subs = [T.sub("btnClose", 0, "button/snapshot/close.png", position=(w - 40, h - 60))]
    subs += [T.sub(name, i + 1, f"{DIR}{picture}.png", position=(x, PATIENCE_Y))
             for i, (name, picture, _, x) in enumerate(PATIENCE)]
    subs += [T.sub(name, i + 4, f"{DIR}{picture}_on.png", position=(x, SWITCH_Y))
             for i, (name, picture, _, x) in enumerate(SWITCHES)]
    subs.append(T.sub("btnStartAgain", 6, DIR + "startAgain.png", position=(w / 2, START_Y)))
    return T.tree(DIR + "board.png", subs)


def jobs():
    out = [Job(DIR + "dialog.plist", dialog), png(DIR + "board.png", *SIZE, draw_board)]
    for _, picture, caption, _ in PATIENCE:
        out.append(png(f"{DIR}{picture}.png", *PILL, draw_pill, P.GREY, caption, False))
        out.append(png(f"{DIR}{picture}_on.png", *PILL, draw_pill, P.GREEN, caption, False))
    for _, picture, caption, _ in SWITCHES:
        out.append(png(f"{DIR}{picture}_on.png", *SWITCH, draw_pill, P.BLUE, caption + ": on", False))
        out.append(png(f"{DIR}{picture}_off.png", *SWITCH, draw_pill, P.GREY, caption + ": off", False))
    out.append(png(DIR + "startAgain.png", *START, draw_pill, P.RED, "Start again", False))
    out.append(png(DIR + "startAgain_selected.png", *START, draw_pill, P.RED, "Start again", True))
    return out
