# The web page (web/): built by script/web into web/ of the build folder when
# emscripten's em++, node and npm are there (JUNCTION_WEB), then installed
# under share/junction/web and tested in tests/web. The engine's own build
# (emscripten, -DJUNCTION_WEB_ENGINE=ON) goes into web-engine/.
find_program(JUNCTION_EMXX em++)
find_program(JUNCTION_NODE node)
find_program(JUNCTION_NPM npm)
# The tools must run, not only be there: emscripten's em++ stops at once
# when its node or Debian's acorn is missing.
set(junction_web_default OFF)
set(junction_web_reason "em++, node or npm is missing")
if(JUNCTION_EMXX AND JUNCTION_NODE AND JUNCTION_NPM)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "NODE_PATH=$ENV{NODE_PATH}:/usr/share/nodejs"
            ${JUNCTION_EMXX} --version
        RESULT_VARIABLE junction_emxx_result OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND ${JUNCTION_NODE} --version
        RESULT_VARIABLE junction_node_result OUTPUT_QUIET ERROR_QUIET)
    if(junction_emxx_result EQUAL 0 AND junction_node_result EQUAL 0)
        set(junction_web_default ON)
    else()
        set(junction_web_reason "em++ --version or node --version fails")
    endif()
endif()
option(JUNCTION_WEB "Build the web page (needs em++, node and npm)" ${junction_web_default})
if(NOT JUNCTION_WEB)
    message(STATUS "The web page is not built: ${junction_web_reason} (script/bootstrap installs them)")
    return()
endif()

set(JUNCTION_WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/web)
if(JUNCTION_WERROR)
    set(junction_web_werror JUNCTION_WERROR=1)
else()
    set(junction_web_werror)
endif()
# Every build brings the page up to date: the engine's build is incremental,
# npm ci runs when the lock file changed, and esbuild takes a fraction of a
# second.
add_custom_target(junction_web_page ALL
    COMMAND ${CMAKE_COMMAND} -E env WEB_ENGINE_BUILD_DIR=${CMAKE_BINARY_DIR}/web-engine ${junction_web_werror}
        ${PROJECT_SOURCE_DIR}/script/web --build-only --out ${JUNCTION_WEB_PAGE_DIR}
    COMMENT "Building the web page into ${JUNCTION_WEB_PAGE_DIR}"
    VERBATIM)
install(DIRECTORY ${JUNCTION_WEB_PAGE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/junction/web OPTIONAL)
