"""Pictures cut from other pictures: "noto/cow#shadow", "scenes/family#piece-3-2-4"."""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from jobs import BakeError

INK = (0x33, 0x40, 0x5A)
KNOB_MARGIN = 0.25  # Room for the knobs on each side of a jigsaw piece, as a share of its cell.


def _filled(color, mask):
    image = Image.new("RGBA", mask.size, color)
    image.putalpha(mask)
    return image


def _rim(mask, width):
    padded = Image.new("L", (mask.width + 2 * width, mask.height + 2 * width))
    padded.paste(mask, (width, width))
    inner = padded.filter(ImageFilter.MinFilter(2 * width + 1))
    return ImageChops.subtract(mask, inner.crop((width, width, width + mask.width, width + mask.height)))


def shadow(image):
    """The shape in ink."""
    return _filled(INK, image.getchannel("A"))


def white(image):
    """The shape in white, for the game to tint."""
    return _filled("white", image.getchannel("A"))


def outline(image):
    """The shape in white inside an ink line."""
    return Image.alpha_composite(white(image), _filled(INK, _rim(image.getchannel("A"), max(2, image.width // 64))))


def gray(image):
    return image.convert("LA").convert("RGBA")


def part(image, columns, rows, index):
    """One cell of a grid, counted row by row from the top left."""
    row, column = divmod(index, columns)
    width, height = image.width / columns, image.height / rows
    return image.crop([round(edge) for edge in (column * width, row * height, (column + 1) * width, (row + 1) * height)])


def piece(image, columns, rows, index):
    """A jigsaw piece: its cell in the middle of a picture one and a half times as large."""
    row, column = divmod(index, columns)
    width, height = image.width / columns, image.height / rows
    left, top = (column - KNOB_MARGIN) * width, (row - KNOB_MARGIN) * height
    span = 1 + 2 * KNOB_MARGIN
    cut = image.crop([round(edge) for edge in (left, top, left + span * width, top + span * height)])

    fine = 4  # Drawn large and shrunk, for a smooth edge.
    mask = Image.new("L", (cut.width * fine, cut.height * fine))
    pen = ImageDraw.Draw(mask)
    x, y, w, h = mask.width / 2, mask.height / 2, width * fine / 2, height * fine / 2
    pen.rectangle((x - w, y - h, x + w, y + h), fill=255)
    radius = 0.26 * min(w, h)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        if 0 <= column + dx < columns and 0 <= row + dy < rows:
            # Neighbours differ in parity, so one has the knob where the other has the hole.
            knob = ((row + column) % 2 == 0) == (dx != 0)
            reach = 0.7 * radius * (1 if knob else -1)
            cx, cy = x + dx * (w + reach), y + dy * (h + reach)
            pen.ellipse((cx - radius, cy - radius, cx + radius, cy + radius), fill=255 if knob else 0)
    mask = mask.resize(cut.size, Image.LANCZOS)

    card = Image.alpha_composite(Image.new("RGBA", cut.size, "#fffaf0"), cut)
    card.putalpha(mask)
    return Image.alpha_composite(card, _filled("white", _rim(mask, 3)))


_CUTS = {cut.__name__: cut for cut in (shadow, white, outline, gray, part, piece)}


def apply(step, image):
    name, *numbers = step.split("-")
    if name not in _CUTS:
        raise BakeError(f'there is no cut "{name}"')
    return _CUTS[name](image, *map(int, numbers))
