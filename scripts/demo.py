"""Builds the demo screensaver from demo/Demo.gdk with gdbuild.exe and runs it under Wine."""

import shutil
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from tests.harness import gdwine  # noqa: E402

CHECKOUT = Path(__file__).resolve().parents[1]


def main(out_dir):
    out = Path(out_dir).resolve()
    out.mkdir(parents=True, exist_ok=True)
    # The project names its pictures and its output relative to its own folder.
    gdwine.make_picture(out / "media" / "dusk.jpg", "gradient:navy-orange", "1280x720")
    gdwine.make_picture(out / "media" / "meadow.png", "gradient:darkgreen-khaki", "800x600")
    gdwine.make_picture(out / "media" / "frost.bmp", "plasma:lightblue-white", "640x480")
    project = shutil.copy(CHECKOUT / "demo" / "Demo.gdk", out / "Demo.gdk")

    with gdwine.WineSession() as session:
        code, printed, errors = session.gdbuild("Demo.gdk", cwd=out)
        print(printed + errors, end="")
        if code != 0:
            print(f"gdbuild {project} failed with exit code {code}")
            return 1
        scr = out / "Glimmerdeck Demo.scr"
        print(f"built {scr} ({scr.stat().st_size} bytes) from {project}")

        proc = session.run(scr, "/s")
        session.wait_window("^Glimmerdeck Demo$", timeout=30)
        time.sleep(1.0)
        shots = [session.screenshot(out / "screen-1.png")]
        time.sleep(3.0)
        shots.append(session.screenshot(out / "screen-2.png"))
        session.key("space")
        code = session.wait_exit(proc, timeout=15)
    for shot in shots:
        print(f"screenshot: {shot}")
    print(f"the screensaver ended with exit code {code} after a key press")
    return 0 if code == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "out/demo"))
