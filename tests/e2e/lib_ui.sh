# Helpers for the end-to-end tests that look at the program's windows: picture crops of controls,
# pointer moves, the other windows of the program and Wine's screen resolution. Source after lib.sh.

# Colour differences below this still count as the same picture (screen depth, rounding).
ALM_PICTURE_FUZZ=${ALM_PICTURE_FUZZ:-6%}
# Pixels allowed to differ beyond the fuzz, for a stray pixel of the pointer or an edge.
ALM_PICTURE_SLACK=${ALM_PICTURE_SLACK:-4}
ALM_DPI_KEY='HKCU\Control Panel\Desktop'

ALM_IMAGES_DIR="$ALM_PROGRAM_DIR/Images"
ALM_CROPS_DIR="$ALM_TEST_DIR/crops"

# --- Pointer

# move_pointer ID X Y: two moves, so that the window sees motion at the place even when the
# pointer was already there.
move_pointer() {
  xdotool mousemove --window "$1" "$(($2 + 1))" "$3"
  sleep 0.15
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.15
}

# move_pointer_into ID LEFT TOP WIDTH HEIGHT: onto the centre of a rectangle.
move_pointer_into() { move_pointer "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2)); }

# move_pointer_onto ID FORM CONTROL: onto the centre of the control of the window's layout.
move_pointer_onto() {
  local r
  r=$(rect "$2" "$3")
  # shellcheck disable=SC2086
  move_pointer_into "$1" $r
}

# drag_in_window ID X1 Y1 X2 Y2: the left button held from one point of the window to the other,
# the pointer moved there in steps, then released.
drag_in_window() {
  local id=$1 x1=$2 y1=$3 x2=$4 y2=$5 sx sy step
  read -r sx sy < <(window_origin "$id")
  xdotool mousemove "$((sx + x1))" "$((sy + y1))"
  sleep 0.2
  xdotool mousedown 1
  for step in 1 2 3 4; do
    sleep 0.1
    xdotool mousemove "$((sx + x1 + (x2 - x1) * step / 4))" "$((sy + y1 + (y2 - y1) * step / 4))"
  done
  sleep 0.3
  xdotool mouseup 1
  sleep 0.5
  log "dragged from $x1,$y1 to $x2,$y2 in window $id"
}

# --- Pictures

# crop_window ID LEFT TOP WIDTH HEIGHT OUT: the screen's pixels of a rectangle of the window.
crop_window() {
  local id=$1 left=$2 top=$3 width=$4 height=$5 out=$6 x y
  read -r x y < <(window_origin "$id")
  mkdir -p "$(dirname "$out")"
  timeout 20 import -window root -crop "${width}x${height}+$((x + left))+$((y + top))" +repage "$out"
}

# picture_difference A B: prints the number of pixels that differ beyond the fuzz.
picture_difference() {
  local count
  count=$(compare -metric AE -fuzz "$ALM_PICTURE_FUZZ" "$1" "$2" null: 2>&1 >/dev/null) || true
  # compare prints e.g. "12" or "1.2e+03"; a size mismatch prints an error instead.
  case $count in
    '' | *[!0-9.e+]*) echo 999999 ;;
    *) printf '%.0f\n' "$count" ;;
  esac
}

# reference_picture PICTURE WIDTH HEIGHT OUT: the top left WIDTH x HEIGHT of Images\PICTURE, for a
# button that a neighbour partly covers.
reference_picture() {
  [ -f "$ALM_IMAGES_DIR/$1" ] || fail "the program has no picture Images\\$1"
  convert "$ALM_IMAGES_DIR/$1" -crop "${2}x${3}+0+0" +repage "$4"
}

# wait_picture ID LEFT TOP WIDTH HEIGHT PICTURE WHAT [SECONDS]: waits until the rectangle shows
# Images\PICTURE (its top left part when the rectangle is smaller); fails with the last difference
# after the wait. Painting follows the pointer asynchronously, hence the wait.
wait_picture() {
  local id=$1 left=$2 top=$3 width=$4 height=$5 picture=$6 what=$7 seconds=${8:-10}
  local crop="$ALM_CROPS_DIR/${what// /_}.png" difference=
  local reference="$ALM_CROPS_DIR/expected-${width}x$height-$picture.png"
  mkdir -p "$ALM_CROPS_DIR"
  [ -f "$reference" ] || reference_picture "$picture" "$width" "$height" "$reference"
  for _ in $(seq 1 $((seconds * 4))); do
    crop_window "$id" "$left" "$top" "$width" "$height" "$crop"
    difference=$(picture_difference "$crop" "$reference")
    if [ "$difference" -le "$ALM_PICTURE_SLACK" ]; then
      log "ok: $what shows $picture"
      return 0
    fi
    sleep 0.25
  done
  fail "$what does not show $picture ($difference pixels differ; crop $crop)"
}

# wait_control_picture ID FORM CONTROL PICTURE WHAT [SECONDS]: wait_picture on the control of the
# window's layout.
wait_control_picture() {
  local r
  r=$(rect "$2" "$3")
  # shellcheck disable=SC2086
  wait_picture "$1" $r "$4" "$5" "${6:-10}"
}

