"""button/: round candy buttons of the menus and the snapshot preview.

Every button comes from one template: a coloured disc with a dark rim underneath, a
glossy top and a white icon. The "_selected" look is the same button pressed into its
rim. The table at the bottom names each button's file, colour, icon and size."""

from kit import draw as D
from kit import palette as P
from kit.jobs import png

# ---- icons: white glyphs with the dark outline, drawn in a unit box of side s ---------

def _glyph(ctx, shape, s):
    D.sticker(ctx, shape, P.WHITE, s * 0.045)

def icon_menu(ctx, cx, cy, s):
    bars = [D.rounded_rect(cx - s * 0.28, cy + dy * s - s * 0.055, s * 0.56, s * 0.11, s * 0.055)
            for dy in (-0.18, 0.0, 0.18)]
    _glyph(ctx, D.union(*bars), s)

def icon_close(ctx, cx, cy, s):
    d = s * 0.2
    cross = D.union(D.bar(cx - d, cy - d, cx + d, cy + d, s * 0.14),
                    D.bar(cx - d, cy + d, cx + d, cy - d, s * 0.14))
    _glyph(ctx, cross, s)

def icon_home(ctx, cx, cy, s):
    roof = D.polygon([(cx, cy - s * 0.30), (cx + s * 0.32, cy - s * 0.02), (cx + s * 0.22, cy - s * 0.02),
                      (cx + s * 0.22, cy + s * 0.26), (cx - s * 0.22, cy + s * 0.26),
                      (cx - s * 0.22, cy - s * 0.02), (cx - s * 0.32, cy - s * 0.02)])
    _glyph(ctx, roof, s)
    D.paint(ctx, D.rounded_rect(cx - s * 0.07, cy + s * 0.06, s * 0.14, s * 0.20, s * 0.05), fill=P.ORANGE,
            width=s * 0.03)

def icon_note(ctx, cx, cy, s):
    heads = D.union(D.ellipse(cx - s * 0.17, cy + s * 0.17, s * 0.11, s * 0.085),
                    D.ellipse(cx + s * 0.15, cy + s * 0.11, s * 0.11, s * 0.085))
    stems = D.union(D.rounded_rect(cx - s * 0.09, cy - s * 0.25, s * 0.06, s * 0.42, s * 0.03),
                    D.rounded_rect(cx + s * 0.23, cy - s * 0.31, s * 0.06, s * 0.42, s * 0.03),
                    D.polygon([(cx - s * 0.09, cy - s * 0.20), (cx + s * 0.29, cy - s * 0.31),
                               (cx + s * 0.29, cy - s * 0.19), (cx - s * 0.09, cy - s * 0.08)]))
    _glyph(ctx, D.union(heads, stems), s)

def icon_note_off(ctx, cx, cy, s):
    icon_note(ctx, cx, cy, s)
    d = s * 0.27
    D.sticker(ctx, D.bar(cx - d, cy - d, cx + d, cy + d, s * 0.10), P.RED, s * 0.04)

def icon_camera(ctx, cx, cy, s):
    body = D.union(D.rounded_rect(cx - s * 0.32, cy - s * 0.16, s * 0.64, s * 0.42, s * 0.09),
                   D.rounded_rect(cx - s * 0.13, cy - s * 0.26, s * 0.26, s * 0.16, s * 0.05))
    _glyph(ctx, body, s)
    D.paint(ctx, D.circle(cx, cy + s * 0.05, s * 0.14), fill=P.SKY, width=s * 0.04)
    D.paint(ctx, D.circle(cx - s * 0.04, cy + s * 0.01, s * 0.04), fill=P.WHITE)
    D.paint(ctx, D.circle(cx + s * 0.22, cy - s * 0.07, s * 0.035), fill=P.RED)

