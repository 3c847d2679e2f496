"""The dialog board every dialog shares: a rounded coloured frame around a cream panel,
with its title painted on a red ribbon across the top."""

from kit import draw as D
from kit import palette as P


def board(ctx, w, h, title, colour):
    line = 6
    panel = D.rounded_rect(line, 40, w - 2 * line, h - 40 - line, 44)
    D.drop_shadow(ctx, panel, 0, 8, 0.3)
    D.paint(ctx, panel, fill=D.vgradient(40, h, D.lighter(colour, 0.1), D.darker(colour, 0.15)), width=line)
    D.paint(ctx, D.rounded_rect(26, 92, w - 52, h - 120, 30), fill=P.CREAM, line=D.darker(colour, 0.2), width=4)
    ribbon = D.rounded_rect(w * 0.18, 8, w * 0.64, 72, 36)
    D.drop_shadow(ctx, ribbon, 0, 5, 0.25)
    D.paint(ctx, ribbon, fill=D.vgradient(8, 80, D.lighter(P.RED, 0.15), D.darker(P.RED, 0.1)), width=line)
    D.shine(ctx, w / 2, 24, w * 0.26, 8, 0.55)
    D.outlined_text(ctx, title, w / 2, 45, 40, P.WHITE, 5)
    D.spark(ctx, w * 0.16, 30, 12)
    D.spark(ctx, w * 0.85, 62, 9)
