#!/usr/bin/env python3
"""Renders the game's pictures and sounds, and lays pictures out on a sheet to be looked at."""

import argparse
import sys
from pathlib import Path

from kit.catalogue import ArtError
from pipeline import build, sheet, sources


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=Path, default=Path(__file__).resolve().parent, help="the folder of sources")
    commands = parser.add_subparsers(dest="command", required=True)

    building = commands.add_parser("build", help="bring an asset folder up to date")
    building.add_argument("folder", type=Path)

    listing = commands.add_parser("list", help="print names, sizes and sources")
    listing.add_argument("patterns", nargs="*", help="parts of names or of source paths; * and ? are wild")

    looking = commands.add_parser("sheet", help="draw a contact sheet")
    looking.add_argument("file", type=Path)
    looking.add_argument("patterns", nargs="*", help="as for list; with none, the kit's own samples")
    looking.add_argument("--ground", default="panel", help="panel, felt, light or a colour")
    looking.add_argument("--zoom", type=float, default=2, help="pixels a point")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    assets = sources.discover(arguments.sources)
    if arguments.command == "build":
        build.update(assets, arguments.folder)
    elif arguments.command == "list":
        for asset in sources.matching(assets, arguments.patterns):
            print(asset)
    else:
        chosen = sources.matching(assets, arguments.patterns) if arguments.patterns else sheet.samples()
        sheet.draw(chosen, arguments.file, arguments.ground, arguments.zoom)


if __name__ == "__main__":
    try:
        main()
    except ArtError as error:
        sys.exit(f"error: {error}")
