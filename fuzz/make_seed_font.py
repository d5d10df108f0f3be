#!/usr/bin/env python3
"""Writes the font fuzz target's seed corpus: a tiny TrueType face of our own and broken copies.

Run from anywhere: python3 fuzz/make_seed_font.py. The output is committed; rerun only to change it.
"""
import os
import struct

UNITS = 1000
ASCENT, DESCENT, GAP = 800, -200, 90


def simple(contours):
    """A simple glyph from contours of (x, y, on_curve) points; all coordinates as words."""
    xs = [p[0] for c in contours for p in c]
    ys = [p[1] for c in contours for p in c]
    out = struct.pack('>hhhhh', len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for c in contours:
        end += len(c)
        out += struct.pack('>H', end)
    out += struct.pack('>H', 0)  # no instructions
    points = [p for c in contours for p in c]
    out += bytes(1 if p[2] else 0 for p in points)
    px = py = 0
    for p in points:
        out += struct.pack('>h', p[0] - px)
        px = p[0]
    for p in points:
        out += struct.pack('>h', p[1] - py)
        py = p[1]
    return out


def composite(parts, bbox):
    """A composite glyph: (glyph index, dx, dy) parts, offsets as words."""
    out = struct.pack('>hhhhh', -1, *bbox)
    for i, (index, dx, dy) in enumerate(parts):
        flags = 0x0001 | 0x0002 | (0x0020 if i + 1 < len(parts) else 0)
        out += struct.pack('>HHhh', flags, index, dx, dy)
    return out


def box(x0, y0, x1, y1, clockwise=True):
    pts = [(x0, y0, 1), (x0, y1, 1), (x1, y1, 1), (x1, y0, 1)]
    return pts if clockwise else pts[::-1]


GLYPHS = [  # (name, advance, outline bytes)
    ('.notdef', 500, simple([box(50, 0, 450, 700), box(100, 50, 400, 650, False)])),
    ('space', 250, b''),
    ('A', 600, simple([[(0, 0, 1), (300, 700, 1), (600, 0, 1), (300, 250, 0)]])),
    ('g', 500, simple([[(50, -200, 1), (50, 500, 0), (450, 500, 1), (450, -200, 0)]])),
    ('zero', 550, simple([box(50, 0, 500, 700), box(150, 100, 400, 600, False)])),
    ('spade', 700, simple([[(350, 700, 1), (700, 300, 0), (380, 200, 1), (450, 0, 1),
                            (250, 0, 1), (320, 200, 1), (0, 300, 0)]])),
    ('acute', 0, simple([[(250, 750, 1), (350, 900, 1), (400, 880, 1)]])),
    ('eacute', 600, composite([(2, 0, 0), (6, 50, 0)], (0, 0, 600, 900))),
    ('smile', 800, simple([box(0, -100, 800, 700)])),
]
CMAP = {0x20: 1, 0x30: 4, 0x41: 2, 0x67: 3, 0xE9: 7, 0x2660: 5, 0x1F600: 8}
KERN = [(2, 2, -40), (2, 3, -25)]


def pad(b, n=4):
    return b + b'\0' * (-len(b) % n)


def cmap_format4(mapping):
    codes = sorted(c for c in mapping if c <= 0xFFFF)
    ends = codes + [0xFFFF]
    starts = codes + [0xFFFF]
    deltas = [(mapping[c] - c) & 0xFFFF for c in codes] + [1]
    seg2 = 2 * len(ends)
    search = 2 * 2 ** (len(ends).bit_length() - 1)
    body = struct.pack(f'>{len(ends)}H', *ends) + b'\0\0' + struct.pack(f'>{len(starts)}H', *starts)
    body += struct.pack(f'>{len(deltas)}H', *deltas) + b'\0' * seg2
    head = struct.pack('>HHHHHHH', 4, 14 + len(body), 0, seg2, search,
                       (len(ends).bit_length() - 1), seg2 - search)
    return head + body


def cmap_format12(mapping):
    groups = b''.join(struct.pack('>III', c, c, g) for c, g in sorted(mapping.items()))
    return struct.pack('>HHIII', 12, 0, 16 + len(groups), 0, len(mapping)) + groups


def tables():
    glyf, loca = b'', []
    for _, _, outline in GLYPHS:
        loca.append(len(glyf))
        glyf += pad(outline, 2)
    loca.append(len(glyf))
    n = len(GLYPHS)
    f4, f12 = cmap_format4(CMAP), cmap_format12(CMAP)
    cmap = struct.pack('>HH', 0, 2) + struct.pack('>HHI', 3, 1, 20) + \
        struct.pack('>HHI', 3, 10, 20 + len(f4)) + f4 + f12
    names = [(1, 'Seed'), (2, 'Regular'), (4, 'Seed Regular'), (6, 'Seed-Regular')]
    strings, records = b'', b''
    for name_id, text in names:
        data = text.encode('utf-16-be')
        records += struct.pack('>HHHHHH', 3, 1, 0x409, name_id, len(data), len(strings))
        strings += data
    name = struct.pack('>HHH', 0, len(names), 6 + 12 * len(names)) + records + strings
    pairs = b''.join(struct.pack('>HHh', *p) for p in KERN)
    sub = struct.pack('>HHHHHHH', 0, 14 + len(pairs), 1, len(KERN), 6, 0, 0) + pairs
    os2 = struct.pack('>HhHHH10hh10s4I4sHHHhhhHHII', 1, 550, 400, 5, 0,
                      *([300] * 8), 50, 250, 0, b'\0' * 10, 1, 0, 0, 0, b'OURS', 0x40,
                      0x20, 0xFFFF, ASCENT, DESCENT, GAP, 900, 250, 1, 0)
    return {
        b'OS/2': os2,
        b'cmap': cmap,
        b'glyf': glyf,
        b'head': struct.pack('>IIIIHHQQhhhhHHhhh', 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B,
                             UNITS, 0, 0, -100, -200, 800, 900, 0, 8, 2, 0, 0),
        b'hhea': struct.pack('>Ihhh H hhh hhh 4h h H', 0x00010000, ASCENT, DESCENT, GAP, 800,
                             0, 0, 800, 1, 0, 0, 0, 0, 0, 0, 0, n),
        b'hmtx': b''.join(struct.pack('>Hh', adv, 0) for _, adv, _ in GLYPHS),
        b'kern': struct.pack('>HH', 0, 1) + sub,
        b'loca': struct.pack(f'>{n + 1}H', *[o // 2 for o in loca]),
        b'maxp': struct.pack('>IHHHHHHHHHHHHHH', 0x00010000, n, 16, 2, 16, 2, 2, 0, 0, 0, 0, 0,
                             0, 2, 1),
        b'name': name,
        b'post': struct.pack('>IIhhIIIII', 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0),
    }


def checksum(data):
    data = pad(data)
    return sum(struct.unpack(f'>{len(data) // 4}I', data)) & 0xFFFFFFFF


def font(table_map):
    tags = sorted(table_map)
    count = len(tags)
    search = 16 * 2 ** (count.bit_length() - 1)
    out = struct.pack('>IHHHH', 0x00010000, count, search, count.bit_length() - 1,
                      16 * count - search)
    offset = 12 + 16 * count
    body = b''
    for tag in tags:
        data = table_map[tag]
        out += struct.pack('>4sIII', tag, checksum(data), offset + len(body), len(data))
        body += pad(data)
    whole = bytearray(out + body)
    head_at = offset + sum(len(pad(table_map[t])) for t in tags[:tags.index(b'head')])
    struct.pack_into('>I', whole, head_at + 8, (0xB1B0AFBA - checksum(bytes(whole))) & 0xFFFFFFFF)
    return bytes(whole)


def main():
    where = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus', 'font')
    os.makedirs(where, exist_ok=True)
    good = font(tables())
    broken = tables()
    broken[b'loca'] = struct.pack(f'>{len(GLYPHS) + 1}H', *([0, 0x7FFF] * 5)[:len(GLYPHS) + 1])
    no_cmap = tables()
    del no_cmap[b'cmap']
    outputs = {
        'seed.ttf': good,
        'seed_cut.ttf': good[:len(good) // 2],
        'seed_bad_loca.ttf': font(broken),
        'seed_no_cmap.ttf': font(no_cmap),
        'not_a_font': b'OTTO\0\0 no tables here',
    }
    for name, data in outputs.items():
        with open(os.path.join(where, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
