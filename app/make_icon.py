#!/usr/bin/env python3
"""Writes the program icon: one 32 x 32 image in 16 colours, a castle under a
thunderbolt. Usage: make_icon.py OUTPUT.ico"""
import struct
import sys

# The 16 colours of the standard Windows palette, as (blue, green, red).
PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128),
    (128, 0, 0), (128, 0, 128), (128, 128, 0), (192, 192, 192),
    (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255),
    (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255),
]
# Picture characters: '.' transparent, otherwise an index of PALETTE.
COLOURS = {"k": 0, "r": 9, "g": 2, "G": 10, "s": 7, "d": 8, "y": 11, "w": 15, "b": 4, "B": 12}

PICTURE = [
    "..........................yy....",
    ".........................yy.....",
    "........................yy......",
    ".......................yyyyy....",
    "..........................yy....",
    "...rr................r...yy.....",
    "..rrrr..............rrr.yy......",
    ".rrrrrr............rrrrry.......",
    "rrrrrrrr..........rrrrrrr.......",
    ".ssssss............sssss........",
    ".sdssds............sdsds........",
    ".ssssss.s.s.s.s.s..sssss........",
    ".ssyyss.sssssssss..ssyss........",
    ".ssyyss.sssssssss..ssyss........",
    ".ssssss.sdsssssds..sssss........",
    ".ssssss.sssssssss..sssss........",
    ".ssssssssssssssssssssssss.......",
    ".sdsssssssssssssssssssdss.......",
    ".sssssssssskkkkssssssssss.......",
    ".ssssssssskkkkkksssssssss.......",
    ".ssssdssskkkkkkkkssdsssss.......",
    ".sssssssskkkkkkkksssssssss......",
    ".sssssssskkkkkkkkssssssssss.....",
    ".ddddddddkkkkkkkkdddddddddd.....",
    "GGGGGGGGGbbbbbbbbGGGGGGGGGGGGG..",
    "GgGGgGGGBbbbbbbbbBGGgGGGGgGGGGG.",
    "gggggggggBBBBBBBBgggggggggggggg.",
    "ggggggggggggggggggggggggggggggg.",
    ".ggggggggggggggggggggggggggggg..",
    "..gggggggggggggggggggggggggggg..",
    "....gggggggggggggggggggggggg....",
    "................................",
]


def icon_bytes():
    size = 32
    assert len(PICTURE) == size and all(len(row) == size for row in PICTURE)
    colour_rows = []
    mask_rows = []
    for row in reversed(PICTURE):  # a DIB is stored bottom-up
        indexes = [COLOURS.get(c, 0) for c in row]
        colour_rows.append(bytes((indexes[i] << 4) | indexes[i + 1] for i in range(0, size, 2)))
        bits = "".join("1" if c == "." else "0" for c in row)
        mask_rows.append(int(bits, 2).to_bytes(size // 8, "big"))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for (b, g, r) in PALETTE)
    image = header + palette + b"".join(colour_rows) + b"".join(mask_rows)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    with open(sys.argv[1], "wb") as out:
        out.write(icon_bytes())


if __name__ == "__main__":
    main()
