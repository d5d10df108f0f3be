# Warnings on for our own targets only; third-party headers come in as SYSTEM.
add_library(threehands_warnings INTERFACE)
target_compile_options(threehands_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough
  # GCC 12 reports std::string and streambuf internals as overlapping or null in optimised
  # builds; those are false alarms inside the standard library, not in our code.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
  $<$<BOOL:${THREEHANDS_WERROR}>:-Werror>)

# threehands_add_library(name SOURCES...) : a static library of ours with warnings on.
function(threehands_add_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${THREEHANDS_SRC})
  target_link_libraries(${name} PRIVATE threehands_warnings)
endfunction()
