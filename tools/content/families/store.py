"""The store: its layout "food/Store.json" with the board, the gold counter, the close
button and the strip "frame_goods" of fifteen goods cards (pictures in store/), each
with its gold button "yellowButton" + three digits whose title is the price; and the
lock table "store/lock.plist".

Every lock key maps to {"lock": the goods position in the store strip (from 1),
"flag": the settings key of its unlock flag}. A carriage lock names the same flag
as the store item that opens it, so buying the item opens the carriage.

The strip window shows four cards; each goods position takes 200 points, as the
store's scrolling expects."""

import math

from kit import draw as D
from kit import layout as L
from kit import palette as P
from kit import plist
from kit.jobs import Job, png

DIR = "store/"

# Goods numbers 001 ... 015 in strip order: (goods name, card caption, price). The last
# seven open carriages.
GOODS = (
    ("streetLamp", "Street Lamp", 100), ("billboard", "Billboard", 120), ("parterre", "Flower Bed", 150),
    ("sculpture", "Statue", 200), ("telephoneBooth", "Phone Booth", 250), ("balloonStalls", "Balloon Stall", 300),
    ("seat", "Bench", 80), ("fountain", "Fountain", 400),
    ("hotdog", "Hot Dogs", 150), ("hamburg", "Burgers", 200), ("frenchJuice", "Juice", 250),
    ("frenchFries", "Fries", 300), ("popper", "Popcorn", 350), ("cottonCandy", "Cotton Candy", 400),
    ("iceCream", "Ice Cream", 500),
)
FIRST_CARRIAGE_GOODS = 9  # carriage lock n is opened by goods 8 + n

BOARD = (960, 660)
WINDOW = (810, 420)        # the strip's visible window, lower-left corner at WINDOW_AT
WINDOW_AT = (75, 92)
PITCH = 200                # points per goods position along the strip
CARD = (180, 390)
BUY = (180, 78)
BUY_Y = 62                 # the gold button's centre above the window's bottom edge


def unlock_flag(goods_name):
    return "unlock" + goods_name[0].upper() + goods_name[1:]


def lock_table():
    table = {}
    for number, (name, _, _) in enumerate(GOODS, start=1):
        table[f"yellowButton{number:03d}"] = {"lock": number, "flag": unlock_flag(name)}
    for lock_no in range(1, len(GOODS) - FIRST_CARRIAGE_GOODS + 2):
        goods = FIRST_CARRIAGE_GOODS - 1 + lock_no
        table[f"blueButton{lock_no:03d}"] = {"lock": goods, "flag": unlock_flag(GOODS[goods - 1][0])}
    return plist.dumps(table)


# ---- board and buttons --------------------------------------------------------------------

def draw_board(ctx, w, h):
    line = 6
    panel = D.rounded_rect(line, 44, w - 2 * line, h - 44 - line, 46)
    D.drop_shadow(ctx, panel, 0, 8, 0.3)
    D.paint(ctx, panel, fill=D.vgradient(44, h, D.lighter(P.TEAL, 0.15), D.darker(P.TEAL, 0.2)), width=line)
    wx, wy = WINDOW_AT
    ww, wh = WINDOW
    D.paint(ctx, D.rounded_rect(wx - 14, h - wy - wh - 14, ww + 28, wh + 28, 30), fill=P.CREAM,
            line=D.darker(P.TEAL, 0.3), width=4)
    # the gold plate behind the coin and the total
    D.paint(ctx, D.rounded_rect(70, 72, 250, 62, 31), fill=D.darker(P.TEAL, 0.35))
    ribbon = D.rounded_rect(w * 0.3, 6, w * 0.4, 76, 38)
    D.drop_shadow(ctx, ribbon, 0, 5, 0.25)
    D.paint(ctx, ribbon, fill=D.vgradient(6, 82, D.lighter(P.ORANGE, 0.15), D.darker(P.ORANGE, 0.1)), width=line)
    D.shine(ctx, w / 2, 24, w * 0.16, 9, 0.55)
    D.outlined_text(ctx, "Store", w / 2, 45, 44, P.WHITE, 5)
    D.spark(ctx, w * 0.26, 30, 12)
    D.spark(ctx, w * 0.74, 62, 9)


