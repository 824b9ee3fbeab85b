# Assembling the program folder (dist/) from the builds. Source after common.sh and layout.sh.

# The folders beside the program; each is created, kept when empty.
ALM_DIST_FOLDERS=(Data Images Clouds Scenarios)

# What the native build generates, relative to its build folder, and where it goes in dist/
# ("." is beside the program). A folder's contents are copied; a missing source is skipped, so a
# generator added later needs one line here.
ALM_DIST_TABLE=(
  "generated/Data            Data"
  "generated/Clouds          Clouds"
  "generated/aerolume.chm    ."
)

# The pictures reach Images only through the first-run package, the cross build's images.exe under
# the name the program looks for; its first start unpacks them. The program tells the package from
# the marker that replaces it by its length (the constant package_minimum_length of layout.sh).
ALM_DIST_PACKAGE_BUILT=tools/imagepack/images.exe
ALM_DIST_PACKAGE=Images/images.pak

alm_copy_generated() {  # source target
  if [ -d "$1" ]; then
    cp -R "$1/." "$2/"
  elif [ -f "$1" ]; then
    cp "$1" "$2/"
  fi
}

# dist/ is used on Windows, where names differ only by case are one file.
alm_check_case_clashes() {
  local clashes
  clashes=$(cd "$1" && find . -mindepth 1 | tr '[:upper:]' '[:lower:]' | sort | uniq -d)
  [ -z "$clashes" ] || alm_die "names in $1 that differ only in case: $clashes"
}

# The program must start on a bare Windows: the compiler's runtime is linked in, not beside it.
alm_check_no_runtime_dlls() {
  local imports
  imports=$(objdump -p "$1" 2>/dev/null | awk '/DLL Name:/ {print $3}')
  if grep -qiE '^lib(stdc\+\+|gcc|winpthread)' <<<"$imports"; then
    alm_die "$1 needs the compiler's runtime DLLs: $(tr '\n' ' ' <<<"$imports")"
  fi
}

# The program's manifest asks for Common Controls 6 and DPI awareness, and for no execution level:
# with one, Windows would stop virtualising it like the simulator (see alm.exe.manifest).
alm_check_manifest() {  # exe
  local text
  text=$(strings -n 8 "$1")
  grep -q 'Microsoft\.Windows\.Common-Controls' <<<"$text" && grep -q '<dpiAware' <<<"$text" ||
    alm_die "$1 has lost its manifest's Common Controls 6 or DPI awareness"
  if grep -q 'requestedExecutionLevel' <<<"$text"; then
    alm_die "$1 asks for an execution level: Windows would no longer virtualise it like the simulator"
  fi
}

# The cross build's strip, as its toolchain named it.
alm_cross_strip() {  # cross_build
  local strip
  strip=$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$1/CMakeCache.txt" 2>/dev/null)
  [ -n "$strip" ] && [ -x "$strip" ] || alm_die "no strip program named in $1/CMakeCache.txt"
  printf '%s' "$strip"
}

# The shipped programs carry no symbols: the build tree keeps the unstripped ones for debugging.
alm_copy_stripped() {  # cross_build from to
  "$(alm_cross_strip "$1")" --strip-all -o "$3" "$2" || alm_die "could not strip $2"
}

alm_copy_package() {  # cross_build dist
  local package="$1/$ALM_DIST_PACKAGE_BUILT" length minimum
  minimum=$(alm_program_constant package_minimum_length) || return 1
  [ -f "$package" ] || { alm_say "images.exe not built in $1"; return 1; }
  alm_check_no_runtime_dlls "$package"
  alm_copy_stripped "$1" "$package" "$2/$ALM_DIST_PACKAGE"
  length=$(stat -c %s "$2/$ALM_DIST_PACKAGE")
  [ "$length" -gt "$minimum" ] ||
    alm_die "$package is only $length bytes: the program would take it for the marker"
}

# alm_assemble_dist CROSS_BUILD DIST: alm.exe and the picture package from the cross build, the
# rest from the native build.
alm_assemble_dist() {
  local cross=$1 dist=$2 exe entry from to folder
  exe=$(find "$cross" -maxdepth 4 -name alm.exe -type f | head -n 1)
  [ -n "$exe" ] || { alm_say "alm.exe not built in $cross"; return 1; }
  rm -rf "$dist"
  mkdir -p "$dist"
  for folder in "${ALM_DIST_FOLDERS[@]}"; do mkdir -p "$dist/$folder"; done
  alm_check_no_runtime_dlls "$exe"
  alm_copy_stripped "$cross" "$exe" "$dist/alm.exe"
  alm_check_manifest "$dist/alm.exe"
  for entry in "${ALM_DIST_TABLE[@]}"; do
    read -r from to <<<"$entry"
    mkdir -p "$dist/$to"
    alm_copy_generated "$ALM_NATIVE_BUILD/$from" "$dist/$to"
  done
  alm_copy_package "$cross" "$dist" || return 1
  alm_check_case_clashes "$dist"
}
