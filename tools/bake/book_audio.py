"""The recordings that the local school server offers with each book: the words of a lesson, to listen to and repeat."""

import re

import yaml

from jobs import Job, digest, run
from sounds import RAW, silence

UNITS, TRACKS_IN_A_UNIT, PAUSE = 3, 4, 1.3


def _entries(folder):
    return [entry for file in sorted(folder.glob("*.yaml")) for entry in yaml.load(file.read_text(), yaml.CBaseLoader)]


def tracks(content, books):
    """The lines of each track, by output. A book's tracks are of its first lessons; `books` gives each folder's id."""
    text_of = {word.get("id", word["word"]): word["word"] for word in _entries(content / "words")}
    found = {}
    for folder, book in books.items():
        lessons = [lesson for lesson in _entries(content / "books" / folder) if "words" in lesson]
        lessons.sort(key=lambda lesson: int(lesson.get("dictation") or lesson["challenge"]))
        for index, lesson in enumerate(lessons[: UNITS * TRACKS_IN_A_UNIT]):
            title = re.sub(r"[^\w' ]", "", lesson["title"])
            output = f"school/sounds/modulo{book}/Unit {index // TRACKS_IN_A_UNIT + 1}/{index + 1:02} {title}.ogg"
            found[output] = ["Listen and repeat.", *(text_of[word] for word in lesson["words"])]
    return found


def job(narrator, output, lines):
    def make(out):
        samples = silence(0.3) + b"".join(narrator.samples(line) + silence(PAUSE) for line in lines)
        run("sox", "-R", "-t", "s16", "-r", RAW, "-c", 1, "-", "-C", 1, out, stdin=samples)

    return Job(output, ([digest(narrator.file(line)) for line in lines], PAUSE), make)
