"""Turns our drawings and the icon package into WebP files.

A picture's name is "noto/ICON" or a path under content/pictures without ".svg". It may be followed
by cuts, each introduced by "#": see cuts.py, and "#size-N" for a width of N pixels.

A drawing may place another picture with <image href="picture:NAME" x= y= width= height=/>.
"""

import base64
import functools
import io
import json
import re
import threading

from PIL import Image

import cuts
from jobs import BakeError, Job, digest, run

ICON_PIXELS = 320
_PLACED = re.compile(r'href="picture:([^"]+)"')


class Gallery:
    def __init__(self, drawings, icon_file):
        self._drawings = drawings
        self._icon_file = icon_file
        self._cuts_version = digest(cuts.__file__)

    def own_names(self):
        """All our drawings but those in a "parts" folder, which other drawings place."""
        names = (path.relative_to(self._drawings).with_suffix("") for path in self._drawings.rglob("*.svg"))
        return sorted(str(name) for name in names if "parts" not in name.parts)

    def job(self, name):
        source, *steps = name.split("#")
        svg = self.svg(source)
        return Job(f"pictures/{name}.webp", (svg, steps and self._cuts_version), lambda out: _save(svg, steps, out))

    def image(self, name):
        source, *steps = name.split("#")
        return _draw(self.svg(source), steps)

    @functools.cache
    def svg(self, name):
        if name.startswith("noto/"):
            return self._icon(name.removeprefix("noto/"))
        path = self._drawings / f"{name}.svg"
        if not path.exists():
            raise BakeError(f'there is no picture "{name}"')
        text = path.read_text()

        def embed(match):
            try:
                placed = self.svg(match[1])
            except BakeError as error:
                raise BakeError(f"{path}:{text.count(chr(10), 0, match.start()) + 1}: {error}") from None
            return f'href="data:image/svg+xml;base64,{base64.b64encode(placed.encode()).decode()}"'

        return _PLACED.sub(embed, text)

    @functools.cached_property
    def _package(self):
        return json.loads(self._icon_file.read_text())

    def _icon(self, name):
        name = self._package.get("aliases", {}).get(name, {}).get("parent", name)
        icon = self._package["icons"].get(name)
        if icon is None:
            raise BakeError(f'the icon package has no "{name}"')
        box = " ".join(str(icon.get(side, self._package.get(side, 0))) for side in ("left", "top", "width", "height"))
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{ICON_PIXELS}" height="{ICON_PIXELS}" viewBox="{box}">{icon["body"]}</svg>'
        )


def _render(svg, *options):
    return Image.open(io.BytesIO(run("rsvg-convert", "--unlimited", *options, stdin=svg.encode()))).convert("RGBA")


# A map is cut into dozens of tiles, which share one rendering.
_render_for_tiles = functools.lru_cache(maxsize=2)(_render)
_tiles_lock = threading.Lock()


def _draw(svg, steps):
    size = [step for step in steps if step.startswith("size-")]
    width = ["--width", size[0].removeprefix("size-"), "--keep-aspect-ratio"] if size else []
    if any(step.startswith("part-") for step in steps):
        with _tiles_lock:
            image = _render_for_tiles(svg, *width)
    else:
        image = _render(svg, *width)
    for step in steps:
        if step not in size:
            image = cuts.apply(step, image)
    return image


def _save(svg, steps, out):
    image = _draw(svg, steps)
    # Without an alpha channel the game copies the picture instead of blending it.
    opaque = image.getchannel("A").getextrema()[0] == 255
    (image.convert("RGB") if opaque else image).save(out, "WEBP", quality=90, alpha_quality=100, method=3)
    return [*image.size, int(opaque)]
