# Sourced by the build, test and demo scripts: a private Wine prefix inside the
# build tree, a virtual display of our own, and cleanup of everything we start.
#
#   GD_BUILD_ROOT   build folder (default: <checkout>/build)
#   wine_env_init   exports WINEPREFIX and friends, creates the prefix once
#   wine_prefix_create DIR   a new prefix in DIR (wineboot, our fonts and their replacements)
#   wine_prefix_template     the pool's template (see tests/harness/isolated.py), copied once
#                   from the main prefix while no server runs for it
#   display_start   starts Xvfb (and openbox) on a free display, exports DISPLAY
#   audio_start     a null PulseAudio sink for Wine's sound, exports PULSE_SERVER
#   wineserver_start  persistent wineserver and the prefix's services
#   wine_env_stop   ends the server, the window manager and the display

GD_CHECKOUT="${GD_CHECKOUT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
GD_BUILD_ROOT="${GD_BUILD_ROOT:-$GD_CHECKOUT/build}"
GD_STARTED_PIDS=()

wine_env_init() {
  export WINEPREFIX="$GD_BUILD_ROOT/wineprefix"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEARCH=win64
  if [[ -f "$WINEPREFIX/.gd-ready" ]]; then return 0; fi
  wine_prefix_create "$WINEPREFIX"
}

wine_prefix_create() {
  local prefix="$1"
  echo "creating Wine prefix in $prefix (once)"
  rm -rf "$prefix"
  mkdir -p "$prefix"
  (
    export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
    DISPLAY= wineboot -i >/dev/null 2>&1 </dev/null || true
    wineserver -w
    # This Wine does not load fonts from where Debian puts them.
    local fonts="$prefix/drive_c/windows/Fonts"
    mkdir -p "$fonts"
    cp -f /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$fonts/" 2>/dev/null || true
    cp -f /usr/share/fonts/truetype/liberation/*.ttf "$fonts/" 2>/dev/null || true
    cp -f /usr/share/fonts/truetype/dejavu/*.ttf "$fonts/" 2>/dev/null || true
    local reg="$prefix/fonts.reg"
    cat >"$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Verdana"="DejaVu Sans"
"Arial"="Liberation Sans"
"Tahoma"="DejaVu Sans"
"MS Sans Serif"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"
REG
    DISPLAY= wine regedit /S "$reg" >/dev/null 2>&1 </dev/null || true
    wineserver -w
  )
  touch "$prefix/.gd-ready"
}

# The template every scenario module's prefix starts from. A copy of the main prefix, taken
# here, before its server starts: a prefix whose server runs may be half written.
wine_prefix_template() {
  local pool="$GD_BUILD_ROOT/wineprefixes"
  local template="$pool/template"
  [[ -f "$template/.gd-ready" ]] && return 0
  mkdir -p "$pool"
  (
    flock 9
    if [[ ! -f "$template/.gd-ready" ]]; then
      rm -rf "$template" "$template.new"
      cp -a "$GD_BUILD_ROOT/wineprefix" "$template.new"
      mv "$template.new" "$template"
    fi
  ) 9>"$pool/template.lock"
}

# Starts Xvfb on a display number it picks itself (never a fixed one), then openbox.
display_start() {
  local size="${1:-1024x768x24}"
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  GD_STARTED_PIDS+=($!)
  local n=""
  for _ in $(seq 1 100); do
    n=$(head -n1 "$fdfile" 2>/dev/null || true)
    [[ -n "$n" ]] && break
    sleep 0.1
  done
  rm -f "$fdfile"
  if [[ -z "$n" ]]; then echo "Xvfb did not start" >&2; return 1; fi
  export DISPLAY=":$n"
  openbox >/dev/null 2>&1 &
  GD_STARTED_PIDS+=($!)
  # Ready once it manages the screen: the first window is then decorated and placed.
  for _ in $(seq 1 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
}

# A PulseAudio server with a null sink on a private socket, so Wine has an audio
# device that plays in real time without a sound card. Exports PULSE_SERVER.
audio_start() {
  local dir
  dir=$(mktemp -d)
  # Private runtime and state folders: a second daemon of the same user (another
  # test run) would otherwise refuse to start.
  PULSE_RUNTIME_PATH="$dir" PULSE_STATE_PATH="$dir" HOME="$dir" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes \
    -L "module-null-sink sink_name=gdnull" \
    -L "module-native-protocol-unix socket=$dir/pulse.sock auth-anonymous=1" >"$dir/log" 2>&1 &
  GD_STARTED_PIDS+=($!)
  for _ in $(seq 1 50); do
    [[ -S "$dir/pulse.sock" ]] && break
    sleep 0.1
  done
  [[ -S "$dir/pulse.sock" ]] || echo "warning: no audio server: $(tail -2 "$dir/log")" >&2
  export PULSE_SERVER="unix:$dir/pulse.sock"
}

# A persistent server, and the prefix's services started once with their output
# away from any caller's pipes (otherwise CTest waits for them).
wineserver_start() {
  wineserver -p >/dev/null 2>&1 </dev/null
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

wine_env_stop() {
  if [[ -n "${WINEPREFIX:-}" ]]; then wineserver -k >/dev/null 2>&1 || true; fi
  local pid
  for pid in "${GD_STARTED_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${GD_STARTED_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  GD_STARTED_PIDS=()
}
