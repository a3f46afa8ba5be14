"""Runs the bake's jobs in parallel, and only those whose recipe changed."""

import hashlib
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A fault in the content. The message begins with the place to mend."""


@dataclass
class Job:
    output: str  # Relative to the assets folder.
    recipe: tuple  # Everything that the output depends on.
    make: Callable[[Path], list | None]  # Writes the file; returns its facts for the index.

    def stamp(self):
        return hashlib.sha1(repr(self.recipe).encode()).hexdigest()


def run(*command, stdin=None):
    done = subprocess.run([str(part) for part in command], input=stdin, capture_output=True)
    if done.returncode != 0:
        raise BakeError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def digest(path):
    return hashlib.sha1(Path(path).read_bytes()).hexdigest()


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


class Oven:
    def __init__(self, folder):
        self.folder = folder
        self._ledger_file = folder / ".baked.json"
        try:
            self._ledger = json.loads(self._ledger_file.read_text())
        except (OSError, ValueError):
            self._ledger = {}
        self._kept = set()

    def bake(self, label, jobs):
        """Brings every job's output up to date and returns the facts of each, by output."""
        jobs = {job.output: job for job in jobs}
        self._kept |= jobs.keys()
        stale = [job for job in jobs.values() if not self._is_fresh(job)]
        faults = []
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            running = {pool.submit(self._make, job): job for job in stale}
            for count, future in enumerate(as_completed(running), 1):
                job = running[future]
                try:
                    self._ledger[job.output] = [job.stamp(), future.result() or []]
                except BakeError as error:
                    faults.append(f"{job.output}: {error}")
                _show_progress(label, count, len(stale))
        if stale:
            self._save()
        if faults:
            raise BakeError("\n".join(faults))
        return {output: self._ledger[output][1] for output in jobs}

    def remove_leftovers(self):
        """Deletes what an earlier bake made and this one no longer asks for."""
        for output in self._ledger.keys() - self._kept:
            (self.folder / output).unlink(missing_ok=True)
            del self._ledger[output]
        self._save()

    def _is_fresh(self, job):
        stamp = self._ledger.get(job.output, [None])[0]
        return stamp == job.stamp() and (self.folder / job.output).exists()

    def _make(self, job):
        # An interrupted bake must not leave half a file under the real name.
        target = self.folder / job.output
        target.parent.mkdir(parents=True, exist_ok=True)
        partial = target.with_name("partial-" + target.name)
        facts = job.make(partial)
        partial.replace(target)
        return facts

    def _save(self):
        write_if_changed(self._ledger_file, json.dumps(self._ledger))


def _show_progress(label, count, total):
    if sys.stderr.isatty():
        print(f"\rBaking {label}: {count}/{total}", end="\n" if count == total else "", file=sys.stderr)
    elif count == total or count % 250 == 0:
        print(f"Baking {label}: {count}/{total}", file=sys.stderr)
