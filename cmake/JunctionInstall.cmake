# What `cmake --install` puts beside the two programs on a freedesktop system:
# the menu entry, the software centre's metainfo, the icon in every size the
# menus ask for, and the documentation. The programs' own install() rules are
# in their folders.

set(JUNCTION_APP_ID io.github.junction_traffic.Junction)
set(junction_data ${PROJECT_SOURCE_DIR}/data)
set(JUNCTION_ICON_SVG ${junction_data}/icons/${JUNCTION_APP_ID}.svg)
# Sizes of the PNG icons, in pixels; the hicolor theme's usual ones.
set(JUNCTION_ICON_SIZES 16 22 24 32 48 64 128 256)

if(UNIX AND NOT APPLE)
    install(FILES ${junction_data}/${JUNCTION_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${junction_data}/${JUNCTION_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${JUNCTION_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

    # The PNGs are rendered from the SVG when the program is built, so the
    # drawing has one source.
    find_program(JUNCTION_RSVG_CONVERT rsvg-convert)
    if(JUNCTION_RSVG_CONVERT)
        set(junction_icon_pngs)
        foreach(size IN LISTS JUNCTION_ICON_SIZES)
            set(dir ${CMAKE_BINARY_DIR}/generated/icons/${size}x${size})
            set(png ${dir}/${JUNCTION_APP_ID}.png)
            add_custom_command(OUTPUT ${png}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
                COMMAND ${JUNCTION_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${JUNCTION_ICON_SVG}
                DEPENDS ${JUNCTION_ICON_SVG}
                COMMENT "Rendering the ${size}x${size} icon"
                VERBATIM)
            list(APPEND junction_icon_pngs ${png})
            install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
        endforeach()
        add_custom_target(junction_icons ALL DEPENDS ${junction_icon_pngs})
    else()
        message(STATUS "rsvg-convert not found (package librsvg2-bin): only the scalable icon is installed")
    endif()
endif()

# The README links the pages of doc/ and shows its pictures, so they go along
# at the same place. The copyright file is in Debian's machine-readable
# format, at the place a Debian package has it.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${junction_data}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB junction_doc_files ${PROJECT_SOURCE_DIR}/doc/*.png ${PROJECT_SOURCE_DIR}/doc/*.md)
install(FILES ${junction_doc_files} DESTINATION ${CMAKE_INSTALL_DOCDIR}/doc)

# An installed program finds a Qt outside the system's library folders (one
# from Qt's installer) where it was linked from. For Debian's Qt the path
# stays empty, as a package wants it.
set_target_properties(junction junction-sim PROPERTIES INSTALL_RPATH_USE_LINK_PATH ON)

# The macOS bundle's Info.plist: the name in the menu bar and the version in
# the Finder.
set_target_properties(junction PROPERTIES
    MACOSX_BUNDLE_BUNDLE_NAME "Junction traffic"
    MACOSX_BUNDLE_GUI_IDENTIFIER ${JUNCTION_APP_ID}
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION})

# The scenarios that come with the program, beside it under share/ both where
# it is installed and in the build tree, where the window finds them the same
# way (bin/../share/junction/scenarios).
file(GLOB junction_scenarios ${junction_data}/scenarios/*.json)
install(FILES ${junction_scenarios} DESTINATION ${CMAKE_INSTALL_DATADIR}/junction/scenarios)
foreach(scenario IN LISTS junction_scenarios)
    get_filename_component(name ${scenario} NAME)
    configure_file(${scenario} ${CMAKE_BINARY_DIR}/share/junction/scenarios/${name} COPYONLY)
endforeach()
