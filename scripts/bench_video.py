"""Video benchmark under Wine: a 1080p 30 fps H.264 clip with AAC sound, one
minute long, played full screen on a 1920 x 1080 display as the only item of a
screensaver (so it repeats), ten times round. For each round it prints the
frames shown per second, the frames dropped, the conversion time and the
drawing time per frame (both on their own threads, by the wall clock), the
whole process's CPU time per frame, the audio/video offset the player measured
between its clock and each frame's time, and the resident memory. Prints
figures; asserts nothing.

    python3 scripts/bench_video.py [rounds] [seconds] [muted]

With "muted" the video plays without its sound (MuteVideo), by the wall clock.

Needs the built trees (scripts/build.sh)."""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from tests.harness import gdwine  # noqa: E402
from bench_slideshow import resident_mb, runtime_pid  # noqa: E402  (this script's folder comes first)


def start_audio():
    """A PulseAudio server with a null sink on a private socket, as the test run has."""
    folder = Path(tempfile.mkdtemp(prefix="gd-bench-pulse-"))
    env = dict(os.environ, PULSE_RUNTIME_PATH=str(folder), PULSE_STATE_PATH=str(folder), HOME=str(folder))
    proc = subprocess.Popen(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                             "-L", "module-null-sink sink_name=gdnull",
                             "-L", f"module-native-protocol-unix socket={folder}/pulse.sock auth-anonymous=1"],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    gdwine.wait_until(lambda: (folder / "pulse.sock").exists(), 10, what="the audio server")
    return proc, f"unix:{folder}/pulse.sock"


def make_clip(path, seconds):
    if path.exists():
        return
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                    f"testsrc2=size=1920x1080:rate=30:duration={seconds}", "-f", "lavfi", "-i",
                    f"sine=frequency=440:duration={seconds}:sample_rate=48000", "-c:v", "libx264", "-preset", "fast",
                    "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", str(path)], check=True, timeout=1800)


def parse(line):
    return {k: float(v) for k, v in re.findall(r"(\w+)=([-\d.]+)", line)}


def main(rounds, seconds, muted=False):
    work = gdwine.BUILD_ROOT / "bench-video"
    work.mkdir(parents=True, exist_ok=True)
    clip = work / f"clip1080p30-{seconds}s.mp4"
    make_clip(clip, seconds)
    scr = work / "VideoBench.scr"
    gdwine.gdpack(scr, "Video Bench", items=[(clip, {"size": 1})], seconds=5, mute_video=muted)
    log = work / "video-log.txt"
    log.unlink(missing_ok=True)

    audio, pulse = start_audio()
    try:
        with gdwine.OwnDisplaySession(screen="1920x1080x24") as session:
            session.env["PULSE_SERVER"] = pulse
            session.move_mouse(0, 0)
            proc = session.run(scr, "/s", env={"GD_VIDEO_LOG": session.windows_path(log)})
            try:
                session.wait_window("^Video Bench$", timeout=60)
                pid = None
                memory = []
                deadline = time.monotonic() + rounds * seconds * 3 + 120
                while time.monotonic() < deadline:
                    lines = log.read_text().splitlines() if log.exists() else []
                    if len(lines) > rounds:
                        break
                    pid = pid or runtime_pid("VideoBench.scr")
                    if pid:
                        rss = resident_mb(pid)
                        if rss:
                            memory.append((len(lines) - 1, rss))
                    time.sleep(0.5)
            finally:
                session.end(proc)
    finally:
        os.killpg(audio.pid, signal.SIGTERM)
        audio.wait(timeout=10)

    rows = [parse(line) for line in log.read_text().splitlines()]
    print(f"1080p 30 fps H.264/AAC clip of {seconds} s, full screen on 1920 x 1080, {len(rows) - 1} rounds"
          + (", muted" if muted else ""))
    print("round  shown/s  dropped  convert ms/frame  draw ms/frame  process CPU ms/frame  A/V offset mean/max ms"
          "  resident MB (max in round)  working set MB")
    for before, after in zip(rows, rows[1:]):
        shown = after["shown"] - before["shown"]
        wall = after["wall_s"] - before["wall_s"]
        frames = max(shown, 1)
        rss = [m for r, m in memory if r == int(after["loop"]) - 1]
        print(f"{int(after['loop']):5d}  {shown / wall:7.1f}  {int(after['dropped'] - before['dropped']):7d}"
              f"  {(after['conversion_ms'] - before['conversion_ms']) / frames:16.2f}"
              f"  {(after['drawing_ms'] - before['drawing_ms']) / frames:13.2f}"
              f"  {(after['cpu_s'] - before['cpu_s']) * 1000 / frames:20.2f}"
              f"  {after['offset_mean_ms']:9.1f} / {after['offset_max_ms']:6.1f}"
              f"  {max(rss) if rss else float('nan'):26.1f}  {after['working_set_kb'] / 1024:14.1f}")


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 10, int(sys.argv[2]) if len(sys.argv) > 2 else 60,
         len(sys.argv) > 3 and sys.argv[3] == "muted")
