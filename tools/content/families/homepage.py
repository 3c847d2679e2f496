"""The home scene: "food/HomePage.json" and its pictures below food/homePage/.

Geometry the scene's code relies on (y-up design points):
- "train" rests at x 3382 once it has rolled in and can be dragged to x -177 (the end of
  the train) and 100 points further either way before it springs back. Its pieces sit at
  negative x inside it: at x 3382 the locomotive and carriage 1 fill the screen, at x -177
  carriage 9. In the layout it waits off screen to the right (TRAIN_START) until it rolls in.
- "bg001" (hills, meadow, town decorations) and "bg002" (the flowery foreground) stand at
  x 0 and follow the train at 0.5 and 1.2 of its movement, so each is wide enough for the
  whole drag on a 16:9 screen (the layout is then 1365 points wide around the middle).
- "Bg02_1", the first foreground tile, ends at y 170: carriages are tapped above it.
- "cloud" is a strip 5452 points wide (4 x 1363) that the code scrolls and repeats.
- Lock buttons: the five street lamps' "yellowButton001_1" ... "_5", "yellowButton002" ...
  "008" on the other decorations, and "blueButton" + the carriage's lock number on the
  locked carriages (stations 2, 4, 5, 6, 7, 8, 9)."""

import math

from kit import layout as L
from kit.jobs import Job, png

from art import town as T
from art import train as R
from art import title as TT
from families import buttons as B
from kit import palette as P

DIR = "food/homePage/"
TRAIN_DIR = DIR + "train/"
EYE_DIR = DIR + "eye/"
DECOR_DIR = DIR + "decoration/"
UI_DIR = DIR + "ui/"

TRAIN_REST = 3382
TRAIN_START = 4750
RAIL_TOP = 136              # the wheels roll on this line
TRAIN_BOTTOM = 132          # bottom edge of the train's pictures
LOCO_LEFT = -3352           # at x 3382 the locomotive starts 30 points from the screen's left edge
CAR_STEP = R.CARRIAGE[0] + 16
FIRST_CAR_LEFT = LOCO_LEFT + R.LOCOMOTIVE[0] + 16
CLOUD_STRIP = 5452
TOWN_BASE = 372             # decorations stand on the meadow's path here (bg001)
# A lock badge's middle (92 tall) stays 12 points above the engine's roof (432), so a tap meant
# for a carriage never opens the store, wherever the train has rolled the town to.
LOCK_MIN_Y = 490

# Lock number of each station's carriage, -1 for always open.
LOCK_NO = (-1, 3, -1, 7, 1, 5, 6, 4, 2)

# The town along bg001 (x), left to right: decoration picture, lock button name.
TOWN = ((100, "lamp", "yellowButton001_1"), (330, "billboard", "yellowButton002"),
        (580, "balloons", "yellowButton006"), (800, "lamp", "yellowButton001_2"),
        (1030, "parterre", "yellowButton003"), (1270, "sculpture", "yellowButton004"),
        (1490, "lamp", "yellowButton001_3"), (1720, "booth", "yellowButton005"),
        (1950, "lamp", "yellowButton001_4"), (2190, "bench", "yellowButton007"),
        (2440, "fountain", "yellowButton008"), (2680, "lamp", "yellowButton001_5"))
TREES = ((-120, "round"), (220, "pine"), (460, "round"), (700, "pine"), (920, "round"), (1150, "pine"),
         (1380, "round"), (1610, "pine"), (1840, "round"), (2070, "pine"), (2310, "round"), (2560, "pine"),
         (2800, "round"), (2980, "pine"))
HOUSES = (40, 1200, 2260)
CLOUDS = ((180, 700, 1, 1.5), (620, 620, 2, 1.2), (1040, 720, 1, 1.1), (1500, 650, 2, 1.6), (1980, 710, 1, 1.3),
          (2400, 600, 2, 1.1), (2860, 690, 1, 1.5), (3300, 640, 2, 1.3), (3760, 720, 1, 1.2), (4200, 610, 2, 1.5),
          (4660, 700, 1, 1.4), (5100, 640, 2, 1.2))
BUTTERFLIES = ((250, 470), (820, 540))
UI_ROW_Y = 704


def car_left(station):
    return FIRST_CAR_LEFT + (station - 1) * CAR_STEP


def _in_train(left, picture_size, point):
    """A y-down point of a train picture whose lower-left corner is (left, TRAIN_BOTTOM)."""
    return left + point[0], TRAIN_BOTTOM + picture_size[1] - point[1]


