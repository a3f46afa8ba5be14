#!/usr/bin/python3
"""Bakes content/ into the assets folder: bake.py CONTENT BUILD.

BUILD/wanted.tsv, written by the survey, lists the pictures and lines that the scenes ask for, and the books.
"""

import shutil
import sys
from pathlib import Path

import book_audio
import films
import sounds
import worn
from jobs import BakeError, Job, Oven, digest, write_if_changed
from pictures import Gallery
from video_lessons import VideoLessons

FONTS = {
    "regular.ttf": "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
    "bold.ttf": "/usr/share/fonts/truetype/andika/Andika-Bold.ttf",
    "symbols.ttf": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
}
READ_AT_RUN_TIME = ("words", "books", "texts", "tables", "school", "sounds")


def copy_job(source, output):
    def make(out):
        shutil.copyfile(source, out)

    return Job(output, (digest(source),), make)


def picture_jobs(gallery, wanted):
    places = {name: "content/pictures" for name in gallery.own_names()} | wanted
    jobs, faults = [], []
    for name, place in places.items():
        try:
            jobs.append(gallery.job(name))
        except BakeError as error:
            faults.append(f"{place}: {error}")
    if faults:
        raise BakeError("\n".join(faults))
    return jobs


def index_lines(kind, facts):
    """The index names a resource by its file, without the top folder and the suffix."""
    for output, numbers in sorted(facts.items()):
        name = output.split("/", 1)[1].rsplit(".", 1)[0]
        yield "\t".join([kind, name, output, *map(str, numbers)]) + "\n"


def bake(content, build):
    wanted = {"picture": {}, "speech": {}, "respell": {}, "alone": {}, "length": {}, "book": {}}
    for line in (build / "wanted.tsv").read_text().splitlines():
        kind, key, value = line.split("\t")
        wanted[kind][key] = value

    oven = Oven(build / "assets")
    gallery = Gallery(content / "pictures", build / "packages" / "noto" / "icons.json")
    voice = sounds.Voice(content, wanted["respell"], wanted["alone"], wanted["length"])
    speech = {f"sounds/{path}.ogg": words for path, words in wanted["speech"].items()}
    tracks = book_audio.tracks(content, wanted["book"])
    packaged = films.packaged(content)
    lines = [line for film in packaged.values() for line in films.lines_of(film)]
    lines += [line for track in tracks.values() for line in track]
    videos = VideoLessons(content)
    lines += videos.lines()
    narrator = sounds.Narrator(oven.folder, speech, lines)

    worn.check(gallery, worn.worn_layers(content))
    pictures = oven.bake("pictures", picture_jobs(gallery, wanted["picture"]))
    clips = oven.bake("the voice", [voice.job(*line) for line in speech.items()])
    clips |= oven.bake("effects and tunes", sounds.effect_jobs(content) + sounds.tune_jobs(content))
    oven.bake("book audio", [book_audio.job(narrator, *track) for track in tracks.items()])
    studio = films.Studio(gallery, narrator, oven.folder)
    oven.bake("films", [studio.job(*film) for film in packaged.items()])
    oven.bake("video lessons", videos.jobs(studio))
    copies = [copy_job(source, f"fonts/{name}") for name, source in FONTS.items()]
    for folder in READ_AT_RUN_TIME:
        copies += [copy_job(file, f"content/{file.relative_to(content)}") for file in (content / folder).rglob("*.yaml")]
    oven.bake("fonts and lessons", copies)

    write_if_changed(oven.folder / "index.tsv", "".join([*index_lines("picture", pictures), *index_lines("clip", clips)]))
    write_if_changed(oven.folder / "speech.tsv", "".join(f"{file}\t{words}\n" for file, words in sorted(speech.items())))
    oven.remove_leftovers()


if __name__ == "__main__":
    try:
        bake(Path(sys.argv[1]), Path(sys.argv[2]))
    except BakeError as error:
        sys.exit(str(error))
