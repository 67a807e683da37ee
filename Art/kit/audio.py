"""Sound synthesis. Times are seconds and pitches hertz; `note("C#5")` gives a pitch by name."""

import array
import io
import math
import operator
import random
import tempfile
import wave

from kit.catalogue import run

RATE = 44100
_RAW = ("-t", "f32", "-r", RATE, "-c", 1, "-")


class Clip:
    """Mono samples. `a + b` sounds both at once, `a * 0.5` is quieter, `a.after(0.1)` starts later."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    def __add__(self, other):
        return mix([self, other])

    def __mul__(self, gain):
        return Clip(sample * gain for sample in self.samples)

    def after(self, seconds):
        return Clip([0.0] * round(seconds * RATE) + self.samples)

    def shaped(self, envelope):
        """Multiplied by envelope(share), where the share runs from 0 to 1 over the clip."""
        count = len(self.samples)
        return Clip(sample * envelope(n / count) for n, sample in enumerate(self.samples))

    def struck(self, attack=0.002, decay=6.0):
        """Rises within `attack`, then dies away; the larger `decay`, the sooner."""
        rise = attack * RATE / len(self.samples)
        return self.shaped(lambda share: min(1, share / rise) * math.exp(-decay * share) * min(1, 20 * (1 - share)))

    def swelled(self):
        return self.shaped(lambda share: math.sin(math.pi * share) ** 2)

    def normalised(self, peak=1.0):
        return self * (peak / (max(map(abs, self.samples)) or 1))

    def through(self, *effects):
        """Passed through sox effects, such as ("lowpass", 800). The result peaks at 1."""
        samples = array.array("f", self.normalised(0.25).samples)
        return Clip(array.array("f", run("sox", "-R", *_RAW, *_RAW, *effects, feed=samples.tobytes()))).normalised()

    def in_room(self, size=40, tail=0.4):
        wet = self.through("pad", 0, tail, "reverb", size, 50, size, "channels", 1)
        fading = tail * RATE / len(wet.samples)
        return wet.shaped(lambda share: min(1, (1 - share) / fading))

    def looped(self, seconds):
        """Cut to that length, with what rang on beyond it laid over the start."""
        count = round(seconds * RATE)
        return Clip([0.0] * count) + Clip(self.samples[:count]) + Clip(self.samples[count:])

    def to_mp3(self, peak):
        file = io.BytesIO()
        with wave.open(file, "wb") as writer:
            writer.setparams((1, 2, RATE, 0, "NONE", ""))
            writer.writeframes(array.array("h", map(round, self.normalised(peak * 32767).samples)).tobytes())
        # lame writes the header that tells a player where the padding ends only into a file, and loops need it.
        with tempfile.NamedTemporaryFile(suffix=".mp3") as encoded:
            run("lame", "--quiet", "-b", 80, "-", encoded.name, feed=file.getvalue())
            return encoded.read()


def mix(clips):
    """Clips sounding together; each is a Clip or (start, Clip)."""
    total = []
    for entry in clips:
        start, clip = entry if isinstance(entry, tuple) else (0, entry)
        first = round(start * RATE)
        last = first + len(clip.samples)
        total.extend([0.0] * (last - len(total)))
        total[first:last] = map(operator.add, total[first:last], clip.samples)
    return Clip(total)


def note(name):
    semitones = "C D EF G A B".index(name[0]) + name.count("#") - name.count("b") + 12 * int(name[-1])
    return 440 * 2 ** ((semitones - 57) / 12)


def tone(pitch, seconds, to=None, harmonics=(1,), vibrato=0.0):
    """A steady tone, or one that glides `to` another pitch. `harmonics` are the strengths of its partials."""
    count, phase, samples = round(seconds * RATE), 0.0, []
    for n in range(count):
        wobble = 1 + vibrato * math.sin(2 * math.pi * 6 * n / RATE)
        phase += 2 * math.pi * pitch * ((to or pitch) / pitch) ** (n / count) * wobble / RATE
        samples.append(sum(level * math.sin(phase * order) for order, level in enumerate(harmonics, 1)))
    return Clip(samples)


def noise(seconds, low=200, high=8000, seed=1):
    """Noise between two frequencies, the same in every build."""
    chance = random.Random(seed)
    return Clip(chance.uniform(-1, 1) for _ in range(round(seconds * RATE))).through("highpass", low, "lowpass", high)


def _partials(pitch, seconds, partials):
    """Each partial is (multiple of the pitch, strength, decay)."""
    count = round(seconds * RATE)

    def ringing(multiple, level, decay):
        step = 2 * math.pi * pitch * multiple / RATE
        return Clip(level * math.sin(step * n) * math.exp(-decay * n / count) for n in range(count))

    return mix(ringing(*partial) for partial in partials if pitch * partial[0] < RATE / 2).struck(0.001, 0)


def bell(pitch, seconds=0.6):
    return _partials(pitch, seconds, [(1, 1, 5), (2, 0.3, 7), (3.01, 0.12, 10), (4.2, 0.06, 16)])


def pluck(pitch, seconds=0.8):
    return _partials(pitch, seconds, [(n, 0.7 / n ** 1.4, 4 + 1.6 * n) for n in range(1, 7)])


def knock(pitch, seconds=0.07):
    """Wood at a few hundred hertz, a clay chip at a few thousand."""
    return _partials(pitch, seconds, [(1, 1, 7), (1.58, 0.55, 10), (2.31, 0.3, 14)])


def thump(pitch=130, seconds=0.2):
    return tone(pitch, seconds, to=pitch * 0.4).struck()


def swish(seconds, low=1500, high=7000, seed=1):
    return noise(seconds, low, high, seed).swelled()


def speech(words, voice="en-us+f3", speed=150, pitch=55):
    spoken = run("espeak-ng", "-v", voice, "-s", speed, "-p", pitch, "-z", "--stdout", words)
    return Clip(array.array("f", run("sox", "-R", "-v", 0.5, "-t", "wav", "-", *_RAW, feed=spoken))).normalised()
