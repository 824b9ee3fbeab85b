# Helpers for the end-to-end tests of the quick-flight window. Source after lib.sh and lib_ui.sh
# (set_airport also needs lib_flows.sh); its controls' rectangles come from the program's layout
# file (rect NAME).

# A spot of the background that no control covers, between the altitude bar and the dials: the
# pointer there changes no button, and a click there takes the focus from a box.
BACKGROUND_SPOT=(494 60)
# A scan yields once per airport, 22001 of them, for the search and again for Set's lookup.
SEARCH_SECONDS=90

# open_quick_flight MAIN: clicks the main window's Quick Flight and prints the window's id.
open_quick_flight() {
  click_control "$1" Form1 quickfltPIC
  wait_window "$(caption_of alm4)" 15 "$(size_of alm4)"
}

# start_at_quick_flight [SECONDS]: fresh copies of the program and the simulator, the program
# started (its main window given SECONDS to show) and its quick-flight window opened; sets main
# and quick to the two windows' ids.
start_at_quick_flight() {
  prepare_program_and_sim
  start_program
  main=$(wait_main_window "${1:-}")
  quick=$(open_quick_flight "$main")
}

# set_airport ID TEXT: the search for TEXT typed into the search box, then Set by Enter there;
# returns once Set has enabled the zoom buttons.
set_airport() {
  local id=$1
  type_into "$id" alm4 AptTEXT "$2"
  # shellcheck disable=SC2046
  wait_picture "$id" $(rect SetPIC) set_e.bmp "Set after the search" "$SEARCH_SECONDS"
  # Each key started a search of its own; Enter acts only once the last one has ended.
  sleep 2
  # shellcheck disable=SC2046
  wait_picture "$id" $(rect SetPIC) set_e.bmp "Set once the search has ended"
  xdotool key --clearmodifiers Return
  # Set enables the zoom buttons as its last step but the drags and the saved numbers.
  # shellcheck disable=SC2046
  wait_picture "$id" $(rect ZoomInPIC) zoom_in_e.bmp "ZoomIn after Set" "$SEARCH_SECONDS"
  sleep 1
}

# quick_flight_controls_in_order NAME...: those of the window's controls, in the order the window
# holds them, which is the order Tab goes.
quick_flight_controls_in_order() {
  alm_layout_built || fail "the native build wrote no layout ($ALM_LAYOUT)"
  awk -v wanted=" $* " '$1 == "control" && $2 == "alm4" && index(wanted, " " $3 " ") {print $3}' "$ALM_LAYOUT"
}
