#!/usr/bin/env bash
# With neither a settings file nor a registry value naming the simulator, start-up asks for the
# simulator's folder in the message window; Cancel ends the program before anything is redirected.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_ui.sh"

# A spot of the message window's background, in client pixels, that no control covers.
read_spot MESSAGE_BACKGROUND_SPOT Form6

# The other tests find the simulator through the registry again.
trap 'alm_wine_kill; alm_register_sim "$(alm_winpath "$ALM_SIM_DIR")"' EXIT

prepare_program_and_sim
remove_settings_file
unregister_sim
cp "$ALM_SIM_CONFIG" "$ALM_TEST_DIR/FS2000.cfg.before"

start_program
message=$(wait_window "$ALM_MAIN_TITLE" "$ALM_WAIT_SECONDS" "$(size_of Form6)")
move_pointer "$message" "${MESSAGE_BACKGROUND_SPOT[@]}"
wait_control_picture "$message" Form6 MsgCancelPIC cancel1_e.bmp "the question's Cancel"
wait_control_picture "$message" Form6 MsgOKPIC popok_e.bmp "the question's OK"
screenshot_window "$message" "$ALM_TEST_NAME-question"
move_pointer_onto "$message" Form6 MsgCancelPIC
wait_control_picture "$message" Form6 MsgCancelPIC cancel1_s.bmp "the question's Cancel under the pointer"

click_control "$message" Form6 MsgCancelPIC
wait_program_exit 20
expect_eq "$(windows_titled "$ALM_MAIN_TITLE" | wc -l)" 0 "windows left after Cancel"
cmp -s "$ALM_SIM_CONFIG" "$ALM_TEST_DIR/FS2000.cfg.before" || fail "FS2000.cfg changed"
log "ok: FS2000.cfg is unchanged"
expect_eq "$(ini_value "$ALM_SETTINGS" MAIN SITUATION)" '(missing)' "saved SITUATION in Aerolume.cfg"
expect_eq "$(ini_value "$ALM_SETTINGS" MAIN PathVerified)" '(missing)' "PathVerified in Aerolume.cfg"