def _coin(ctx, cx, cy, r):
    D.paint(ctx, D.circle(cx, cy, r), fill=D.vgradient(cy - r, cy + r, D.lighter(P.GOLD, 0.3), P.GOLD_DEEP),
            width=3)
    D.paint(ctx, D.star(cx, cy, r * 0.5, r * 0.22), fill=D.lighter(P.GOLD, 0.5))


def draw_buy(ctx, w, h, look):
    """The gold button: a yellow pill with a coin; pressed sinks into its rim; bought is grey with a tick."""
    line = 5
    pressed = look == "pressed"
    top = 10 if pressed else 4
    colour = P.GREY if look == "bought" else P.YELLOW
    D.paint(ctx, D.rounded_rect(line, 12, w - 2 * line, h - 12 - line, (h - 12) / 2), fill=D.darker(colour, 0.3),
            width=line)
    body = D.rounded_rect(line, top, w - 2 * line, h - 16 - line, (h - 16) / 2)
    D.paint(ctx, body, fill=D.body_gradient(colour, top, h - 12), width=line)
    if not pressed:
        D.shine(ctx, w / 2, top + 12, w * 0.3, 8, 0.55)
    cx, cy = 36, top + (h - 16 - line) / 2
    if look == "bought":
        tick = D.polygon([(cx - 15, cy), (cx - 7, cy - 8), (cx - 1, cy + 2), (cx + 13, cy - 16), (cx + 20, cy - 8),
                          (cx - 1, cy + 16)])
        D.sticker(ctx, tick, P.GREEN, 3)
    else:
        _coin(ctx, cx, cy, 19)


def buy_button(number, price, x):
    return L.button(f"yellowButton{number:03d}", DIR + "buy.png", DIR + "buy_selected.png", x, BUY_Y,
                    disabled=DIR + "buy_disabled.png", title=str(price), title_size=36, title_colour=(58, 35, 68),
                    z=2)


# ---- the goods ------------------------------------------------------------------------------
# Each drawing fills a box of about 150 x 170 centred on (cx, cy), in picture space (y down).

def good_street_lamp(ctx, cx, cy):
    D.sticker(ctx, D.rounded_rect(cx - 7, cy - 50, 14, 130, 7), D.darker(P.PURPLE, 0.35), 4)
    D.sticker(ctx, D.rounded_rect(cx - 30, cy + 72, 60, 16, 8), D.darker(P.PURPLE, 0.35), 4)
    D.paint(ctx, D.circle(cx, cy - 62, 44), fill=(*P.YELLOW, 0.35))
    D.sticker(ctx, D.polygon([(cx - 24, cy - 48), (cx + 24, cy - 48), (cx + 16, cy - 82), (cx - 16, cy - 82)]),
              P.YELLOW, 4)
    D.sticker(ctx, D.polygon([(cx - 30, cy - 80), (cx + 30, cy - 80), (cx, cy - 98)]), D.darker(P.PURPLE, 0.35), 4)
    D.shine(ctx, cx - 6, cy - 70, 6, 10, 0.8)


def good_billboard(ctx, cx, cy):
    for dx in (-38, 38):
        D.sticker(ctx, D.rounded_rect(cx + dx - 6, cy, 12, 80, 5), D.darker(P.ORANGE, 0.4), 4)
    board = D.rounded_rect(cx - 70, cy - 80, 140, 92, 14)
    D.sticker(ctx, board, P.WHITE, 5)
    D.paint(ctx, D.rounded_rect(cx - 60, cy - 70, 120, 72, 10), fill=D.body_gradient(P.SKY, cy - 70, cy + 2))
    D.paint(ctx, D.heart(cx - 22, cy - 34, 44, 40), fill=P.RED, width=3)
    D.paint(ctx, D.star(cx + 28, cy - 34, 22, 10), fill=P.YELLOW, width=3)