def train_panel():
    lw, lh = R.LOCOMOTIVE
    children = [
        L.image("trainHead", TRAIN_DIR + "head.png", LOCO_LEFT + lw / 2, TRAIN_BOTTOM + lh / 2, z=1),
        L.image("chimney", TRAIN_DIR + "chimney.png", *_in_train(LOCO_LEFT, R.LOCOMOTIVE, R.LOCO_CHIMNEY), z=2),
        L.image("eye001", EYE_DIR + "trainEye.png", *_in_train(LOCO_LEFT, R.LOCOMOTIVE, R.LOCO_EYES), z=3),
    ]
    wheels = [(LOCO_LEFT + x, r, 2) for x, r in R.LOCO_WHEELS]
    cw, ch = R.CARRIAGE
    for station in range(1, 10):
        left = car_left(station)
        wheels += [(left + x, r, 0) for x, r in R.CAR_WHEELS]
        children.append(L.image(f"train{station:02d}", f"{TRAIN_DIR}carriage{station:02d}.png", left + cw / 2,
                                TRAIN_BOTTOM + ch / 2, z=1))
        children.append(L.image(f"eye{station + 1:03d}", EYE_DIR + "foodEye.png",
                                *_in_train(left, R.CARRIAGE, R.food_eyes(station)), z=3))
        if LOCK_NO[station - 1] > 0:
            cx, cy, _, _ = R.WINDOW
            children.append(L.image(f"blueButton{LOCK_NO[station - 1]:03d}", DIR + "lock_blue.png",
                                    *_in_train(left, R.CARRIAGE, (cx + 104, cy + 44)), z=4))
    # The locomotive's wheels in front of it; a carriage's behind, its chassis hiding their tops.
    children += [L.image(f"wheel{i + 1:02d}", f"{TRAIN_DIR}wheel{r}.png", x, TRAIN_BOTTOM + R.WHEEL_DROP + r, z=z)
                 for i, (x, r, z) in enumerate(wheels)]
    width = FIRST_CAR_LEFT + 9 * CAR_STEP - LOCO_LEFT
    return L.panel("train", width, lh, x=TRAIN_START, z=5, children=children)


def town_panel():
    children = []
    for i in range(4):
        x = -300 + i * T.TILE
        children.append(L.image(f"hills{i + 1}", DIR + "hills.png", x, 380, anchor=(0, 0), z=0))
        children.append(L.image(f"meadow{i + 1}", DIR + "meadow.png", x, 90, anchor=(0, 0), z=1))
    children += [L.image(f"house{i + 1}", "food/bg/house.png", x, TOWN_BASE + 34, anchor=(0.5, 0), scale=(0.7, 0.7),
                         z=2) for i, x in enumerate(HOUSES)]
    children += [L.image(f"tree{i + 1:02d}", f"food/bg/tree_{kind}.png", x, TOWN_BASE + 6, anchor=(0.5, 0),
                         scale=(0.85, 0.85), z=3) for i, (x, kind) in enumerate(TREES)]
    for i, (x, kind, lock) in enumerate(TOWN):
        (w, h), _ = T.DECORATIONS[kind]
        children.append(L.image(f"decoration{i + 1:02d}", f"{DECOR_DIR}{kind}.png", x, TOWN_BASE, anchor=(0.5, 0),
                                z=4))
        lock_y = max(TOWN_BASE + (h - 44 if kind == "lamp" else h * 0.55), LOCK_MIN_Y)
        children.append(L.image(lock, DIR + "lock_yellow.png", x, lock_y, z=5))
    return L.panel("bg001", 4096, 620, z=3, children=children)


def front_panel():
    children = [L.image(f"Bg02_{i + 1}", DIR + "front.png", -400 + i * T.TILE, 0, anchor=(0, 0)) for i in range(6)]
    return L.panel("bg002", 6 * T.TILE, T.FRONT[1], z=6, children=children)


def cloud_panel():
    children = [L.image(f"cloudPuff{i + 1:02d}", f"{DIR}cloud{kind:02d}.png", x, y, scale=(s, s))
                for i, (x, y, kind, s) in enumerate(CLOUDS)]
    return L.panel("cloud", CLOUD_STRIP, 768, z=2, children=children)


