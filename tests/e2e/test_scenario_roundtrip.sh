#!/usr/bin/env bash
# A new user makes a scenario in the editor (name, description, a picture file, a flight and a
# weather file), saves it, previews and flies it; Modify then Cancel leaves the Pilots folder as it
# was; "d" and OK in the question delete it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_flows.sh"

PILOTS="$ALM_SIM_DIR/Pilots"
NAME="Alps Test"
DESCRIPTION="Over the ridge, at dawn"
# The flight file's keys take the description with its comma turned into a full stop.
DESCRIPTION_IN_FLIGHT="Over the ridge. at dawn"
SCENARIO="$ALM_PROGRAM_DIR/Scenarios/$NAME.scn"
PICTURE="$ALM_PROGRAM_DIR/Images/splash.bmp"
inside=$(inside_list Form1 scnLIST)
read -r -a LIST_INSIDE <<<"$inside"
read_rect SCENARIO_INFO Form1 scninfoLABEL

# The region's picture, as a checksum, to tell whether it changed.
region_sum() { region_colours "$@" | md5sum | cut -c1-32; }
region_differs() {  # sum id left top width height
  local before=$1
  shift
  [ "$(region_sum "$@")" != "$before" ]
}
list_empty() { [ "$(inked_pixels "$1" "${LIST_INSIDE[@]}")" = 0 ]; }
scenario_gone() { [ ! -f "$SCENARIO" ]; }
window_below() {  # id y
  local x y
  read -r x y < <(window_origin "$1")
  [ "$y" -ge "$2" ]
}

pick_picture() {  # editor
  local dialog
  click_control "$1" Form3 selpicPIC
  dialog=$(wait_window "$ALM_PICTURE_DIALOG_TITLE" 15)
  wait_painted "$dialog" "the picture dialog"
  screenshot "$ALM_TEST_NAME-picture-dialog"
  # The file name box has the keyboard when the dialog opens.
  wait_active "$dialog" "the picture dialog"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 30 --clearmodifiers "$(alm_winpath "$PICTURE")"
  xdotool key --clearmodifiers Return
  wait_window_gone "$dialog" "the picture dialog" 15
}

check_scenario_file() {
  local picture_length
  [ -f "$SCENARIO" ] || fail "no scenario file $SCENARIO"
  expect_eq "$(scenario_part "$SCENARIO" 0)" "$DESCRIPTION" "the scenario's description"
  scenario_part "$SCENARIO" 1 >"$ALM_TEST_DIR/part-flight"
  scenario_part "$SCENARIO" 2 >"$ALM_TEST_DIR/part-weather"
  scenario_part "$SCENARIO" 3 >"$ALM_TEST_DIR/part-picture"
  expect_same_file "$ALM_TEST_DIR/part-flight" "$PILOTS/A.flt" "the scenario's flight part"
  expect_same_file "$ALM_TEST_DIR/part-weather" "$PILOTS/A.wx" "the scenario's weather part"
  expect_eq "$(head -c 2 "$ALM_TEST_DIR/part-picture")" "BM" "the picture part's signature"
  picture_length=$(od -An -t u4 -j 2 -N 4 "$ALM_TEST_DIR/part-picture" | tr -d ' ')
  expect_eq "$picture_length" "$(stat -c %s "$ALM_TEST_DIR/part-picture")" "the picture part's length"
}

make_scenario() {  # main
  local editor chooser message
  click_control "$1" Form1 newscnPIC
  editor=$(wait_window_sized "$(size_of Form3)" 15)
  wait_painted "$editor" "the editor"
  window_shot "$editor" "$ALM_TEST_NAME-editor-new"
  # The name box, then the description box.
  type_into "$editor" Form3 Text2 "$NAME"
  type_into "$editor" Form3 Text1 "$DESCRIPTION"
  pick_picture "$editor"
  chooser=$(open_chooser "$editor" Form3 selflt1PIC)
  choose_line "$chooser" 0
  chooser=$(open_chooser "$editor" Form3 selwx1PIC)
  choose_line "$chooser" 0
  wait_painted "$editor" "the editor"
  window_shot "$editor" "$ALM_TEST_NAME-editor-filled"
  click_control "$editor" Form3 ok3PIC
  answer_message
  wait_window_gone "$editor" "the editor" 10
}

