# The program's own geometry and the constants the scripts share with it, as the native build writes
# them from the C++ (tools/layoutgen): the windows' client sizes and captions, their controls'
# rectangles in pixels at 96 dots per inch, spots of their backgrounds that no control covers, the
# picture package's length limit and its marker.
# Source after common.sh. Each lookup prints its answer; when the file or the entry is missing it
# says so on standard error and fails.
ALM_LAYOUT="$ALM_NATIVE_BUILD/generated/program_layout.txt"

alm_layout_built() { [ -f "$ALM_LAYOUT" ]; }

# alm_layout_field KIND NAME... : the fields after the key (KIND and NAMEs) of the first record that
# starts with it, the rest of the line as it stands.
alm_layout_field() {
  local key="$*"
  alm_layout_built || { alm_say "no $ALM_LAYOUT: the native build makes it (scripts/build.sh)"; return 1; }
  awk -v key="$key " 'index($0, key) == 1 { print substr($0, length(key) + 1); found = 1; exit }
    END { exit !found }' "$ALM_LAYOUT" || { alm_say "no '$key' in $ALM_LAYOUT"; return 1; }
}

# alm_window_size FORM: "WIDTHxHEIGHT" of the window's client area.
alm_window_size() {
  local fields width height
  fields=$(alm_layout_field window "$1") || return 1
  read -r width height _ <<<"$fields"
  printf '%sx%s\n' "$width" "$height"
}

# alm_window_caption FORM
alm_window_caption() {
  local fields
  fields=$(alm_layout_field window "$1") || return 1
  cut -d ' ' -f 3- <<<"$fields"
}

# alm_control_rect FORM CONTROL: "LEFT TOP WIDTH HEIGHT" in pixels of the window's client area.
alm_control_rect() { alm_layout_field control "$1" "$2"; }

# alm_background_spot FORM: "X Y", a point of the window's background that no control covers, in
# pixels of the client area.
alm_background_spot() { alm_layout_field spot "$1"; }

# alm_controls_at FORM "LEFT TOP WIDTH HEIGHT": the names of the window's controls that have exactly
# that rectangle, one a line.
alm_controls_at() {
  alm_layout_built || { alm_say "no $ALM_LAYOUT: the native build makes it (scripts/build.sh)"; return 1; }
  awk -v form="$1" -v rect="$2" '$1 == "control" && $2 == form && ($4 " " $5 " " $6 " " $7) == rect {print $3}' \
    "$ALM_LAYOUT"
}

# alm_program_constant NAME: the value, its escapes undone (printf %b), without a line end of its own.
alm_program_constant() {
  local value
  value=$(alm_layout_field constant "$1") || return 1
  printf '%b' "$value"
}
