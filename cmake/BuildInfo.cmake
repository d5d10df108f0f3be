# Writes BuildInfo.h with the version and the commit being built; run at every build, the
# header is rewritten only when the commit changed, so nothing else recompiles.
find_package(Git QUIET)
set(commit "")
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=12 HEAD
                  WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE commit
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed)
    set(commit "")
  endif()
endif()
set(text "// The version and commit this build came from; written by cmake/BuildInfo.cmake.
#pragma once

#include <string>

namespace th {
inline constexpr const char* kBuildVersion = \"${VERSION}\";
// Empty when the sources were not a git checkout.
inline constexpr const char* kBuildCommit = \"${commit}\";

// What every command's --version prints: \"PROGRAM 0.1 (commit 1a2b3c4d5e6f)\".
inline std::string buildVersionLine(const std::string& program) {
    std::string line = program + \" \" + kBuildVersion;
    if (kBuildCommit[0] != 0) {
        line += std::string(\" (commit \") + kBuildCommit + \")\";
    }
    return line;
}
}  // namespace th
")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