preview_and_fly() {  # main; prints the stand-in's window
  local info_before standin
  info_before=$(region_sum "$1" "${SCENARIO_INFO[@]}")
  click_list_line "$1" Form1 scnLIST 0
  wait_until 10 "the description box did not change when the scenario was clicked" \
    region_differs "$info_before" "$1" "${SCENARIO_INFO[@]}"
  log "ok: the description box shows the scenario"
  window_shot "$1" "$ALM_TEST_NAME-selected"
  click_control "$1" Form1 flyPIC
  standin=$(wait_standin_window 30)
  wait_log_line 'started SITUATION=Pilots\\Aerolume$' 10 >/dev/null
  ini_replace_line "$ALM_TEST_DIR/part-flight" MAIN Title Aerolume |
    ini_replace_line /dev/stdin MAIN Description "$DESCRIPTION_IN_FLIGHT" >"$ALM_TEST_DIR/expected-flight"
  # Written as Pilots\Aerolume.flt and .wx: on Windows the same files as Aerolume.FLT and .WX.
  expect_same_file "$(file_any_case "$PILOTS" Aerolume.FLT)" "$ALM_TEST_DIR/expected-flight" "the hand-over flight"
  expect_same_file "$(file_any_case "$PILOTS" Aerolume.WX)" "$PILOTS/A.wx" "the hand-over weather"
  wait_painted "$standin" "the stand-in's window"
  window_shot "$standin" "$ALM_TEST_NAME-standin"
  echo "$standin"
}

modify_and_cancel() {  # main
  local editor before
  before=$(folder_fingerprint "$PILOTS")
  click_control "$1" Form1 modscnPIC
  editor=$(wait_window_sized "$(size_of Form3)" 15)
  wait_painted "$editor" "the editor"
  window_shot "$editor" "$ALM_TEST_NAME-editor-modify"
  expect_same_file "$PILOTS/$NAME.FLT" "$ALM_TEST_DIR/part-flight" "the flight copy while modifying"
  expect_same_file "$PILOTS/$NAME.WX" "$ALM_TEST_DIR/part-weather" "the weather copy while modifying"
  click_control "$editor" Form3 cancel3PIC
  wait_window_gone "$editor" "the editor" 10
  [ "$(folder_fingerprint "$PILOTS")" = "$before" ] || {
    diff <(echo "$before") <(folder_fingerprint "$PILOTS") | sed 's/^/    /' >&2
    fail "the Pilots folder changed through Modify and Cancel"
  }
  log "ok: the Pilots folder is as it was before Modify"
}

delete_scenario() {  # main
  local message
  click_list_line "$1" Form1 scnLIST 0
  wait_active "$1" "the main window"
  xdotool key --clearmodifiers d
  message=$(wait_window_sized "$(size_of Form6)" 15)
  wait_painted "$message" "the question"
  screenshot "$ALM_TEST_NAME-delete-question"
  [ -f "$SCENARIO" ] || fail "the scenario file went before the question was answered"
  click_control "$message" Form6 MsgOKPIC
  wait_window_gone "$message" "the question" 10
  wait_until 5 "the scenario file is still there" scenario_gone
  log "ok: the scenario file is gone"
  wait_until 10 "the scenario list still shows text" list_empty "$1"
  log "ok: the scenario list is empty"
  window_shot "$1" "$ALM_TEST_NAME-deleted"
}

prepare_program_and_sim
start_program
main=$(wait_main_window 60)
make_scenario "$main"
check_scenario_file
[ "$(inked_pixels "$main" "${LIST_INSIDE[@]}")" -gt 0 ] || fail "the scenario list shows nothing"
log "ok: the scenario list shows an entry"
standin=$(preview_and_fly "$main")
# The stand-in's window stands over the main window's list; it is moved out of the way.
read -r _ main_top < <(window_origin "$main")
main_size=$(size_of Form1)
out_of_the_way=$((main_top + ${main_size#*x}))
xdotool windowmove "$standin" 0 "$out_of_the_way"
wait_until 10 "the stand-in's window did not move" window_below "$standin" "$out_of_the_way"
modify_and_cancel "$main"
delete_scenario "$main"
click_control "$main" Form1 cancel1PIC
wait_program_exit
