"""The show as a viewer sees it: the display and the null sound sink recorded with ffmpeg while
the screensaver runs, then the recording read back frame by frame to find where the screen
stands still (a picture on show) and where it moves (a transition, the video)."""

import re
import signal
import subprocess
from dataclasses import dataclass
from pathlib import Path

RATE = 12  # frames recorded per second


class ScreenRecorder:
    """ffmpeg recording the whole display and what plays into the null sink, losslessly, until
    stopped."""

    def __init__(self, env, path, size, sink="gdnull"):
        self.path = Path(path)
        self.log = open(self.path.with_suffix(".log"), "wb")
        sound = ["-f", "pulse", "-i", f"{sink}.monitor"] if env.get("PULSE_SERVER") else []
        self._proc = subprocess.Popen(
            ["ffmpeg", "-loglevel", "error", "-y", "-nostdin",
             "-f", "x11grab", "-framerate", str(RATE), "-video_size", size, "-draw_mouse", "0", "-i", env["DISPLAY"],
             *sound, "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-c:a", "pcm_s16le", str(self.path)],
            env=env, stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log, start_new_session=True)

    def stop(self):
        if self._proc.poll() is None:
            self._proc.send_signal(signal.SIGINT)  # ffmpeg finishes its file on an interrupt
            try:
                self._proc.wait(timeout=60)
            except subprocess.TimeoutExpired:
                self._proc.kill()
                self._proc.wait(timeout=10)
        self.log.close()
        return self.path


def frame_changes(recording):
    """(time, mean change) of each recorded frame against the one before: the mean absolute
    difference of their brightness, 0 where nothing moved."""
    out = subprocess.run(
        ["ffmpeg", "-hide_banner", "-nostdin", "-i", str(recording), "-an", "-vf",
         "format=gray,tblend=all_mode=difference,signalstats,metadata=print:key=lavfi.signalstats.YAVG",
         "-f", "null", "-"], capture_output=True, text=True, timeout=600).stderr
    times = [float(t) for t in re.findall(r"pts_time:([\d.]+)", out)]
    changes = [float(v) for v in re.findall(r"lavfi\.signalstats\.YAVG=([\d.]+)", out)]
    return list(zip(times, changes))


@dataclass
class Stretch:
    start: float
    end: float
    moving: bool

    @property
    def length(self):
        return self.end - self.start


def stretches(changes, still_below=0.02, shortest_still=1.2):
    """The recording cut into still and moving stretches. A pause shorter than `shortest_still`
    (a transition's frame that came late) belongs to the movement around it."""
    runs = []
    for time, change in changes:
        moving = change >= still_below
        if runs and runs[-1].moving == moving:
            runs[-1].end = time
        else:
            runs.append(Stretch(time, time, moving))
    merged = []
    for run in runs:
        if merged and not run.moving and run.length < shortest_still and merged[-1].moving:
            merged[-1].end = run.end
        elif merged and merged[-1].moving == run.moving:
            merged[-1].end = run.end
        else:
            merged.append(run)
    return merged


@dataclass
class Moment:
    time: float
    caption: str


def moments(parts, items, clip_seconds):
    """Where to take the show's frames: the first picture, each transition half-way, the video
    twice, and the first picture of each other label look once it stands. The show starts on the
    first item and every later item comes with its own effect; the moving stretch that brings the
    video holds its transition, the clip and the next item's transition, one after another."""
    if not parts or parts[0].moving:
        return []
    first = items[0]
    found = [Moment(parts[0].start + min(1.0, parts[0].length / 2), f"{first.label}: {first.look.name}")]
    moving = [p for p in parts if p.moving]
    # A transition's usual length, from those that are no part of the video's stretch.
    short = sorted(p.length for p in moving if p.length < clip_seconds)
    usual = short[len(short) // 2] if short else 1.5
    shown, looks = 0, {first.look.name}
    for part in parts[1:]:
        if not part.moving:
            item = items[shown % len(items)]
            if item.label and item.look.name not in looks:
                looks.add(item.look.name)
                found.append(Moment(part.start + part.length / 2, f"{item.label}: {item.look.name}"))
            continue
        if shown >= len(items):
            break  # round once
        item = items[(shown + 1) % len(items)]
        if item.video:
            after = items[(shown + 2) % len(items)]
            found.append(Moment(part.start + usual * 0.5, f"{item.effect_name}, to the video"))
            found.append(Moment(part.start + usual + clip_seconds * 0.35, "the video playing"))
            found.append(Moment(part.start + usual + clip_seconds * 0.8, "the video playing"))
            found.append(Moment(part.end - usual * 0.5, after.effect_name))
            shown += 2
        else:
            found.append(Moment(part.start + part.length * 0.5, item.effect_name))
            shown += 1
    return found


def take_frame(recording, time, path):
    """The recorded frame at `time` (the time frame_changes gives) as a PNG. Chosen by the filter's
    own time, as frame_changes read it, whatever time the file starts at."""
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-nostdin", "-i", str(recording), "-an",
                    "-vf", f"select='gte(t,{time:.3f})'", "-frames:v", "1", str(path)], check=True, timeout=120)
    return Path(path)


def animation(recording, path, width=640, start=0.0, end=None):
    """The recording as a small WebM (VP9 and Opus) for a web page or a README."""
    span = ["-ss", f"{start:.2f}"] + (["-to", f"{end:.2f}"] if end else [])
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-nostdin", *span, "-i", str(recording),
                    "-vf", f"scale={width}:-2,fps={RATE}", "-c:v", "libvpx-vp9", "-b:v", "0", "-crf", "36",
                    "-deadline", "realtime", "-cpu-used", "8", "-row-mt", "1", "-c:a", "libopus", "-b:a", "64k",
                    str(path)], check=True, timeout=600)
    return Path(path)
