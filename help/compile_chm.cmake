# Compiles the help file: run as a script by the helpfile target with
#   CHMCMD, CHMLS (may be empty), STAGE, OUTPUT, SOURCES (full paths) and TOPICS (file names).
# chmcmd reports broken links and missing files only as warnings and still succeeds; a help file with
# a dead link or a missing topic is a broken build here, so both end the build.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
foreach(source IN LISTS SOURCES)
  file(COPY ${source} DESTINATION ${STAGE})
endforeach()

execute_process(
  COMMAND ${CHMCMD} aerolume.hhp
  WORKING_DIRECTORY ${STAGE}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "(Warning|Error)")
  message(FATAL_ERROR "chmcmd could not compile the help file cleanly:\n${output}")
endif()
if(NOT EXISTS ${STAGE}/aerolume.chm)
  message(FATAL_ERROR "chmcmd wrote no aerolume.chm:\n${output}")
endif()

# The program opens its topics by exact name, so every topic must be inside under that name.
if(CHMLS)
  execute_process(
    COMMAND ${CHMLS} --no-page --name-only list ${STAGE}/aerolume.chm
    RESULT_VARIABLE result
    OUTPUT_VARIABLE listing
    ERROR_QUIET)
  string(REPLACE "\n" ";" entries "${listing}")
  list(TRANSFORM entries STRIP)
  foreach(topic IN LISTS TOPICS)
    if(NOT "/${topic}" IN_LIST entries)
      message(FATAL_ERROR "aerolume.chm lacks the topic \"${topic}\":\n${listing}")
    endif()
  endforeach()
endif()

get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
file(COPY_FILE ${STAGE}/aerolume.chm ${OUTPUT} ONLY_IF_DIFFERENT)
