"""The video lessons that the school server offers: a list for each book, its videos and their thumbnails."""

import yaml

import films
from jobs import BakeError, Job

WIDTH, RATE, THUMBNAIL_WIDTH = 640, 15, 416
CARD_MIDDLE = [640, 420]


def card_shot(lesson, word, pops=True, **shot):
    actor = {"picture": word["picture"], "width": 340, "at": CARD_MIDDLE} | ({"enters": 0} if pops else {"hop": 20})
    return {"backdrop": lesson["backdrop"], "card": True, "actors": [actor], **shot}


def parade_shot(lesson, words, **shot):
    step = 1200 / len(words)
    actors = [
        {"picture": word["picture"], "width": 220, "at": [40 + step * (place + 0.5), 480], "hop": 30, "enters": place / 5}
        for place, word in enumerate(words)
    ]
    return {"backdrop": lesson["backdrop"], "actors": actors, "seconds": 2.5, **shot}


def videos_of(lesson, words):
    """The shots and the thumbnail of each of a lesson's videos, by its label."""
    ask = lesson.get("ask", "What is it?")
    listen = [parade_shot(lesson, words, caption=lesson["title"], say=["Listen and say."])]
    guess = []
    for word in words:
        listen.append(card_shot(lesson, word, caption=word["word"], say=[word["word"]] * 2, pause=1.2, seconds=4))
    for word in reversed(words):
        guess.append(card_shot(lesson, word, caption=ask, say=[ask], seconds=3))
        guess.append(card_shot(lesson, word, pops=False, caption=word["word"], say=[word["word"]], seconds=1.6))
    ending = parade_shot(lesson, words, caption="Well done!", say=["Well done!"], confetti=True)
    return {"Listen and say": ([*listen, ending], listen[1]), "Guess!": ([*guess, ending], guess[0])}


def text_job(output, text):
    def make(out):
        out.write_text(text)

    return Job(output, (text,), make)


class VideoLessons:
    def __init__(self, content):
        entries = [word for file in (content / "words").glob("*.yaml") for word in yaml.safe_load(file.read_text())]
        known = {word.get("id", word["word"]): word for word in entries}
        self._films, self._thumbnails, self._lists = {}, {}, {}
        for book, lessons in yaml.safe_load((content / "media" / "videos.yaml").read_text()).items():
            folder = f"school/videos/modulo{book}"
            rows = [self._add(folder, number, lesson, known) for number, lesson in enumerate(lessons, 1)]
            self._lists[f"{folder}/lista.txt"] = "|".join(rows)

    def lines(self):
        return [line for film in self._films.values() for line in films.lines_of(film)]

    def jobs(self, studio):
        return [
            *(studio.job(output, film, WIDTH, RATE) for output, film in self._films.items()),
            *(studio.still_job(output, shot, THUMBNAIL_WIDTH) for output, shot in self._thumbnails.items()),
            *(text_job(*listed) for listed in self._lists.items()),
        ]

    def _add(self, folder, number, lesson, known):
        """Notes a lesson's files and returns its row of the list."""
        if unknown := set(lesson["words"]) - known.keys():
            raise BakeError(f"content/media/videos.yaml: there is no word \"{min(unknown)}\"")
        names = []
        for label, (shots, still) in videos_of(lesson, [known[word] for word in lesson["words"]]).items():
            name = f"lesson{number}_{label}"
            # The game asks for a name with blanks without them and without its "!".
            file = name.replace(" ", "").replace("!", "") if " " in name else name
            self._films[f"{folder}/{file}.mp4"] = {"tune": "pellow", "tuneVolume": 0.3, "shots": shots}
            self._thumbnails[f"{folder}/tumb_{name}.png"] = still
            names.append(name)
        return f"{number};Lesson {number} - {lesson['title']};{{{','.join(names)}"
