"""The voice, the effects and the tunes, each as an Ogg Vorbis file."""

import re
import tempfile
from pathlib import Path

import yaml

from jobs import BakeError, Job, digest, run

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
VOICE = ("-voice", "rms")
PACE = 1.1  # The voice's own pace is a little quick for a child.
TRIM = "silence 1 0.01 -55d reverse silence 1 0.01 -55d reverse".split()
# The voice's words die away softly, so its end is trimmed lower than its start. It gets no padding of digital
# silence either: a hush after a word is heard as a stop closing it (bell as belt, ten as tent).
VOICE_START_TRIM = "silence 1 0.01 -55d".split()
VOICE_END_TRIM = "reverse silence 1 0.01 -60d reverse".split()
VOICE_TRIM = VOICE_START_TRIM + VOICE_END_TRIM
EASE = 0.008  # Seconds over which an end cut inside a phrase comes in or dies away.
SPEECH_DB = -22
MUSIC_DB = -31
RAW = 24000  # Samples a second, of 16 bits each, where clips are joined.
RECORDING_TYPES = (".wav", ".flac", ".ogg")


def seconds(path):
    return round(float(run("soxi", "-D", path)), 3)


def _level_and_encode(source, out, rms_db, effects):
    with tempfile.TemporaryDirectory() as scratch:
        shaped = Path(scratch) / "shaped.wav"
        run("sox", "-R", source, "-c", 1, "-b", 16, shaped, *effects)
        samples = memoryview(run("sox", shaped, "-t", "f32", "-r", 8000, "-")).cast("f")
        rms = (sum(sample * sample for sample in samples) / max(1, len(samples))) ** 0.5
        if rms == 0:
            raise BakeError("the sound is silent")
        gain = 10 ** (rms_db / 20) / rms
        limiter = [0.05] if gain > 1 else []  # sox refuses a limiter when it turns a sound down.
        run("sox", "-R", shaped, "-C", 2, out, "vol", gain, "amplitude", *limiter)
    return [seconds(out)]


class Voice:
    """Speaks English. A file in content/recordings named like a clip takes that clip's place.

    A word said by itself may be said at its own pace, and cut from a phrase ("the [rug] is"): said alone, some short
    words come out with a hard edge that a listener takes for another sound (rug as robot, egg as pig)."""

    def __init__(self, content, respellings, alone, paces):
        self._recordings = content / "recordings"
        self._respellings = yaml.safe_load((content / "sounds" / "respellings.yaml").read_text()) | respellings
        longest_first = sorted(map(re.escape, self._respellings), key=len, reverse=True)
        self._respelled = re.compile(rf"\b({'|'.join(longest_first)})\b(?!')", re.IGNORECASE)
        self._alone = alone
        self._paces = {word: float(pace) for word, pace in paces.items()}

    def job(self, output, words):
        for suffix in RECORDING_TYPES:
            recording = self._recordings / (Path(output).stem + suffix)
            if recording.exists():
                return Job(output, (digest(recording),), lambda out: _level_and_encode(recording, out, SPEECH_DB, TRIM))
        word = words.strip().lower()
        phrase = self._alone.get(word, words)
        spoken = self._respelled.sub(lambda match: self._respellings[match[1].lower()], phrase)
        pace = self._paces.get(word, PACE)
        return Job(output, (spoken, VOICE, pace, VOICE_TRIM, EASE, SPEECH_DB), lambda out: _speak(spoken, out, pace))


def _phones(text):
    """The voice's phones for a text, without the pauses at its ends."""
    return run("flite", *VOICE, "-ps", "-t", text, "-o", "none").decode().split()[1:-1] if text.strip() else []


def _speak(text, out, pace=PACE):
    with tempfile.TemporaryDirectory() as scratch:
        raw = Path(scratch) / "raw.wav"
        voice = (*VOICE, "--setf", f"duration_stretch={pace}")
        before, bracket, rest = text.partition("[")
        if not bracket:
            run("flite", *voice, "-t", text, "-o", raw)
            return _level_and_encode(raw, out, SPEECH_DB, VOICE_TRIM)
        kept, _, after = rest.partition("]")
        whole = before + kept + after
        # Each phone's end, in seconds; the first is the pause before the phrase.
        ends = [float(phone.split(":")[1]) for phone in
                run("flite", *voice, "-psdur", "-t", whole, "-o", raw).decode().split()]
        first, count = len(_phones(before)), len(_phones(kept))
        if first + count >= len(ends):
            raise BakeError(f'the voice runs "{whole}" together: say the word in another phrase')
        # An end cut inside the phrase is not trimmed, which would lose the sound that runs into it, but eased in
        # or out so as not to click.
        cut_before, cut_after = bool(before.strip()), bool(after.strip())
        cut = Path(scratch) / "cut.wav"
        run("sox", raw, cut, "trim", ends[first], f"={ends[first + count]}" if cut_after else "-0")
        shape = ["fade", "t", EASE if cut_before else 0, "0", EASE if cut_after else 0]
        shape += [] if cut_before else VOICE_START_TRIM
        shape += [] if cut_after else VOICE_END_TRIM
        return _level_and_encode(cut, out, SPEECH_DB, shape)


def effect_jobs(content):
    """Each effect is a list of sox chains that sound together."""

    def job(path, layers):
        def make(out):
            with tempfile.TemporaryDirectory() as scratch:
                files = [Path(scratch) / f"{number}.wav" for number in range(len(layers))]
                for file, chain in zip(files, layers):
                    run("sox", "-R", "-n", "-r", 44100, "-c", 1, file, *chain.split())
                mixed = Path(scratch) / "mixed.wav"
                run("sox", *(["-m"] if len(files) > 1 else []), *files, mixed)
                return _level_and_encode(mixed, out, SPEECH_DB - 2, [])

        return Job(f"sounds/{path}.ogg", (layers, SPEECH_DB), make)

    return [job(*effect) for effect in yaml.safe_load((content / "sounds" / "effects.yaml").read_text()).items()]


def tune_jobs(content):
    def job(score):
        def make(out):
            with tempfile.TemporaryDirectory() as scratch:
                midi, played = Path(scratch) / "tune.mid", Path(scratch) / "tune.wav"
                run("abc2midi", score, "-o", midi)
                run("fluidsynth", "-ni", "-r", 32000, "-F", played, SOUND_FONT, midi)
                return _level_and_encode(played, out, MUSIC_DB, "reverse silence 1 0.01 -70d reverse".split())

        return Job(f"sounds/Musica/{score.stem}.ogg", (digest(score), MUSIC_DB), make)

    return [job(score) for score in sorted((content / "tunes").glob("*.abc"))]


def silence(length):
    return bytes(2 * round(length * RAW))


class Narrator:
    """Lends the baked voice to films and audio tracks. Its lines are baked with those of the scenes."""

    def __init__(self, assets, speech, lines):
        """Adds to `speech`, which holds the words of each clip by its file, the lines that it lacks."""
        self._assets = assets
        self._files = {words: file for file, words in speech.items()}
        for line in sorted(set(lines) - self._files.keys()):
            name = "-".join(re.findall(r"\w+", line.lower().replace("?", " q")))
            self._files[line] = f"sounds/Sons/fala/{name}.ogg"
            speech.setdefault(self._files[line], line)

    def file(self, line):
        return self._assets / self._files[line]

    def samples(self, line):
        return run("sox", "-R", self.file(line), "-t", "s16", "-r", RAW, "-c", 1, "-")
