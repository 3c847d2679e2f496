"""The game's colours, as (r, g, b) floats in 0..1. Every family draws from this list
so that buttons, meters and dialogs look like one interface."""


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


OUTLINE = hex_colour("#3a2344")      # the dark plum line around everything
WHITE = (1.0, 1.0, 1.0)
CREAM = hex_colour("#fff6e0")
SHADOW = hex_colour("#2a1830")

RED = hex_colour("#ff4d5e")
ORANGE = hex_colour("#ff9b28")
YELLOW = hex_colour("#ffd23f")
GOLD = hex_colour("#ffc21a")
GOLD_DEEP = hex_colour("#e08a00")
GREEN = hex_colour("#5fd35a")
TEAL = hex_colour("#2ec4b6")
BLUE = hex_colour("#3ea6ff")
SKY = hex_colour("#8fd8ff")
PURPLE = hex_colour("#a66cff")
PINK = hex_colour("#ff6fae")
GREY = hex_colour("#b8b2c4")
STEEL = hex_colour("#c9d3e0")
SKIN = hex_colour("#ffd1a8")

# The tutorial mask and the pause veil share this tint so their seams never show.
VEIL = hex_colour("#1c1030")
VEIL_ALPHA = 0.62
