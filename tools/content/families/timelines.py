"""samples/: a layout that shows every easing of the layout timelines, for content authors
and for the timeline tests ("samples/timelines.json").

Each lane is a ball named "tween" + the tweenType ("tween23"; "tweenBezier8" and
"tweenBezier7" for the custom curve with 8 parameters and with a wrong count of 7, which
plays linear); every ball carries action tag 1. "aniEase" (one shot) runs every ball from LANE_START to LANE_END in 2 s and
rests 1 s; "aniPulse" (looping) beats the heart in the corner and turns it."""

from kit import draw as D
from kit import layout as L
from kit import palette as P
from kit.jobs import Job, png

DIR = "samples/"
BALL, LANE = 26, (281, 10)
COLUMNS = (30, 530)              # left edge of each column's captions
LANE_START, LANE_END = 170, 425  # ball x within a column, before the column's offset
TOP, ROW = 700, 44
EASE_FRAMES = 20

NAMES = ["linear", "sine in", "sine out", "sine in-out", "quad in", "quad out", "quad in-out", "cubic in",
         "cubic out", "cubic in-out", "quart in", "quart out", "quart in-out", "quint in", "quint out",
         "quint in-out", "expo in", "expo out", "expo in-out", "circ in", "circ out", "circ in-out",
         "elastic in", "back out", "back in-out", "bounce in", "bounce out", "bounce in-out"]
CURVE = L.bezier(0.9, 0.1, 1.0, 0.2)
# lane name, caption, tweenType, tweenParameter
LANES = ([(f"tween{t}", f"{t} {name}", t, None) for t, name in enumerate(NAMES)] +
         [("tweenBezier8", "-1 curve", L.BEZIER, CURVE),
          ("tweenBezier7", "-1, 7 values", L.BEZIER, CURVE[:7])])


def draw_ball(ctx, w, h):
    line = 3
    D.paint(ctx, D.circle(w / 2, h / 2, w / 2 - line), fill=D.body_gradient(P.ORANGE, line, h - line), width=line)
    D.shine(ctx, w / 2, h * 0.3, w * 0.24, h * 0.1, 0.7)


def draw_lane(ctx, w, h):
    D.paint(ctx, D.rounded_rect(1, 1, w - 2, h - 2, h / 2 - 1), fill=(*P.CREAM, 0.5), width=2)


def draw_heart(ctx, w, h):
    D.sticker(ctx, D.heart(w / 2, h / 2 + 2, w - 12, h - 14), D.body_gradient(P.RED, 6, h - 6), 3)
    D.shine(ctx, w * 0.36, h * 0.32, w * 0.12, h * 0.07, 0.7)


def _lane_at(i):
    column, row = divmod(i, 15)
    return COLUMNS[column], TOP - row * ROW


def layout():
    widgets, tracks = [], []
    for i, (name, caption, tween, parameters) in enumerate(LANES):
        left, y = _lane_at(i)
        start, end = left + LANE_START, left + LANE_END
        widgets.append(L.label(f"caption{i}", caption, left, y, 20, colour=(255, 255, 255), anchor=(0.0, 0.5),
                               align=0))
        widgets.append(L.image(f"lane{i}", DIR + "lane.png", (start + end) / 2, y))
        ball = L.image(name, DIR + "ball.png", start, y, z=1)
        widgets.append(ball)
        tracks.append(L.track(ball, [
            L.keyframe(ball, 0),
            L.keyframe(ball, EASE_FRAMES, x=end, tween=tween, parameters=parameters),
            L.keyframe(ball, EASE_FRAMES + 10, x=end),
        ], tag=1))
    heart = L.image("heart", DIR + "heart.png", 975, 34)
    widgets.append(heart)
    pulse = L.track(heart, [
        L.keyframe(heart, 0),
        L.keyframe(heart, 5, scale=(1.3, 1.3), rotation=-15, tween=L.SINE_OUT),
        L.keyframe(heart, 10, opacity=160, tween=L.SINE_IN),
        L.keyframe(heart, 15, scale=(1.3, 1.3), rotation=15, tween=L.SINE_OUT),
        L.keyframe(heart, 20, tween=L.BOUNCE_OUT),
    ], tag=2)
    root = L.panel("Panel_timelines", 1024, 768, children=widgets)
    return L.document(root, animations=[L.timeline("aniEase", tracks), L.timeline("aniPulse", [pulse], loop=True)])


def jobs():
    return [Job(DIR + "timelines.json", layout), png(DIR + "ball.png", BALL, BALL, draw_ball),
            png(DIR + "lane.png", *LANE, draw_lane), png(DIR + "heart.png", 56, 52, draw_heart)]
