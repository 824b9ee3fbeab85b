#!/usr/bin/env bash
# The quick-flight window as a new user first sees it, opened from the main window.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_ui.sh"
source "$(dirname "$0")/lib_flows.sh"

QUICK_FLIGHT_TITLE="Aerolume 2000 - Set Quick Flight Starting Position"
MAIN_QUICK_FLIGHT=(47 431 120 42)

prepare_program_and_sim
start_program
main=$(wait_main_window)
click_rect "$main" "${MAIN_QUICK_FLIGHT[@]}"
quick=$(wait_window "$QUICK_FLIGHT_TITLE" 15 640x480)
sleep 1
screenshot_window "$quick" "$ALM_TEST_NAME-first"
screenshot "$ALM_TEST_NAME-screen"
