#!/usr/bin/python3
"""Writes the game's tunes and its completion fanfare as Standard MIDI files.

Usage: music.py OUTDIR

Each tune is eight bars of chords (a pad), a bass line, light drums and a lead that walks on the
chord tones, written out three times in a row: the renderer plays all three, and the middle one
is cut out as the loop, so the notes ringing over its end are those ringing into its start and
the loop has no seam. `loops.txt` tells the encoder where each loop lies, in seconds.
"""
import os
import random
import struct
import sys

TICKS = 480  # per beat


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)


class Track:
    def __init__(self):
        self.events = []  # (tick, order, bytes)

    def program(self, channel, program):
        self.events.append((0, 0, bytes([0xC0 | channel, program])))

    def control(self, channel, number, value):
        self.events.append((0, 0, bytes([0xB0 | channel, number, value])))

    def note(self, channel, beat, beats, key, velocity):
        start = int(round(beat * TICKS))
        end = int(round((beat + beats) * TICKS))
        self.events.append((start, 2, bytes([0x90 | channel, key, velocity])))
        self.events.append((end, 1, bytes([0x80 | channel, key, 0])))

    def tempo(self, bpm):
        us = int(round(60_000_000 / bpm))
        self.events.append((0, 0, b'\xff\x51\x03' + us.to_bytes(3, 'big')))

    def encode(self, end_beat):
        self.events.append((int(end_beat * TICKS), 3, b'\xff\x2f\x00'))
        data = b''
        now = 0
        for tick, _, ev in sorted(self.events, key=lambda e: (e[0], e[1])):
            data += vlq(tick - now) + ev
            now = tick
        return b'MTrk' + struct.pack('>I', len(data)) + data


def write_midi(path, track, end_beat):
    header = b'MThd' + struct.pack('>IHHH', 6, 0, 1, TICKS)
    with open(path, 'wb') as f:
        f.write(header + track.encode(end_beat))


# Recipes: tempo, four chords (one a bar, played twice), the lead's rhythm, the instruments.
TUNES = {
    # The menu: a piano over strings, walking pace.
    'TuneMorning': dict(bpm=104, chords=[(60, 64, 67), (55, 59, 62), (57, 60, 64), (53, 57, 60)],
                        rhythm=[1.0, 0.5, 0.5, 1.0, 1.0], lead=0, pad=48, bass=32, seed=101),
    # Play: marimba and plucked strings, brisk.
    'TunePlaytime': dict(bpm=120, chords=[(53, 57, 60), (50, 53, 57), (58, 62, 65), (60, 64, 67)],
                         rhythm=[0.5, 0.5, 1.0, 0.5, 0.5, 1.0], lead=12, pad=45, bass=33,
                         seed=202),
    # Loading: a music box over a warm pad, slow.
    'TuneEvening': dict(bpm=84, chords=[(57, 60, 64), (53, 57, 60), (48, 52, 55), (55, 59, 62)],
                        rhythm=[1.5, 0.5, 1.0, 1.0], lead=10, pad=89, bass=32, seed=303),
}
BARS = 8
REPEATS = 3


def tune(recipe):
    rng = random.Random(recipe['seed'])
    track = Track()
    track.tempo(recipe['bpm'])
    for channel, program in ((0, recipe['lead']), (1, recipe['pad']), (2, recipe['bass'])):
        track.program(channel, program)
        track.control(channel, 91, 40)  # reverb
    track.control(1, 7, 70)
    track.control(9, 7, 60)
    # One walk of the lead, repeated each time, so the three passes are the same notes.
    lead = []
    step = 2
    for bar in range(BARS):
        chord = recipe['chords'][bar % 4]
        at = bar * 4.0
        for n, beats in enumerate(recipe['rhythm']):
            step = max(0, min(5, step + rng.choice((-1, 0, 1))))
            key = chord[step % 3] + 12 * (step // 3) + 12
            if bar == BARS - 1 and n == len(recipe['rhythm']) - 1:
                key = chord[0] + 12  # the loop comes home
            lead.append((at, beats * 0.9, key, rng.randint(70, 92)))
            at += beats
    for r in range(REPEATS):
        base = r * BARS * 4.0
        for bar in range(BARS):
            chord = recipe['chords'][bar % 4]
            b = base + bar * 4.0
            for key in chord:
                track.note(1, b, 4.0, key, 52)
            track.note(2, b, 1.5, chord[0] - 12, 80)
            track.note(2, b + 2.0, 1.5, chord[0] - 12, 72)
            track.note(2, b + 3.5, 0.5, chord[2] - 24, 66)
            for beat in (0, 2):
                track.note(9, b + beat, 0.25, 36, 70)  # kick
            for eighth in range(8):
                track.note(9, b + eighth * 0.5, 0.2, 42, 38 if eighth % 2 else 50)  # hat
        for at, beats, key, velocity in lead:
            track.note(0, base + at, beats, key, velocity)
    return track


def fanfare():
    """A short brass call for a finished level: up the major chord and a held top note."""
    track = Track()
    track.tempo(132)
    track.program(0, 56)  # trumpet
    track.program(1, 61)  # brass section
    track.program(2, 47)  # timpani
    for ch in (0, 1, 2):
        track.control(ch, 91, 50)
    notes = [(0.0, 0.5, 67), (0.5, 0.5, 72), (1.0, 0.5, 76), (1.5, 2.5, 79)]
    for at, beats, key in notes:
        track.note(0, at, beats, key, 100)
    for key in (60, 64, 67, 72):
        track.note(1, 1.5, 2.5, key, 80)
    track.note(2, 0.0, 0.5, 48, 90)
    track.note(2, 1.5, 0.5, 43, 100)
    track.note(2, 1.75, 0.5, 48, 110)
    return track


def main():
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)
    with open(os.path.join(outdir, 'loops.txt'), 'w') as loops:
        for name, recipe in TUNES.items():
            beats = BARS * 4
            write_midi(os.path.join(outdir, name + '.mid'), tune(recipe), REPEATS * beats + 8)
            seconds = beats * 60.0 / recipe['bpm']
            loops.write(f'{name} {seconds:.9f} {seconds:.9f}\n')  # start, length
    write_midi(os.path.join(outdir, 'Fanfare.mid'), fanfare(), 8)


if __name__ == '__main__':
    main()
