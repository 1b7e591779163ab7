"""Video and sound clips for the tests, made with Debian's ffmpeg: solid colour
seconds with a tone each, a fade from black, and files that only claim to be
videos. Run as a script it writes every clip into the folder it is given (the
Windows-side tests' fixtures)."""

import struct
import subprocess
import sys
from pathlib import Path

# The colour of each second and its tone's frequency.
SECONDS = (("red", 0xFF0000, 440), ("lime", 0x00FF00, 660), ("blue", 0x0000FF, 990))


def _ffmpeg(*args):
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-nostdin", *args], check=True, timeout=300)


def colour_seconds(path, size="320x240", rate=30, seconds=SECONDS, video=None, audio=None, sample_rate=44100):
    """One second of each colour with its tone: H.264 and AAC by default; the
    container follows the file name (.mp4, .mov, .mkv), .wmv gets WMV 2 and WMA 2."""
    path = Path(path)
    args = []
    for _, colour, _ in seconds:
        args += ["-f", "lavfi", "-i", f"color=c=0x{colour:06X}:size={size}:rate={rate}:duration=1"]
    for _, _, tone in seconds:
        args += ["-f", "lavfi", "-i", f"sine=frequency={tone}:duration=1:sample_rate={sample_rate}"]
    n = len(seconds)
    parts = "".join(f"[{i}:v]" for i in range(n)) + f"concat=n={n}:v=1[v];"
    parts += "".join(f"[{n + i}:a]" for i in range(n)) + f"concat=n={n}:v=0:a=1[a]"
    if path.suffix.lower() in (".wmv", ".asf"):
        codecs = ["-c:v", video or "wmv2", "-b:v", "1M", "-c:a", audio or "wmav2"]
    else:
        codecs = ["-c:v", video or "libx264", "-pix_fmt", "yuv420p", "-c:a", audio or "aac"]
    _ffmpeg(*args, "-filter_complex", parts, "-map", "[v]", "-map", "[a]", *codecs, str(path))
    return path


def fade_in(path, size="320x240", seconds=4, dark=1.5):
    """Black for `dark` seconds, then white: its first frames are no picture of it."""
    _ffmpeg("-f", "lavfi", "-i", f"color=c=black:size={size}:rate=25:duration={dark}",
            "-f", "lavfi", "-i", f"color=c=white:size={size}:rate=25:duration={seconds - dark}",
            "-filter_complex", "[0:v][1:v]concat=n=2:v=1[v]", "-map", "[v]",
            "-c:v", "libx264", "-pix_fmt", "yuv420p", str(path))
    return Path(path)


def cinepak(path, size="320x240"):
    """Red then green for half a second each, in a codec only the system's MCI plays here."""
    _ffmpeg("-f", "lavfi", "-i", f"color=c=red:size={size}:rate=10:duration=0.5",
            "-f", "lavfi", "-i", f"color=c=lime:size={size}:rate=10:duration=0.5",
            "-filter_complex", "[0:v][1:v]concat=n=2:v=1[v]", "-map", "[v]", "-c:v", "cinepak", str(path))
    return Path(path)


def tone(path, seconds=0.6, frequency=550):
    """A tone alone; the codec follows the file name (.m4a/.aac AAC, .flac, .mp3, .wma, .wav)."""
    path = Path(path)
    codec = {".m4a": "aac", ".aac": "aac", ".flac": "flac", ".mp3": "libmp3lame", ".wma": "wmav2",
             ".wav": "pcm_s16le"}[path.suffix.lower()]
    extra = ["-f", "adts"] if path.suffix.lower() == ".aac" else []
    _ffmpeg("-f", "lavfi", "-i", f"sine=frequency={frequency}:duration={seconds}:sample_rate=44100",
            "-c:a", codec, *extra, str(path))
    return path


def tiny(path):
    """A clip of 1 x 1 pixel (MPEG-4 Visual: H.264 wants even sizes)."""
    _ffmpeg("-f", "lavfi", "-i", "color=c=red:size=16x16:rate=25:duration=1", "-vf", "scale=1:1",
            "-c:v", "mpeg4", str(path))
    return Path(path)


def _patch_boxes(data, kinds, patch):
    """Walks the MP4 box tree and calls patch(data, offset) for every box of a kind in `kinds`."""
    containers = {b"moov", b"trak", b"mdia", b"minf", b"stbl"}

    def walk(start, end):
        pos = start
        while pos + 8 <= end:
            size, kind = struct.unpack(">I4s", data[pos:pos + 8])
            if size < 8 or pos + size > end:
                return
            if kind in kinds:
                patch(data, pos)
            if kind in containers:
                walk(pos + 8, pos + size)
            elif kind == b"stsd":
                walk(pos + 16, pos + size)  # version, flags, entry count, then the entries
            pos += size

    walk(0, len(data))


def claiming_size(source, path, width=8000, height=8000):
    """A copy of an MP4 whose track header and sample entry claim a picture of
    width x height, while its frames stay as they were."""
    data = bytearray(Path(source).read_bytes())

    def patch(buf, pos):
        kind = bytes(buf[pos + 4:pos + 8])
        if kind == b"tkhd":
            version = buf[pos + 8]
            at = pos + 8 + (88 if version == 1 else 76)  # width and height, 16.16 fixed point
            if struct.unpack(">I", buf[at:at + 4])[0]:  # a picture's track, not the sound's
                buf[at:at + 8] = struct.pack(">II", width << 16, height << 16)
        elif kind == b"avc1":
            at = pos + 8 + 24  # after the sample entry's and the visual entry's reserved fields
            buf[at:at + 4] = struct.pack(">HH", width, height)

    _patch_boxes(data, {b"tkhd", b"avc1"}, patch)
    Path(path).write_bytes(bytes(data))
    return Path(path)


def hostile(folder, source):
    """Files named as videos that are none, or broken ones; `source` is a good MP4."""
    folder = Path(folder)
    made = {}
    made["empty"] = folder / "empty.mp4"
    made["empty"].write_bytes(b"")
    made["text"] = folder / "text.mp4"
    made["text"].write_text("This is a letter, not a film.\n" * 40)
    whole = Path(source).read_bytes()
    made["truncated"] = folder / "truncated.mp4"
    made["truncated"].write_bytes(whole[: len(whole) // 2])
    made["picture"] = folder / "picture.mp4"
    subprocess.run(["convert", "-size", "64x48", "xc:orange", "png:" + str(made["picture"])], check=True, timeout=60)
    made["tiny"] = tiny(folder / "tiny.mp4")
    made["claimed"] = claiming_size(source, folder / "claimed.mp4")
    return made


def main(folder):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    mp4 = colour_seconds(folder / "colours.mp4")
    for ext in ("mov", "mkv", "m4v"):
        _ffmpeg("-i", str(mp4), "-c", "copy", str(folder / f"colours.{ext}"))
    colour_seconds(folder / "colours.wmv")
    fade_in(folder / "fade.mp4")
    cinepak(folder / "cinepak.avi")
    for ext in ("m4a", "flac", "mp3", "wma"):
        tone(folder / f"tone.{ext}")
    hostile(folder, mp4)


if __name__ == "__main__":
    main(sys.argv[1])