def ui_panel():
    buttons = [L.image("info", UI_DIR + "info.png", 64, UI_ROW_Y), L.image("sound", UI_DIR + "sound.png", 160, UI_ROW_Y),
               L.image("store", UI_DIR + "store.png", 256, UI_ROW_Y)]
    # Waits above the screen until "aniUIIn" drops it in.
    return L.panel("uiOwner", 1024, 768, y=UI_HIDDEN_Y, z=10, children=buttons)


# ---- timelines (frame units of 0.1 s) --------------------------------------------------------------

TAG_TRAIN, TAG_PLAY, TAG_UI, TAG_BUTTERFLY = 11, 21, 31, 41
UI_HIDDEN_Y = 200


def timelines(widgets):
    train, play, ui = widgets["train"], widgets["play"], widgets["uiOwner"]
    out = [
        # The train rolls in from the right and brakes at its rest place, its wheels turning.
        L.timeline("aniTrain", [L.track(train, [L.keyframe(train, 0, x=TRAIN_START),
                                                L.keyframe(train, ROLL_UNITS, x=TRAIN_REST, tween=L.QUAD_OUT)],
                                        TAG_TRAIN)] + wheel_tracks(train), unittime=ROLL_UNIT),
        L.timeline("aniPlayIn", [L.track(play, [L.keyframe(play, 0, scale=(0.2, 0.2), opacity=0),
                                                L.keyframe(play, 4, scale=(1.15, 1.15), opacity=255, tween=L.SINE_OUT),
                                                L.keyframe(play, 6, scale=(1.0, 1.0), opacity=255, tween=L.SINE_IN_OUT)],
                                         TAG_PLAY)]),
        L.timeline("aniPlayIdle", [L.track(play, [L.keyframe(play, 0, scale=(1.0, 1.0), opacity=255),
                                                  L.keyframe(play, 6, scale=(1.1, 1.1), opacity=255,
                                                             tween=L.SINE_IN_OUT),
                                                  L.keyframe(play, 12, scale=(1.0, 1.0), opacity=255,
                                                             tween=L.SINE_IN_OUT)], TAG_PLAY)], loop=True),
        L.timeline("aniPlayOut", [L.track(play, [L.keyframe(play, 0, scale=(1.0, 1.0), opacity=255),
                                                 L.keyframe(play, 1, scale=(1.25, 1.25), opacity=255, tween=L.SINE_OUT),
                                                 L.keyframe(play, 4, scale=(0.1, 0.1), opacity=0, tween=L.SINE_IN)],
                                          TAG_PLAY)]),
        L.timeline("aniUIIn", [L.track(ui, [L.keyframe(ui, 0, y=UI_HIDDEN_Y),
                                            L.keyframe(ui, 6, y=0, tween=L.BACK_OUT)], TAG_UI)]),
    ]
    flights = []
    for i, path in enumerate(BUTTERFLY_PATHS):
        host = widgets[f"Butterfly{i + 1}"]
        frames = [L.keyframe(host, at, x=x - 50, y=y - 50, rotation=turn, tween=L.SINE_IN_OUT if at else L.LINEAR)
                  for at, (x, y, turn) in zip(range(0, 20 * len(path), 20), path)]
        frames.append(L.keyframe(host, 20 * len(path), x=path[0][0] - 50, y=path[0][1] - 50, rotation=path[0][2],
                                 tween=L.SINE_IN_OUT))
        flights.append(L.track(host, frames, TAG_BUTTERFLY + i))
    out.append(L.timeline("aniButterfly", flights, loop=True))
    return out


ROLL_UNITS, ROLL_UNIT = 64, 0.05   # 3.2 s in steps short enough that no wheel turns half round in one
TAG_WHEEL = 12


def wheel_tracks(train):
    """Each wheel turns by the way the train has come (quadratic ease-out), counter-clockwise."""
    tracks = []
    for wheel in train["children"]:
        name = wheel["options"]["name"]
        if not name.startswith("wheel"):
            continue
        r = int(wheel["options"]["fileNameData"]["path"].rsplit("wheel", 1)[1].split(".")[0])
        frames = []
        for at in range(ROLL_UNITS + 1):
            u = at / ROLL_UNITS
            way = (TRAIN_START - TRAIN_REST) * (1 - (1 - u) ** 2)
            frames.append(L.keyframe(wheel, at, rotation=round(-math.degrees(way / r), 2)))
        tracks.append(L.track(wheel, frames, TAG_WHEEL))
    return tracks


