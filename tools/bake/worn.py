"""The dressing game puts a worn layer, content/pictures/dressing/WORD.svg, on the child when WORD's card is tapped.

The child has just tapped the card, so the layer must be in the card's colours: each colour that covers much of the
layer must be one that the card shows too. The bake refuses a layer that is not.
"""

from concurrent.futures import ThreadPoolExecutor

import yaml

from jobs import BakeError

MAIN_SHARE = 0.2  # A colour over this share of a layer is one that the child sees it in.
SHOWN_SHARE = 0.05  # The card shows a colour that is on this share of it.
NEAR = 20  # The distance in CIELAB under which two colours look alike.
SOLID = 192  # Alpha from which a pixel counts: half-clear lenses and soft edges take the colour of what is under them.


def worn_layers(content):
    """Each worn layer with its word's card: {"dressing/pants": "words/pants"}."""
    layers = {}
    for file in sorted((content / "words").glob("*.yaml")):
        for entry in yaml.safe_load(file.read_text()) or []:
            layer = f"dressing/{entry.get('id', entry['word'])}"
            if (content / "pictures" / f"{layer}.svg").exists():
                layers[layer] = entry["picture"]
    return layers


def check(gallery, layers):
    with ThreadPoolExecutor() as pool:
        faults = [fault for fault in pool.map(lambda layer: _fault(gallery, layer, layers[layer]), layers) if fault]
    if faults:
        raise BakeError("\n".join(faults))


def _fault(gallery, layer, card):
    card_colors = {lab: count for lab, (_, count) in _colors(gallery.image(card)).items()}
    card_total = sum(card_colors.values())
    layer_colors = _colors(gallery.image(layer))
    for color, commonest in _main_colors({lab: count for lab, (_, count) in layer_colors.items()}):
        shown = sum(count for other, count in card_colors.items() if _distance(color, other) < NEAR)
        if shown < SHOWN_SHARE * card_total:
            drawn = "#" + "".join(f"{channel:02x}" for channel in layer_colors[commonest][0])
            return (
                f"content/pictures/{layer}.svg: the child wears it in {drawn}, which its card {card} does not show:"
                " draw it in the card's colours"
            )
    return None


def _colors(image):
    """Pixel counts of the solid part of a picture, by colour in CIELAB, with the colour as drawn."""
    counts, drawn = {}, {}
    for count, (red, green, blue, alpha) in sorted(image.getcolors(image.width * image.height), reverse=True):
        if alpha >= SOLID:
            near = (red >> 2 << 2, green >> 2 << 2, blue >> 2 << 2)
            counts[near] = counts.get(near, 0) + count
            drawn.setdefault(near, (red, green, blue))
    return {_lab(near): (drawn[near], count) for near, count in counts.items()}


def _main_colors(colors):
    """The colours around which much of the picture lies, each with its commonest look-alike."""
    total = sum(colors.values())
    left = dict(colors)
    while left:
        near = {color: sum(n for other, n in left.items() if _distance(color, other) < NEAR) for color in left}
        main = max(near, key=near.get)
        if near[main] < MAIN_SHARE * total:
            return
        alike = {color: n for color, n in left.items() if _distance(main, color) < NEAR}
        yield main, max(alike, key=alike.get)
        left = {color: n for color, n in left.items() if color not in alike}


def _lab(rgb):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4

    r, g, b = map(linear, rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116

    return (116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z)))


def _distance(one, other):
    return sum((a - b) ** 2 for a, b in zip(one, other)) ** 0.5
