# Helpers for the end-to-end tests that walk through the program's windows: finding a window by its
# size, clicking controls by their client rectangles, the list chooser, the message window, the
# stand-in simulator and its log, and file checks. Source after lib.sh.

ALM_PRODUCT_TITLE=$(caption_of Form4)
# Window titles are matched as regular expressions.
ALM_STANDIN_TITLE="Flight Simulator 2000 \\(stand-in\\)"
ALM_PICTURE_DIALOG_TITLE="Select Bitmap for Scenario"

# A list's lines as the platform draws them in the program's list font, in pixels: a line's height
# (a click this far into a line hits it) and where in a line a click goes, from the list's left and
# the line's top; and the list's sunken frame with some room to spare.
LIST_LINE_HEIGHT=${LIST_LINE_HEIGHT:-15}
LIST_LINE_GRIP=6
LIST_LINE_INDENT=40
LIST_FRAME=4

# inside_list FORM LIST: the list's rectangle inside its sunken frame, where only its lines show.
inside_list() {
  local r left top width height
  r=$(rect "$1" "$2")
  read -r left top width height <<<"$r"
  echo "$((left + LIST_FRAME)) $((top + LIST_FRAME)) $((width - 2 * LIST_FRAME)) $((height - 2 * LIST_FRAME))"
}

# --- Windows by size

# The visible windows of Windows programs: Wine names their class after the program's file. The
# window manager's own frames around them have no such class.
wine_windows() { xdotool search --onlyvisible --class '\.exe$' 2>/dev/null || true; }

