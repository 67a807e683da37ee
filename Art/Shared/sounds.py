"""The click of every button, and the lobby's music."""

import functools

from kit import sound
from kit.audio import bell, knock, mix, noise, note, pluck, thump, tone


@sound("Audio_Button_Click.mp3", peak=0.35, folder="")
def click():
    return knock(1150, 0.06) + knock(520, 0.05) * 0.5 + noise(0.012, 2500, 7000).struck() * 0.3


BEAT = 0.7

# A bar to a line: the bass, the chord, and the tune in eight half beats (a dot rests).
BARS = [
    ("D2", "F#3 A3 C#4 E4", "F#5 . . A5 . E5 . ."),
    ("B1", "F#3 A3 B3 D4", "D5 . . . . B4 D5 E5"),
    ("E2", "G3 B3 D4 F#4", "F#5 . . E5 . B4 . ."),
    ("A1", "G3 B3 C#4 F#4", "E5 . . . . . A4 B4"),
    ("F#2", "E3 A3 C#4 E4", "C#5 . . E5 . A5 . ."),
    ("B1", "F#3 A3 B3 D4", "F#5 . . . D5 . B4 ."),
    ("G2", "F#3 G3 B3 D4", "D5 . E5 F#5 . B4 . ."),
    ("A1", "G3 A3 D4 E4", "E5 . . . . . . ."),
    ("G2", "F#3 B3 D4 F#4", "B5 . . A5 . F#5 . ."),
    ("F#2", "E3 A3 C#4 E4", "A5 . . . E5 . C#5 ."),
    ("E2", "G3 B3 D4 F#4", "D5 . . F#5 . E5 D5 B4"),
    ("A1", "G3 B3 C#4 E4", "C#5 . . . A4 . . ."),
]


@functools.lru_cache(maxsize=None)
def _voice(part, name):
    if part == "bass":
        return tone(note(name) * 2, 1.2, harmonics=(1, 0.3, 0.08)).struck(0.012, 3.5) * 0.6
    return pluck(note(name), 1.5) * 0.24 if part == "chord" else bell(note(name), 1.8) * 0.3


@sound("dodadarurvoice/homebg.mp3", peak=0.3)
def lobby_music():
    brush, drum = noise(0.09, 5000, 10000).struck(0.01) * 0.035, thump(150, 0.18) * 0.14
    events = []
    for number, (bass, chord, tune) in enumerate(BARS):
        beats = [(beat, _voice("bass", bass)) for beat in (0, 2.5)]
        beats += [(beat + 0.03 * n, _voice("chord", name)) for beat in (0, 1.5, 3) for n,
                  name in enumerate(chord.split())]
        beats += [(n / 2, _voice("tune", name)) for n, name in enumerate(tune.split()) if name != "."]
        beats += [(n / 2, brush) for n in range(1, 8)] + [(beat, drum) for beat in (0, 1.5, 2)]
        events += [((4 * number + beat) * BEAT, clip) for beat, clip in beats]
    return mix(events).in_room(60, 1.5).looped(4 * len(BARS) * BEAT)
