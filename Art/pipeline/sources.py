"""Finds every asset that the source folders define."""

import fnmatch
import importlib
import re
import sys

from kit import catalogue, palette
from kit.catalogue import ArtError, Picture


def discover(root):
    """Source folders are the capitalised ones. A file whose name starts with _ is a helper and defines nothing."""
    sys.path.insert(0, str(root))
    catalogue.root = root
    for folder in sorted(path for path in root.iterdir() if path.is_dir() and path.name[0].isupper()):
        for file in sorted(folder.rglob("[!_.]*.*")):
            if file.suffix == ".py":
                importlib.import_module(".".join(file.relative_to(root).with_suffix("").parts))
            elif file.suffix == ".svg":
                catalogue.add(_read_svg(file, folder, root))
    return list(catalogue.assets.values())


def matching(assets, patterns):
    if not patterns:
        return assets
    return [asset for asset in assets
            if any(fnmatch.fnmatch(text, f"*{pattern}*") for pattern in patterns
                   for text in (asset.name, asset.source))]


def _read_svg(file, folder, root):
    source = str(file.relative_to(root))
    found = re.search(r'<svg[^>]*viewBox="0 0 ([\d.]+) ([\d.]+)"[^>]*>(.*)</svg>', file.read_text("utf-8"), re.DOTALL)
    if not found:
        raise ArtError(f'{source} needs viewBox="0 0 width height"')

    def colour(match):
        if not hasattr(palette, match[1]):
            raise ArtError(f"{source}: the palette has no {match[1]}")
        return getattr(palette, match[1])

    name = str(file.relative_to(folder).with_suffix(".png"))
    return Picture(name, source, float(found[1]), float(found[2]), re.sub(r"\$([A-Z][A-Z_]+)", colour, found[3]))
