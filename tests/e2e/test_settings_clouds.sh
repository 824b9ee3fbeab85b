#!/usr/bin/env bash
# A first start with only the registry naming the simulator asks no folder question, backs up the
# simulator's 48 cloud textures and records the folder. In the settings window, 3D set 2 and
# regular set 3 with OK put those sets into the simulator's Texture folder, show message 3 and
# record the sets.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_ui.sh"

# A spot of the settings window's background, in client pixels, that no control covers.
read_spot SETTINGS_BACKGROUND_SPOT Form5

CATALOGUE_NAMES=(CIRRUS_BROKEN CIRRUS_FEW CIRRUS_OVERCAST CIRRUS_SCATTERED)
for kind in CUMULONIMBUS CUMULUS STRATUS; do
  for form in BROKEN BROKEN_ABOVE FEW FEW_ABOVE OVERCAST OVERCAST_ABOVE SCATTERED SCATTERED_ABOVE; do
    CATALOGUE_NAMES+=("${kind}_$form")
  done
done
for number in $(seq 1 10); do CATALOGUE_NAMES+=("CLD$number" "CLDCN$number"); done

# What 3D set 2 and regular set 3 leave in the Texture folder with every option box cleared:
# target, source in the program's Clouds folder.
EXPECTED_TEXTURES=(
  "CIRRUS_BROKEN CIRRUS_BROKEN_3" "CIRRUS_FEW CIRRUS_FEW_3" "CIRRUS_OVERCAST CIRRUS_OVERCAST_4"
  "CIRRUS_SCATTERED CIRRUS_SCATTERED_3"
  "CUMULONIMBUS_BROKEN CUMULUS_BROKEN_3" "CUMULONIMBUS_BROKEN_ABOVE CUMULUS_BROKEN_ABOVE_3"
  "CUMULONIMBUS_FEW CUMULUS_FEW_3" "CUMULONIMBUS_FEW_ABOVE CUMULUS_FEW_ABOVE_3"
  "CUMULONIMBUS_OVERCAST CUMULONIMBUS_OVERCAST_4"
  "CUMULONIMBUS_OVERCAST_ABOVE CUMULONIMBUS_OVERCAST_ABOVE_4"
  "CUMULONIMBUS_SCATTERED CUMULUS_SCATTERED_3" "CUMULONIMBUS_SCATTERED_ABOVE CUMULUS_SCATTERED_ABOVE_3"
  "CUMULUS_BROKEN CUMULUS_BROKEN_3" "CUMULUS_BROKEN_ABOVE CUMULUS_BROKEN_ABOVE_3"
  "CUMULUS_FEW CUMULUS_FEW_3" "CUMULUS_FEW_ABOVE CUMULUS_FEW_ABOVE_3"
  "CUMULUS_OVERCAST CUMULUS_OVERCAST_4" "CUMULUS_OVERCAST_ABOVE CUMULUS_OVERCAST_ABOVE_4"
  "CUMULUS_SCATTERED CUMULUS_SCATTERED_3" "CUMULUS_SCATTERED_ABOVE CUMULUS_SCATTERED_ABOVE_3"
  "STRATUS_BROKEN STRATUS_BROKEN_3" "STRATUS_BROKEN_ABOVE STRATUS_BROKEN_ABOVE_3"
  "STRATUS_FEW STRATUS_FEW_3" "STRATUS_FEW_ABOVE STRATUS_FEW_ABOVE_3"
  "STRATUS_OVERCAST STRATUS_OVERCAST_4" "STRATUS_OVERCAST_ABOVE STRATUS_OVERCAST_ABOVE_4"
  "STRATUS_SCATTERED STRATUS_SCATTERED_3" "STRATUS_SCATTERED_ABOVE STRATUS_SCATTERED_ABOVE_3"
)
for number in $(seq 1 10); do
  EXPECTED_TEXTURES+=("CLD$number CLD${number}_2" "CLDCN$number CLD${number}_2")
done

TEXTURES="$ALM_SIM_DIR/Texture"
CLOUDS="$ALM_PROGRAM_DIR/Clouds"