def good_parterre(ctx, cx, cy):
    D.sticker(ctx, D.ellipse(cx, cy + 48, 72, 26), D.darker(P.ORANGE, 0.45), 4)
    for i, (dx, dy) in enumerate(((-44, 10), (-14, -16), (18, 0), (46, -20), (0, 26), (-36, 34), (40, 26))):
        x, y = cx + dx, cy + dy
        D.sticker(ctx, D.bar(x, y + 36, x, y + 6, 6), P.GREEN, 2)
        colour = (P.RED, P.PINK, P.YELLOW, P.PURPLE)[i % 4]
        for k in range(5):
            a = k * 2 * math.pi / 5
            D.paint(ctx, D.circle(x + 9 * math.cos(a), y + 9 * math.sin(a), 8), fill=colour, width=2.5)
        D.paint(ctx, D.circle(x, y, 5), fill=P.YELLOW, width=2)


def good_sculpture(ctx, cx, cy):
    D.sticker(ctx, D.rounded_rect(cx - 46, cy + 28, 92, 56, 8), P.STEEL, 4)
    D.sticker(ctx, D.rounded_rect(cx - 56, cy + 74, 112, 16, 6), D.darker(P.STEEL, 0.2), 4)
    D.paint(ctx, D.star(cx, cy - 30, 62, 28), fill=D.body_gradient(P.GOLD, cy - 92, cy + 30), width=5)
    D.shine(ctx, cx - 10, cy - 46, 12, 14, 0.7)
    D.eyes(ctx, cx, cy - 26, 6, 22)


def good_telephone_booth(ctx, cx, cy):
    D.sticker(ctx, D.rounded_rect(cx - 40, cy - 78, 80, 166, 12), P.RED, 5)
    D.sticker(ctx, D.rounded_rect(cx - 46, cy - 92, 92, 22, 10), D.darker(P.RED, 0.2), 4)
    for row in range(3):
        for col in range(2):
            D.paint(ctx, D.rounded_rect(cx - 30 + col * 32, cy - 58 + row * 36, 28, 30, 5),
                    fill=D.lighter(P.SKY, 0.3), width=3)
    D.paint(ctx, D.rounded_rect(cx - 26, cy - 88, 52, 14, 4), fill=P.WHITE)
    D.shine(ctx, cx - 18, cy - 40, 6, 24, 0.45)


def good_balloon_stall(ctx, cx, cy):
    for i, (dx, colour) in enumerate(((-34, P.RED), (0, P.BLUE), (34, P.GREEN))):
        top = cy - 74 + (i % 2) * 14
        D.paint(ctx, D.bar(cx + dx, top + 26, cx, cy - 6, 2), fill=P.OUTLINE)
        D.paint(ctx, D.ellipse(cx + dx, top, 20, 25), fill=D.body_gradient(colour, top - 25, top + 25), width=4)
        D.shine(ctx, cx + dx - 6, top - 10, 5, 8, 0.7)
    D.sticker(ctx, D.rounded_rect(cx - 56, cy + 18, 112, 66, 8), P.CREAM, 4)
    stripes = 6
    for k in range(stripes):
        x0 = cx - 64 + k * 128 / stripes
        D.paint(ctx, D.polygon([(x0, cy - 6), (x0 + 128 / stripes, cy - 6), (x0 + 128 / stripes, cy + 22),
                                (x0, cy + 22)]), fill=P.PINK if k % 2 == 0 else P.WHITE)
    D.paint(ctx, D.rounded_rect(cx - 64, cy - 6, 128, 28, 8), line=P.OUTLINE, width=4)


def good_seat(ctx, cx, cy):
    wood = D.lighter(P.ORANGE, 0.1)
    for dx in (-56, 44):
        D.sticker(ctx, D.rounded_rect(cx + dx, cy - 10, 12, 86, 5), D.darker(P.PURPLE, 0.35), 4)
    for k in range(2):
        D.sticker(ctx, D.rounded_rect(cx - 70, cy - 56 + k * 26, 140, 18, 8), wood, 4)
    D.sticker(ctx, D.rounded_rect(cx - 76, cy + 14, 152, 20, 8), wood, 4)


