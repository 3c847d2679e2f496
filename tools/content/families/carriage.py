"""food/carriage/: the inside of a food carriage that every station layout shows: the
wall with its windows ("bg"), the serving counter and the trash can's three looks
(can001 closed, can002 open, can002_1 the open can's front)."""

from kit.jobs import png

from art import carriage as K

DIR = "food/carriage/"
CAN = (150, 210)


def jobs():
    return [
        png(DIR + "bg.png", *K.SCREEN, K.draw_carriage),
        png(DIR + "counter.png", K.SCREEN[0], K.COUNTER_TOP, K.draw_counter),
        png(DIR + "can001.png", *CAN, K.draw_can_closed),
        png(DIR + "can002.png", *CAN, K.draw_can_open),
        png(DIR + "can002_1.png", *CAN, K.draw_can_front),
    ]
