#!/usr/bin/env bash
# While the program runs, the simulator starts with the program's own flight and the settings file
# keeps the simulator's value; Exit puts the simulator's value back.
source "$(dirname "$0")/lib.sh"

prepare_program_and_sim
expect_eq "$(ini_value "$ALM_SIM_CONFIG" PREFS SITUATION)" 'Flights\Demo' "SITUATION before start-up"

start_program
main=$(wait_main_window)
wait_ini "$ALM_SIM_CONFIG" PREFS SITUATION 'Pilots\Aerolume'
expect_eq "$(ini_value "$ALM_SETTINGS" MAIN SITUATION)" 'Flights\Demo' "saved copy while running"
screenshot

click_control "$main" Form1 cancel1PIC
wait_program_exit
expect_eq "$(ini_value "$ALM_SIM_CONFIG" PREFS SITUATION)" 'Flights\Demo' "SITUATION after Exit"
expect_eq "$(ini_value "$ALM_SETTINGS" MAIN SITUATION)" '' "saved copy after Exit"
