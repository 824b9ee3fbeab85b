#!/usr/bin/env bash
# A quick flight as the simulator loads it: the flight writer's file, written over the template the
# program ships, with the fair-weather template as its weather, started by the stand-in fs2000.exe,
# which reads it without complaint and shows its title, aircraft, position, altitude and heading.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_flows.sh"

PILOTS="$ALM_SIM_DIR/Pilots"
QUICKFLIGHT_SAMPLE="$ALM_NATIVE_BUILD/tests/quickflight_sample"

# What the stand-in shows of the sample flight, line by line.
EXPECTED_FLIGHT=(
  'Situation: Pilots\Aerolume'
  'Title: Aerolume'
  'Aircraft: Cessna Skylane 182S'
  "Position: N047* 30' 00.0000\"  W122* 20' 00.0000\""
  'Altitude: +003000.00'
  'Heading: 356.000000'
  'Weather: Pilots\Aerolume.WX'
)

# The writer runs on a machine whose drive C: is this test's folder, which holds the program folder
# and the simulator folder side by side.
write_quick_flight() {
  local machine="$ALM_TEST_DIR/machine"
  [ -x "$QUICKFLIGHT_SAMPLE" ] || fail "$QUICKFLIGHT_SAMPLE is not built"
  mkdir -p "$machine"
  ln -sfn "$ALM_TEST_DIR" "$machine/C"
  "$QUICKFLIGHT_SAMPLE" "$machine" >&2 || fail "the flight writer wrote no flight"
  cp "$ALM_PROGRAM_DIR/Data/Default.WX" "$PILOTS/Aerolume.WX"
  ini_set "$ALM_SIM_CONFIG" PREFS SITUATION 'Pilots\Aerolume'
}

prepare_program_and_sim
write_quick_flight
expect_eq "$(ini_get "$PILOTS/Aerolume.flt" Weather WeatherFile)" 'Pilots\Aerolume.WX' "the template's weather line"
start_standin
standin=$(wait_standin_window 30)
wait_log_line '^[-0-9: .]+ started SITUATION=Pilots\\Aerolume$' 10 >/dev/null
wait_log_line '^[-0-9: .]+ flight Weather: ' 10 >/dev/null
shown=$(log_texts_after 0 | sed -n 's/^flight //p')
expected=$(printf '%s\n' "${EXPECTED_FLIGHT[@]}")
expect_eq "$shown" "$expected" "the flight the stand-in loaded"
sleep 1
window_shot "$standin" "$ALM_TEST_NAME-standin"
