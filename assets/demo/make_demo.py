#!/usr/bin/env python3
"""Writes the demo song: "Oh! Susanna" (Stephen Foster, 1848, public domain).

Makes OhSusanna.mid (a Standard MIDI File, format 1: a flute melody, banjo chords, a bass
and light drums, with a slowing-down at the end) and OhSusanna.zlt (the words: one page per
verse and per chorus, one highlight step per syllable at the moment it is sung), both beside
this script. Only the Python standard library is used; the output is the same on every run.

    python3 assets/demo/make_demo.py [output-directory]
"""

import os
import struct
import sys

BASE_NAME = "OhSusanna"
DIVISION = 480  # ticks per quarter note
EIGHTH = DIVISION // 2
BAR = 4 * EIGHTH  # 2/4 time: four eighths a bar
BPM = 100

# Note numbers of the melody's scale (C major, around C5).
C, D, E, F, G, A = 72, 74, 76, 77, 79, 81

# Melody patterns: (pitch, length in eighths). Each line starts at a bar; `pickup` eighths of
# it come before that bar. Every body ends half-way through its last bar.
LINE_A = dict(pickup=[(C, 1), (D, 1)],
              body=[(E, 1), (G, 1), (G, 1.5), (A, 0.5), (G, 1), (E, 1), (C, 1.5), (D, 0.5),
                    (E, 1), (E, 1), (D, 1), (C, 1), (D, 2)],
              chords=["C", "C", "C", "G7"])
LINE_B = dict(pickup=[(C, 1), (D, 1)],
              body=[(E, 1), (G, 1), (G, 1.5), (A, 0.5), (G, 1), (E, 1), (C, 1.5), (D, 0.5),
                    (E, 1), (E, 1), (D, 1), (D, 1), (C, 2)],
              chords=["C", "C", "G7", "C"])
CHORUS_A = dict(pickup=[],
                body=[(F, 3), (F, 1), (A, 2), (A, 2), (G, 2), (G, 1), (E, 1), (C, 2), (D, 2), (D, 2)],
                chords=["F", "F", "C", "G7", "G7"])

# The words, syllables split by "/"; the blank after a word belongs to its last syllable.
# When a line has fewer syllables than notes, its last syllable is held over the last notes.
VERSE_1 = [
    (LINE_A, "I /come /from /A/la/ba/ma /with /my /ban/jo /on /my /knee,"),
    (LINE_B, "I'm /go/ing /to /Lou/i/si/a/na, /my /true /love /for /to /see."),
    (LINE_A, "It /rained /all /night /the /day /I /left, /the /wea/ther /it /was /dry,"),
    (LINE_B, "The /sun /so /hot /I /froze /to /death, /Su/san/na, /don't /you /cry."),
]
VERSE_2 = [
    (LINE_A, "I /had /a /dream /the /o/ther /night, /when /ev/ery/thing /was /still;"),
    (LINE_B, "I /thought /I /saw /Su/san/na /dear, /a-/com/ing /down /the /hill."),
    (LINE_A, "The /buck/wheat /cake /was /in /her /mouth, /the /tear /was /in /her /eye,"),
    (LINE_B, "Says /I, /I'm /com/ing /from /the /South, /Su/san/na, /don't /you /cry."),
]
CHORUS = [
    (CHORUS_A, "Oh! /Su/san/na, /oh /don't /you /cry /for /me,"),
    (LINE_B, "For /I /come /from /A/la/ba/ma /with /my /ban/jo /on /my /knee."),
]
PAGES = [VERSE_1, CHORUS, VERSE_2, CHORUS]

INTRO_CHORDS = ["C", "F", "G7", "C"]
CHORD_NOTES = {"C": [60, 64, 67], "F": [60, 65, 69], "G7": [59, 62, 65, 67]}
BASS_NOTES = {"C": (48, 43), "F": (41, 48), "G7": (43, 50)}  # root, fifth

MELODY, BANJO, BASS, DRUMS = 0, 1, 2, 9

