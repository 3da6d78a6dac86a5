#!/usr/bin/env python3
"""Prints the colours of a PNG screenshot at points of the game's 1080x1920 reference layout.

Usage: png_pixels.py FILE X,Y [X,Y ...]
A point's origin is the layout's centre with y up, as the screen builders place widgets; each point prints
one line "R G B". Reads the 8-bit RGB or RGBA, non-interlaced pictures the window writes, with the standard
library only.
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG file")
    at, idat = 8, b""
    width = height = channels = 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            channels = {2: 3, 6: 4}.get(colour)
            if depth != 8 or channels is None or interlace != 0:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA, non-interlaced, is read")
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(line)
        previous = line
    return width, height, channels, rows


def main():
    width, height, channels, rows = read_png(sys.argv[1])
    for point in sys.argv[2:]:
        x, y = (float(v) for v in point.split(","))
        px = min(max(int((0.5 + x / 1080.0) * (width - 1)), 0), width - 1)
        py = min(max(int((0.5 - y / 1920.0) * (height - 1)), 0), height - 1)
        pixel = rows[py][px * channels:px * channels + 3]
        print(pixel[0], pixel[1], pixel[2])


if __name__ == "__main__":
    main()
