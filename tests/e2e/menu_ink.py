"""Reads a PGM screenshot of a menu on stdin and prints the widest run of columns without ink
between columns with ink: the gap between the items' words and a column of shortcut texts."""
import sys

data = sys.stdin.buffer.read()
magic, width, height, depth, pixels = data.split(maxsplit=4)
width, height = int(width), int(height)
inked = [x for x in range(width) if any(pixels[y * width + x] < 128 for y in range(height))]
print(max((b - a - 1 for a, b in zip(inked, inked[1:])), default=0))
