# threehands_version: the generated BuildInfo.h (version and commit) every command's --version
# reads; the header is brought up to date at every build.
set(THREEHANDS_GENERATED ${CMAKE_BINARY_DIR}/generated)
set(threehands_build_info_header ${THREEHANDS_GENERATED}/BuildInfo.h)
add_custom_target(threehands_build_info
  COMMAND ${CMAKE_COMMAND} -DOUT=${threehands_build_info_header} -DVERSION=${PROJECT_VERSION}
          -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/BuildInfo.cmake
  BYPRODUCTS ${threehands_build_info_header}
  COMMENT "Version header")
add_library(threehands_version INTERFACE)
target_include_directories(threehands_version INTERFACE ${THREEHANDS_GENERATED})
add_dependencies(threehands_version threehands_build_info)
