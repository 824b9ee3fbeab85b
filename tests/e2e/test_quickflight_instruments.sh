#!/usr/bin/env bash
# The instrument panel as a new user meets it: after an airport is set ("kennedy" and Enter), the
# two dials appear; dragging the airspeed needle, the heading needle and the altitude bar's icon
# moves each where the pointer went and writes the value into its box, the same text that typing
# that value gives; the night time of day and the heavy type change the dials' and the bar's
# pictures, and "Dawn" shows the dusk sky over the day dials. Screenshots of each step, and of the
# dials enlarged at values their markings carry.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_ui.sh"
source "$(dirname "$0")/lib_flows.sh"
source "$(dirname "$0")/lib_quickflight.sh"

# The needles and hubs in the day look, the dials' middle at design size.
DAY_NEEDLE=(223 223 223)
NIGHT_NEEDLE=(231 173 195)
read_rect ASI_DIAL alm4 asi
DIAL_MIDDLE=$((ASI_DIAL[2] / 2))
# Channels may differ by this much on the screen and still count as the colour.
COLOUR_SLACK=12
# A dial showing its picture differs from it only where the needle, hub and read-out lie, the bar
# only where its icon (at most 58 x 38) lies; a different picture differs almost everywhere.
DIAL_PICTURE_LIMIT=1200
BAR_PICTURE_LIMIT=2600