# Each butterfly's round (x, y of its middle, tilt), one point every 2 s.
BUTTERFLY_PATHS = (((250, 470, 0), (420, 600, 12), (640, 520, -8), (520, 430, 6), (330, 560, -10)),
                   ((820, 540, 0), (700, 640, -12), (560, 600, 8), (740, 470, -6), (930, 600, 10), (880, 480, 0)))


def home_layout():
    root = L.panel("Panel_homePage", 1024, 768, children=[
        L.image("sky", DIR + "sky.png", -256, 0, anchor=(0, 0), scale=(1536 / T.SKY[0], 1), z=0),
        L.image("sun", DIR + "sun.png", 890, 650, z=1),
        cloud_panel(),
        town_panel(),
        *[L.image(f"rails{i + 1}", DIR + "rails.png", -256 + i * R.RAIL_TILE[0], RAIL_TOP + 4 - R.RAIL_TILE[1],
                  anchor=(0, 0), z=4) for i in range(3)],
        train_panel(),
        front_panel(),
        *[L.panel(f"Butterfly{i + 1}", 100, 100, x=x - 50, y=y - 50, z=7) for i, (x, y) in enumerate(BUTTERFLIES)],
        L.image("title", UI_DIR + "title.png", 512, 600, z=8),
        L.image("play", UI_DIR + "play.png", 512, 330, z=9, scale=(0.2, 0.2), opacity=0),
        ui_panel(),
    ])
    widgets = {w["options"]["name"]: w for w in root["children"]}
    return L.document(root, timelines(widgets))


def _decoration_jobs():
    return [png(f"{DECOR_DIR}{kind}.png", *size, draw) for kind, (size, draw) in T.DECORATIONS.items()]


def _eye_jobs(name, size):
    out = [png(f"{EYE_DIR}{name}.png", *size, R.draw_eyes, 1)]
    out += [png(f"{EYE_DIR}{name}{frame:03d}.png", *size, R.draw_eyes, frame) for frame in (1, 2, 3)]
    return out


def jobs():
    out = [Job("food/HomePage.json", home_layout),
           png(DIR + "sky.png", *T.SKY, T.draw_sky),
           png(DIR + "sun.png", *T.SUN, T.draw_sun),
           png(DIR + "cloud01.png", *T.CLOUD, T.draw_cloud, 1),
           png(DIR + "cloud02.png", *T.CLOUD, T.draw_cloud, 2),
           png(DIR + "hills.png", *T.HILLS, T.draw_hills),
           png(DIR + "meadow.png", *T.MEADOW, T.draw_meadow),
           png(DIR + "front.png", *T.FRONT, T.draw_front),
           png(DIR + "rails.png", *R.RAIL_TILE, R.draw_rails),
           png(TRAIN_DIR + "head.png", *R.LOCOMOTIVE, R.draw_locomotive),
           png(TRAIN_DIR + "chimney.png", *R.CHIMNEY, R.draw_chimney),
           png(DIR + "lock_yellow.png", *R.LOCK_YELLOW, R.draw_lock_badge, "yellow"),
           png(DIR + "lock_blue.png", *R.LOCK_BLUE, R.draw_lock_badge, "blue"),
           png(UI_DIR + "info.png", 84, 84, B.draw_button, P.TEAL, "info", False),
           png(UI_DIR + "sound.png", 84, 84, B.draw_button, P.BLUE, "note", False),
           png(UI_DIR + "sound_off.png", 84, 84, B.draw_button, P.GREY, "note_off", False),
           png(UI_DIR + "store.png", 84, 84, B.draw_button, P.YELLOW, "cart", False),
           png(UI_DIR + "play.png", 200, 200, B.draw_button, P.GREEN, "play", False),
           png(UI_DIR + "title.png", *TT.TITLE, TT.draw_title)]
    out += [png(f"{TRAIN_DIR}carriage{s:02d}.png", *R.CARRIAGE, R.draw_carriage, s) for s in range(1, 10)]
    out += [png(f"{TRAIN_DIR}wheel{r}.png", *R.wheel_size(r), R.draw_wheel) for r in sorted({r for _, r in
                                                                                               R.LOCO_WHEELS + R.CAR_WHEELS})]
    out += _decoration_jobs()
    out += _eye_jobs("trainEye", R.TRAIN_EYE) + _eye_jobs("foodEye", R.FOOD_EYE)
    return out
