#!/usr/bin/python3
"""Lays pictures out on a contact sheet: preview.py SHEET.png CELL_WIDTH NAME_OR_PNG_FILE..."""

import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw

from pictures import Gallery

SHEET_WIDTH = 1920
CAPTION = 14


def main(sheet_file, cell, *names):
    root = Path(__file__).resolve().parents[2]
    gallery = Gallery(root / "content" / "pictures", root / "build" / "packages" / "noto" / "icons.json")
    cell = int(cell)

    def load(name):
        image = Image.open(name).convert("RGBA") if name.endswith(".png") else gallery.image(name)
        image.thumbnail((cell - 4, cell - 4), Image.LANCZOS)
        return image

    with ThreadPoolExecutor() as pool:
        images = list(pool.map(load, names))
    columns = min(len(names), max(1, SHEET_WIDTH // cell))
    height = max(image.height for image in images) + CAPTION + 4
    sheet = Image.new("RGBA", (columns * cell, -(-len(names) // columns) * height), "#e9e2d0")
    for number, (name, image) in enumerate(zip(names, images)):
        row, column = divmod(number, columns)
        sheet.alpha_composite(image, (column * cell + 2, row * height + CAPTION))
        ImageDraw.Draw(sheet).text((column * cell + 2, row * height + 2), name.split("/")[-1], fill="black")
    sheet.convert("RGB").save(sheet_file)


if __name__ == "__main__":
    main(*sys.argv[1:])
