# Helpers for the end-to-end tests of the quick-flight window. Source after lib.sh; its controls'
# rectangles come from the program's layout file (rect NAME).

# open_quick_flight MAIN: clicks the main window's Quick Flight and prints the window's id.
open_quick_flight() {
  click_control "$1" Form1 quickfltPIC
  wait_window "$(caption_of alm4)" 15 "$(size_of alm4)"
}

# quick_flight_controls_in_order NAME...: those of the window's controls, in the order the window
# holds them, which is the order Tab goes.
quick_flight_controls_in_order() {
  alm_layout_built || fail "the native build wrote no layout ($ALM_LAYOUT)"
  awk -v wanted=" $* " '$1 == "control" && $2 == "alm4" && index(wanted, " " $3 " ") {print $3}' "$ALM_LAYOUT"
}
