#!/usr/bin/env bash
# The airport search as a new user first meets it: Quick Flight, "kennedy" typed quickly into the
# search box (a key may arrive while the previous key's scan runs), and the list shows Kennedy's
# airport within a moment, with Set enabled; Enter sets it: the search box shows its prompt again,
# the list keeps the airport, the runway list shows an end, and the zoom and aircraft buttons are
# enabled. Typing "kjfk" afterwards lists the same airport first, as "kennedy" did. Screenshots:
# the window before Set, with the list dropped open, and after Set.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_ui.sh"
source "$(dirname "$0")/lib_quickflight.sh"

# Faster than anyone types, so that keys arrive while a scan runs.
TYPING_DELAY_MS=5
# "Within a moment": the list has its first match this soon after the last key.
MATCH_SECONDS=3
# A pixel counts as black below this share of full brightness (screen depth, rounding).
BLACK_LIMIT=0.06

# rect NAME: the control's client rectangle, "left top width height", from the window's own table.
# crop_control NAME OUT: the control's pixels as the screen shows them.
crop_control() {
  # shellcheck disable=SC2046
  crop_window "$quick" $(rect "$1") "$2"
}

# The inside of a list, where its text stands, past the frame that covers its edges.
list_text_brightness() {
  local left top width height
  read -r left top width height <<<"$(rect "$1")"
  crop_control "$1" "$ALM_CROPS_DIR/$1-text.png"
  convert "$ALM_CROPS_DIR/$1-text.png" -crop "$((width - 30))x$((height - 6))+3+3" +repage -format '%[fx:maxima]' info:
}

expect_list_text() {  # NAME WHAT
  local value
  value=$(list_text_brightness "$1")
  awk -v v="$value" -v limit="$BLACK_LIMIT" 'BEGIN {exit !(v >= limit)}' || fail "$2 shows no text"
  log "ok: $2 shows text (brightest $value)"
}

expect_same_picture() {  # A B WHAT
  [ "$(picture_difference "$1" "$2")" -le "$ALM_PICTURE_SLACK" ] || fail "$3 ($1 and $2 differ)"
  log "ok: $3"
}

wait_button() {  # NAME PICTURE WHAT [SECONDS]
  # shellcheck disable=SC2046
  wait_picture "$quick" $(rect "$1") "$2" "$3" "${4:-10}"
}

# wait_same_crop NAME REFERENCE WHAT: painting follows asynchronously, hence a few looks.
wait_same_crop() {
  local crop="$ALM_CROPS_DIR/$1-now.png"
  for _ in $(seq 1 20); do
    crop_control "$1" "$crop"
    [ "$(picture_difference "$crop" "$2")" -le "$ALM_PICTURE_SLACK" ] && { log "ok: $3"; return 0; }
    sleep 0.25
  done
  fail "$3 ($crop and $2 differ)"
}

# The box is clicked, and its focus rule selects the prompt, which the keys replace.
click_search_box() {
  # shellcheck disable=SC2046
  click_rect "$quick" $(rect AptTEXT)
  wait_active "$quick" "the quick-flight window"
}

type_kennedy() {
  local started
  crop_control AptTEXT "$ALM_CROPS_DIR/prompt.png"
  click_search_box
  started=$(date +%s.%N)
  xdotool type --delay "$TYPING_DELAY_MS" --clearmodifiers kennedy
  wait_button SetPIC set_e.bmp "Set after the search" "$MATCH_SECONDS"
  wait_list_settled aptCOMBO "$ALM_CROPS_DIR/kennedy-first.png"
  log "the list settled $(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN {printf "%.2f", b - a}')s after the first key"
  expect_list_text aptCOMBO "the airport list"
}

# wait_list_settled NAME OUT: the list's field the same in two looks a moment apart, once every
# key has had its search.
wait_list_settled() {
  local before="$ALM_CROPS_DIR/$1-before.png"
  crop_control "$1" "$before"
  for _ in $(seq 1 20); do
    sleep 0.2
    crop_control "$1" "$2"
    [ "$(picture_difference "$2" "$before")" -le "$ALM_PICTURE_SLACK" ] && return 0
    cp "$2" "$before"
  done
  fail "$1 keeps changing"
}

# The list dropped open shows every airport that "kennedy" found; Escape closes it again.
look_at_the_list() {
  # shellcheck disable=SC2046
  click_rect "$quick" $(rect aptCOMBO)
  sleep 0.5
  screenshot_window "$quick" "$ALM_TEST_NAME-list"
  xdotool key --clearmodifiers Escape
  sleep 0.3
}

press_enter() {
  xdotool key --clearmodifiers Return
  wait_button SetPIC set_d.bmp "Set once the prompt is back"
  wait_button ZoomInPIC zoom_in_e.bmp "ZoomIn after Set"
  wait_button ZoomOutPIC zoom_out_e.bmp "ZoomOut after Set"
  wait_button selacftPIC selacft_e.bmp "the aircraft button after Set"
  crop_control aptCOMBO "$ALM_CROPS_DIR/kept.png"
  expect_same_picture "$ALM_CROPS_DIR/kept.png" "$ALM_CROPS_DIR/kennedy-first.png" "the airport list keeps the airport set"
  expect_list_text rwyCOMBO "the runway list"
  # Without the focus the box shows neither caret nor selection, as before the first click.
  xdotool key --clearmodifiers Tab
  wait_same_crop AptTEXT "$ALM_CROPS_DIR/prompt.png" "the search box shows its prompt again"
}

# Kennedy's ident finds the one airport, which "kennedy" listed first.
type_kjfk() {
  click_search_box
  xdotool type --delay 40 --clearmodifiers kjfk
  wait_button SetPIC set_e.bmp "Set after the search for kjfk"
  wait_list_settled aptCOMBO "$ALM_CROPS_DIR/kjfk-first.png"
  expect_same_picture "$ALM_CROPS_DIR/kjfk-first.png" "$ALM_CROPS_DIR/kennedy-first.png" "kennedy lists KJFK first"
}

mkdir -p "$ALM_CROPS_DIR"
start_at_quick_flight
wait_button SetPIC set_d.bmp "Set at start"
type_kennedy
move_pointer "$quick" "${BACKGROUND_SPOT[@]}"
screenshot_window "$quick" "$ALM_TEST_NAME-before-set"
look_at_the_list
click_search_box
press_enter
screenshot_window "$quick" "$ALM_TEST_NAME-after-set"
type_kjfk
screenshot "$ALM_TEST_NAME-screen"