HEADER = [
    ("*TI", "Oh! Susanna"),
    ("*AU", "Stephen Foster"),
    ("*BY", "Zelto Player demo"),
    ("*VE", "make_demo.py 1.0"),
    ("*DA", "19/12/26"),
]
SIGNATURE = "Sorvalindo1.0 demo song, public domain"


def ticks(eighths):
    return int(round(eighths * EIGHTH))


class Track:
    def __init__(self, name):
        self.events = []  # (tick, order, bytes)
        self.meta(0, 0x03, name.encode("ascii"))

    def add(self, tick, data):
        self.events.append((tick, len(self.events), bytes(data)))

    def meta(self, tick, kind, payload):
        self.add(tick, bytes([0xFF, kind]) + var_len(len(payload)) + payload)

    def note(self, tick, length, channel, key, velocity):
        self.add(tick, [0x90 | channel, key, velocity])
        # Note offs sort before note ons at the same tick (see chunk()).
        self.events.append((tick + length, -1, bytes([0x80 | channel, key, 0])))

    def chunk(self, end_tick):
        events = sorted(self.events, key=lambda e: (e[0], e[1]))
        out = bytearray()
        now = 0
        for tick, _, data in events:
            out += var_len(tick - now) + data
            now = tick
        out += var_len(max(0, end_tick - now)) + bytes([0xFF, 0x2F, 0x00])
        return b"MTrk" + struct.pack(">I", len(out)) + bytes(out)


