# What the Windows build adds to the two programs: the icon, drawn from the
# one SVG (rsvg-convert for the sizes, icotool for the .ico), and the
# manifest (UTF-8 narrow strings), both as resources compiled by windres.
# script/windows puts the .ico into the portable folder and the installer.
if(NOT WIN32)
    return()
endif()

enable_language(RC)
set(junction_windows_dir ${CMAKE_BINARY_DIR}/generated/windows)
set(junction_ico ${junction_windows_dir}/junction.ico)
find_program(JUNCTION_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(JUNCTION_ICOTOOL icotool REQUIRED)
set(junction_ico_pngs)
foreach(size 16 24 32 48 64 256)
    set(png ${junction_windows_dir}/icon-${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${junction_windows_dir}
        COMMAND ${JUNCTION_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${JUNCTION_ICON_SVG}
        DEPENDS ${JUNCTION_ICON_SVG}
        VERBATIM)
    list(APPEND junction_ico_pngs ${png})
endforeach()
add_custom_command(OUTPUT ${junction_ico}
    COMMAND ${JUNCTION_ICOTOOL} --create --output=${junction_ico} ${junction_ico_pngs}
    DEPENDS ${junction_ico_pngs}
    COMMENT "Making the Windows icon"
    VERBATIM)

add_custom_target(junction_windows_icon ALL DEPENDS ${junction_ico})

set(junction_manifest ${PROJECT_SOURCE_DIR}/data/windows/junction.manifest)
foreach(program junction junction-sim)
    set(rc ${junction_windows_dir}/${program}.rc)
    file(WRITE ${rc}.in "1 ICON \"${junction_ico}\"\n1 24 \"${junction_manifest}\"\n")
    configure_file(${rc}.in ${rc} COPYONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${junction_ico};${junction_manifest}")
    target_sources(${program} PRIVATE ${rc})
    add_dependencies(${program} junction_windows_icon)
endforeach()
