#!/usr/bin/env bash
# Select Flight opens the list chooser on the flights of the simulator's Pilots folder, sorted without
# regard to case (A.flt, b.FLT, c.flt, then Default.FLT); OK does nothing until a line is clicked; OK
# puts the chosen name into the main window's flight label, and Fly hands that very file over.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_flows.sh"

PILOTS="$ALM_SIM_DIR/Pilots"
HANDOVER_FLIGHT="$PILOTS/Aerolume.FLT"

read_rect CHOOSER_LIST Form2 List1
read_rect FLIGHT_LABEL Form1 fltnameLABEL

list_inked() { [ "$(inked_pixels "$1" "${CHOOSER_LIST[@]}")" -gt 0 ]; }
wait_list_shown() { wait_until 10 "the chooser's list shows nothing" list_inked "$1"; }
label_inked() { [ "$(colour_count "$1" "${FLIGHT_LABEL[@]}" "$ALM_CYAN")" -gt 0 ]; }

# fly_flight_line MAIN LINE EXPECTED-FILE: chooses a line, flies and checks the hand-over file. The
# stand-in, started by the first fly, reloads; the next step waits for that.
fly_flight_line() {
  local main=$1 line=$2 expected=$3 chooser before
  chooser=$(open_chooser "$main" Form1 selfltPIC)
  wait_list_shown "$chooser"
  window_shot "$chooser" "$ALM_TEST_NAME-line$line"
  choose_line "$chooser" "$line"
  before=$(log_line_count)
  click_control "$main" Form1 flyPIC
  wait_log_line 'reloaded' 15 "$before" >/dev/null
  expect_same_file "$HANDOVER_FLIGHT" "$PILOTS/$expected" "line $line of the chooser flown as $expected"
}

prepare_program_and_sim
expect_eq "$(cd "$PILOTS" && ls -- *.flt *.FLT | sort | tr '\n' ' ')" "A.flt Default.FLT b.FLT c.flt " \
  "flights of the demo Pilots folder"

start_program
main=$(wait_main_window 60)
flight_label_ink=$(colour_count "$main" "${FLIGHT_LABEL[@]}" "$ALM_CYAN")
expect_eq "$flight_label_ink" 0 "cyan pixels of the flight label while it shows its prompt"

chooser=$(open_chooser "$main" Form1 selfltPIC)
wait_list_shown "$chooser"
window_shot "$chooser" "$ALM_TEST_NAME-flights"

# OK is disabled until a line is clicked: the chooser stays.
click_control "$chooser" Form2 ok2PIC
expect_window_stays "$chooser" "the chooser after OK without a line" 2

choose_line "$chooser" 0
wait_until 10 "the flight label shows no chosen name" label_inked "$main"
log "ok: the flight label shows a name"
screenshot "$ALM_TEST_NAME-chosen"
window_shot "$main" "$ALM_TEST_NAME-main-chosen"

# Fly needs a weather file as well.
chooser=$(open_chooser "$main" Form1 selwxPIC)
choose_line "$chooser" 0
click_control "$main" Form1 flyPIC
wait_log_line 'started SITUATION=Pilots\\Aerolume' 30 >/dev/null
expect_same_file "$HANDOVER_FLIGHT" "$PILOTS/A.flt" "the first line flown"

# The hand-over flight is listed too, now: A.flt, Aerolume.FLT, b.FLT, c.flt, Default.FLT.
fly_flight_line "$main" 2 b.FLT
fly_flight_line "$main" 3 c.flt
fly_flight_line "$main" 0 A.flt