def icon_more(ctx, cx, cy, s):
    tiles = [D.rounded_rect(cx + dx * s - s * 0.11, cy + dy * s - s * 0.11, s * 0.22, s * 0.22, s * 0.06)
             for dx in (-0.14, 0.14) for dy in (-0.14, 0.14)]
    _glyph(ctx, D.union(*tiles), s)
    D.paint(ctx, D.star(cx + s * 0.14, cy + s * 0.14, s * 0.08, s * 0.035), fill=P.YELLOW, width=s * 0.02)

def icon_share(ctx, cx, cy, s):
    a, b, c = (cx - s * 0.20, cy), (cx + s * 0.18, cy - s * 0.20), (cx + s * 0.18, cy + s * 0.20)
    links = D.union(D.bar(*a, *b, s * 0.08), D.bar(*a, *c, s * 0.08))
    dots = D.union(*(D.circle(x, y, s * 0.11) for x, y in (a, b, c)))
    _glyph(ctx, D.union(links, dots), s)

def icon_mail(ctx, cx, cy, s):
    x0, y0, w, h = cx - s * 0.30, cy - s * 0.20, s * 0.60, s * 0.40
    _glyph(ctx, D.rounded_rect(x0, y0, w, h, s * 0.06), s)
    ctx.new_path()
    ctx.move_to(x0 + s * 0.04, y0 + s * 0.05)
    ctx.line_to(cx, cy + s * 0.04)
    ctx.line_to(x0 + w - s * 0.04, y0 + s * 0.05)
    D.set_source(ctx, P.OUTLINE)
    ctx.set_line_width(s * 0.045)
    ctx.stroke()

def icon_photo(ctx, cx, cy, s):
    frame = D.rounded_rect(cx - s * 0.30, cy - s * 0.24, s * 0.60, s * 0.48, s * 0.07)
    _glyph(ctx, frame, s)
    hills = D.polygon([(cx - s * 0.25, cy + s * 0.19), (cx - s * 0.08, cy - s * 0.04), (cx + s * 0.02, cy + s * 0.07),
                       (cx + s * 0.12, cy - s * 0.02), (cx + s * 0.25, cy + s * 0.19)])
    D.paint(ctx, hills, fill=P.GREEN, width=s * 0.03)
    D.paint(ctx, D.circle(cx + s * 0.14, cy - s * 0.11, s * 0.06), fill=P.YELLOW, width=s * 0.03)

def icon_check(ctx, cx, cy, s):
    tick = D.polygon([(cx - s * 0.28, cy - s * 0.02), (cx - s * 0.16, cy - s * 0.14), (cx - s * 0.06, cy + s * 0.0),
                      (cx + s * 0.2, cy - s * 0.28), (cx + s * 0.31, cy - s * 0.16), (cx - s * 0.06, cy + s * 0.24)])
    _glyph(ctx, tick, s)

def icon_cart(ctx, cx, cy, s):
    basket = D.polygon([(cx - s * 0.30, cy - s * 0.18), (cx + s * 0.30, cy - s * 0.18), (cx + s * 0.22, cy + s * 0.10),
                        (cx - s * 0.20, cy + s * 0.10)])
    wheels = D.union(D.circle(cx - s * 0.13, cy + s * 0.22, s * 0.07), D.circle(cx + s * 0.15, cy + s * 0.22, s * 0.07))
    _glyph(ctx, D.union(basket, wheels), s)
    D.paint(ctx, D.rounded_rect(cx - s * 0.36, cy - s * 0.27, s * 0.14, s * 0.08, s * 0.03), fill=P.WHITE, width=s * 0.03)

def icon_info(ctx, cx, cy, s):
    letter = D.union(D.circle(cx, cy - s * 0.2, s * 0.075),
                     D.rounded_rect(cx - s * 0.065, cy - s * 0.07, s * 0.13, s * 0.34, s * 0.05))
    _glyph(ctx, letter, s)

def icon_play(ctx, cx, cy, s):
    _glyph(ctx, D.polygon([(cx - s * 0.16, cy - s * 0.27), (cx + s * 0.29, cy), (cx - s * 0.16, cy + s * 0.27)]), s)

