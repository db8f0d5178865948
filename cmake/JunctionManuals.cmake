# What a Debian system keeps beside the programs: a manual page for each,
# made by help2man from the program's own --help and --version (so that a
# page cannot drift from the options the program takes), the bash completion
# of their options (which reads the same --help when it completes), and the
# changelog. Linux only.
if(NOT (UNIX AND NOT APPLE))
    return()
endif()

set(junction_changelog ${PROJECT_SOURCE_DIR}/data/changelog)
set(junction_generated ${CMAKE_BINARY_DIR}/generated)

# The changelog, compressed without a name or time stamp in the gzip header,
# as Debian keeps it: the same bytes from every build.
find_program(JUNCTION_GZIP gzip)
if(JUNCTION_GZIP)
    add_custom_command(OUTPUT ${junction_generated}/changelog.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${junction_generated}
        COMMAND ${JUNCTION_GZIP} -9n -c ${junction_changelog} > ${junction_generated}/changelog.gz
        DEPENDS ${junction_changelog}
        COMMENT "Compressing the changelog"
        VERBATIM)
    add_custom_target(junction_changelog ALL DEPENDS ${junction_generated}/changelog.gz)
    install(FILES ${junction_generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
    message(STATUS "gzip not found: the changelog is not installed")
endif()

install(FILES ${PROJECT_SOURCE_DIR}/data/junction.bash-completion
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME junction)
install(FILES ${PROJECT_SOURCE_DIR}/data/junction.bash-completion
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME junction-sim)

# The manual pages need the programs to run where they are built; a cross
# build leaves them out.
find_program(JUNCTION_HELP2MAN help2man)
if(CMAKE_CROSSCOMPILING OR NOT JUNCTION_HELP2MAN OR NOT JUNCTION_GZIP)
    message(STATUS "help2man or gzip not found, or a cross build: the manual pages are not made")
    return()
endif()
# The pages carry the date of the newest changelog entry, not the day of
# the build.
set(junction_manual_date)
find_program(JUNCTION_DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(JUNCTION_DPKG_PARSECHANGELOG)
    execute_process(COMMAND ${JUNCTION_DPKG_PARSECHANGELOG} -l ${junction_changelog} -STimestamp
        OUTPUT_VARIABLE junction_changelog_time OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE junction_changelog_result ERROR_QUIET)
    if(junction_changelog_result EQUAL 0 AND junction_changelog_time MATCHES "^[0-9]+$")
        set(junction_manual_date SOURCE_DATE_EPOCH=${junction_changelog_time})
    endif()
endif()
set(JUNCTION_MANUAL_PAGES)
# program: the target; name: the page's one-line description. The page's
# sections beyond the options (examples, where the manual is) come from
# data/man/PROGRAM.h2m.
function(junction_add_manual_page program name)
    set(page ${junction_generated}/man/${program}.1)
    set(include ${PROJECT_SOURCE_DIR}/data/man/${program}.h2m)
    # In English whatever the builder's locale, and without a display; the
    # sanitizer build's programs run here too, without leak reports.
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${junction_generated}/man
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 LANGUAGE= QT_QPA_PLATFORM=offscreen
            ASAN_OPTIONS=detect_leaks=0 ${junction_manual_date}
            ${JUNCTION_HELP2MAN} --no-info --section=1 --name=${name} --include=${include}
            --output=${page} $<TARGET_FILE:${program}>
        COMMAND ${JUNCTION_GZIP} -9n -f ${page}
        DEPENDS ${program} ${include}
        COMMENT "Writing the manual page of ${program}"
        VERBATIM)
    add_custom_target(${program}_manual ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    set(JUNCTION_MANUAL_PAGES ${JUNCTION_MANUAL_PAGES} ${program} PARENT_SCOPE)
endfunction()
junction_add_manual_page(junction "animated road traffic at a junction")
junction_add_manual_page(junction-sim "the junction traffic without a window, as data, pictures and sweeps")