# colour_at X Y: the screen's colour at a point of the quick-flight window, "R G B".
colour_at() {
  local x y
  read -r x y < <(window_origin "$quick")
  timeout 20 import -window root -crop "1x1+$((x + $1))+$((y + $2))" -depth 8 txt:- |
    sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# expect_colour X Y R G B WHAT
expect_colour() {
  local shown r g b
  shown=$(colour_at "$1" "$2")
  read -r r g b <<<"$shown"
  awk -v r="$r" -v g="$g" -v b="$b" -v er="$3" -v eg="$4" -v eb="$5" -v s="$COLOUR_SLACK" '
    function d(a, e) { return a > e ? a - e : e - a }
    BEGIN { exit !(d(r, er) <= s && d(g, eg) <= s && d(b, eb) <= s) }' ||
    fail "$6: the colour at $1,$2 is '$shown', not '$3 $4 $5'"
  log "ok: $6"
}

# point_in NAME X Y: the point (X, Y) of a control, in the window's pixels.
point_in() {
  local left top width height
  read -r left top width height <<<"$(rect "$1")"
  echo "$((left + $2)) $((top + $3))"
}

# drag_in NAME X1 Y1 X2 Y2: the left button held from one point of a control to the other, in the
# control's own pixels.
drag_in() {
  local from to
  from=$(point_in "$1" "$2" "$3")
  to=$(point_in "$1" "$4" "$5")
  # shellcheck disable=SC2086
  drag_in_window "$quick" $from $to
}

leave_box() {
  click_in_window "$quick" "${BACKGROUND_SPOT[@]}"
  sleep 0.5
}

crop_control() {  # NAME OUT
  # shellcheck disable=SC2046
  crop_window "$quick" $(rect "$1") "$2"
}

# expect_box_reads NAME VALUE WHAT: the box shows what typing VALUE and leaving the box shows.
expect_box_reads() {
  local dragged="$ALM_CROPS_DIR/$1-dragged.png" typed="$ALM_CROPS_DIR/$1-typed.png" difference
  crop_control "$1" "$dragged"
  # shellcheck disable=SC2046
  type_into "$quick" alm4 "$1" "$2"
  leave_box
  crop_control "$1" "$typed"
  difference=$(picture_difference "$dragged" "$typed")
  [ "$difference" -le "$ALM_PICTURE_SLACK" ] ||
    fail "$3: the box after the drag differs from typed $2 ($difference pixels)"
  log "ok: $3 reads $2"
}

expect_box_changed() {  # NAME BEFORE WHAT
  local now="$ALM_CROPS_DIR/$1-now.png" difference
  crop_control "$1" "$now"
  difference=$(picture_difference "$2" "$now")
  [ "$difference" -gt "$ALM_PICTURE_SLACK" ] || fail "$3: the box did not change"
}

# picture_difference_in NAME PICTURE [LEFT TOP]: how many pixels of the control differ from
# Images\PICTURE, the control's size of it taken from that corner.
picture_difference_in() {
  local name=$1 picture=$2 left=${3:-0} top=${4:-0} width height
  read -r _ _ width height <<<"$(rect "$name")"
  crop_control "$name" "$ALM_CROPS_DIR/$name-shown.png"
  convert "$ALM_IMAGES_DIR/$picture" -crop "${width}x${height}+$left+$top" +repage "$ALM_CROPS_DIR/$name-expected.png"
  picture_difference "$ALM_CROPS_DIR/$name-shown.png" "$ALM_CROPS_DIR/$name-expected.png"
}

same_picture_limit() { if [ "$1" = altpic ]; then echo "$BAR_PICTURE_LIMIT"; else echo "$DIAL_PICTURE_LIMIT"; fi; }

expect_picture() {  # NAME PICTURE LEFT TOP WHAT
  local difference
  difference=$(picture_difference_in "$1" "$2" "$3" "$4")
  [ "$difference" -le "$(same_picture_limit "$1")" ] || fail "$5: $1 does not show $2 ($difference pixels differ)"
  log "ok: $5 ($1 shows $2, $difference pixels differ)"
}

expect_not_picture() {  # NAME PICTURE LEFT TOP WHAT
  local difference
  difference=$(picture_difference_in "$1" "$2" "$3" "$4")
  [ "$difference" -gt "$(same_picture_limit "$1")" ] || fail "$5: $1 still shows $2"
}

# choose_in_list NAME KEY...: opens the drop-down list, picks by the items' first letters, closes.
choose_in_list() {
  local name=$1
  shift
  # shellcheck disable=SC2046
  click_rect "$quick" $(rect "$name")
  sleep 0.5
  xdotool key --clearmodifiers "$@" Return
  sleep 1
}

# Kennedy set: the dials show, the light dial's needle at its lowest speed, 40 knots, 30 degrees
# right of up.
set_kennedy() {
  set_airport "$quick" kennedy
  wait_until 10 "the airspeed dial does not show after Set" dial_needle_at asi 84 23
  log "ok: the airport is set and the dials are shown"
}

dial_needle_at() {  # NAME X Y
  local at r g b
  at=$(point_in "$1" "$2" "$3")
  # shellcheck disable=SC2086
  read -r r g b <<<"$(colour_at $at)"
  [ "${r:-0}" -ge 200 ] && [ "${g:-0}" -ge 200 ] && [ "${b:-0}" -ge 200 ]
}

expect_needle_at() {  # NAME X Y WHAT [R G B]
  local at
  at=$(point_in "$1" "$2" "$3")
  # shellcheck disable=SC2086
  expect_colour $at "${5:-${DAY_NEEDLE[0]}}" "${6:-${DAY_NEEDLE[1]}}" "${7:-${DAY_NEEDLE[2]}}" "$4"
}

# Level with the middle, on the right: 90 degrees, 67 knots on the light scale; the needle's end
# 45 pixels right of the middle.
check_airspeed_drag() {
  local before="$ALM_CROPS_DIR/asiTEXT-before.png"
  crop_control asiTEXT "$before"
  drag_in asi 100 70 100 "$DIAL_MIDDLE"
  expect_needle_at asi $((DIAL_MIDDLE + 45)) "$DIAL_MIDDLE" "the airspeed needle points right"
  expect_box_changed asiTEXT "$before" "the airspeed box after the drag"
  screenshot_window "$quick" "$ALM_TEST_NAME-airspeed-dragged"
  expect_box_reads asiTEXT 67 "the airspeed box"
}

# Level with the middle, on the left: 270 degrees; the tip 38 pixels left of the middle.
check_heading_drag() {
  local before="$ALM_CROPS_DIR/hdgTEXT-before.png"
  crop_control hdgTEXT "$before"
  drag_in hdg 30 70 20 "$DIAL_MIDDLE"
  expect_needle_at hdg $((DIAL_MIDDLE - 38)) "$DIAL_MIDDLE" "the heading needle points left"
  expect_box_changed hdgTEXT "$before" "the heading box after the drag"
  screenshot_window "$quick" "$ALM_TEST_NAME-heading-dragged"
  expect_box_reads hdgTEXT 270 "the heading box"
}

# At Kennedy (13 feet) the icon rests on the ground at the bar's bottom; dragged to the bar's
# middle row it stands at 15000 feet.
check_altitude_drag() {
  local before="$ALM_CROPS_DIR/altTEXT-before.png"
  crop_control altTEXT "$before"
  drag_in altpic 20 316 20 164
  expect_box_changed altTEXT "$before" "the altitude box after the drag"
  screenshot_window "$quick" "$ALM_TEST_NAME-altitude-dragged"
  expect_box_reads altTEXT 15000 "the altitude box"
}

# The sky's window slides with the airport's elevation: at 13 feet its ground row 400 stands 72
# rows into the sky's picture, 56 columns from its left.
SKY_LEFT=56
SKY_TOP=72

check_pictures() {
  expect_picture asi light-asi.bmp 0 0 "the light dial by day"
  expect_picture hdg light_compass.bmp 0 0 "the light compass by day"
  expect_picture altpic alt_day.bmp "$SKY_LEFT" "$SKY_TOP" "the day sky"
  choose_in_list timeCOMBO N
  screenshot_window "$quick" "$ALM_TEST_NAME-night"
  expect_picture asi light-asi_night.bmp 0 0 "the light dial at night"
  expect_picture hdg light_compass_night.bmp 0 0 "the light compass at night"
  expect_picture altpic alt_night.bmp "$SKY_LEFT" "$SKY_TOP" "the night sky"
  expect_not_picture asi light-asi.bmp 0 0 "the night dial"
  # Typed, the 67 knots stand at their own 90.75 degrees, a pixel below the dragged needle's end.
  expect_needle_at asi $((DIAL_MIDDLE + 45)) $((DIAL_MIDDLE + 1)) "the airspeed needle at night" "${NIGHT_NEEDLE[@]}"
  choose_in_list acftCOMBO H
  screenshot_window "$quick" "$ALM_TEST_NAME-heavy-night"
  expect_picture asi 737_asi_night.bmp 0 0 "the heavy dial at night"
  expect_picture hdg 737-compass_night.bmp 0 0 "the heavy compass at night"
  choose_in_list timeCOMBO D
  screenshot_window "$quick" "$ALM_TEST_NAME-heavy-dawn"
  expect_picture asi 737_asi.bmp 0 0 "the heavy dial at dawn has the day look"
  expect_picture hdg 737-compass.bmp 0 0 "the heavy compass at dawn has the day look"
  expect_picture altpic alt_dusk.bmp "$SKY_LEFT" "$SKY_TOP" "the dawn sky is the dusk one"
  choose_in_list acftCOMBO L
  screenshot_window "$quick" "$ALM_TEST_NAME-light-dawn"
  expect_picture asi light-asi.bmp 0 0 "the light dial at dawn"
}

# dial_shot BOX VALUE DIAL NAME: the value typed into the box, and the dial enlarged into the
# screenshots, for the eye to see the needle on the dial's marking of that value.
dial_shot() {
  local shot="$ALM_E2E_SHOTS/$ALM_TEST_NAME-$4.png"
  # shellcheck disable=SC2046
  type_into "$quick" alm4 "$1" "$2"
  leave_box
  crop_control "$3" "$shot"
  mogrify -scale 300% "$shot"
  log "screenshot $shot"
}

check_markings() {
  dial_shot asiTEXT 120 asi light-120-knots
  dial_shot asiTEXT 160 asi light-160-knots
  dial_shot hdgTEXT 45 hdg heading-45
  dial_shot hdgTEXT 90 hdg heading-90
  choose_in_list acftCOMBO H
  dial_shot asiTEXT 250 asi heavy-250-knots
  dial_shot asiTEXT 100 asi heavy-100-knots
  dial_shot hdgTEXT 300 hdg heavy-heading-300
}

start_at_quick_flight
set_kennedy
screenshot_window "$quick" "$ALM_TEST_NAME-set"
check_airspeed_drag
check_heading_drag
check_altitude_drag
check_pictures
check_markings
screenshot "$ALM_TEST_NAME-screen"
