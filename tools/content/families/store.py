"""store/: the lock table "store/lock.plist".

Every lock key maps to {"lock": the goods position in the store strip (from 1),
"flag": the settings key of its unlock flag}. A carriage lock names the same flag
as the store item that opens it, so buying the item opens the carriage."""

from kit import plist
from kit.jobs import Job

# Goods numbers 001 ... 015 in strip order; the last seven open carriages.
GOODS = ("streetLamp", "billboard", "parterre", "sculpture", "telephoneBooth", "balloonStalls", "seat",
         "fountain", "hotdog", "hamburg", "frenchJuice", "frenchFries", "popper", "cottonCandy", "iceCream")
FIRST_CARRIAGE_GOODS = 9  # carriage lock n is opened by goods 8 + n


def unlock_flag(goods_name):
    return "unlock" + goods_name[0].upper() + goods_name[1:]


def lock_table():
    table = {}
    for number, name in enumerate(GOODS, start=1):
        table[f"yellowButton{number:03d}"] = {"lock": number, "flag": unlock_flag(name)}
    for lock_no in range(1, len(GOODS) - FIRST_CARRIAGE_GOODS + 2):
        goods = FIRST_CARRIAGE_GOODS - 1 + lock_no
        table[f"blueButton{lock_no:03d}"] = {"lock": goods, "flag": unlock_flag(GOODS[goods - 1])}
    return plist.dumps(table)


def jobs():
    return [Job("store/lock.plist", lock_table)]