def icon_heart(ctx, cx, cy, s):
    _glyph(ctx, D.heart(cx, cy + s * 0.02, s * 0.58, s * 0.5), s)
    D.paint(ctx, D.ellipse(cx - s * 0.13, cy - s * 0.08, s * 0.07, s * 0.045), fill=P.PINK)

def icon_star(ctx, cx, cy, s):
    _glyph(ctx, D.star(cx, cy + s * 0.03, s * 0.33, s * 0.15), s)

def icon_gear(ctx, cx, cy, s):
    _glyph(ctx, D.star(cx, cy, s * 0.32, s * 0.25, points=8, turn=0.2), s)
    D.paint(ctx, D.circle(cx, cy, s * 0.1), fill=P.PURPLE, width=s * 0.03)

# ---- the button template -------------------------------------------------------------

def draw_button(ctx, w, h, colour, icon_name, pressed):
    line = w * 0.045
    rim = w * 0.06                       # depth of the dark rim under the face
    r = (w - 2 * line - rim * 0.2) / 2 - line
    cx = w / 2
    face_y = line * 1.5 + r + (rim * 0.75 if pressed else 0)
    rim_y = line * 1.5 + r + rim
    face = colour if not pressed else D.darker(colour, 0.12)

    D.paint(ctx, D.circle(cx, rim_y, r), fill=D.darker(colour, 0.35), width=line)
    D.paint(ctx, D.circle(cx, face_y, r), fill=D.body_gradient(face, face_y - r, face_y + r), width=line)
    D.paint(ctx, D.circle(cx, face_y, r * 0.86), line=D.lighter(face, 0.3), width=line * 0.5)
    D.shine(ctx, cx - r * 0.05, face_y - r * 0.52, r * 0.62, r * 0.3, 0.55 if not pressed else 0.35)
    ICONS[icon_name](ctx, cx, face_y + r * 0.04, r * 2 * 0.92)
    if not pressed:
        D.spark(ctx, cx + r * 0.66, face_y - r * 0.52, r * 0.11)

ICONS = {
    "menu": icon_menu, "close": icon_close, "home": icon_home, "note": icon_note,
    "note_off": icon_note_off, "camera": icon_camera, "more": icon_more, "share": icon_share,
    "mail": icon_mail, "photo": icon_photo, "check": icon_check, "cart": icon_cart,
    "info": icon_info, "play": icon_play,
    "heart": icon_heart, "star": icon_star, "gear": icon_gear,
}

# name (under button/), size in pixels, colour, icon
BUTTONS = [
    ("menu", 96, P.ORANGE, "menu"),
    ("menu_opened", 96, P.ORANGE, "close"),
    ("home", 96, P.GREEN, "home"),
    ("music_on", 96, P.BLUE, "note"),
    # A pressed look replaces the "_on"/"_off" suffix ("music_selected"), and letting go shows
    # "music" until the switch puts its own picture back.
    ("music", 96, P.BLUE, "note"),
    ("music_off", 96, P.GREY, "note_off"),
    ("music_def_on", 96, P.PURPLE, "note"),
    ("music_def_off", 96, D.mix(P.PURPLE, P.GREY, 0.65), "note_off"),
    ("camera", 96, P.PINK, "camera"),
    ("moregame", 96, P.YELLOW, "more"),
    ("ok", 116, P.GREEN, "check"),
    ("no", 116, P.RED, "close"),
    ("store", 116, P.YELLOW, "cart"),
    ("snapshot/close", 84, P.RED, "close"),
    ("snapshot/facebook", 128, P.BLUE, "share"),
    ("snapshot/email", 128, P.ORANGE, "mail"),
    ("snapshot/photos", 128, P.TEAL, "photo"),
]

def jobs():
    out = []
    for name, size, colour, icon in BUTTONS:
        out.append(png(f"button/{name}.png", size, size, draw_button, colour, icon, False))
        out.append(png(f"button/{name}_selected.png", size, size, draw_button, colour, icon, True))
    return out
