#!/usr/bin/env bash
# The airport map as a new user meets it: "kennedy" typed into the search box and Enter sets KJFK
# at 80 nm, and the map shows the VOR stations and airports around it with its identifier, and
# Newark, LaGuardia and Teterboro where their bearing and distance put them; zoomed in to 20 nm it
# shows Kennedy's runways, at 5 nm their labels with the chosen one in green; a drag south-west of
# the airport moves the aircraft icon there and fills the read-out under the map; a right click
# chooses the nearest VOR station and the message window names it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_ui.sh"
source "$(dirname "$0")/lib_flows.sh"
source "$(dirname "$0")/lib_quickflight.sh"

# The map's own colours, as its drawing procedures choose them.
STATION_BLUE="#0000FF"
AIRPORT_PURPLE="#800080"
CHOSEN_MAGENTA="#FF00FF"
RUNWAY_GREY="#C4C4C4"
CHOSEN_RUNWAY_GREEN="#00FF00"
RUNWAY_LABEL_GREY="#E1E1E1"
ICON_WHITE="#FFFFFF"
# Where the drag south-west of the airport starts and ends, in map pixels from the centre.
DRAG_FROM=(-20 20)
DRAG_TO=(-70 70)

# expect_colour COLOUR WHAT [AREA...]: the map shows some of it.
expect_colour() {
  local colour=$1 what=$2 count
  shift 2
  wait_until 10 "the map shows no $what" map_has "$colour" "$@"
  count=$(map_colour "$colour" "$@")
  log "ok: the map shows $what ($count pixels of $colour)"
}
map_has() { [ "$(map_colour "$@")" -gt 0 ]; }
map_lacks() { [ "$(map_colour "$@")" -eq 0 ]; }

# map_point DX DY: window pixels of the point DX, DY from the map's centre.
map_point() {
  local left top width height
  read -r left top width height <<<"$(rect aptmap)"
  echo $((left + width / 2 + $1)) $((top + height / 2 + $2))
}

set_kennedy() {
  set_airport "$quick" kennedy
  expect_colour "$STATION_BLUE" "VOR stations"
  expect_colour "$AIRPORT_PURPLE" "other airports"
  expect_colour "$CHOSEN_MAGENTA" "the chosen airport and its identifier" 168 168 40 50
  window_shot "$quick" "$ALM_TEST_NAME-80nm"
}

# Newark, LaGuardia and Teterboro, each at its bearing and distance from Kennedy on the rings'
# scale: a drop on a symbol starts the flight at that airport.
check_neighbours_at_their_places() {
  local icao x y
  for icao in KEWR KLGA KTEB; do
    read -r x y <<<"$(map_airport_at "$icao" KJFK 80)" || fail "no $icao in the program's airports"
    expect_airport_symbol_at "$icao" "$x" "$y"
  done
}

zoom_in() {
  # shellcheck disable=SC2046
  click_rect "$quick" $(rect ZoomInPIC)
  sleep 0.5
}

zoom_to_runways() {
  zoom_in
  zoom_in
  expect_colour "$RUNWAY_GREY" "Kennedy's runways" 138 138 100 100
  wait_until 5 "runway labels at 20 nm" map_lacks "$CHOSEN_RUNWAY_GREEN"
  window_shot "$quick" "$ALM_TEST_NAME-20nm"
  zoom_in
  zoom_in
  expect_colour "$CHOSEN_RUNWAY_GREEN" "the chosen runway's label"
  expect_colour "$RUNWAY_LABEL_GREY" "the other runways' labels"
  wait_until 5 "the chosen airport's symbol at 5 nm" map_lacks "$CHOSEN_MAGENTA"
  window_shot "$quick" "$ALM_TEST_NAME-5nm"
}

drag_south_west() {
  # shellcheck disable=SC2046
  drag_in_window "$quick" $(map_point "${DRAG_FROM[@]}") $(map_point "${DRAG_TO[@]}")
}

check_pick() {
  local readout before after icon_left icon_top map
  readout=$(rect infoTEXT)
  # shellcheck disable=SC2086
  crop_window "$quick" $readout "$ALM_CROPS_DIR/readout-before.png"
  drag_south_west
  # shellcheck disable=SC2086
  crop_window "$quick" $readout "$ALM_CROPS_DIR/readout-after.png"
  [ "$(picture_difference "$ALM_CROPS_DIR/readout-before.png" "$ALM_CROPS_DIR/readout-after.png")" -gt 20 ] ||
    fail "the read-out did not change after the pick"
  log "ok: the read-out shows the picked position"
  # The icon is 36 pixels square, centred on the release point.
  read_rect map alm4 aptmap
  icon_left=$((map[2] / 2 + DRAG_TO[0] - 18))
  icon_top=$((map[3] / 2 + DRAG_TO[1] - 18))
  expect_colour "$ICON_WHITE" "the aircraft icon at the release point" "$icon_left" "$icon_top" 36 36
  window_shot "$quick" "$ALM_TEST_NAME-pick"
}

# Kennedy's own VOR lies about a mile from the airport: at 5 nm the only station on the map.
check_station_pick() {
  local x y
  read -r x y <<<"$(map_point 0 0)"
  xdotool mousemove --window "$quick" "$x" "$y"
  sleep 0.3
  xdotool click 3
  log "right click at $x,$y"
  answer_message 15
  log "ok: the message window named the station (picture $ALM_TEST_NAME-message)"
  expect_colour "#00FFFF" "the chosen station in its own colour"
  window_shot "$quick" "$ALM_TEST_NAME-station"
}

start_at_quick_flight
wait_painted "$quick" "the quick-flight window"
set_kennedy
check_neighbours_at_their_places
zoom_to_runways
check_pick
check_station_pick
screenshot "$ALM_TEST_NAME-screen"
