"""Films from our pictures and voice, as MP4 files. content/media/films.yaml explains how one is described."""

import functools
import math
import re
import subprocess
import tempfile
from pathlib import Path

import yaml
from PIL import Image, ImageDraw, ImageFont

from jobs import BakeError, Job, digest
from sounds import RAW, Narrator, silence

STAGE = (1280, 720)
# The packaged films are shown enlarged to the whole screen: at 720p each of the frames that a player holds would take
# two and a half times the memory, for a difference that a cartoon hardly shows.
FILM_WIDTH = 800
FONT = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"
INK, CREAM = "#33405a", "#fffaf0"
CONFETTI = ("#ffc93c", "#3fbf63", "#3d9bf0", "#ff8a3d", "#9b6be8", "#ffffff")
LEAD_IN, LEAD_OUT, POP_SECONDS, POSES_PER_SECOND = 0.3, 0.4, 0.35, 16


def poses(actor):
    """ "walk{12}" stands for walk0 to walk11."""
    cycle = re.fullmatch(r"(.*)\{(\d+)\}", actor["picture"])
    return [f"{cycle[1]}{number}" for number in range(int(cycle[2]))] if cycle else [actor["picture"]]


def pictures_in(shot):
    return [f"backdrops/{shot['backdrop']}", *(pose for actor in shot.get("actors", []) for pose in poses(actor))]


class Camera:
    """Draws the moments of shots at one width."""

    def __init__(self, gallery, width):
        self._zoom = width / STAGE[0]
        self.size = (width, round(STAGE[1] * self._zoom))
        self._picture = functools.cache(lambda name, wide: gallery.image(f"{name}#size-{self._pixels(wide)}"))
        self._set = functools.cache(self._draw_set)

    def draw(self, shot, time, length):
        frame = self._set(shot["backdrop"], shot.get("caption"), shot.get("card", False)).copy()
        for actor in shot.get("actors", []):
            self._draw_actor(frame, actor, time - actor.get("enters", 0), length)
        if shot.get("confetti"):
            self._draw_confetti(ImageDraw.Draw(frame), time)
        return frame

    def _pixels(self, *units):
        scaled = [round(unit * self._zoom) for unit in units]
        return scaled if len(scaled) > 1 else scaled[0]

    def _draw_set(self, backdrop, caption, card):
        frame = self._picture(f"backdrops/{backdrop}", STAGE[0]).convert("RGB")
        pen = ImageDraw.Draw(frame)
        font = ImageFont.truetype(FONT, self._pixels(72))
        panels = [((410, 190, 870, 650), 48)] if card else []
        if caption:
            half = pen.textlength(caption, font) / self._zoom / 2 + 60
            panels.append(((640 - half, 36, 640 + half, 156), 59))
        for box, radius in panels:
            pen.rounded_rectangle(self._pixels(*box), self._pixels(radius), CREAM, "white", self._pixels(8))
        if caption:
            pen.text(self._pixels(640, 92), caption, INK, font, anchor="mm")
        return frame

    def _draw_actor(self, frame, actor, time, length):
        if time < 0:
            return
        cycle = poses(actor)
        image = self._picture(cycle[int(time * POSES_PER_SECOND) % len(cycle)], actor["width"])
        x, y = (a + (b - a) * time / length for a, b in zip(actor["at"], actor.get("to", actor["at"])))
        y -= actor.get("hop", 0) * abs(math.sin(time * 5))
        if "enters" in actor and time < POP_SECONDS:
            left = time / POP_SECONDS - 1
            grown = 1 + 2.7 * left**3 + 1.7 * left**2
            image = image.resize([max(1, round(side * grown)) for side in image.size], Image.BILINEAR)
        x, y = self._pixels(x, y)
        frame.paste(image, (x - image.width // 2, y - image.height // 2), image)

    def _draw_confetti(self, pen, time):
        for piece in range(50):
            x = piece * 0.618 % 1 * STAGE[0] + 30 * math.sin(piece + 3 * time)
            y = (220 + piece * 0.732 % 1 * 200) * time - piece * 0.236 % 1 * 400
            pen.regular_polygon((*self._pixels(x, y), self._pixels(11)), 4, (piece * 40 + 200 * time) % 360, CONFETTI[piece % 6])


class Studio:
    def __init__(self, gallery, narrator: Narrator, assets):
        self._gallery = gallery
        self._narrator = narrator
        self._tunes = assets / "sounds" / "Musica"

    def job(self, output, film, width=FILM_WIDTH, rate=24):
        drawn = [self._gallery.svg(name) for shot in film["shots"] for name in pictures_in(shot)]
        said = [digest(self._narrator.file(line)) for line in lines_of(film)]
        tune = self._tunes / f"{film['tune']}.ogg"
        if not tune.exists():
            raise BakeError(f"{output}: there is no tune \"{film['tune']}\"")
        recipe = (film, width, rate, drawn, said, digest(tune), digest(__file__))
        return Job(output, recipe, lambda out: self._shoot(film, tune, Camera(self._gallery, width), rate, out))

    def still_job(self, output, shot, width):
        def make(out):
            Camera(self._gallery, 2 * width).draw(shot, POP_SECONDS, 1).reduce(2).quantize(dither=0).save(out, "PNG")

        return Job(output, (shot, width, [self._gallery.svg(name) for name in pictures_in(shot)], digest(__file__)), make)

    def _sound_of(self, shot, rate):
        """The shot's voice, as long as a whole number of frames, and that number."""
        lines = [self._narrator.samples(line) for line in shot.get("say", [])]
        voice = silence(LEAD_IN) + silence(shot.get("pause", 0.2)).join(lines) + silence(LEAD_OUT)
        frames = math.ceil(max(shot.get("seconds", 0), len(voice) / len(silence(1))) * rate)
        return voice.ljust(len(silence(frames / rate)), b"\0"), frames

    def _shoot(self, film, tune, camera, rate, out):
        voices, counts = zip(*(self._sound_of(shot, rate) for shot in film["shots"]))
        mix = f"[2]volume={film.get('tuneVolume', 0.6)},afade=out:st={sum(counts) / rate - 1}[tune];"
        with tempfile.TemporaryDirectory() as scratch:
            voice = Path(scratch) / "voice.raw"
            voice.write_bytes(b"".join(voices))
            command = (
                f"ffmpeg -v error -y -f rawvideo -pix_fmt rgb24 -s {camera.size[0]}x{camera.size[1]} -r {rate} -i - "
                f"-f s16le -ar {RAW} -ac 1 -i".split()
                + [voice, "-stream_loop", "-1", "-i", tune]
                + ["-filter_complex", mix + "[1][tune]amix=duration=first:normalize=0"]
                # One reference frame and no B-frames: the player then holds two or three decoded pictures, not a dozen.
                + f"-c:v libx264 -preset veryfast -crf 26 -g {4 * rate} -refs 1 -bf 0 -pix_fmt yuv420p -threads 1".split()
                + ["-c:a", "aac", "-b:a", "40k", "-movflags", "+faststart", out]
            )
            with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
                for shot, count in zip(film["shots"], counts):
                    for frame in range(count):
                        encoder.stdin.write(camera.draw(shot, frame / rate, count / rate).tobytes())
        if encoder.returncode != 0:
            raise BakeError("ffmpeg failed")


def lines_of(film):
    return [line for shot in film["shots"] for line in shot.get("say", [])]


def packaged(content):
    """The films that come with the game, by output."""
    films = yaml.safe_load((content / "media" / "films.yaml").read_text())
    return {f"films/{name}": film for name, film in films.items()}
