"""Draws the application icon (a rounded tile with a "q") and writes every size the shell ships.

Run once when the design changes: python3 make_icons.py
"""
import math
import struct
import zlib

TILE = (47, 111, 94)      # deep green
GLYPH = (250, 247, 240)   # warm white


def coverage(x, y, size):
    """Fraction of the pixel (x, y) covered by tile and glyph, as (tile, glyph), by 4x4 supersampling."""
    tile = glyph = 0
    for sy in range(4):
        for sx in range(4):
            u = (x + (sx + 0.5) / 4) / size
            v = (y + (sy + 0.5) / 4) / size
            if in_tile(u, v):
                tile += 1
                if in_glyph(u, v):
                    glyph += 1
    return tile / 16, glyph / 16


def in_tile(u, v, r=0.22, pad=0.04):
    lo, hi = pad, 1 - pad
    if not (lo <= u <= hi and lo <= v <= hi):
        return False
    cx = min(max(u, lo + r), hi - r)
    cy = min(max(v, lo + r), hi - r)
    return (u - cx) ** 2 + (v - cy) ** 2 <= r * r


def in_glyph(u, v):
    cx, cy, outer, inner = 0.46, 0.45, 0.22, 0.13
    d = math.hypot(u - cx, v - cy)
    ring = inner <= d <= outer
    stem = cx + inner <= u <= cx + outer and cy <= v <= 0.82
    return ring or stem


def render(size):
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            tile, glyph = coverage(x, y, size)
            if tile == 0:
                row += bytes(4)
                continue
            mix = glyph / tile
            rgb = [round(t * (1 - mix) + g * mix) for t, g in zip(TILE, GLYPH)]
            row += bytes(rgb + [round(255 * tile)])
        rows.append(bytes(row))
    return rows


def png(size):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    data = zlib.compress(b"".join(render(size)), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")


def ico(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def icns(parts):
    body = b"".join(kind + struct.pack(">I", len(data) + 8) + data for kind, data in parts)
    return b"icns" + struct.pack(">I", len(body) + 8) + body


if __name__ == "__main__":
    sizes = {s: png(s) for s in (16, 24, 32, 48, 64, 128, 256)}
    open("32x32.png", "wb").write(sizes[32])
    open("128x128.png", "wb").write(sizes[128])
    open("128x128@2x.png", "wb").write(sizes[256])
    open("icon.ico", "wb").write(ico([(s, sizes[s]) for s in (16, 24, 32, 48, 64, 256)]))
    open("icon.icns", "wb").write(icns([(b"icp4", sizes[16]), (b"icp5", sizes[32]), (b"ic07", sizes[128]),
                                        (b"ic08", sizes[256])]))