def good_fountain(ctx, cx, cy):
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(cx, cy - 30)
        ctx.curve_to(cx + side * 20, cy - 96, cx + side * 56, cy - 70, cx + side * 60, cy + 16)
        D.set_source(ctx, P.SKY)
        ctx.set_line_width(9)
        ctx.stroke()
    D.sticker(ctx, D.rounded_rect(cx - 10, cy - 34, 20, 70, 6), P.STEEL, 4)
    D.sticker(ctx, D.ellipse(cx, cy + 48, 76, 32), P.STEEL, 4)
    D.paint(ctx, D.ellipse(cx, cy + 42, 62, 18), fill=D.body_gradient(P.BLUE, cy + 24, cy + 60))
    for dx, dy in ((-30, -50), (34, -40), (0, -84)):
        D.paint(ctx, D.circle(cx + dx, cy + dy, 5), fill=P.WHITE, width=2, line=P.BLUE)


# ---- carriages: one car in the food's colour with the food on its sign ------------------------

def food_hotdog(ctx, cx, cy, s):
    D.sticker(ctx, D.rounded_rect(cx - 34 * s, cy - 4 * s, 68 * s, 22 * s, 11 * s), D.lighter(P.ORANGE, 0.35), 3)
    D.sticker(ctx, D.rounded_rect(cx - 38 * s, cy - 12 * s, 76 * s, 14 * s, 7 * s), P.RED, 3)
    ctx.new_path()
    for k in range(5):
        x = cx - 28 * s + k * 14 * s
        ctx.line_to(x, cy - 5 * s + (4 * s if k % 2 else -4 * s))
    D.set_source(ctx, P.YELLOW)
    ctx.set_line_width(4 * s)
    ctx.stroke()


def food_burger(ctx, cx, cy, s):
    D.sticker(ctx, D.rounded_rect(cx - 34 * s, cy + 8 * s, 68 * s, 14 * s, 7 * s), D.lighter(P.ORANGE, 0.3), 3)
    D.sticker(ctx, D.rounded_rect(cx - 36 * s, cy - 2 * s, 72 * s, 12 * s, 6 * s), D.darker(P.ORANGE, 0.55), 3)
    D.sticker(ctx, D.rounded_rect(cx - 38 * s, cy - 8 * s, 76 * s, 8 * s, 4 * s), P.GREEN, 3)
    D.sticker(ctx, D.ellipse(cx, cy - 14 * s, 34 * s, 20 * s), D.lighter(P.ORANGE, 0.3), 3)
    for dx in (-14, 0, 14):
        D.paint(ctx, D.ellipse(cx + dx * s, cy - 22 * s, 3 * s, 2 * s), fill=P.CREAM)


def food_juice(ctx, cx, cy, s):
    D.paint(ctx, D.bar(cx + 6 * s, cy - 22 * s, cx + 18 * s, cy - 40 * s, 5 * s), fill=P.PINK, width=2)
    glass = D.polygon([(cx - 22 * s, cy - 26 * s), (cx + 22 * s, cy - 26 * s), (cx + 16 * s, cy + 26 * s),
                       (cx - 16 * s, cy + 26 * s)])
    D.sticker(ctx, glass, D.lighter(P.SKY, 0.6), 3)
    D.paint(ctx, D.polygon([(cx - 20 * s, cy - 12 * s), (cx + 20 * s, cy - 12 * s), (cx + 16 * s, cy + 24 * s),
                            (cx - 16 * s, cy + 24 * s)]), fill=P.ORANGE)
    D.paint(ctx, D.circle(cx - 20 * s, cy - 26 * s, 10 * s), fill=P.YELLOW, width=3)


