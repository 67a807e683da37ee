"""Runs the renderer over small folders of sources."""

import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

RENDER = Path(__file__).resolve().parents[2] / "Art" / "render.py"
SVG = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 7 5"><rect width="7" height="5" fill="{}"/></svg>'


class PipelineTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.sources, self.assets = Path(folder.name, "sources"), Path(folder.name, "assets")
        self.pictures = self.assets / "zarazoruduzi" / "x3"

    def write(self, name, text):
        file = self.sources / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(f"from kit import *\n{text}\n" if name.endswith(".py") else text)

    def build(self):
        return subprocess.run([sys.executable, "-B", RENDER, "--sources", self.sources, "build", self.assets],
                              capture_output=True, text=True, check=False)

    def test_renders_what_changed_and_removes_what_is_gone(self):
        self.write("One/sub/drawn.svg", SVG.format("$GOLD"))
        self.write("Two/made.py", "picture('kept.png', 9, 9, well(9, 9)); picture('gone.png', 9, 9)")
        self.assertIn("3 of 3", self.build().stdout)
        self.assertEqual(struct.unpack_from(">II", (self.pictures / "sub/drawn.png").read_bytes(), 16), (14, 10))
        self.assertEqual(self.build().stdout, "")

        self.write("One/sub/drawn.svg", SVG.format("$RED"))
        self.write("Two/made.py", "picture('kept.png', 9, 9, well(9, 9))")
        self.assertIn("1 of 2", self.build().stdout)
        self.assertFalse((self.pictures / "gone.png").exists())

        (self.pictures / "kept.png").unlink()
        self.assertIn("1 of 2", self.build().stdout)

    def test_a_name_defined_twice_names_both_sources(self):
        self.write("One/same.svg", SVG.format("red"))
        self.write("Two/made.py", "picture('same.png', 9, 9)")
        result = self.build()
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("in One/same.svg and in Two/made.py", result.stderr)

    def test_a_broken_picture_fails_every_build_until_mended(self):
        self.write("One/made.py", "picture('broken.png', 9, 9, '<g>')")
        for _ in range(2):
            result = self.build()
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("broken.png (One/made.py)", result.stderr)


if __name__ == "__main__":
    unittest.main()
