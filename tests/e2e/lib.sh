# Helpers for the end-to-end tests; each test_*.sh sources this file. run.sh provides the
# environment: ALM_TEST_NAME, ALM_TEST_DIR, ALM_PRISTINE_DIST, ALM_PRISTINE_SIM, ALM_E2E_SHOTS,
# ALM_WINE, DISPLAY and the Wine prefix.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
source "$ALM_ROOT/scripts/lib/wine.sh"
source "$ALM_ROOT/scripts/lib/ini.sh"

ALM_WAIT_SECONDS=${ALM_WAIT_SECONDS:-30}
ALM_MAIN_TITLE="Aerolume 2000"
# The program's windows at 96 dots per inch, in pixels: the borderless windows by their client
# size, which tells apart the several that share the caption "Aerolume 2000".
ALM_MAIN_WIDTH=640
ALM_MAIN_HEIGHT=480
ALM_SETTINGS_SIZE=640x480
ALM_CHOOSER_SIZE=314x292
ALM_EDITOR_SIZE=612x356
ALM_MESSAGE_SIZE=300x150
ALM_SPLASH_SIZE=320x290
# The first-run window with its border, 5115 by 1320 twips; it is never scaled.
ALM_FIRST_RUN_SIZE=341x88
ALM_PROGRAM_PID=

# The test's own copies: the program folder and the simulator folder.
ALM_PROGRAM_DIR="$ALM_TEST_DIR/Aerolume"
ALM_SIM_DIR="$ALM_TEST_DIR/FS2000"
ALM_SETTINGS="$ALM_PROGRAM_DIR/Aerolume.cfg"
ALM_SIM_CONFIG="$ALM_SIM_DIR/FS2000.cfg"

# Messages go to standard error, so that helpers can print results on standard output.
log() { printf '[%s] %s\n' "$(date +%T)" "$*" >&2; }

fail() {
  log "FAILED: $*"
  screenshot "$ALM_TEST_NAME-failed" || true
  exit 1
}

# expect_eq ACTUAL EXPECTED WHAT
expect_eq() {
  [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"
  log "ok: $3 is '$2'"
}

# --- Set-up

# Fresh copies of the program and the demo simulator; the settings name the simulator folder and
# the product choice is made, so that start-up asks nothing.
prepare_program_and_sim() {
  rm -rf "$ALM_PROGRAM_DIR" "$ALM_SIM_DIR"
  cp -R "$ALM_PRISTINE_DIST" "$ALM_PROGRAM_DIR"
  cp -R "$ALM_PRISTINE_SIM" "$ALM_SIM_DIR"
  rm -f "$ALM_SETTINGS"
  ini_set "$ALM_SETTINGS" MAIN FltSimPath "$(alm_winpath "$ALM_SIM_DIR")"
  printf '0\r\n' >"$ALM_PROGRAM_DIR/sim.cfg"
  alm_register_sim "$(alm_winpath "$ALM_SIM_DIR")"
  log "program in $ALM_PROGRAM_DIR, simulator in $ALM_SIM_DIR"
}

# --- The program

start_program() {
  (cd "$ALM_PROGRAM_DIR" && exec "$ALM_WINE" alm.exe) >>"$ALM_TEST_DIR/wine.log" 2>&1 &
  ALM_PROGRAM_PID=$!
  log "started alm.exe (pid $ALM_PROGRAM_PID)"
}

program_running() { [ -n "$ALM_PROGRAM_PID" ] && kill -0 "$ALM_PROGRAM_PID" 2>/dev/null; }

# wait_program_exit [SECONDS]: fails when the program is still running after the wait.
wait_program_exit() {
  local seconds=${1:-$ALM_WAIT_SECONDS} waited=0
  while program_running; do
    [ "$waited" -lt $((seconds * 5)) ] || fail "alm.exe still running after ${seconds}s"
    sleep 0.2
    waited=$((waited + 1))
  done
  wait "$ALM_PROGRAM_PID" 2>/dev/null || true
  ALM_PROGRAM_PID=
  log "alm.exe has ended"
}

# Ends every Windows program of the prefix at once, as a crash or a power cut would.
kill_wine() {
  alm_wine_kill
  [ -z "$ALM_PROGRAM_PID" ] || wait "$ALM_PROGRAM_PID" 2>/dev/null || true
  ALM_PROGRAM_PID=
  log "killed every Wine process"
}

# --- Windows

# Visible windows whose title is exactly TITLE.
windows_titled() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do echo "$id"; done
}

window_size() {  # id: prints "WIDTHxHEIGHT"
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH/ {w=$2} /^HEIGHT/ {h=$2} END {print w "x" h}'
}

# wait_window TITLE [SECONDS] [WIDTHxHEIGHT]: prints the id of the first visible window with that
# title (and size, when given); fails after the wait.
wait_window() {
  local title=$1 seconds=${2:-$ALM_WAIT_SECONDS} size=${3:-} tries id
  for tries in $(seq 1 $((seconds * 2))); do
    for id in $(windows_titled "$title"); do
      if [ -z "$size" ] || [ "$(window_size "$id")" = "$size" ]; then
        echo "$id"
        return 0
      fi
    done
    program_running || [ -z "$ALM_PROGRAM_PID" ] || fail "alm.exe ended before showing '$title'"
    sleep 0.5
  done
  fail "no window '$title' ${size:+of $size }after ${seconds}s"
}

wait_main_window() { wait_window "$ALM_MAIN_TITLE" "${1:-$ALM_WAIT_SECONDS}" "${ALM_MAIN_WIDTH}x$ALM_MAIN_HEIGHT"; }

# click_in_window ID X Y: moves there first, so that hover reactions run as for a person.
click_in_window() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.3
  xdotool mousemove --window "$1" "$(($2 + 1))" "$3"
  sleep 0.3
  xdotool click 1
  log "clicked at $2,$3 in window $1"
}

# click_control_centre ID LEFT TOP RIGHT BOTTOM: a control given by its pixel rectangle.
click_control_centre() { click_in_window "$1" $((($2 + $4) / 2)) $((($3 + $5) / 2)); }

# --- Files

# wait_ini FILE SECTION KEY EXPECTED [SECONDS]: waits until the key reads EXPECTED.
wait_ini() {
  local file=$1 section=$2 key=$3 expected=$4 seconds=${5:-$ALM_WAIT_SECONDS} tries value=
  for tries in $(seq 1 $((seconds * 4))); do
    value=$(ini_get "$file" "$section" "$key" 2>/dev/null) || value="(missing)"
    [ "$value" = "$expected" ] && { log "ok: [$section] $key of $(basename "$file") is '$expected'"; return 0; }
    sleep 0.25
  done
  fail "[$section] $key of $file: expected '$expected', still '$value' after ${seconds}s"
}

# ini_value FILE SECTION KEY: the value, or "(missing)".
ini_value() { ini_get "$1" "$2" "$3" 2>/dev/null || echo "(missing)"; }

# --- Pictures

screenshot() {
  local name=${1:-$ALM_TEST_NAME}
  mkdir -p "$ALM_E2E_SHOTS"
  timeout 20 import -window root "$ALM_E2E_SHOTS/$name.png" && log "screenshot $ALM_E2E_SHOTS/$name.png"
}
