#!/usr/bin/env python3
"""Writes a small MIDI karaoke (KAR) file for the import test: two pages of words on text
events ("\\" starts a page, "/" a line) over a piano melody, 120 beats per minute.

    python3 tests/e2e/make_kar.py OUTPUT.kar
"""

import struct
import sys

DIVISION = 480


def var_len(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(out)


def track(events):
    """events: (absolute tick, bytes) pairs; returns an MTrk chunk ending in end-of-track."""
    body = b""
    now = 0
    for tick, data in sorted(events, key=lambda e: e[0]):
        body += var_len(tick - now) + data
        now = tick
    body += var_len(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + body


def text(s):
    raw = s.encode("cp1252")
    return b"\xff\x01" + var_len(len(raw)) + raw


def main():
    beat = DIVISION
    conductor = [(0, b"\xff\x51\x03" + (500000).to_bytes(3, "big")), (0, text("@KMIDI KARAOKE FILE")),
                 (0, text("@TImported Song")), (0, text("@TZelto Tests"))]
    syllables = ["\\Twin", "kle ", "twin", "kle ", "/lit", "tle ", "star", "\\How ", "I ", "won", "der ",
                 "/what ", "you ", "are"]
    pitches = [60, 60, 67, 67, 69, 69, 67, 65, 65, 64, 64, 62, 62, 60]
    words = []
    notes = [(0, b"\xc0\x00")]
    for i, (syl, pitch) in enumerate(zip(syllables, pitches)):
        at = (i + 2) * beat
        words.append((at, text(syl)))
        notes.append((at, bytes([0x90, pitch, 100])))
        notes.append((at + beat - 20, bytes([0x80, pitch, 0])))
    tracks = [track(conductor), track(words), track(notes)]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), DIVISION)
    with open(sys.argv[1], "wb") as f:
        f.write(header + b"".join(tracks))


if __name__ == "__main__":
    main()
