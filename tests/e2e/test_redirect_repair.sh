#!/usr/bin/env bash
# A run that ends without Exit leaves the redirect in place; the next start-up writes the saved
# copy back first, so a clean Exit then restores the simulator's own value.
source "$(dirname "$0")/lib.sh"

prepare_program_and_sim

start_program
wait_main_window >/dev/null
wait_ini "$ALM_SIM_CONFIG" PREFS SITUATION 'Pilots\Aerolume'
kill_wine
expect_eq "$(ini_value "$ALM_SIM_CONFIG" PREFS SITUATION)" 'Pilots\Aerolume' "SITUATION after the kill"
expect_eq "$(ini_value "$ALM_SETTINGS" MAIN SITUATION)" 'Flights\Demo' "saved copy after the kill"

start_program
main=$(wait_main_window)
wait_ini "$ALM_SIM_CONFIG" PREFS SITUATION 'Pilots\Aerolume'
expect_eq "$(ini_value "$ALM_SETTINGS" MAIN SITUATION)" 'Flights\Demo' "saved copy after the repair"
screenshot

click_control "$main" Form1 cancel1PIC
wait_program_exit
expect_eq "$(ini_value "$ALM_SIM_CONFIG" PREFS SITUATION)" 'Flights\Demo' "SITUATION after Exit"