# The main window comes up without the message window ever showing.
wait_main_window_without_question() {
  local id message main
  message=$(size_of Form6)
  main=$(size_of Form1)
  for _ in $(seq 1 $((ALM_WAIT_SECONDS * 4))); do
    for id in $(windows_titled "$ALM_MAIN_TITLE"); do
      case $(window_size "$id") in
        "$message") fail "the folder question was asked" ;;
        "$main") echo "$id"; return 0 ;;
      esac
    done
    program_running || fail "alm.exe ended during start-up"
    sleep 0.25
  done
  fail "no main window after ${ALM_WAIT_SECONDS}s"
}

check_backup() {
  local name
  expect_eq "$(count_files "$CLOUDS" '*_4.bmp')" 48 "backed-up textures in Clouds"
  for name in "${CATALOGUE_NAMES[@]}"; do
    cmp -s "$TEXTURES/$name.bmp" "$CLOUDS/${name}_4.bmp" ||
      fail "Clouds\\${name}_4.bmp is no copy of Texture\\$name.bmp"
  done
  log "ok: every backup is a copy of the simulator's texture"
  expect_eq "$(ini_value "$ALM_SETTINGS" MAIN FltSimPath)" "$(alm_winpath "$ALM_SIM_DIR")" "FltSimPath"
  expect_eq "$(ini_value "$ALM_SETTINGS" MAIN PathVerified)" 1 "PathVerified"
  expect_eq "$(ini_value "$ALM_SETTINGS" MAIN CloudBackUp)" 1 "CloudBackUp"
  expect_eq "$(ini_value "$ALM_SETTINGS" MAIN OVERCAST)" 0 "OVERCAST after a first start"
}

choose_sets() {
  click_control "$form5" Form5 puf2PIC
  click_control "$form5" Form5 reg3PIC
  move_pointer "$form5" "${SETTINGS_BACKGROUND_SPOT[@]}"
  wait_control_picture "$form5" Form5 puf2PIC puf2_e.bmp "3D set 2 once chosen"
  wait_control_picture "$form5" Form5 reg3PIC reg3_e.bmp "regular set 3 once chosen"
  wait_control_picture "$form5" Form5 puf1PIC puf1_d.bmp "3D set 1, not chosen"
  screenshot_window "$form5" "$ALM_TEST_NAME-settings-chosen"
}

check_textures() {
  local line target source
  for line in "${EXPECTED_TEXTURES[@]}"; do
    read -r target source <<<"$line"
    cmp -s "$TEXTURES/$target.bmp" "$CLOUDS/$source.bmp" ||
      fail "Texture\\$target.bmp is not Clouds\\$source.bmp"
  done
  log "ok: all ${#EXPECTED_TEXTURES[@]} textures hold the chosen sets"
}

prepare_program_and_sim
remove_settings_file
# Only a set that differs from the simulator's own clouds shows that the copies were made.
if cmp -s "$CLOUDS/CUMULUS_FEW_3.bmp" "$TEXTURES/CUMULUS_FEW.bmp"; then
  fail "set 3 is the same as the simulator's own clouds"
fi
expect_eq "$(count_files "$CLOUDS" '*_4.bmp')" 0 "backed-up textures before the first start"

start_program
main=$(wait_main_window_without_question)
check_backup

click_control "$main" Form1 settingsPIC
form5=$(wait_other_window "$ALM_MAIN_TITLE" "$(size_of Form5)" "$main" 15)
move_pointer "$form5" "${SETTINGS_BACKGROUND_SPOT[@]}"
wait_control_picture "$form5" Form5 puf2PIC puf2_d.bmp "3D set 2 before the choice"
wait_control_picture "$form5" Form5 reg2000PIC reg2000_d.bmp "regular set 4 before the choice"
screenshot_window "$form5" "$ALM_TEST_NAME-settings"
choose_sets

click_control "$form5" Form5 ok4PIC
message=$(wait_window "$ALM_MAIN_TITLE" 20 "$(size_of Form6)")
screenshot_window "$message" "$ALM_TEST_NAME-message3"
check_textures
click_control "$message" Form6 MsgOKPIC
wait_window_gone "$message" "message 3" 10
wait_window_gone "$form5" "the settings window" 10
wait_ini "$ALM_SETTINGS" MAIN Cloud3d 2
wait_ini "$ALM_SETTINGS" MAIN CloudReg 3
