"""Contact sheets: pictures side by side on the ground that they will lie on."""

from concurrent.futures import ThreadPoolExecutor

import kit
from kit.catalogue import ArtError, Picture
from pipeline import raster

GROUNDS = {"panel": kit.MAROON_DARK, "felt": kit.FELT, "light": kit.CREAM}
SHEET_PIXELS = 1600
GAP = 10
CAPTION = 16
NARROWEST_CELL = 84


def draw(assets, file, ground, zoom):
    pictures = [asset for asset in assets if isinstance(asset, Picture)]
    if not pictures:
        raise ArtError("no picture matches")
    with ThreadPoolExecutor(4) as pool:
        images = pool.map(lambda picture: raster.to_png(picture.document(), zoom), pictures)

    ink = kit.INK if ground == "light" else kit.CREAM
    width = max(SHEET_PIXELS, *(round(picture.width * zoom) + 2 * GAP for picture in pictures))
    cells, x, y, bottom = [], GAP, GAP, 0
    for picture, image in zip(pictures, images):
        w, h = round(picture.width * zoom), round(picture.height * zoom)
        cell = max(w, NARROWEST_CELL)
        if x + cell + GAP > width:
            x, y = GAP, bottom + GAP
        cells.append(f'<image x="{x + (cell - w) // 2}" y="{y}" width="{w}" height="{h}" '
                     f'href="{raster.data_address(image)}"/>')
        caption = picture.name.removesuffix(".png").rpartition("/")[2][-cell // 5:]
        cells.append(kit.text(caption, x + cell / 2, y + h + CAPTION / 2, 11, ink, font=kit.LABEL, fit=cell))
        x, bottom = x + cell + GAP, max(bottom, y + h + CAPTION)

    body = kit.rect(0, 0, width, bottom + GAP, GROUNDS.get(ground, ground)) + "".join(cells)
    file.write_bytes(raster.to_png(Picture("sheet", "", width, bottom + GAP, body).document(), 1))


def samples():
    """One of everything that the kit draws."""
    shown = [
        ("panel", 200, 120, kit.panel(200, 120, band=28, title="Title")),
        ("backdrop", 160, 120, kit.backdrop(160, 120)),
        ("felt", 160, 120, kit.felt(160, 120)),
        ("well", 100, 60, kit.well(100, 60)),
        ("tile", 66, 66, kit.tile(66, 66)),
        ("plate", 100, 24, kit.plate(100, 24)),
        ("field", 120, 28, kit.field(120, 28)),
        ("tab", 90, 30, kit.tab(90, 30, "Chosen", selected=True)),
        ("tab", 90, 30, kit.tab(90, 30, "Other")),
        ("bar", 100, 10, kit.bar_track(100, 10) + kit.bar_fill(70, 10)),
        ("divider", 100, 2, kit.divider(100)),
        ("ribbon", 120, 28, kit.ribbon(120, 28, caption="WINNER")),
        ("gold_text", 150, 40, kit.gold_text("Tarrow", 75, 20, 36)),
        *((tone, 86, 32, kit.button(86, 32, tone, "Play", icon="play")) for tone in kit.TONES),
        *((state, 86, 32, kit.button(86, 32, "green", "Play", state=state)) for state in ("pressed", "disabled")),
        ("round_button", 40, 40, kit.round_button(40, "plum", "gear")),
        ("medal", 40, 40, kit.medal(20, 20, 17, "gold", "1")),
        ("chip", 44, 44, kit.chip(22, 22, 20, kit.RED, "50")),
        ("chip_stack", 44, 44, kit.chip_stack(22, 32, 18, 5, kit.BLUE)),
        ("chip_heap", 80, 60, kit.chip_heap(40, 32, 74)),
        ("coin", 40, 40, kit.coin(20, 20, 17)),
        ("playing_card", 50, 60, kit.playing_card(25, 30, 54, "A", "spade")),
        ("card_back", 50, 60, kit.card_back(25, 30, 54)),
        ("rays, sparkle", 60, 60, kit.rays(30, 30, 30) + kit.sparkle(30, 30, 12)),
        ("emoji", 50, 50, kit.shadow(kit.emoji("🏆", 25, 25, 42))),
        *((name, 32, 32, kit.gold_icon(name, 16, 16, 28)) for name in kit.ICONS),
    ]
    return [Picture(name, "", width, height, body) for name, width, height, body in shown]
