"""Brings an asset folder up to date: renders what is new or changed, and removes what no source defines any more."""

import fcntl
import hashlib
import json
import multiprocessing
import os
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from kit import catalogue
from kit.catalogue import ArtError, Copy, Picture
from pipeline import raster

PIXELS_PER_POINT = 2
RASTER_SOURCE = Path(raster.__file__).read_bytes()


def update(assets, folder):
    folder.mkdir(parents=True, exist_ok=True)
    # The record lies beside the folder, so that the folder holds nothing but what ships.
    with open(folder.with_name(folder.name + ".json"), "a+", encoding="utf-8") as record:
        fcntl.flock(record, fcntl.LOCK_EX)
        rendered = _read(record)
        wanted = {asset.path: _fingerprint(asset) for asset in assets}
        for path in rendered.keys() - wanted.keys():
            (folder / path).unlink(missing_ok=True)

        current = {path: mark for path, mark in wanted.items()
                   if rendered.get(path) == mark and (folder / path).exists()}
        due = [path for path in wanted if path not in current]
        if not due and len(rendered) == len(wanted):
            return
        # Noted as unfinished first, so that an interrupted run leaves nothing that passes for current.
        _write(record, {**dict.fromkeys(due, ""), **current})
        failures = _render_all(due, folder)
        _write(record, {**wanted, **dict.fromkeys(failures, "")})

    if failures:
        raise ArtError("\n".join(failures.values()))
    print(f"Rendered {len(due)} of {len(wanted)} assets")


def _read(record):
    record.seek(0)
    try:
        return json.load(record)
    except ValueError:
        return {}


def _write(record, marks):
    record.truncate(0)
    json.dump(marks, record, indent=0)
    record.flush()


def _fingerprint(asset):
    return hashlib.sha1(RASTER_SOURCE + asset.recipe()).hexdigest()


def _render_all(paths, folder):
    # Half the cores, since the compiler runs alongside. Forked workers inherit the catalogue.
    workers = int(os.environ.get("JOBS", 0)) or max(1, (os.cpu_count() or 2) // 2)
    with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
        outcomes = pool.map(_render, paths, [folder] * len(paths), chunksize=4)
        return {path: failure for path, failure in zip(paths, outcomes) if failure}


def _render(path, folder):
    """Returns what went wrong, if anything did."""
    asset = catalogue.assets[path]
    try:
        if isinstance(asset, Picture):
            content = raster.to_png(asset.document(), PIXELS_PER_POINT)
        elif isinstance(asset, Copy):
            content = asset.content()
        else:
            content = asset.make().to_mp3(asset.peak)
    except ArtError as error:
        return f"{asset.name} ({asset.source}): {error}"

    target = folder / path
    target.parent.mkdir(parents=True, exist_ok=True)
    unfinished = target.with_name(target.name + ".part")
    unfinished.write_bytes(content)
    unfinished.replace(target)
    return None
