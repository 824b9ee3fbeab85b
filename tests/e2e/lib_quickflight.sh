# Helpers for the end-to-end tests of the quick-flight window: opening it from the main window and
# the rectangles of its controls from the window's own layout table. Source after lib.sh.

QUICK_FLIGHT_TITLE="Aerolume 2000 - Set Quick Flight Starting Position"
QUICK_FLIGHT_SIZE=640x480
MAIN_QUICK_FLIGHT=(47 431 120 42)
QUICK_FLIGHT_LAYOUT_TOOL="$ALM_NATIVE_BUILD/tests/quickflight_layout"
QUICK_FLIGHT_LAYOUT="$ALM_TEST_DIR/quickflight_layout.txt"

# The control rectangles as the program lays them out, once per test.
load_quick_flight_layout() {
  [ -x "$QUICK_FLIGHT_LAYOUT_TOOL" ] || fail "$QUICK_FLIGHT_LAYOUT_TOOL is not built"
  "$QUICK_FLIGHT_LAYOUT_TOOL" >"$QUICK_FLIGHT_LAYOUT" || fail "no layout from $QUICK_FLIGHT_LAYOUT_TOOL"
}

# rect NAME: the control's client rectangle, "left top width height", from the window's own table.
rect() {
  awk -v name="$1" '$1 == name {print $2, $3, $4, $5; found = 1} END {exit !found}' "$QUICK_FLIGHT_LAYOUT" ||
    fail "no control $1 in the window's layout"
}

# open_quick_flight MAIN: clicks the main window's Quick Flight and prints the window's id.
open_quick_flight() {
  click_rect "$1" "${MAIN_QUICK_FLIGHT[@]}"
  wait_window "$QUICK_FLIGHT_TITLE" 15 "$QUICK_FLIGHT_SIZE"
}