def food_fries(ctx, cx, cy, s):
    for k in range(6):
        x = cx - 20 * s + k * 8 * s
        D.sticker(ctx, D.rounded_rect(x - 3 * s, cy - 34 * s + (k % 2) * 6 * s, 7 * s, 34 * s, 3 * s), P.YELLOW, 2)
    box = D.polygon([(cx - 26 * s, cy - 8 * s), (cx + 26 * s, cy - 8 * s), (cx + 20 * s, cy + 26 * s),
                     (cx - 20 * s, cy + 26 * s)])
    D.sticker(ctx, box, P.RED, 3)
    D.paint(ctx, D.circle(cx, cy + 8 * s, 7 * s), fill=P.YELLOW)


def food_popcorn(ctx, cx, cy, s):
    for dx, dy in ((-18, -22), (-4, -30), (12, -26), (22, -16), (-22, -10), (4, -16)):
        D.paint(ctx, D.circle(cx + dx * s, cy + dy * s, 10 * s), fill=P.CREAM, width=2.5)
    bucket = D.polygon([(cx - 26 * s, cy - 12 * s), (cx + 26 * s, cy - 12 * s), (cx + 18 * s, cy + 28 * s),
                        (cx - 18 * s, cy + 28 * s)])
    D.sticker(ctx, bucket, P.WHITE, 3)
    for dx in (-14, 0, 14):
        D.paint(ctx, D.polygon([(cx + (dx - 4) * s, cy - 12 * s), (cx + (dx + 4) * s, cy - 12 * s),
                                (cx + (dx * 0.7 + 3) * s, cy + 28 * s), (cx + (dx * 0.7 - 3) * s, cy + 28 * s)]),
                fill=P.RED)


def food_cotton_candy(ctx, cx, cy, s):
    D.sticker(ctx, D.rounded_rect(cx - 3 * s, cy, 6 * s, 34 * s, 3 * s), P.WHITE, 2)
    cloud = D.union(*[D.circle(cx + dx * s, cy + dy * s, r * s)
                      for dx, dy, r in ((0, -16, 20), (-16, -8, 14), (16, -8, 14), (-8, -28, 13), (10, -28, 13))])
    D.sticker(ctx, cloud, P.PINK, 3)
    D.shine(ctx, cx - 6 * s, cy - 28 * s, 8 * s, 5 * s, 0.7)


def food_ice_cream(ctx, cx, cy, s):
    cone = D.polygon([(cx - 16 * s, cy - 2 * s), (cx + 16 * s, cy - 2 * s), (cx, cy + 36 * s)])
    D.sticker(ctx, cone, D.lighter(P.ORANGE, 0.3), 3)
    D.sticker(ctx, D.circle(cx, cy - 10 * s, 16 * s), P.PINK, 3)
    D.sticker(ctx, D.circle(cx, cy - 30 * s, 13 * s), D.lighter(P.SKY, 0.2), 3)
    D.paint(ctx, D.circle(cx + 2 * s, cy - 46 * s, 5 * s), fill=P.RED, width=2)


CARRIAGES = {
    "hotdog": (P.RED, food_hotdog), "hamburg": (P.ORANGE, food_burger), "frenchJuice": (P.GREEN, food_juice),
    "frenchFries": (P.YELLOW, food_fries), "popper": (P.PURPLE, food_popcorn),
    "cottonCandy": (P.PINK, food_cotton_candy), "iceCream": (P.BLUE, food_ice_cream),
}


