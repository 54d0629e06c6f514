#!/usr/bin/env python3
"""Draws the 468 x 60 banner picture data/bar.gif: the program's name in block letters on a dusk-blue
band with a row of paw prints. Python's standard library only; run it again after changing the design.
"""
import pathlib
import sys

WIDTH, HEIGHT = 468, 60

# 5 x 7 block letters, one string per row, "#" lit.
LETTERS = {
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
}
PAW = ["  # #  ", " ## ## ", "       ", "  ###  ", " ##### ", " ##### ", "  ###  "]

BACKGROUND = [(22 + 3 * i, 38 + 4 * i, 78 + 6 * i) for i in range(12)]  # dark to light, top to bottom
TEXT, SHADOW, PAW_COLOUR, EDGE = (250, 214, 96), (18, 24, 48), (150, 190, 235), (250, 214, 96)
PALETTE = BACKGROUND + [TEXT, SHADOW, PAW_COLOUR, EDGE]
TEXT_INDEX, SHADOW_INDEX, PAW_INDEX, EDGE_INDEX = range(len(BACKGROUND), len(PALETTE))


def draw():
    pixels = [[BACKGROUND[y * len(BACKGROUND) // HEIGHT] for y in range(HEIGHT)] for _ in range(WIDTH)]
    pixels = [[BACKGROUND.index(c) for c in column] for column in pixels]

    def block(x, y, scale, index):
        for dx in range(scale):
            for dy in range(scale):
                if 0 <= x + dx < WIDTH and 0 <= y + dy < HEIGHT:
                    pixels[x + dx][y + dy] = index

    def glyph(rows, left, top, scale, index):
        for row, line in enumerate(rows):
            for col, mark in enumerate(line):
                if mark == "#":
                    block(left + col * scale, top + row * scale, scale, index)

    for x in range(WIDTH):  # a thin golden rule along both edges
        pixels[x][1] = pixels[x][HEIGHT - 2] = EDGE_INDEX
    for n in range(6):
        glyph(PAW, 300 + n * 27, 22 + (6 if n % 2 else -6), 3, PAW_INDEX)
    scale, left = 6, 24
    for letter in "OSTRAVO":
        glyph(LETTERS[letter], left + 2, 11 + 2, scale, SHADOW_INDEX)
        glyph(LETTERS[letter], left, 11, scale, TEXT_INDEX)
        left += 6 * scale
    return [pixels[x][y] for y in range(HEIGHT) for x in range(WIDTH)]


def lzw(indices, min_code_size):
    """GIF's variable-length LZW, packed into bytes least significant bit first."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bit_buffer, bit_count = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += size
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    table = {(i,): i for i in range(clear)}
    size, next_code = min_code_size + 1, end + 1
    emit(clear, size)
    current = (indices[0],)
    for index in indices[1:]:
        extended = current + (index,)
        if extended in table:
            current = extended
            continue
        emit(table[current], size)
        if next_code == 4096:  # table full: start over
            emit(clear, size)
            table = {(i,): i for i in range(clear)}
            size, next_code = min_code_size + 1, end + 1
        else:
            table[extended] = next_code
            if next_code == 1 << size:
                size += 1
            next_code += 1
        current = (index,)
    emit(table[current], size)
    emit(end, size)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def gif(indices):
    colour_bits = 4  # a 16-colour table
    palette = PALETTE + [(0, 0, 0)] * ((1 << colour_bits) - len(PALETTE))
    data = lzw(indices, colour_bits)
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255))
    return (b"GIF89a" + WIDTH.to_bytes(2, "little") + HEIGHT.to_bytes(2, "little")
            + bytes([0x80 | (colour_bits - 1) << 4 | (colour_bits - 1), 0, 0])
            + b"".join(bytes(c) for c in palette)
            + b"," + bytes(4) + WIDTH.to_bytes(2, "little") + HEIGHT.to_bytes(2, "little") + b"\0"
            + bytes([colour_bits]) + blocks + b"\0;")


if __name__ == "__main__":
    target = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "data" / "bar.gif"
    target.write_bytes(gif(draw()))
