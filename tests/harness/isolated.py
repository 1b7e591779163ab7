"""Runs one scenario module in a world of its own, so that modules can run side by side:

    python3 -m tests.harness.isolated tests.e2e.test_wizard [more unittest arguments]

The module gets a display (Xvfb with openbox), a null audio sink and a Wine prefix with its own
server. The prefixes form a pool under the build tree (<build>/wineprefixes/slot-N): a module takes
the first slot nobody holds, holds it with a file lock while it runs, and resets it from the pool's
template first (scripts/lib/wine-env.sh wine_prefix_template), so every module starts from the same
prefix whatever ran in that slot before. What is started here is ended here, by process id.
"""

import fcntl
import os
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402

POOL = gdwine.BUILD_ROOT / "wineprefixes"
TEMPLATE = POOL / "template"
SCREEN = "1024x768x24"
WINE_VARIABLES = dict(WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=", WINEARCH="win64")


def _locked(path, blocking):
    """An open lock file held exclusively, or None when another process holds it (not blocking).
    The descriptor is not inherited by the programs started later, so the lock ends with us."""
    fd = os.open(path, os.O_RDWR | os.O_CREAT | os.O_CLOEXEC, 0o644)
    try:
        fcntl.flock(fd, fcntl.LOCK_EX | (0 if blocking else fcntl.LOCK_NB))
    except BlockingIOError:
        os.close(fd)
        return None
    return fd


def _shell(script, env):
    subprocess.run(["bash", "-c", f"source {gdwine.CHECKOUT}/scripts/lib/wine-env.sh; {script}"], check=True,
                   env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, timeout=900)


def ensure_template(env):
    """The pool's template. scripts/test.sh copies it from the main prefix before that prefix's server
    starts; alone (ctest by hand, where the main prefix may be in use) it is made by its own wineboot."""
    if (TEMPLATE / ".gd-ready").exists():
        return
    POOL.mkdir(parents=True, exist_ok=True)
    fd = _locked(POOL / "template.lock", blocking=True)
    try:
        if not (TEMPLATE / ".gd-ready").exists():
            _shell(f'wine_prefix_create "{TEMPLATE}"', env)
    finally:
        os.close(fd)


def take_slot():
    """(slot folder, lock descriptor) of the first slot nobody holds."""
    n = 0
    while True:
        fd = _locked(POOL / f"slot-{n}.lock", blocking=False)
        if fd is not None:
            return POOL / f"slot-{n}", fd
        n += 1


def reset_slot(slot, env):
    """Makes the slot the template's copy again: only what differs is copied."""
    if slot.exists():
        # A server left by a run that was killed would write into the fresh copy.
        stop_wine_server(dict(env, WINEPREFIX=str(slot)))
    if shutil.which("rsync"):
        subprocess.run(["rsync", "-a", "--delete", f"{TEMPLATE}/", f"{slot}/"], check=True, timeout=600)
    else:
        shutil.rmtree(slot, ignore_errors=True)
        subprocess.run(["cp", "-a", str(TEMPLATE), str(slot)], check=True, timeout=600)


def stop_wine_server(env):
    """Ends the prefix's programs and server and waits until the server has gone: it writes the
    registry as it goes, and the slot's next user must not find it half written."""
    quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-k"], env=env, timeout=60, **quiet)
    subprocess.run(["wineserver", "-w"], env=env, timeout=120, **quiet)


def start_audio(folder, env):
    """A PulseAudio server with a null sink on a private socket (as wine-env.sh audio_start); returns
    (its Popen or None, PULSE_SERVER)."""
    socket = folder / "pulse.sock"
    log = open(folder / "pulse.log", "wb")
    proc = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
         "-L", "module-null-sink sink_name=gdnull",
         "-L", f"module-native-protocol-unix socket={socket} auth-anonymous=1"],
        env=dict(env, PULSE_RUNTIME_PATH=str(folder), PULSE_STATE_PATH=str(folder), HOME=str(folder)),
        stdin=subprocess.DEVNULL, stdout=log, stderr=log)
    log.close()
    try:
        gdwine.wait_until(lambda: socket.exists() or proc.poll() is not None, 30, interval=0.05,
                          what="the audio server")
    except gdwine.WaitTimeout:
        pass
    if not socket.exists():
        print(f"warning: no audio server: {(folder / 'pulse.log').read_text(errors='replace')[-300:]}",
              file=sys.stderr)
    return proc, f"unix:{socket}"


def main(argv):
    if not argv:
        print(__doc__, file=sys.stderr)
        return 2
    env = dict(os.environ, **WINE_VARIABLES)
    for name in ("DISPLAY", "WINEPREFIX", "PULSE_SERVER"):
        env.pop(name, None)
    ensure_template(env)
    slot, lock = take_slot()
    started = []
    folder = Path(tempfile.mkdtemp(prefix="gd-isolated-"))
    scenario = None

    def stop(signum, _frame):
        if scenario is not None and scenario.poll() is None:
            scenario.send_signal(signum)
        raise SystemExit(128 + signum)

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    try:
        reset_slot(slot, env)
        env["WINEPREFIX"] = str(slot)
        proc, env["DISPLAY"] = gdwine.start_x_server(["Xvfb", "-screen", "0", SCREEN, "-nolisten", "tcp"], env)
        started.append(proc)
        started.append(gdwine.start_window_manager(env))
        audio, env["PULSE_SERVER"] = start_audio(folder, env)
        started.append(audio)
        gdwine.start_wine_server(env)
        print(f"{argv[0]}: display {env['DISPLAY']}, prefix {slot.name}", flush=True)
        scenario = subprocess.Popen([sys.executable, "-m", "unittest", "-v", *argv], env=env,
                                    cwd=gdwine.CHECKOUT, stdin=subprocess.DEVNULL)
        return scenario.wait()
    finally:
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        if scenario is not None and scenario.poll() is None:
            scenario.kill()
            scenario.wait(timeout=30)
        if "WINEPREFIX" in env:
            stop_wine_server(env)
        for proc in reversed(started):
            if proc.poll() is None:
                proc.terminate()
        for proc in reversed(started):
            try:
                proc.wait(timeout=15)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait(timeout=15)
        shutil.rmtree(folder, ignore_errors=True)
        os.close(lock)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