# The first visible top-level window of that size.
first_window_sized() {
  local id
  for id in $(wine_windows); do
    [ "$(window_size "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
  done
  return 0
}

# wait_window_sized SIZE [SECONDS]: prints the id of the first visible window of that size.
wait_window_sized() {
  local size=$1 seconds=${2:-$ALM_WAIT_SECONDS} tries id
  for tries in $(seq 1 $((seconds * 4))); do
    id=$(first_window_sized "$size")
    [ -n "$id" ] && { echo "$id"; return 0; }
    program_running || [ -z "$ALM_PROGRAM_PID" ] || fail "alm.exe ended before showing a $size window"
    sleep 0.25
  done
  fail "no window of $size after ${seconds}s"
}

# moment_window_gone ID WHAT [SECONDS]: waits closely until the window is gone and prints that moment
# (seconds since the epoch).
moment_window_gone() {
  local id=$1 what=$2 seconds=${3:-$ALM_WAIT_SECONDS} tries
  for tries in $(seq 1 $((seconds * 20))); do
    window_visible "$id" || { date +%s.%N; log "ok: $what has closed"; return 0; }
    sleep 0.05
  done
  fail "$what still open after ${seconds}s"
}

# expect_window_stays ID WHAT SECONDS
expect_window_stays() {
  local tries
  for tries in $(seq 1 $(($3 * 4))); do
    window_visible "$1" || fail "$2 closed"
    sleep 0.25
  done
  log "ok: $2 is still open"
}

# A picture of one window alone.
window_shot() {  # id name
  mkdir -p "$ALM_E2E_SHOTS"
  timeout 20 import -window "$1" "$ALM_E2E_SHOTS/$2.png" && log "screenshot $ALM_E2E_SHOTS/$2.png"
}

# --- Pointer and keyboard

# click_rect_timed ID LEFT TOP WIDTH HEIGHT: as click_rect; prints the moment of the click (seconds
# since the epoch), taken just before the button goes down.
click_rect_timed() {
  xdotool mousemove --window "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2))
  sleep 0.3
  xdotool mousemove_relative 1 0
  sleep 0.3
  date +%s.%N
  xdotool click 1
  log "clicked at $(($2 + $4 / 2)),$(($3 + $5 / 2)) in window $1"
}

# Seconds from a moment (seconds since the epoch) to the time stamp of a standin.log line.
seconds_until_line() { awk -v a="$1" -v b="$(log_line_time "$2")" 'BEGIN { printf "%.2f", b - a }'; }

# type_into ID FORM TEXT-BOX TEXT: clicks into the window's text box, empties it and types the text.
# The keys go where the window manager has put the keyboard, so the window must be the active one.
type_into() {
  local id=$1 text=$4
  click_control "$id" "$2" "$3"
  wait_active "$id" "the window typed into"
  xdotool key --clearmodifiers ctrl+a
  xdotool key --clearmodifiers BackSpace
  xdotool type --delay 40 --clearmodifiers "$text"
  log "typed '$text'"
}

# --- The list chooser

# click_list_line ID FORM LIST INDEX (0 is the first line)
click_list_line() {
  local r left top
  r=$(rect "$2" "$3")
  read -r left top _ <<<"$r"
  click_in_window "$1" $((left + LIST_LINE_INDENT)) $((top + LIST_LINE_GRIP + $4 * LIST_LINE_HEIGHT))
}

# open_chooser OWNER FORM BUTTON: clicks the owner's button and prints the chooser's id.
open_chooser() {
  click_control "$1" "$2" "$3"
  wait_window_sized "$(size_of Form2)" 15
}

# choose_line CHOOSER INDEX: clicks the line and OK; the chooser closes.
choose_line() {
  click_list_line "$1" Form2 List1 "$2"
  click_control "$1" Form2 ok2PIC
  wait_window_gone "$1" "the list chooser" 10
}

# choose_flight_and_weather MAIN FLIGHT-LINE WEATHER-LINE: through the main window's buttons.
choose_flight_and_weather() {
  local chooser
  chooser=$(open_chooser "$1" Form1 selfltPIC)
  choose_line "$chooser" "$2"
  chooser=$(open_chooser "$1" Form1 selwxPIC)
  choose_line "$chooser" "$3"
}

# --- The message window

# answer_message [SECONDS]: waits for the message window, takes its picture, presses its OK.
answer_message() {
  local message
  message=$(wait_window_sized "$(size_of Form6)" "${1:-15}")
  wait_painted "$message" "the message window"
  window_shot "$message" "$ALM_TEST_NAME-message"
  click_control "$message" Form6 MsgOKPIC
  wait_window_gone "$message" "the message window" 10
}

# --- The stand-in simulator

ALM_STANDIN_LOG_NAME=standin.log
standin_log() { printf '%s/%s' "$ALM_SIM_DIR" "$ALM_STANDIN_LOG_NAME"; }

# Starts the stand-in as a user would, from its own folder, before or beside the program.
start_standin() {
  (cd "$ALM_SIM_DIR" && exec "$ALM_WINE" fs2000.exe) >>"$ALM_TEST_DIR/standin-wine.log" 2>&1 &
  log "started the stand-in fs2000.exe (pid $!)"
}

# Prints the id of the stand-in's window once it is visible.
wait_standin_window() { wait_window "$ALM_STANDIN_TITLE" "${1:-$ALM_WAIT_SECONDS}"; }

# wait_log_line PATTERN [SECONDS] [SKIP]: prints the first line of standin.log after its first SKIP
# lines that matches the extended regular expression.
wait_log_line() {
  local pattern=$1 seconds=${2:-$ALM_WAIT_SECONDS} skip=${3:-0} tries line
  for tries in $(seq 1 $((seconds * 4))); do
    line=$(tail -n +"$((skip + 1))" "$(standin_log)" 2>/dev/null | tr -d '\r' | grep -a -E -m 1 -- "$pattern") ||
      true
    [ -n "$line" ] && { log "ok: standin.log has '$line'"; echo "$line"; return 0; }
    sleep 0.25
  done
  [ -f "$(standin_log)" ] && sed 's/^/    standin.log: /' "$(standin_log)" >&2
  fail "standin.log shows no line matching '$pattern' after ${seconds}s"
}

# Seconds since the epoch of a standin.log line ("YYYY-MM-DD HH:MM:SS.mmm text").
log_line_time() { date -d "$(cut -c1-23 <<<"$1")" +%s.%N; }

# The log's lines after the first N, without their time stamps.
log_texts_after() {  # count
  tail -n +"$(($1 + 1))" "$(standin_log)" 2>/dev/null | tr -d '\r' | cut -c25- || true
}

log_line_count() { if [ -f "$(standin_log)" ]; then wc -l <"$(standin_log)"; else echo 0; fi; }

# expect_between VALUE LOW HIGH WHAT (decimal numbers)
expect_between() {
  awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }' ||
    fail "$4: $1 is not between $2 and $3"
  log "ok: $4 is $1 (between $2 and $3)"
}

