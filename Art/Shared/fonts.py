"""The fonts that the game's labels are set in."""

from kit import copy
from kit.fonts import font_file

copy("fonts/Regular.ttf", font_file("Liberation Sans", "Regular"))
copy("fonts/Bold.ttf", font_file("Liberation Sans", "Bold"))
copy("fonts/Fallback.ttc", font_file("WenQuanYi Micro Hei", "Regular"))
