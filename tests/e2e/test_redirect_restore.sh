#!/usr/bin/env bash
# While the program runs, the simulator starts with the program's own flight and the settings file
# keeps the simulator's value; Exit puts the simulator's value back.
source "$(dirname "$0")/lib.sh"

# The main window's Exit button, cancel1PIC, in client pixels.
EXIT_BUTTON=(401 435 476 469)

prepare_program_and_sim
expect_eq "$(ini_value "$ALM_SIM_CONFIG" PREFS SITUATION)" 'Flights\Demo' "SITUATION before start-up"

start_program
main=$(wait_main_window)
wait_ini "$ALM_SIM_CONFIG" PREFS SITUATION 'Pilots\Aerolume'
expect_eq "$(ini_value "$ALM_SETTINGS" MAIN SITUATION)" 'Flights\Demo' "saved copy while running"
screenshot

click_control_centre "$main" "${EXIT_BUTTON[@]}"
wait_program_exit
expect_eq "$(ini_value "$ALM_SIM_CONFIG" PREFS SITUATION)" 'Flights\Demo' "SITUATION after Exit"
expect_eq "$(ini_value "$ALM_SETTINGS" MAIN SITUATION)" '' "saved copy after Exit"
