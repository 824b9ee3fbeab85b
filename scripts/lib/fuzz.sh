# The fuzz smoke run of the test command: the libFuzzer targets (fuzz/*_fuzz.cpp) built with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer in their own build folder, each run for a few
# seconds with a memory limit, so that they keep building and keep running. A crash, a leak, undefined
# behaviour, a slow input or too much memory fails the run. Source after common.sh.

ALM_FUZZ_BUILD="$ALM_BUILD/fuzz"
# Inputs the runs found interesting, kept from run to run so that each starts where the last ended.
ALM_FUZZ_CORPUS="$ALM_BUILD/fuzz-corpus"
ALM_FUZZ_SECONDS=${ALM_FUZZ_SECONDS:-8}
# The limit the targets are written to keep to: the readers' own bounds hold every input below it.
ALM_FUZZ_RSS_LIMIT_MB=${ALM_FUZZ_RSS_LIMIT_MB:-512}
ALM_FUZZ_INPUT_SECONDS=10
ALM_FUZZ_LOG_TAIL=40
# Without NDEBUG, so that the code's own checks run too; with debug information for the reports.
ALM_FUZZ_FLAGS="-O1 -g"

# Each target's seeds in the repository: a few small inputs of the shape it reads, so that even a
# short run starts inside the format.
ALM_FUZZ_SEED_ROOT="$ALM_ROOT/fuzz/corpus"

alm_fuzz_targets() {
  local source
  for source in "$ALM_ROOT"/fuzz/*_fuzz.cpp; do basename "$source" .cpp; done
}

alm_fuzz_build() {
  local targets log="$ALM_FUZZ_BUILD/build.log"
  mapfile -t targets < <(alm_fuzz_targets)
  mkdir -p "$ALM_FUZZ_BUILD"
  alm_say "== fuzz targets ($ALM_FUZZ_BUILD)"
  if ! { CC=clang CXX=clang++ cmake -S "$ALM_ROOT" -B "$ALM_FUZZ_BUILD" -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=$ALM_FUZZ_FLAGS" "-DCMAKE_C_FLAGS_RELEASE=$ALM_FUZZ_FLAGS" \
    -DALM_BUILD_FUZZERS=ON -DALM_BUILD_TESTS=OFF -DALM_BUILD_BENCHMARKS=OFF &&
    cmake --build "$ALM_FUZZ_BUILD" -j "$ALM_JOBS" --target "${targets[@]}"; } </dev/null >"$log" 2>&1; then
    tail -n "$ALM_FUZZ_LOG_TAIL" "$log" >&2
    alm_say "the fuzz targets did not build (log: $log)"
    return 1
  fi
}

alm_fuzz_seeds() {  # target: prints its seed folder, named as the target without _fuzz
  printf '%s\n' "$ALM_FUZZ_SEED_ROOT/${1%_fuzz}"
}

# Fails, naming them, when a target has no seeds of its own.
alm_fuzz_check_seeds() {
  local target missing=0
  for target in $(alm_fuzz_targets); do
    if [ -z "$(ls -A "$(alm_fuzz_seeds "$target")" 2>/dev/null)" ]; then
      echo "FAIL $target has no seeds in $(alm_fuzz_seeds "$target" | sed "s|^$ALM_ROOT/||")"
      missing=1
    fi
  done
  return "$missing"
}

alm_fuzz_one() {  # target
  local target=$1 log="$ALM_FUZZ_BUILD/$1.log" seeds
  seeds=$(alm_fuzz_seeds "$target")
  mkdir -p "$ALM_FUZZ_CORPUS/$target"
  if UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
    timeout $((ALM_FUZZ_SECONDS * 4 + 60)) "$ALM_FUZZ_BUILD/fuzz/$target" \
    -max_total_time="$ALM_FUZZ_SECONDS" -rss_limit_mb="$ALM_FUZZ_RSS_LIMIT_MB" \
    -timeout="$ALM_FUZZ_INPUT_SECONDS" -artifact_prefix="$ALM_FUZZ_BUILD/$target-" -print_final_stats=0 \
    "$ALM_FUZZ_CORPUS/$target" "$seeds" </dev/null >"$log" 2>&1; then
    echo "PASS $target ($(grep -o 'Done [0-9]* runs' "$log" | tail -n 1 | cut -d' ' -f2) inputs)"
    return 0
  fi
  echo "FAIL $target (log: $log; the input that failed is beside it)"
  tail -n "$ALM_FUZZ_LOG_TAIL" "$log" | sed 's/^/    /'
  return 1
}

# Builds the targets and runs each; fails when any fails.
alm_fuzz_smoke() {
  local target status=0
  alm_fuzz_check_seeds || status=1
  alm_fuzz_build || return 1
  alm_say "== fuzz smoke run (${ALM_FUZZ_SECONDS}s a target)"
  for target in $(alm_fuzz_targets); do alm_fuzz_one "$target" || status=1; done
  return "$status"
}
