#!/usr/bin/env bash
# A quick flight as a new user makes it, against the stand-in simulator: Quick Flight, a search for
# "kennedy" set with Enter, a runway picked, a start position dragged on the map south-west of the
# field, time and season chosen, airspeed, altitude and heading typed (each box left with Tab), an
# aircraft chosen in the list chooser, OK, and the question about the missing weather answered.
# The stand-in fs2000.exe then starts with Pilots\Aerolume.FLT: Kennedy's tower position, the
# dragged start position, +003000.00 and the written heading, with the fair weather. The program
# stays usable, and after Exit and a new start the quick-flight window shows the saved choices.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_flows.sh"
source "$(dirname "$0")/lib_ui.sh"
source "$(dirname "$0")/lib_quickflight.sh"

PILOTS="$ALM_SIM_DIR/Pilots"
SEARCH_TEXT=kennedy
# Kennedy's record in the airport database (40.639446, -73.77932) as the flight's tower position.
KJFK_TOWER_LATITUDE="N040* 38' 22.0065\""
KJFK_TOWER_LONGITUDE="W073* 46' 45.5511\""
# Down presses from the item that Set or the saved choices leave chosen: the runway list's second
# end, 22R (true heading 210.62, variation 346.55, so the course 210.62 - 346.55 + 360 = 224); "Dusk"
# after "Mid-day"; "Winter" two after "Summer".
RUNWAY_DOWNS=1
RUNWAY_COURSE=224
TIME_DOWNS=1
TIME=Dusk
SEASON_DOWNS=2
SEASON=Winter
AIRCRAFT_LINE=0
AIRCRAFT="Bell 206B JetRanger"
declare -A TYPED=([asiTEXT]=120 [altTEXT]=3000 [hdgTEXT]=220)
# 22R's variation is 346.55: 220 + 346.55 rounds to 567, less 360.
WRITTEN_HEADING=207
# The drag's end in map pixels from the map's centre, where the airport is. At the first range,
# 80 nm from the centre to the map's side of 188 pixels, (-60, 60) lies 36.1 nm away on 225 degrees.
START_OFFSET=(-60 60)
START_DISTANCE_NM=(33 39)
START_BEARING=(220 230)
# The controls that show the saved choices, compared before the OK and after the new start.
SAVED_CHOICE_CONTROLS=(altTEXT asiTEXT hdgTEXT acftLABEL acftCOMBO timeCOMBO seasonCOMBO)

# choose_in_list ID NAME DOWNS: opens the drop-down list and moves the choice down by DOWNS items.
choose_in_list() {
  local id=$1 name=$2 downs=$3
  # shellcheck disable=SC2046
  click_rect "$id" $(rect "$name")
  sleep 0.5
  for _ in $(seq 1 "$downs"); do xdotool key --clearmodifiers Down; sleep 0.2; done
  xdotool key --clearmodifiers Return
  sleep 0.5
  log "moved $name down by $downs"
}

drag_start_position() {
  local id=$1 left top width height x y
  read -r left top width height <<<"$(rect aptmap)"
  x=$((left + width / 2 + START_OFFSET[0]))
  y=$((top + height / 2 + START_OFFSET[1]))
  drag_in_window "$id" "$((x + 10))" "$((y - 10))" "$x" "$y"
  # The pick is the last choice OK waits for.
  # shellcheck disable=SC2046
  wait_picture "$id" $(rect OkPIC) ok_e.bmp "OK after the pick"
}

# The three number boxes in the window's order, which is the order Tab goes: each Tab lands in the
# next box, which empties itself on the focus, and is typed into next.
type_numbers() {
  local id=$1 name
  while read -r name; do
    # shellcheck disable=SC2046
    type_into "$id" alm4 "$name" "${TYPED[$name]}"
    xdotool key --clearmodifiers Tab
    sleep 0.5
  done < <(quick_flight_controls_in_order asiTEXT altTEXT hdgTEXT)
}

