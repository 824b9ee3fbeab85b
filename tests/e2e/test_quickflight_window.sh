#!/usr/bin/env bash
# The quick-flight window as a new user first sees it, opened from the main window: its
# background, its buttons in their first pictures, the lists black with their borders hidden by
# the NoBorder frames, the black map with "NO AIRPORT SELECTED", the dials not yet shown; a button
# under the pointer, a drag by the background, and Cancel, after which Quick Flight shows the
# window again where it was left.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_ui.sh"
source "$(dirname "$0")/lib_quickflight.sh"

DRAG_BY=(-60 -40)
# A pixel counts as black below this share of full brightness (screen depth, rounding).
BLACK_LIMIT=0.06

# brightest FILE [GEOMETRY]: the brightest channel value of the picture (or a part of it), 0 to 1.
brightest() {
  local crop=()
  [ -n "${2:-}" ] && crop=(-crop "$2" +repage)
  convert "$1" "${crop[@]}" -format '%[fx:maxima]' info:
}

is_black() { awk -v v="$1" -v limit="$BLACK_LIMIT" 'BEGIN {exit !(v < limit)}'; }

# expect_black FILE GEOMETRY WHAT
expect_black() {
  local value
  value=$(brightest "$1" "$2")
  is_black "$value" || fail "$3 is not black (brightest $value)"
  log "ok: $3 is black"
}

check_first_pictures() {
  local line name picture
  for line in "ZoomInPIC zoom_in_d" "ZoomOutPIC zoom_out_d" "SetPIC set_d" "CancelPIC x_e" "HelpPIC help_e" \
    "OkPIC ok_d" "selacftPIC selacft_d"; do
    read -r name picture <<<"$line"
    # shellcheck disable=SC2046
    wait_picture "$quick" $(rect "$name") "$picture.bmp" "$name at start"
  done
}

# frame_of LIST: the NoBorder that lies on the list, the one of the list's rectangle.
frame_of() {
  local r frame
  r=$(rect "$1")
  frame=$(alm_controls_at alm4 "$r" | grep '^NoBorder[0-9]*$') || fail "no NoBorder lies on $1"
  echo "$frame"
}

# The four strips of each list's frame hide the list's sunken border; a column just inside them,
# clear of the top and bottom strips, shows the black list before its text.
check_list_frames() {
  local name frame strip crop list shown above below beside first last
  for name in aptCOMBO rwyCOMBO acftCOMBO timeCOMBO seasonCOMBO; do
    read_rect list alm4 "$name"
    frame=$(frame_of "$name")
    crop="$ALM_CROPS_DIR/$name.png"
    crop_window "$quick" "${list[@]}" "$crop"
    for strip in Picture1 Picture2 Picture3 Picture4; do
      read_rect shown alm4 "$frame.$strip"
      expect_black "$crop" "${shown[2]}x${shown[3]}+$((shown[0] - list[0]))+$((shown[1] - list[1]))" \
        "strip $strip of $frame on $name"
    done
    read_rect above alm4 "$frame.Picture1"
    read_rect below alm4 "$frame.Picture2"
    read_rect beside alm4 "$frame.Picture3"
    first=$((above[1] + above[3] + 1))
    last=$((below[1] - 2))
    expect_black "$crop" "1x$((last - first + 1))+$((beside[0] + beside[2] - list[0]))+$((first - list[1]))" \
      "the inside of $name, before its text"
  done
}

# The map is black above and below its caption, away from its own edges and the caption's by as many
# pixels as the caption stands in from the map's left edge.
check_map() {
  local map label crop caption top bottom inner MAP_MARGIN
  read_rect map alm4 aptmap
  read_rect label alm4 Label1
  MAP_MARGIN=$((label[0] - map[0]))
  crop="$ALM_CROPS_DIR/aptmap.png"
  crop_window "$quick" "${map[@]}" "$crop"
  # The caption's top and bottom, and the map's width inside the margins, in the crop.
  top=$((label[1] - map[1]))
  bottom=$((top + label[3]))
  inner=$((map[2] - 2 * MAP_MARGIN))
  expect_black "$crop" "${inner}x$((top - 2 * MAP_MARGIN))+$MAP_MARGIN+$MAP_MARGIN" "the map above its caption"
  expect_black "$crop" "${inner}x$((map[3] - bottom - 2 * MAP_MARGIN))+$MAP_MARGIN+$((bottom + MAP_MARGIN))" \
    "the map below its caption"
  caption=$(brightest "$crop" "${label[2]}x${label[3]}+$((label[0] - map[0]))+$top")
  is_black "$caption" && fail "the map shows no caption"
  log "ok: the map shows its caption (brightest $caption)"
}

# Hidden, the dials leave the background picture's black recesses showing.
check_dials_hidden() {
  local name left top width height
  for name in asi hdg; do
    read -r left top width height <<<"$(rect "$name")"
    crop_window "$quick" "$left" "$top" "$width" "$height" "$ALM_CROPS_DIR/$name.png"
    convert "$ALM_IMAGES_DIR/almBG.bmp" -crop "${width}x${height}+$left+$top" +repage "$ALM_CROPS_DIR/$name-bg.png"
    [ "$(picture_difference "$ALM_CROPS_DIR/$name.png" "$ALM_CROPS_DIR/$name-bg.png")" -le "$ALM_PICTURE_SLACK" ] ||
      fail "$name does not show the background"
    log "ok: $name is not shown"
  done
}

check_hover() {
  local cancel
  cancel=$(rect CancelPIC)
  # shellcheck disable=SC2086
  move_pointer_into "$quick" $cancel
  # shellcheck disable=SC2086
  wait_picture "$quick" $cancel x_s.bmp "Cancel under the pointer"
  move_pointer "$quick" "${BACKGROUND_SPOT[@]}"
  # shellcheck disable=SC2086
  wait_picture "$quick" $cancel x_e.bmp "Cancel after the pointer left"
}

check_drag_and_cancel() {
  local before after expected
  before=$(window_origin "$quick")
  drag_in_window "$quick" "${BACKGROUND_SPOT[@]}" "$((BACKGROUND_SPOT[0] + DRAG_BY[0]))" \
    "$((BACKGROUND_SPOT[1] + DRAG_BY[1]))"
  after=$(window_origin "$quick")
  read -r bx by <<<"$before"
  expected="$((bx + DRAG_BY[0])) $((by + DRAG_BY[1]))"
  expect_eq "$after" "$expected" "the window's place after a drag by its background"
  # shellcheck disable=SC2046
  click_rect "$quick" $(rect CancelPIC)
  wait_window_gone "$quick" "the quick-flight window" 10
  quick=$(open_quick_flight "$main")
  expect_eq "$(window_origin "$quick")" "$expected" "the window's place when it is shown again"
}

start_at_quick_flight
move_pointer "$quick" "${BACKGROUND_SPOT[@]}"
check_first_pictures
screenshot_window "$quick" "$ALM_TEST_NAME-first"
check_list_frames
check_map
check_dials_hidden
check_hover
check_drag_and_cancel
screenshot "$ALM_TEST_NAME-screen"
