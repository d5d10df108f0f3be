# The browser build (Debian's emscripten): the game's libraries, the canvas back end and the page.
# Nothing here is downloaded: no SDL, SQLite, curl or FreeType, only what the toolchain ships.
set(THREEHANDS_SRC ${CMAKE_CURRENT_SOURCE_DIR}/src)
# The menu's pictures are painted in code before its first frame: the painting, the lettering
# and the drawing are built for speed (a third sooner than built for size); the rest of the game
# (screens, rules, store), which runs once or rarely, is built for size, 60 KB less to download
# with brotli.
# Each file gets one of the two flags: the toolchain keeps "for size" from any -Os or -Oz it
# sees, even before a later -O3. A target marked THREEHANDS_WEB_HOT is built for speed.
set(THREEHANDS_WEB_OPTIMISE "-O3" CACHE STRING "The optimisation of the browser build's painting and drawing")
set(THREEHANDS_WEB_OPTIMISE_REST "-Oz" CACHE STRING "The optimisation of the rest of the browser build")
set(CMAKE_C_FLAGS_RELEASE "-DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-DNDEBUG")
add_compile_options("$<$<CONFIG:Release>:$<IF:$<BOOL:$<TARGET_PROPERTY:THREEHANDS_WEB_HOT>>,${THREEHANDS_WEB_OPTIMISE},${THREEHANDS_WEB_OPTIMISE_REST}>>")
# The toolchain leaves C++ exception catching off unless asked, which makes every `catch` dead
# and turns a damaged record into a stopped game: on for every file and at the link. "wasm" is
# the browser's own exception handling (Chrome 95, Firefox 100, Safari 15.2 and later): some
# 350 KB smaller than "js" (35 KB with brotli), and no call goes out through the page's script
# to be caught there. "js" runs in older browsers too.
set(THREEHANDS_WEB_EXCEPTIONS "wasm" CACHE STRING "How the browser build catches exceptions: js or wasm")
if(THREEHANDS_WEB_EXCEPTIONS STREQUAL "wasm")
  set(threehands_exceptions -fwasm-exceptions)
elseif(THREEHANDS_WEB_EXCEPTIONS STREQUAL "js")
  set(threehands_exceptions -fexceptions -sDISABLE_EXCEPTION_CATCHING=0)
else()
  message(FATAL_ERROR "THREEHANDS_WEB_EXCEPTIONS is js or wasm, not '${THREEHANDS_WEB_EXCEPTIONS}'")
endif()
add_compile_options(${threehands_exceptions})
add_link_options(${threehands_exceptions})

# nlohmann/json is header-only; the toolchain's sysroot does not see /usr/include, so only that
# one folder is handed over (through a link, never the whole of /usr/include).
set(threehands_json_root ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${threehands_json_root})
if(NOT EXISTS ${threehands_json_root}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${threehands_json_root}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${threehands_json_root}
  INTERFACE_INCLUDE_DIRECTORIES ${threehands_json_root})

foreach(dir platform assets cards table players displays profile rewards shell screens)
  add_subdirectory(src/${dir})
endforeach()

# The text module's layout and markup as on the desktop; its faces are the browser's own
# lettering of the shipped font, drawn by the canvas (backends/web/CanvasFont.cpp).
threehands_add_library(threehands_text
  src/text/Markup.cpp
  src/text/TextLayout.cpp
  src/text/TextRenderer.cpp
  src/text/Utf8.cpp
  src/backends/web/CanvasFont.cpp
  src/backends/web/CanvasFonts.cpp
)
target_link_libraries(threehands_text PUBLIC threehands_platform)

add_subdirectory(src/backends/web)

# The app for the page: the screens' registry and state, over the browser back end.
threehands_add_library(threehands_webapp
  src/app/AppState.cpp
  src/app/ScoreCardAutoNext.cpp
)
target_link_libraries(threehands_webapp PUBLIC threehands_platform threehands_screens)

# What the start spends its time in.
set_target_properties(threehands_assets threehands_text threehands_platform threehands_browser
                      PROPERTIES THREEHANDS_WEB_HOT ON)

set(threehands_page ${THREEHANDS_SRC}/backends/web/page)
add_executable(threehands src/app/WebMain.cpp)
target_link_libraries(threehands PRIVATE threehands_webapp threehands_browser threehands_screens
                                         threehands_assets threehands_warnings)
set_target_properties(threehands PROPERTIES SUFFIX ".js")
# The page calls the exports by name; the runtime stays after main().
target_link_options(threehands PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=32MB
  -sMAX_WEBGL_VERSION=1
  -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_th_page_pointer,_th_page_back,_th_page_key,_th_page_resize,_th_page_hidden,_th_page_upright,_th_page_status,_th_page_control,_th_page_targets,_th_web_done,_th_audio_prepare
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,addRunDependency,removeRunDependency
  -sINCOMING_MODULE_JS_API=arguments,print,printErr,preRun,onRuntimeInitialized,onAbort,canvas,locateFile,instantiateWasm
  -lGL
  $<$<CONFIG:Release>:${THREEHANDS_WEB_OPTIMISE}>)

# The stored-data damage tables of the desktop's tests, built for node (scripts/test-web).
option(THREEHANDS_WEB_TESTS "Build the damage tables for node with the browser's toolchain" OFF)
if(THREEHANDS_WEB_TESTS)
  add_subdirectory(tests/browser/wasm)
endif()

# The icon painter for node, run by scripts/build-web to draw the page's icons at every size.
add_executable(threehands-icons src/app/WebIcons.cpp)
target_link_libraries(threehands-icons PRIVATE threehands_assets threehands_warnings)
set_target_properties(threehands-icons PROPERTIES SUFFIX ".js")
target_link_options(threehands-icons PRIVATE
  -sENVIRONMENT=node
  -sMODULARIZE=1
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_th_icon_paint
  $<$<CONFIG:Release>:${THREEHANDS_WEB_OPTIMISE}>)