choose_aircraft() {
  local chooser
  # shellcheck disable=SC2046
  chooser=$(open_chooser "$1" alm4 selacftPIC)
  choose_line "$chooser" "$AIRCRAFT_LINE"
}

# crop_saved_choices ID PREFIX: the controls that show the saved choices, with the pointer away.
crop_saved_choices() {
  local id=$1 prefix=$2 name
  move_pointer "$id" "${BACKGROUND_SPOT[@]}"
  sleep 1
  for name in "${SAVED_CHOICE_CONTROLS[@]}"; do
    # shellcheck disable=SC2046
    crop_window "$id" $(rect "$name") "$ALM_CROPS_DIR/$prefix-$name.png"
  done
}

# degrees TEXT: a position text such as N040* 38' 22.0065" as signed degrees.
degrees() {
  awk -v t="$1" 'BEGIN {
    sign = (substr(t, 1, 1) == "S" || substr(t, 1, 1) == "W") ? -1 : 1
    n = split(substr(t, 2), p, /[*'"'"'" ]+/)
    printf "%.6f\n", sign * (p[1] + p[2] / 60 + p[3] / 3600)
  }'
}

# The start position against the tower's: distance and bearing on the flat map the pick uses.
check_start_position() {
  local flight=$1 lat lon tlat tlon distance bearing
  lat=$(degrees "$(ini_value "$flight" Plane Latitude)")
  lon=$(degrees "$(ini_value "$flight" Plane Longitude)")
  tlat=$(degrees "$KJFK_TOWER_LATITUDE")
  tlon=$(degrees "$KJFK_TOWER_LONGITUDE")
  read -r distance bearing < <(awk -v a="$lat" -v b="$lon" -v c="$tlat" -v d="$tlon" 'BEGIN {
    pi = atan2(0, -1); north = (a - c) * 60; east = (b - d) * 60 * cos(c * pi / 180)
    bearing = atan2(east, north) * 180 / pi; if (bearing < 0) bearing += 360
    printf "%.1f %.1f\n", sqrt(north * north + east * east), bearing }')
  expect_between "$distance" "${START_DISTANCE_NM[@]}" "nautical miles from the tower to the start"
  expect_between "$bearing" "${START_BEARING[@]}" "degrees from the tower to the start"
}

check_flight() {
  local flight shown expected
  flight=$(file_any_case "$PILOTS" Aerolume.FLT)
  expect_eq "$(ini_value "$flight" Tower Latitude)" "$KJFK_TOWER_LATITUDE" "the tower's latitude"
  expect_eq "$(ini_value "$flight" Tower Longitude)" "$KJFK_TOWER_LONGITUDE" "the tower's longitude"
  check_start_position "$flight"
  expect_eq "$(ini_value "$flight" AutoPilot HeadingValue)" "$WRITTEN_HEADING" "the autopilot's heading"
  expect_eq "$(ini_value "$flight" AutoPilot AltitudeValue)" 03000 "the autopilot's altitude"
  expect_eq "$(ini_value "$flight" AutoPilot AirSpeedValue)" 00120 "the autopilot's airspeed"
  expect_eq "$(ini_value "$flight" Avionics OBS1)" "$RUNWAY_COURSE" "the chosen runway's course"
  expect_eq "$(ini_value "$flight" DateTimeSeason Season)" "$SEASON" "the season"
  expect_same_file "$(file_any_case "$PILOTS" Aerolume.WX)" "$ALM_PROGRAM_DIR/Data/Default.WX" "the fair weather"
  shown=$(log_texts_after 0 | sed -n 's/^flight //p')
  expected=$(printf '%s\n' 'Situation: Pilots\Aerolume' 'Title: Aerolume' "Aircraft: $AIRCRAFT" \
    "Position: $(ini_value "$flight" Plane Latitude)  $(ini_value "$flight" Plane Longitude)" \
    'Altitude: +003000.00' "Heading: $WRITTEN_HEADING.000000" 'Weather: Pilots\Aerolume.WX')
  expect_eq "$shown" "$expected" "the flight the stand-in loaded"
}