def var_len(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


def tempo_bytes(bpm):
    return struct.pack(">I", int(round(60_000_000 / bpm)))[1:]


def seconds_at(tick, tempos):
    """Seconds from the start at `tick` through the tempo changes [(tick, bpm)]."""
    total = 0.0
    for i, (start, bpm) in enumerate(tempos):
        end = tempos[i + 1][0] if i + 1 < len(tempos) else None
        if end is not None and tick >= end:
            total += (end - start) / DIVISION * 60.0 / bpm
            continue
        return total + (tick - start) / DIVISION * 60.0 / bpm
    return total


def build():
    """Lays the song out: melody notes with their syllables, chords per bar, tempo changes."""
    melody = []  # (tick, length, pitch, syllable or None, page index, line index)
    bars = list(INTRO_CHORDS)
    bar = len(INTRO_CHORDS)
    for page_index, page in enumerate(PAGES):
        for line_index, (pattern, words) in enumerate(page):
            syllables = words.split("/")
            notes = pattern["pickup"] + pattern["body"]
            assert len(syllables) <= len(notes), words
            tick = bar * BAR - ticks(sum(n[1] for n in pattern["pickup"]))
            for i, (pitch, length) in enumerate(notes):
                syllable = syllables[i] if i < len(syllables) else None
                melody.append((tick, ticks(length), pitch, syllable, page_index, line_index))
                tick += ticks(length)
            bars += pattern["chords"]
            bar += len(pattern["chords"])
    bars.append("END")  # one held chord to close
    end_bar = len(bars)
    # Slowing down over the last chorus line and the closing chord.
    tempos = [(0, BPM)]
    for k, bpm in enumerate([92, 84, 76, 66]):
        tempos.append(((end_bar - 4 + k) * BAR, bpm))
    return melody, bars, tempos, end_bar * BAR + DIVISION


def write_midi(path, melody, bars, tempos, end_tick):
    conductor = Track("Oh! Susanna")
    conductor.meta(0, 0x02, b"Public domain (Stephen Foster, 1848)")
    conductor.meta(0, 0x58, bytes([2, 2, 24, 8]))  # 2/4
    for tick, bpm in tempos:
        conductor.meta(tick, 0x51, tempo_bytes(bpm))

    tracks = {}
    setup = [(MELODY, "Flute", 73, 100, 64, 50), (BANJO, "Banjo", 105, 80, 44, 30),
             (BASS, "Bass", 32, 100, 64, 20), (DRUMS, "Drums", 0, 70, 64, 30)]
    for channel, name, program, volume, pan, reverb in setup:
        t = Track(name)
        t.add(0, [0xB0 | channel, 7, volume])
        t.add(0, [0xB0 | channel, 10, pan])
        t.add(0, [0xB0 | channel, 91, reverb])
        t.add(0, [0xC0 | channel, program])
        tracks[channel] = t

    for tick, length, pitch, _, _, _ in melody:
        tracks[MELODY].note(tick, max(1, length - 20), MELODY, pitch, 100)
    # A breath of vibrato on the held notes of the melody.
    for tick, length, _, _, _, _ in melody:
        if length >= 2 * EIGHTH:
            tracks[MELODY].add(tick + EIGHTH, [0xB0 | MELODY, 1, 30])
            tracks[MELODY].add(tick + length, [0xB0 | MELODY, 1, 0])

    for index, chord in enumerate(bars):
        start = index * BAR
        if chord == "END":
            for key in CHORD_NOTES["C"]:
                tracks[BANJO].note(start, 2 * DIVISION, BANJO, key, 75)
            tracks[BASS].note(start, 2 * DIVISION, BASS, 36, 100)
            tracks[DRUMS].note(start, EIGHTH, DRUMS, 49, 70)  # crash
            continue
        root, fifth = BASS_NOTES[chord]
        tracks[BASS].note(start, DIVISION - 40, BASS, root if index % 2 == 0 else fifth, 95)
        for offset, velocity in ((2 * EIGHTH, 72), (3 * EIGHTH, 58)):
            for key in CHORD_NOTES[chord]:
                tracks[BANJO].note(start + offset, EIGHTH - 30, BANJO, key, velocity)
        tracks[DRUMS].note(start, EIGHTH, DRUMS, 36, 80)  # bass drum
        for k in range(4):
            tracks[DRUMS].note(start + k * EIGHTH, EIGHTH // 2, DRUMS, 42, 45 if k % 2 else 60)

    order = [conductor] + [tracks[c] for c in (MELODY, BANJO, BASS, DRUMS)]
    data = b"MThd" + struct.pack(">IHHH", 6, 1, len(order), DIVISION)
    for track in order:
        data += track.chunk(end_tick)
    with open(path, "wb") as f:
        f.write(data)


def tenths(seconds):
    return int(round(seconds * 10))


def write_zlt(path, melody, tempos):
    lines = [SIGNATURE] + [tag + value for tag, value in HEADER]
    by_page = {}
    for note in melody:
        by_page.setdefault(note[4], []).append(note)
    previous_end = None
    for page_index, page in enumerate(PAGES):
        texts = [words.replace("/", "") for _, words in page]
        page_text = "$E".join(texts)
        notes = [n for n in by_page[page_index] if n[3] is not None]
        first = seconds_at(notes[0][0], tempos)
        # A page comes when the last syllable of the page before has been sung, and no more
        # than three seconds before its own first syllable.
        shown = max(first - 3.0, 0.0) if previous_end is None else max(previous_end, first - 3.0)
        lines.append("%05d01%s" % (tenths(min(shown, first)), page_text))
        line_seen, sung = None, 0
        for tick, _, _, syllable, _, line_index in notes:
            if line_index != line_seen:
                # Characters of the page before this line ("$E" counts 2).
                line_seen = line_index
                sung = sum(len(t) + 2 for t in texts[:line_index])
            sung += len(syllable)
            lines.append("%05d02%d" % (tenths(seconds_at(tick, tempos)), sung))
        last = by_page[page_index][-1]
        previous_end = seconds_at(last[0] + last[1], tempos)
    # The words leave the screen a moment after the last syllable.
    lines.append("%05d01" % tenths(previous_end + 1.0))
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    melody, bars, tempos, end_tick = build()
    write_midi(os.path.join(out_dir, BASE_NAME + ".mid"), melody, bars, tempos, end_tick)
    write_zlt(os.path.join(out_dir, BASE_NAME + ".zlt"), melody, tempos)


if __name__ == "__main__":
    main()
