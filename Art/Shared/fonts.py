"""The fonts that the game's labels are set in."""

from kit import copy
from kit.fonts import font_file

copy("fonts/Regular.ttf", font_file("Liberation Sans", "Regular"))
copy("fonts/Bold.ttf", font_file("Liberation Sans", "Bold"))
copy("fonts/Fallback.ttc", font_file("WenQuanYi Micro Hei", "Regular"))
# The scripts of India, and the colour emoji, that the labels fall back to.
for script in ("Devanagari", "Bengali", "Gurmukhi", "Gujarati", "Oriya", "Tamil", "Telugu", "Kannada", "Malayalam"):
    copy(f"fonts/{script}.ttf", font_file(f"Noto Sans {script}", "Regular"))
copy("fonts/Emoji.ttf", font_file("Noto Color Emoji", "Regular"))
