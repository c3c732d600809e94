# The browser build: `emcmake cmake -DQF_WEB_PREFIX=<libs>` (web.sh does it). The same modules as
# the desktop game, against SDL2, SDL2_ttf (with freetype), SDL2_image and SDL2_mixer built for
# the web from Debian's source packages by web/build-libs.sh. No tests or benchmarks: the web
# build runs in the browser test (tests/web/).
set(QF_WEB_PREFIX "$ENV{QF_WEB_CACHE}/prefix" CACHE PATH "Where web/build-libs.sh installed the web libraries")
set(QF_TESTS OFF)
set(QF_BENCH OFF)
set(QF_SANITIZE OFF)
if(NOT EXISTS ${QF_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "no web libraries in ${QF_WEB_PREFIX}: run web/build-libs.sh first")
endif()

# emscripten's own SDL ports download at build time; ours are built already, so link them by
# path and keep the ports off.
# libc++ 13 has its coroutines only under std::experimental, which clang 14 warns is going.
add_compile_options(-sUSE_SDL=0 -fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-sUSE_SDL=0 -fexceptions)

# The window, sound, picture and text libraries under the target name the modules already use.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${QF_WEB_PREFIX}/include/SDL2;${QF_WEB_PREFIX}/include"
  INTERFACE_LINK_LIBRARIES
    "${QF_WEB_PREFIX}/lib/libSDL2_mixer.a;${QF_WEB_PREFIX}/lib/libSDL2_image.a;${QF_WEB_PREFIX}/lib/libSDL2_ttf.a;${QF_WEB_PREFIX}/lib/libfreetype.a;${QF_WEB_PREFIX}/lib/libSDL2.a")

# nlohmann-json is headers only: Debian's copy, seen through a folder of its own so that the
# rest of /usr/include (the desktop's C library) stays out of the web compiler's way.
find_path(QF_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT QF_NLOHMANN_INCLUDE)
  message(FATAL_ERROR "nlohmann/json.hpp not found (Debian's nlohmann-json3-dev)")
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/web-include)
file(CREATE_LINK ${QF_NLOHMANN_INCLUDE}/nlohmann ${CMAKE_BINARY_DIR}/web-include/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/web-include)

# CMake 3.25 knows no whole-archive link for Emscripten; wasm-ld takes the GNU switches.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The executable becomes quillfen.js + .wasm + .data beside the project's own page (web/).
function(qf_web_executable target)
  set(web ${CMAKE_SOURCE_DIR}/web)
  set(out ${CMAKE_BINARY_DIR}/bin)
  set(data ${CMAKE_BINARY_DIR}/web-data)
  # The data the page downloads: the resource store and the font cut to the game's characters
  # (gathered again on any change under assets/ or in the sources' text).
  file(GLOB_RECURSE text_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/* ${CMAKE_SOURCE_DIR}/*.cpp
    ${CMAKE_SOURCE_DIR}/*.h)
  list(FILTER text_files EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/(build|tests)")
  add_custom_command(OUTPUT ${data}/stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${data}/assets
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${data}/assets
    COMMAND python3 ${web}/subset_font.py --source ${CMAKE_SOURCE_DIR} --out ${data}/font/quillfen.ttf
    COMMAND ${CMAKE_COMMAND} -E touch ${data}/stamp
    DEPENDS ${web}/subset_font.py ${text_files}
    COMMENT "Gathering the web data (assets, font cut to the game's characters)")
  add_custom_target(web_data DEPENDS ${data}/stamp)
  add_dependencies(${target} web_data)

  # SDL 2.26 calls these from its JS side; the `$` survives only in a response file.
  file(WRITE ${CMAKE_BINARY_DIR}/web-link.rsp
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    "@${CMAKE_BINARY_DIR}/web-link.rsp"
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0 -sENVIRONMENT=web
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"IDBFS\",\"callMain\"]"
    "SHELL:--preload-file ${data}/assets@/assets"
    "SHELL:--preload-file ${data}/font@/font")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  # The page, its script and the precompressed copies the server hands out.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${web}/index.html ${web}/shell.js ${out}/
    COMMAND python3 ${web}/compress.py ${out}
    COMMENT "Copying the page and compressing the download")
endfunction()