# --- Files

# expect_same_file ACTUAL EXPECTED WHAT
expect_same_file() {
  if ! cmp -s "$1" "$2"; then
    diff <(tr -d '\r' <"$2") <(tr -d '\r' <"$1") | sed 's/^/    /' >&2 || true
    fail "$3: $1 differs from $2"
  fi
  log "ok: $3 ($(wc -c <"$1") bytes) as expected"
}

# The path of a file in a folder whose name matches without regard to case, as Windows matches names;
# the plain path when there is none.
file_any_case() {  # folder name
  local found
  found=$(find "$1" -maxdepth 1 -type f -iname "$2" -print -quit 2>/dev/null)
  printf '%s' "${found:-$1/$2}"
}

# One line a file: name and checksum, for comparing a folder before and after.
folder_fingerprint() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 md5sum); }

# ini_replace_line FILE SECTION KEY VALUE: the file with that one key's value replaced, on stdout;
# the CR LF line ends stay.
ini_replace_line() {
  awk -v section="[$2]" -v key="$3" -v value="$4" '
    { line = $0; sub(/\r$/, "", line) }
    line ~ /^\[/ { current = line }
    current == section && index(line, key "=") == 1 { printf "%s=%s\r\n", key, value; next }
    { print }' "$1"
}

# scenario_part FILE INDEX: one part of a scenario file on stdout (0 description, 1 flight,
# 2 weather, 3 picture). The header holds the offsets of parts 1 to 3.
scenario_part() {
  local file=$1 index=$2 offsets length start end
  read -r -a offsets < <(od -An -t u4 -N 12 "$file")
  length=$(stat -c %s "$file")
  local bounds=(12 "${offsets[@]}" "$length")
  start=${bounds[$index]}
  end=${bounds[$((index + 1))]}
  dd if="$file" iflag=skip_bytes,count_bytes skip="$start" count="$((end - start))" bs=64K status=none
}

# --- Pictures of controls

# region_colours ID LEFT TOP WIDTH HEIGHT: "count colour" lines of a window's client rectangle, the
# most frequent first.
region_colours() {
  local picture
  picture=$(mktemp --suffix=.png)
  timeout 20 import -window "$1" "$picture"
  convert "$picture" -crop "${4}x${5}+${2}+${3}" +repage txt:- | awk 'NR > 1 {print $3}' | sort | uniq -c |
    sort -rn
  rm -f "$picture"
}

# colour_count ID LEFT TOP WIDTH HEIGHT COLOUR (as #RRGGBB)
colour_count() {
  region_colours "$1" "$2" "$3" "$4" "$5" | awk -v c="$6" '$2 == c {n = $1} END {print n + 0}'
}

# Pixels that are neither black nor white: text or a selection in a black list with a white frame.
inked_pixels() {
  region_colours "$@" | awk '$2 != "#000000" && $2 != "#FFFFFF" {n += $1} END {print n + 0}'
}

ALM_CYAN="#80FFFF"

# click_framed ID FORM CONTROL: a control of a window that may have a caption and border drawn
# around its client area (equal borders left, right and below).
click_framed() {
  local size client r left top width height outer_w outer_h border caption
  size=$(window_size "$1")
  client=$(size_of "$2")
  r=$(rect "$2" "$3")
  read -r left top width height <<<"$r"
  outer_w=${size%x*}
  outer_h=${size#*x}
  border=$(((outer_w - ${client%x*}) / 2))
  caption=$((outer_h - ${client#*x} - border))
  click_rect "$1" $((left + border)) $((top + caption)) "$width" "$height"
}
