#!/usr/bin/env bash
# Fly with a chosen flight and weather: with no simulator running, the program copies both to the
# hand-over files and starts the stand-in fs2000.exe, which starts with that flight; Fly again while
# it runs brings it to the front and sends Ctrl+; two seconds later. When the simulator was running
# before the program started, Fly first shows message (0,2) and then sends Alt+F, F. Either way the
# stand-in's window ends up in front of the program's.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_flows.sh"
source "$(dirname "$0")/lib_ui.sh"

PILOTS="$ALM_SIM_DIR/Pilots"
# The wait before the key strokes, with room for a slow machine on either side: from the click on
# Fly, and from the moment message (0,2) has gone from the screen (the program's wait starts as it
# is hidden).
RELOAD_DELAY=(1.8 4.5)
CLOSED_DELAY=(1.6 3.5)
# While message (0,2) is open, the stand-in must receive nothing for at least the program's wait.
QUIET_SECONDS=2

exit_program() {
  click_control "$1" Form1 cancel1PIC
  wait_program_exit
}

start_with_the_program() {
  local main standin before clicked line delay fly
  log "--- the program starts the simulator"
  prepare_program_and_sim
  start_program
  main=$(wait_main_window 60)
  choose_flight_and_weather "$main" 0 0
  click_control "$main" Form1 flyPIC
  standin=$(wait_standin_window 30)
  wait_log_line '^[-0-9: .]+ started SITUATION=Pilots\\Aerolume$' 10 >/dev/null
  expect_same_file "$PILOTS/Aerolume.FLT" "$PILOTS/A.flt" "the hand-over flight"
  expect_same_file "$PILOTS/Aerolume.WX" "$PILOTS/A.wx" "the hand-over weather"
  wait_painted "$standin" "the stand-in's window"
  window_shot "$standin" "$ALM_TEST_NAME-standin"
  screenshot "$ALM_TEST_NAME-started"

  before=$(log_line_count)
  read_rect fly Form1 flyPIC
  clicked=$(click_rect_timed "$main" "${fly[@]}")
  line=$(wait_log_line 'key Ctrl\+;' 15 "$before")
  delay=$(seconds_until_line "$clicked" "$line")
  expect_between "$delay" "${RELOAD_DELAY[@]}" "seconds from the click to Ctrl+;"
  wait_log_line 'reloaded SITUATION=Pilots\\Aerolume' 5 "$before" >/dev/null
  expect_eq "$(log_texts_after "$before" | sed '/^flight /d' | tr '\n' '|')" \
    "key Ctrl+;|reloaded SITUATION=Pilots\\Aerolume|" "what the stand-in received"
  wait_in_front "$standin" "the stand-in's window"
  screenshot "$ALM_TEST_NAME-reloaded"
  window_visible "$standin" || fail "the stand-in's window is gone"
  exit_program "$main"
  kill_wine
}

running_before_the_program() {
  local main standin message before closed line delay
  log "--- the simulator runs before the program"
  prepare_program_and_sim
  start_standin
  standin=$(wait_standin_window 30)
  wait_log_line 'started SITUATION=Flights\\Demo' 10 >/dev/null
  start_program
  main=$(wait_main_window 60)
  choose_flight_and_weather "$main" 1 1
  before=$(log_line_count)
  click_control "$main" Form1 flyPIC
  message=$(wait_window_sized "$(size_of Form6)" 15)
  wait_control_picture "$message" Form6 MsgOKPIC popok_e.bmp "message (0,2)'s OK"
  screenshot "$ALM_TEST_NAME-select-message"
  # The keys wait for the message to be answered: nothing may come meanwhile.
  sleep "$QUIET_SECONDS"
  expect_eq "$(log_texts_after "$before")" "" "what the stand-in received before the message was answered"
  click_control "$message" Form6 MsgOKPIC
  closed=$(moment_window_gone "$message" "message (0,2)" 10)
  line=$(wait_log_line 'key Alt\+F$' 15 "$before")
  delay=$(seconds_until_line "$closed" "$line")
  expect_between "$delay" "${CLOSED_DELAY[@]}" "seconds from the message's closing to Alt+F"
  wait_log_line 'key F$' 5 "$before" >/dev/null
  expect_eq "$(log_texts_after "$before" | tr '\n' '|')" "key Alt+F|key F|" "what the stand-in received"
  wait_in_front "$standin" "the stand-in's window"
  expect_same_file "$PILOTS/Aerolume.FLT" "$PILOTS/b.FLT" "the hand-over flight"
  expect_same_file "$PILOTS/Aerolume.WX" "$PILOTS/b.WX" "the hand-over weather"
  screenshot "$ALM_TEST_NAME-selected"
  exit_program "$main"
}

start_with_the_program
running_before_the_program
