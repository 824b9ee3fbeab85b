# Finds the TrueType fonts the built-in glyphs are made from (Debian package fonts-liberation):
# sets ALM_FONT_REGULAR and ALM_FONT_BOLD in the cache.
set(ALM_LIBERATION_DIRS /usr/share/fonts/truetype/liberation /usr/share/fonts/liberation
    /usr/share/fonts/truetype/liberation2)

function(alm_find_font var file pattern)
  if(${var} AND EXISTS "${${var}}")
    return()
  endif()
  find_program(ALM_FC_MATCH fc-match)
  if(ALM_FC_MATCH)
    execute_process(COMMAND ${ALM_FC_MATCH} -f "%{file}" "${pattern}" OUTPUT_VARIABLE found
                    RESULT_VARIABLE result ERROR_QUIET)
    get_filename_component(found_name "${found}" NAME)
    if(result EQUAL 0 AND found_name STREQUAL file AND EXISTS "${found}")
      set(${var} "${found}" CACHE FILEPATH "TrueType font for the built-in glyphs" FORCE)
      return()
    endif()
  endif()
  find_file(${var} ${file} PATHS ${ALM_LIBERATION_DIRS} NO_DEFAULT_PATH)
  if(NOT ${var})
    message(FATAL_ERROR "${file} not found: install the fonts-liberation package or set ${var}")
  endif()
endfunction()

alm_find_font(ALM_FONT_REGULAR LiberationSans-Regular.ttf "Liberation Sans:style=Regular")
alm_find_font(ALM_FONT_BOLD LiberationSans-Bold.ttf "Liberation Sans:style=Bold")
