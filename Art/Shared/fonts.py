"""The fonts that the game's labels are set in, each family with its licence beside it."""

from kit import copy
from kit.fonts import font_file, licence_files

# Every one of these licences asks that its text go with each copy of the fonts. Where a package's copyright file
# only points to a licence, its whole text follows.
copy("fonts/LiberationSans-Licence.txt", *licence_files("fonts-liberation"))
copy("fonts/Regular.ttf", font_file("Liberation Sans", "Regular"))
copy("fonts/Bold.ttf", font_file("Liberation Sans", "Bold"))
copy("fonts/WenQuanYiMicroHei-Licence.txt", *licence_files("fonts-wqy-microhei"))
copy("fonts/Fallback.ttc", font_file("WenQuanYi Micro Hei", "Regular"))
# The scripts of India, the Arabic script in which Urdu, Kashmiri and Sindhi are written, and the colour emoji, that the
# labels fall back to. One licence covers every face of fonts-noto-core.
copy("fonts/NotoSans-Licence.txt", *licence_files("fonts-noto-core"))
for script in ("Devanagari", "Bengali", "Gurmukhi", "Gujarati", "Oriya", "Tamil", "Telugu", "Kannada", "Malayalam"):
    copy(f"fonts/{script}.ttf", font_file(f"Noto Sans {script}", "Regular"))
copy("fonts/Arabic.ttf", font_file("Noto Naskh Arabic", "Regular"))
copy("fonts/NotoColorEmoji-Licence.txt", *licence_files("fonts-noto-color-emoji"))
copy("fonts/Emoji.ttf", font_file("Noto Color Emoji", "Regular"))
