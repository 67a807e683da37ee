"""Finds the system's font files and their licences, and reads from the fonts how wide a text will be."""

import functools
import re
import struct
from pathlib import Path

from kit.catalogue import ArtError, run

# A Debian copyright file may only point to a licence of Debian's common ones, whose text a phone does not have.
COMMON_LICENCES = Path("/usr/share/common-licenses")
COMMON_LICENCE = re.compile(re.escape(f"{COMMON_LICENCES}/") + r"([\w.+-]*\w)")


@functools.lru_cache(maxsize=None)
def font_file(family, style):
    files = run("fc-list", "--format=%{file}\n", f"{family}:style={style}").decode().splitlines()
    if not files:
        raise ArtError(f"the font {family} {style} is not installed (see Tools/Setup/packages.txt)")
    # Families overlap: every weight of one may also call itself Regular. The plain name is the shortest.
    return Path(min(files, key=lambda file: (len(Path(file).name), file)))


def licence_files(package):
    """A Debian package's copyright file, then the whole text of each common licence that it points to."""
    copyright = Path("/usr/share/doc", package, "copyright")
    if not copyright.is_file():
        raise ArtError(f"{copyright} is missing: {package} is not installed (see Tools/Setup/packages.txt)")
    named = dict.fromkeys(COMMON_LICENCE.findall(copyright.read_text(encoding="utf-8")))
    files = [copyright, *(COMMON_LICENCES / name for name in named)]
    for file in files[1:]:
        if not file.is_file():
            raise ArtError(f"{copyright} points to {file}, which is missing")
    return files


class Metrics:
    """The advance widths of a TrueType or OpenType file, in ems."""

    def __init__(self, file):
        self._data = file.read_bytes()
        entries = (struct.unpack_from(">4s4xI", self._data, 12 + 16 * n) for n in range(self._word(4)))
        self._tables = dict(entries)
        cmap = self._tables[b"cmap"]
        maps = (cmap + struct.unpack_from(">I", self._data, cmap + 8 + 8 * n)[0] for n in range(self._word(cmap + 2)))
        self._segments = next(offset for offset in maps if self._word(offset) == 4)

    def _word(self, offset):
        return struct.unpack_from(">H", self._data, offset)[0]

    def _glyph(self, code):
        span = self._word(self._segments + 6)
        for end in range(self._segments + 14, self._segments + 14 + span, 2):
            if code <= self._word(end):
                first, delta, skip = (self._word(end + 2 + span * n) for n in (1, 2, 3))
                if code < first:
                    break
                return ((self._word(end + 2 + 3 * span + skip + 2 * (code - first)) if skip else code) + delta) % 65536
        return 0

    @functools.lru_cache(maxsize=None)
    def advance(self, character):
        glyph = min(self._glyph(ord(character)), self._word(self._tables[b"hhea"] + 34) - 1)
        return self._word(self._tables[b"hmtx"] + 4 * glyph) / self._word(self._tables[b"head"] + 18)


@functools.lru_cache(maxsize=None)
def metrics(family, style):
    return Metrics(font_file(family, style))
