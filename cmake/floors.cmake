# The floors of the program's folders, bottom up, and the build step that holds every #include to
# them: a folder may include its own headers and those of the floors below it, never one above.
# The libraries link the same way, but one include root serves every folder, so an upward include
# would still compile; this check makes it fail the build, naming the file and line.
#
# Each rule: a path prefix (a folder with its slash, or one file), then the prefixes it may include.
# The first rule whose prefix matches a file applies.
set(ALM_FLOOR_PLATFORM "gfx/ ui/ platform/platform.h platform/key_strokes.h platform/yield_pace.h")
set(ALM_FLOOR_COMMON "${ALM_FLOOR_PLATFORM} common/")
# The settings and flight files' part of common/, and the quick flight's window-free base above it,
# reach no control: only the platform's interface and its native-host header.
set(ALM_FLOOR_COMMON_FILES
  "gfx/ platform/platform.h ui/native_host.h common/atomic_write.h common/ini_files.h common/ini_text.h common/text_rules.h")
set(ALM_FLOOR_SIMULATOR "${ALM_FLOOR_COMMON} simulator/")
set(ALM_FLOOR_SCENARIOS "${ALM_FLOOR_SIMULATOR} scenarios/")
set(ALM_FLOOR_QUICKFLIGHT "${ALM_FLOOR_SCENARIOS} quickflight/")
set(ALM_FLOOR_RULES
  "gfx/=gfx/"
  "ui/=gfx/ ui/"
  "platform/platform.h=${ALM_FLOOR_PLATFORM}"
  "platform/key_strokes.h=${ALM_FLOOR_PLATFORM}"
  "platform/yield_pace.h=${ALM_FLOOR_PLATFORM}"
  "platform/headless/=${ALM_FLOOR_PLATFORM} platform/headless/"
  # WinMain starts the application object: the Win32 entry sits above every floor.
  "platform/win32/main_win32.cpp=${ALM_FLOOR_QUICKFLIGHT} app/ platform/win32/"
  "platform/win32/program_start=${ALM_FLOOR_QUICKFLIGHT} app/ platform/win32/"
  "platform/win32/=${ALM_FLOOR_PLATFORM} platform/win32/"
  "common/atomic_write=${ALM_FLOOR_COMMON_FILES}"
  "common/ini_files=${ALM_FLOOR_COMMON_FILES}"
  "common/ini_text=${ALM_FLOOR_COMMON_FILES}"
  "common/text_rules=${ALM_FLOOR_COMMON_FILES}"
  "common/=${ALM_FLOOR_COMMON}"
  "simulator/=${ALM_FLOOR_SIMULATOR}"
  "scenarios/=${ALM_FLOOR_SCENARIOS}"
  "quickflight/base/=${ALM_FLOOR_COMMON_FILES} quickflight/base/"
  "quickflight/=${ALM_FLOOR_QUICKFLIGHT}"
  "app/=${ALM_FLOOR_QUICKFLIGHT} app/")

set(ALM_FLOOR_FOLDERS gfx ui platform common simulator scenarios quickflight app)
set(ALM_FLOOR_GLOBS)
foreach(folder IN LISTS ALM_FLOOR_FOLDERS)
  list(APPEND ALM_FLOOR_GLOBS ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
endforeach()
file(GLOB_RECURSE ALM_FLOOR_SOURCES CONFIGURE_DEPENDS ${ALM_FLOOR_GLOBS})

set(ALM_FLOOR_STAMP ${CMAKE_BINARY_DIR}/floors.stamp)
add_custom_command(
  OUTPUT ${ALM_FLOOR_STAMP}
  COMMAND ${CMAKE_COMMAND}
    -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DSTAMP=${ALM_FLOOR_STAMP}
    "-DRULES=${ALM_FLOOR_RULES}"
    "-DFOLDERS=${ALM_FLOOR_FOLDERS}"
    -P ${CMAKE_SOURCE_DIR}/cmake/check_floors.cmake
  DEPENDS ${ALM_FLOOR_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/check_floors.cmake ${CMAKE_SOURCE_DIR}/cmake/floors.cmake
  COMMENT "Checking that every #include stays on its floor"
  VERBATIM)
add_custom_target(alm_floor_check ALL DEPENDS ${ALM_FLOOR_STAMP})

# Every library of the program waits for the check, so no build compiles past an upward include.
function(alm_after_floor_check)
  foreach(target IN LISTS ARGN)
    add_dependencies(${target} alm_floor_check)
  endforeach()
endfunction()
