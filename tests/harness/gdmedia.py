"""Watching and listening to what plays: colours of pixels over time, where a
picture lies on a screenshot, and the tones heard on the test run's null audio
sink (recorded from its monitor with parec), told apart by the Goertzel filter."""

import math
import signal
import struct
import subprocess
import time
from pathlib import Path

from tests.harness import gdwine

COLOURS = {"red": (255, 0, 0), "lime": (0, 255, 0), "blue": (0, 0, 255), "white": (255, 255, 255),
           "black": (0, 0, 0)}


def near(p, q, tolerance=60):
    return all(abs(a - b) <= tolerance for a, b in zip(p, q))


def colour_name(p, names=("red", "lime", "blue")):
    """The name of the colour `p` is near, or None."""
    for name in names:
        if near(p, COLOURS[name]):
            return name
    return None


def runs(samples):
    """Collapses (time, value) samples into [value, start, end] runs of equal values."""
    out = []
    for t, v in samples:
        if out and out[-1][0] == v:
            out[-1][2] = t
        else:
            out.append([v, t, t])
    return out


def sample_pixels(display, points, seconds, classify, interval=0.005, until=None):
    """(time, (classify(p) for each point)) samples of screen pixels for `seconds`,
    or until `until(samples)` holds."""
    readers = [gdwine.ScreenPixel(display, x, y) for x, y in points]
    try:
        samples, start = [], time.monotonic()
        while time.monotonic() - start < seconds:
            samples.append((time.monotonic() - start, tuple(classify(r.read()) for r in readers)))
            if until and until(samples):
                break
            time.sleep(interval)
        return samples
    finally:
        for r in readers:
            r.close()


def in_cyclic_order(values, order):
    """True when each value is followed by the next one of `order`, round and round. A value
    seen twice in a row (its run cut by a moment of something else) counts once."""
    values = [v for i, v in enumerate(values) if i == 0 or v != values[i - 1]]
    return all(order[(order.index(a) + 1) % len(order)] == b for a, b in zip(values, values[1:]))


def bounding_box(png_path, is_content, step=1):
    """(left, top, right, bottom), right and bottom excluded, of the pixels for which
    is_content((r, g, b)) holds; None when there are none."""
    rows = gdwine.pixels(png_path)
    xs, ys = [], []
    for y in range(0, len(rows), step):
        for x in range(0, len(rows[y]), step):
            if is_content(rows[y][x]):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


class SinkRecorder:
    """Records what plays into the null sink, mono 16-bit at `rate` samples per second."""

    RATE = 8000

    def __init__(self, env, path, sink="gdnull"):
        self.path = Path(path)
        self.path.parent.mkdir(parents=True, exist_ok=True)
        self._out = open(self.path, "wb")
        self._proc = subprocess.Popen(
            ["parec", f"--device={sink}.monitor", "--format=s16le", f"--rate={self.RATE}", "--channels=1",
             "--latency-msec=20"], env=env, stdout=self._out, stderr=subprocess.DEVNULL, start_new_session=True)

    def seconds(self):
        self._out.flush()
        return self.path.stat().st_size / 2 / self.RATE

    def wait_for(self, seconds, timeout=60):
        """Waits until `seconds` of sound have been recorded."""
        gdwine.wait_until(lambda: self.seconds() >= seconds, timeout, interval=0.1,
                          what=f"{seconds} s of recorded sound")

    def stop(self):
        if self._proc.poll() is None:
            self._proc.send_signal(signal.SIGTERM)
            try:
                self._proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._proc.kill()
                self._proc.wait(timeout=10)
        self._out.close()
        data = self.path.read_bytes()
        return list(struct.unpack(f"<{len(data) // 2}h", data[: len(data) // 2 * 2]))


def goertzel_power(samples, frequency, rate):
    """The power of one frequency in a block of samples, Hann-windowed so that a
    tone nearby does not leak into it."""
    k = 2 * math.cos(2 * math.pi * frequency / rate)
    n = len(samples)
    s1 = s2 = 0.0
    for i, x in enumerate(samples):
        weight = 0.5 - 0.5 * math.cos(2 * math.pi * i / (n - 1)) if n > 1 else 1.0
        s1, s2 = x * weight + k * s1 - s2, s1
    return s1 * s1 + s2 * s2 - k * s1 * s2


def tones(samples, frequencies, rate=SinkRecorder.RATE, window=0.05, floor=1e9, dominance=20):
    """(time, frequency or None) for each window: the frequency whose power is above
    `floor` and `dominance` times that of every other one listed; None for silence or a mix."""
    size = int(rate * window)
    out = []
    for start in range(0, len(samples) - size + 1, size):
        block = samples[start:start + size]
        powers = {f: goertzel_power(block, f, rate) for f in frequencies}
        best = max(powers, key=powers.get)
        others = max((p for f, p in powers.items() if f != best), default=0.0)
        heard = powers[best] > floor and powers[best] > dominance * max(others, 1.0)
        out.append((start / rate, best if heard else None))
    return out


def power_of(samples, frequency, rate=SinkRecorder.RATE, window=0.05):
    """The highest power of `frequency` over the windows of the recording."""
    size = int(rate * window)
    return max((goertzel_power(samples[s:s + size], frequency, rate) for s in range(0, len(samples) - size + 1, size)),
               default=0.0)