def good_carriage(ctx, cx, cy, name):
    colour, food = CARRIAGES[name]
    D.drop_shadow(ctx, D.rounded_rect(cx - 72, cy - 30, 144, 92, 14), 0, 5, 0.2)
    D.sticker(ctx, D.rounded_rect(cx - 78, cy - 40, 156, 16, 8), D.darker(colour, 0.3), 4)
    D.sticker(ctx, D.rounded_rect(cx - 70, cy - 28, 140, 88, 14), colour, 4)
    D.paint(ctx, D.rounded_rect(cx - 70, cy + 36, 140, 10, 4), fill=D.darker(colour, 0.2))
    for dx in (-46, 46):
        D.paint(ctx, D.rounded_rect(cx + dx - 16, cy - 16, 32, 32, 7), fill=D.lighter(P.SKY, 0.35), width=3)
    for dx in (-40, 40):
        D.sticker(ctx, D.circle(cx + dx, cy + 66, 15), D.darker(P.PURPLE, 0.4), 3)
        D.paint(ctx, D.circle(cx + dx, cy + 66, 5), fill=P.STEEL)
    D.sticker(ctx, D.circle(cx, cy - 58, 34), P.WHITE, 4)
    food(ctx, cx, cy - 56, 0.72)
    D.shine(ctx, cx - 30, cy - 16, 24, 6, 0.45)


DECORATIONS = {
    "streetLamp": good_street_lamp, "billboard": good_billboard, "parterre": good_parterre,
    "sculpture": good_sculpture, "telephoneBooth": good_telephone_booth, "balloonStalls": good_balloon_stall,
    "seat": good_seat, "fountain": good_fountain,
}


def draw_card(ctx, w, h, name, caption, carriage):
    line = 5
    colour = P.ORANGE if carriage else P.PURPLE
    card = D.rounded_rect(line, line, w - 2 * line, h - 2 * line, 26)
    D.drop_shadow(ctx, card, 0, 5, 0.2)
    D.paint(ctx, card, fill=D.vgradient(0, h, P.WHITE, D.lighter(colour, 0.75)), width=line)
    D.paint(ctx, D.circle(w / 2, 130, 78), fill=D.lighter(colour, 0.82))
    if carriage:
        good_carriage(ctx, w / 2, 150, name)
    else:
        DECORATIONS[name](ctx, w / 2, 130)
    size = 28
    while D.text_box(ctx, caption, size).width > w - 24:
        size -= 1
    D.outlined_text(ctx, caption, w / 2, 256, size, colour, 0, line=colour)
    if carriage:
        D.outlined_text(ctx, "carriage", w / 2, 284, 18, D.darker(colour, 0.2), 0, line=colour, bold=False)


def card_file(name):
    return f"{DIR}{name}.png"


# ---- the layout ----------------------------------------------------------------------------------

def store_layout():
    w, h = BOARD
    cards, buttons = [], []
    for number, (name, _, price) in enumerate(GOODS, start=1):
        x = PITCH * (number - 1) + CARD[0] / 2 + 10
        cards.append(L.image(f"goods{number:03d}", card_file(name), x, WINDOW[1] - CARD[1] / 2 - 12, z=1))
        buttons.append(buy_button(number, price, x))
    frame = L.panel("frame_goods", WINDOW[0], WINDOW[1], x=WINDOW_AT[0], y=WINDOW_AT[1], z=2,
                    children=cards + buttons)
    root = L.panel("Panel_store", w, h, children=[
        L.image("board", DIR + "board.png", w / 2, h / 2),
        L.image("coin", "food/ui/gold.png", 106, h - 103, z=1),
        L.label("lblGold", "0", 140, h - 103, 38, colour=(255, 255, 255), anchor=(0.0, 0.5), z=1),
        frame,
        # 12 above the card strip's window, which is a drag target of its own
        L.button("buttonClose", "button/snapshot/close.png", "button/snapshot/close_selected.png", w - 56, h - 94,
                 z=3),
    ])
    return L.document(root)


def jobs():
    out = [
        Job("store/lock.plist", lock_table),
        Job("food/Store.json", store_layout),
        png(DIR + "board.png", *BOARD, draw_board),
        png(DIR + "buy.png", *BUY, draw_buy, "normal"),
        png(DIR + "buy_selected.png", *BUY, draw_buy, "pressed"),
        png(DIR + "buy_disabled.png", *BUY, draw_buy, "bought"),
    ]
    for number, (name, caption, _) in enumerate(GOODS, start=1):
        out.append(png(card_file(name), *CARD, draw_card, name, caption, number >= FIRST_CARRIAGE_GOODS))
    return out
