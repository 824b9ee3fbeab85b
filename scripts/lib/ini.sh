# Reading and writing one key of an INI-form file from the scripts, the way the program does:
# section and key names without regard to case, blanks around the value removed.

# ini_get FILE SECTION KEY: prints the value; status 1 when the key is missing.
ini_get() {
  [ -f "$1" ] || return 1
  INI_SECTION=$2 INI_KEY=$3 awk '
    BEGIN { section = ENVIRON["INI_SECTION"]; key = ENVIRON["INI_KEY"] }
    function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t\r]+$/, "", s); return s }
    { line = $0; sub(/\r$/, "", line) }
    line ~ /^[ \t]*\[/ {
      name = line; sub(/^[ \t]*\[/, "", name); sub(/\].*$/, "", name)
      inside = (tolower(trim(name)) == tolower(section)); next
    }
    inside {
      eq = index(line, "=")
      if (eq > 0 && tolower(trim(substr(line, 1, eq - 1))) == tolower(key)) {
        print trim(substr(line, eq + 1)); found = 1; exit
      }
    }
    END { exit found ? 0 : 1 }' "$1"
}

# ini_set FILE SECTION KEY VALUE: replaces the key, or adds it (and the section) when missing.
# Lines end in CR LF, as in the files the program and the simulator write.
ini_set() {
  local file=$1 tmp
  tmp=$(mktemp)
  [ -f "$file" ] || : >"$file"
  # Through the environment: awk -v would read the backslashes of Windows paths as escapes.
  INI_SECTION=$2 INI_KEY=$3 INI_VALUE=$4 awk '
    BEGIN { section = ENVIRON["INI_SECTION"]; key = ENVIRON["INI_KEY"]; value = ENVIRON["INI_VALUE"] }
    function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t\r]+$/, "", s); return s }
    function emit(s) { printf "%s\r\n", s }
    { line = $0; sub(/\r$/, "", line) }
    line ~ /^[ \t]*\[/ {
      if (inside && !done) { emit(key "=" value); done = 1 }
      name = line; sub(/^[ \t]*\[/, "", name); sub(/\].*$/, "", name)
      inside = (tolower(trim(name)) == tolower(section))
      emit(line); next
    }
    inside && !done {
      eq = index(line, "=")
      if (eq > 0 && tolower(trim(substr(line, 1, eq - 1))) == tolower(key)) {
        emit(trim(substr(line, 1, eq - 1)) "=" value); done = 1; next
      }
    }
    { emit(line) }
    END {
      if (!done && inside) emit(key "=" value)
      else if (!done) { emit("[" section "]"); emit(key "=" value) }
    }' "$file" >"$tmp" && mv "$tmp" "$file"
}
