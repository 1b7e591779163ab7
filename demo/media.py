"""The tour's media, as a user would bring them: photographs (Debian's KDE Plasma
wallpapers, which scripts/install-deps.sh installs), a short phone-like clip walking
into a forest, made from one of them with ffmpeg, and a music track played on a
plucked string with sox."""

import shutil
import subprocess
import tempfile
from pathlib import Path

WALLPAPERS = Path("/usr/share/wallpapers")
# A 16:10 photograph of each: on the 16:9 screen the background shows beside it.
PHOTO_SIZE = "1920x1200"


def wallpaper(name):
    return WALLPAPERS / name / "contents" / "images" / f"{PHOTO_SIZE}.jpg"


def copy_photos(names, folder):
    """Copies the photographs into the project's media folder (their links resolved, as a user's
    copies are); returns {name: path}."""
    folder.mkdir(parents=True, exist_ok=True)
    copied = {}
    for name in names:
        source = wallpaper(name)
        if not source.exists():
            raise FileNotFoundError(f"{source} is missing: scripts/install-deps.sh installs "
                                    "plasma-workspace-wallpapers")
        copied[name] = Path(shutil.copyfile(source, folder / f"{name}.jpg"))
    return copied


def _ffmpeg(*args):
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-nostdin", *args], check=True, timeout=300)


def forest_walk(path, photo, seconds=6, size="960x540", rate=25):
    """An H.264 and AAC clip slowly zooming down the forest path of `photo`, with the rustle of
    brown noise: it moves in every frame."""
    frames = seconds * rate
    zoom = (f"zoompan=z='1+0.003*on':x='iw/2-(iw/zoom/2)':y='ih*0.55-(ih/zoom*0.55)':d={frames}:s={size}:fps={rate}")
    _ffmpeg("-loop", "1", "-i", str(photo),
            "-f", "lavfi", "-i", f"anoisesrc=color=brown:amplitude=0.06:duration={seconds}",
            "-filter_complex", f"[0:v]{zoom},format=yuv420p[v]", "-map", "[v]", "-map", "1:a",
            "-t", str(seconds), "-c:v", "libx264", "-preset", "veryfast", "-crf", "23",
            "-c:a", "aac", "-b:a", "96k", "-movflags", "+faststart", str(path))
    return Path(path)


# Four bars of arpeggios (C, A minor, F, G), eight notes each, and their bass notes.
CHORDS = [("C3", ["C4", "E4", "G4", "C5", "E5", "C5", "G4", "E4"]),
          ("A2", ["A3", "C4", "E4", "A4", "C5", "A4", "E4", "C4"]),
          ("F2", ["F3", "A3", "C4", "F4", "A4", "F4", "C4", "A3"]),
          ("G2", ["G3", "B3", "D4", "G4", "B4", "G4", "D4", "B3"])]


def _sox(*args):
    subprocess.run(["sox", *map(str, args)], check=True, timeout=120)


def music(path, note=0.32, repeats=2):
    """A gentle plucked-string piece as MP3 (about 20 s), made with sox and encoded by ffmpeg."""
    path = Path(path)
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        bars = []
        for i, (bass, notes) in enumerate(CHORDS):
            bar = note * len(notes)
            plucks = []
            for j, n in enumerate(notes):
                plucks.append(scratch / f"n{i}-{j}.wav")
                _sox("-n", "-r", 44100, "-c", 1, plucks[-1], "synth", note, "pluck", n, "fade", 0, note, note * 0.6)
            _sox(*plucks, scratch / f"arpeggio{i}.wav")
            _sox("-n", "-r", 44100, "-c", 1, scratch / f"bass{i}.wav", "synth", bar, "pluck", bass, "fade", 0, bar, bar)
            bars.append(scratch / f"bar{i}.wav")
            _sox("-m", "-v", 0.8, scratch / f"arpeggio{i}.wav", "-v", 0.5, scratch / f"bass{i}.wav", bars[-1])
        # A soft echo of a room, the level made even, and a fade at the end.
        wav = scratch / "music.wav"
        length = note * len(CHORDS[0][1]) * len(CHORDS) * repeats
        _sox(*(bars * repeats), wav, "reverb", 40, "gain", "-n", -3, "fade", 0, length, 1.5)
        _ffmpeg("-i", str(wav), "-c:a", "libmp3lame", "-b:a", "128k", str(path))
    return path
