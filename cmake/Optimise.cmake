# Optimised builds: -O2 for Release, as distributions build, and link-time optimisation on
# request (the package turns it on: the game's binary comes out a quarter smaller and the
# opponents' decisions about a sixth faster).
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O2 -g -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g -DNDEBUG")

option(THREEHANDS_LTO "Link-time optimisation in optimised builds" OFF)
if(THREEHANDS_LTO)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT lto_supported OUTPUT lto_output LANGUAGES CXX)
  if(NOT lto_supported)
    message(FATAL_ERROR "THREEHANDS_LTO: the compiler cannot optimise at link time: ${lto_output}")
  endif()
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELWITHDEBINFO ON)
endif()
