"""Runs the renderer over small folders of sources."""

import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "Art"
RENDER = ART / "render.py"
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
        return self.render("build", self.assets)

    def render(self, *command):
        return subprocess.run([sys.executable, "-B", RENDER, "--sources", self.sources, *command],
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

    def test_each_shipped_font_has_the_licence_of_its_package_beside_it(self):
        (self.sources / "Shared").mkdir(parents=True)
        shutil.copy(ART / "Shared" / "fonts.py", self.sources / "Shared")
        self.assertEqual(self.build().returncode, 0)

        listed = (line.split("  ", 1) for line in self.render("list").stdout.splitlines())
        fonts = [(name, original) for name, original in listed if Path(name).suffix in (".ttf", ".ttc", ".otf")]
        self.assertTrue(fonts)
        for name, original in fonts:
            with self.subTest(name):
                shipped = self.assets / name
                self.assertTrue(shipped.is_file())
                owner = subprocess.run(["dpkg-query", "--search", original], capture_output=True, text=True,
                                       check=True).stdout.split(":")[0]
                terms = Path("/usr/share/doc", owner, "copyright").read_bytes()
                beside = [file for file in shipped.parent.glob("*.txt") if file.read_bytes().startswith(terms)]
                self.assertEqual(len(beside), 1, f"the licence of {owner}")
                # A pointer to a text of Debian's common licences means nothing on a phone: the text itself follows.
                licence = beside[0].read_bytes()
                for pointed in sorted(set(re.findall(rb"/usr/share/common-licenses/([\w.+-]*\w)", terms))):
                    text = Path("/usr/share/common-licenses", pointed.decode()).read_bytes()
                    self.assertTrue(text in licence, f"{beside[0].name} lacks {pointed.decode()}")


if __name__ == "__main__":
    unittest.main()