# --- Windows

# wait_other_window TITLE WIDTHxHEIGHT NOT_ID [SECONDS]: like wait_window, for a window of the same
# title and size as one already shown (the settings window beside the main window).
wait_other_window() {
  local title=$1 size=$2 not=$3 seconds=${4:-$ALM_WAIT_SECONDS} id
  for _ in $(seq 1 $((seconds * 2))); do
    for id in $(windows_titled "$title"); do
      if [ "$id" != "$not" ] && [ "$(window_size "$id")" = "$size" ]; then
        echo "$id"
        return 0
      fi
    done
    program_running || fail "alm.exe ended before showing another '$title' window"
    sleep 0.5
  done
  fail "no other window '$title' of $size after ${seconds}s"
}

# startup_window_sizes: polls quickly from the start of the program until the main window shows and
# prints, one a line, the size of every window titled as the main window seen on the way (the
# first-run window and the splash show only briefly).
startup_window_sizes() {
  local id size seen=" " main
  main=$(size_of Form1)
  for _ in $(seq 1 $((ALM_WAIT_SECONDS * 50))); do
    while read -r id size; do
      case $seen in *" $size "*) ;; *) seen="$seen$size " ;; esac
      if [ "$size" = "$main" ]; then
        tr -s ' ' '\n' <<<"$seen" | sed '/^$/d'
        return 0
      fi
    done < <(visible_window_sizes "$ALM_MAIN_TITLE")
    program_running || fail "alm.exe ended during start-up"
    sleep 0.01
  done
  fail "no main window after ${ALM_WAIT_SECONDS}s (windows seen:$seen)"
}

# wait_message_box TITLE [SECONDS]: the id of a visible window with that title that is none of the
# program's own windows (main or settings, message, splash, first run): a platform message box.
wait_message_box() {
  local title=$1 seconds=${2:-$ALM_WAIT_SECONDS} id size own form
  own=" "
  for form in Form1 Form5 Form6 Splash TempDisplay; do own="$own$(size_of "$form") "; done
  for _ in $(seq 1 $((seconds * 2))); do
    for id in $(windows_titled "$title"); do
      size=$(window_size "$id")
      case $own in
        *" $size "*) ;;
        *) log "message box $id of $size"; echo "$id"; return 0 ;;
      esac
    done
    program_running || fail "alm.exe ended before showing a message box"
    sleep 0.5
  done
  fail "no message box '$title' after ${seconds}s"
}

# screenshot_window ID NAME: only that window, for looking at it.
screenshot_window() {
  local id=$1 name=$2 size
  size=$(window_size "$id")
  mkdir -p "$ALM_E2E_SHOTS"
  crop_window "$id" 0 0 "${size%x*}" "${size#*x}" "$ALM_E2E_SHOTS/$name.png" &&
    log "screenshot $ALM_E2E_SHOTS/$name.png"
}

# --- Files

# count_files FOLDER PATTERN
count_files() { find "$1" -maxdepth 1 -name "$2" | wc -l; }

# Start-up with no settings file at all, as on a first start: only the registry names the simulator.
remove_settings_file() {
  rm -f "$ALM_SETTINGS"
  log "no settings file"
}

# Removes the simulator's registry values from every view the program may read.
unregister_sim() {
  local view
  for view in 32 64; do
    alm_wine reg delete "$ALM_FS2000_KEY" /v Path /f "/reg:$view" </dev/null >/dev/null 2>&1 || true
    alm_wine reg delete "$ALM_CFS2_KEY" /v "EXE Path" /f "/reg:$view" </dev/null >/dev/null 2>&1 || true
  done
  log "the simulator's registry values are removed"
}

# --- Screen resolution

# screen_dpi_setting: the value the prefix holds now, or "none".
screen_dpi_setting() {
  local value
  value=$(alm_wine reg query "$ALM_DPI_KEY" /v LogPixels </dev/null 2>/dev/null | tr -d '\r' |
    awk '$1 == "LogPixels" {print $3}')
  if [ -n "$value" ]; then printf '%d\n' "$value"; else echo none; fi
}

# set_screen_dpi DPI: Wine reads the resolution when a program starts.
set_screen_dpi() {
  alm_wine reg add "$ALM_DPI_KEY" /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1 ||
    fail "could not set LogPixels to $1"
  log "LogPixels is $1"
}

# restore_screen_dpi SETTING: puts back what screen_dpi_setting printed. Ending the server saves
# the prefix, so the next test starts with the old value.
restore_screen_dpi() {
  alm_wine_kill
  if [ "$1" = none ]; then
    alm_wine reg delete "$ALM_DPI_KEY" /v LogPixels /f </dev/null >/dev/null 2>&1 || true
  else
    alm_wine reg add "$ALM_DPI_KEY" /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1 || true
  fi
  alm_wine_kill
  log "LogPixels restored ($1)"
}
