# Runs every sample command the README shows, as a reader would copy it, from the source folder,
# each with a fresh data folder of its own: a sample that needs another seed or another day than
# the README gives fails here.
file(STRINGS ${SOURCE}/README.md lines REGEX "^    threehands --headless .*scripts/samples/")
list(LENGTH lines count)
if(count EQUAL 0)
  message(FATAL_ERROR "the README shows no sample command")
endif()
set(n 0)
foreach(line IN LISTS lines)
  math(EXPR n "${n} + 1")
  string(STRIP "${line}" command)
  set(data ${WORK}/sample-${n})
  file(REMOVE_RECURSE ${data})
  # The README's throw-away folder becomes one of the build's.
  string(REGEX REPLACE "--data-dir [^ ]+" "--data-dir ${data}" command "${command}")
  separate_arguments(args UNIX_COMMAND "${command}")
  list(REMOVE_AT args 0)
  execute_process(COMMAND ${APP} ${args} WORKING_DIRECTORY ${SOURCE}
                  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "'${line}' exited with ${status}:\n${err}")
  endif()
endforeach()
message(STATUS "${count} sample commands of the README ran through")