# OK, the question answered: the window closes and the stand-in starts with the flight.
fly() {
  local quick=$1 message answered line standin
  # shellcheck disable=SC2046
  click_rect "$quick" $(rect OkPIC)
  message=$(wait_window_sized "$(size_of Form6)" 15)
  wait_painted "$message" "the question about the weather"
  window_shot "$message" "$ALM_TEST_NAME-question"
  click_control "$message" Form6 MsgOKPIC
  answered=$(moment_window_gone "$message" "the question" 10)
  standin=$(wait_standin_window 30)
  line=$(wait_log_line '^[-0-9: .]+ started SITUATION=Pilots\\Aerolume$' 10)
  log "seconds from the answer to the stand-in's start: $(seconds_until_line "$answered" "$line")"
  wait_log_line '^[-0-9: .]+ flight Weather: ' 10 >/dev/null
  wait_window_gone "$quick" "the quick-flight window" 10
  window_shot "$standin" "$ALM_TEST_NAME-standin"
}

# The main window takes clicks again: the quick flight opens from it once more and closes.
check_still_usable() {
  local main=$1 quick
  window_visible "$main" || fail "the main window is gone"
  xdotool windowactivate "$main" 2>/dev/null || true
  sleep 0.5
  quick=$(open_quick_flight "$main")
  # shellcheck disable=SC2046
  click_rect "$quick" $(rect CancelPIC)
  wait_window_gone "$quick" "the quick-flight window, shown again" 10
  xdotool windowactivate "$main" 2>/dev/null || true
  sleep 0.5
  click_control "$main" Form1 cancel1PIC
  wait_program_exit 30
}

check_saved_section() {
  local line key value
  for line in "Time $TIME" "Season $SEASON" "AircraftType Lt Aircraft" "AircraftName $AIRCRAFT" \
    "Altitude 03000" "Heading 220" "Airspeed 00120"; do
    key=${line%% *}
    value=${line#* }
    expect_eq "$(ini_value "$ALM_SETTINGS" 'QUICK FLT' "$key")" "$value" "the saved $key"
  done
}

# After a new start and a Set (which puts the saved heading and airspeed back into their boxes),
# the boxes, the aircraft and the lists look as they did before the OK.
check_saved_choices_shown() {
  local main quick name difference
  start_program
  main=$(wait_main_window 60)
  quick=$(open_quick_flight "$main")
  set_airport "$quick" "$SEARCH_TEXT"
  crop_saved_choices "$quick" after
  screenshot_window "$quick" "$ALM_TEST_NAME-restarted"
  for name in "${SAVED_CHOICE_CONTROLS[@]}"; do
    difference=$(picture_difference "$ALM_CROPS_DIR/after-$name.png" "$ALM_CROPS_DIR/before-$name.png")
    [ "$difference" -le "$ALM_PICTURE_SLACK" ] || fail "$name differs from before the OK ($difference pixels)"
    log "ok: $name shows the saved choice"
  done
}

start_at_quick_flight 60
set_airport "$quick" "$SEARCH_TEXT"
choose_in_list "$quick" rwyCOMBO "$RUNWAY_DOWNS"
drag_start_position "$quick"
choose_in_list "$quick" timeCOMBO "$TIME_DOWNS"
choose_in_list "$quick" seasonCOMBO "$SEASON_DOWNS"
type_numbers "$quick"
choose_aircraft "$quick"
crop_saved_choices "$quick" before
screenshot_window "$quick" "$ALM_TEST_NAME-ready"
fly "$quick"
check_flight
check_still_usable "$main"
kill_wine
check_saved_section
check_saved_choices_shown
