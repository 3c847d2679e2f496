"""playerSurvey/: the player survey's three layouts, each a board with its buttons.

"gender/gender.json": "btnGirl" and "btnBoy", a girl's and a boy's smiling face. The two age
layouts, "age_pink/age_pink.json" and "age_green/age_green.json", differ only in colour: the label
"textAge" in a window at the top, the digit buttons "num0" ... "num9", "btnCancel" (clears the
window, shown once a digit is in) beside it and "btnOK" (a green tick) at the bottom."""

from families.buttons import draw_button
from kit import draw as D
from kit import layout as L
from kit import palette as P
from kit.boards import board
from kit.jobs import Job, png

DIR = "playerSurvey/"
GENDER = (560, 400)
FACE = 150
AGE = (600, 470)
DIGIT = 76
SMALL = 72
OK = 96
WINDOW_Y = 322
ROWS = ((1, 2, 3, 4, 5), (6, 7, 8, 9, 0))
ROW_Y = (246, 166)
COLUMNS = (120, 210, 300, 390, 480)
AGES = (("age_pink", P.PINK), ("age_green", P.GREEN))


def draw_gender_board(ctx, w, h):
    board(ctx, w, h, "Who is playing?", P.TEAL)


def draw_face(ctx, w, h, girl, pressed):
    line = 5
    cx, cy = w / 2, h / 2 + (4 if pressed else 0)
    colour = P.PINK if girl else P.BLUE
    cy -= 4
    D.paint(ctx, D.circle(cx, cy + 6, w / 2 - line - 6), fill=D.darker(colour, 0.3), width=line)
    D.paint(ctx, D.circle(cx, cy, w / 2 - line - 6), fill=D.lighter(colour, 0.55), width=line)
    r = w * 0.3
    if girl:
        for side in (-1, 1):
            D.sticker(ctx, D.circle(cx + side * r * 1.05, cy - r * 0.1, r * 0.38), D.darker(P.ORANGE, 0.35), line * 0.8)
    D.sticker(ctx, D.circle(cx, cy + r * 0.1, r), P.SKIN, line)
    hair = D.ellipse(cx, cy - r * 0.62, r * 0.95, r * 0.48)
    D.sticker(ctx, hair, D.darker(P.ORANGE, 0.35), line * 0.8)
    if girl:
        D.sticker(ctx, D.polygon([(cx + r * 0.35, cy - r * 0.95), (cx + r * 0.85, cy - r * 1.2),
                                  (cx + r * 0.85, cy - r * 0.7)]), P.PINK, line * 0.7)
    else:
        D.sticker(ctx, D.rounded_rect(cx - r * 0.9, cy - r * 1.05, r * 1.8, r * 0.5, r * 0.2), P.BLUE, line * 0.8)
        D.sticker(ctx, D.rounded_rect(cx + r * 0.3, cy - r * 0.7, r * 0.9, r * 0.22, r * 0.1), D.darker(P.BLUE, 0.2),
                  line * 0.7)
    D.eyes(ctx, cx, cy + r * 0.1, r * 0.12, r * 0.5)
    D.smile(ctx, cx, cy + r * 0.45, r * 0.55, line * 0.7)
    for side in (-1, 1):
        D.paint(ctx, D.ellipse(cx + side * r * 0.6, cy + r * 0.35, r * 0.16, r * 0.1), fill=D.lighter(P.PINK, 0.3))


def gender_layout():
    w, h = GENDER
    root = L.panel("Panel_gender", w, h, children=[
        L.image("board", DIR + "gender/board.png", w / 2, h / 2),
        L.button("btnGirl", DIR + "gender/girl.png", DIR + "gender/girl_selected.png", w * 0.3, 165, z=3),
        L.button("btnBoy", DIR + "gender/boy.png", DIR + "gender/boy_selected.png", w * 0.7, 165, z=3),
    ])
    return L.document(root)


def draw_age_board(ctx, w, h, colour):
    board(ctx, w, h, "How old are you?", colour)
    window = D.rounded_rect(w / 2 - 90, h - WINDOW_Y - 34, 180, 68, 22)
    D.paint(ctx, window, fill=P.WHITE, line=D.darker(colour, 0.3), width=5)


def draw_digit(ctx, w, h, colour, digit, pressed):
    line = 4
    rim = 6
    face_y = h / 2 - rim / 2 + (rim * 0.7 if pressed else 0)
    r = w / 2 - line - rim / 2
    D.paint(ctx, D.circle(w / 2, h / 2 + rim / 2, r), fill=D.darker(colour, 0.35), width=line)
    face = colour if not pressed else D.darker(colour, 0.12)
    D.paint(ctx, D.circle(w / 2, face_y, r), fill=D.body_gradient(face, face_y - r, face_y + r), width=line)
    D.shine(ctx, w / 2, face_y - r * 0.55, r * 0.55, r * 0.2, 0.5)
    D.outlined_text(ctx, str(digit), w / 2, face_y + 2, h * 0.5, P.WHITE, 4)


def age_layout(name, colour):
    w, h = AGE
    folder = f"{DIR}{name}/"
    children = [L.image("board", folder + "board.png", w / 2, h / 2),
                L.label("textAge", "", w / 2, WINDOW_Y, 44, z=3),
                L.button("btnCancel", folder + "cancel.png", folder + "cancel_selected.png", w / 2 + 140, WINDOW_Y,
                         z=3),
                L.button("btnOK", folder + "ok.png", folder + "ok_selected.png", w / 2, 72, z=3)]
    for row, y in zip(ROWS, ROW_Y):
        for digit, x in zip(row, COLUMNS):
            children.append(L.button(f"num{digit}", f"{folder}{digit}.png", f"{folder}{digit}_selected.png", x, y,
                                     z=3))
    return L.document(L.panel("Panel_" + name, w, h, children=children))


def jobs():
    out = [Job(DIR + "gender/gender.json", gender_layout), png(DIR + "gender/board.png", *GENDER, draw_gender_board)]
    for name, girl in (("girl", True), ("boy", False)):
        out.append(png(f"{DIR}gender/{name}.png", FACE, FACE, draw_face, girl, False))
        out.append(png(f"{DIR}gender/{name}_selected.png", FACE, FACE, draw_face, girl, True))
    for name, colour in AGES:
        folder = f"{DIR}{name}/"
        out.append(Job(f"{folder}{name}.json", age_layout, (name, colour)))
        out.append(png(folder + "board.png", *AGE, draw_age_board, colour))
        for digit in range(10):
            out.append(png(f"{folder}{digit}.png", DIGIT, DIGIT, draw_digit, colour, digit, False))
            out.append(png(f"{folder}{digit}_selected.png", DIGIT, DIGIT, draw_digit, colour, digit, True))
        for button, icon, colour_of, size in (("cancel", "close", P.RED, SMALL), ("ok", "check", P.GREEN, OK)):
            out.append(png(f"{folder}{button}.png", size, size, draw_button, colour_of, icon, False))
            out.append(png(f"{folder}{button}_selected.png", size, size, draw_button, colour_of, icon, True))
    return out
