# CPack: `cpack -G DEB` in the build folder makes a Debian package of what
# `cmake --install` installs, under /usr. Its library dependencies come from
# the programs themselves through dpkg-shlibdeps (package dpkg-dev).

set(JUNCTION_PACKAGE_CONTACT "Junction traffic maintainers <maintainers@junction-traffic.invalid>"
    CACHE STRING "Maintainer named in the packages")
set(JUNCTION_HOMEPAGE "https://github.com/junction-traffic/junction"
    CACHE STRING "Home page named in the packages")

set(CPACK_PACKAGE_NAME junction)
set(CPACK_PACKAGE_VENDOR "The junction traffic developers")
set(CPACK_PACKAGE_CONTACT ${JUNCTION_PACKAGE_CONTACT})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animated road traffic at a junction")
set(CPACK_PACKAGE_DESCRIPTION
"A desktop program that animates the cars on a main road with a branch that
turns off to the lower right: cars follow, brake and turn off in groups, and
five boxes steer the traffic while it runs. The command line program
junction-sim runs the same model without a window and writes it out as CSV
files and a summary.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${JUNCTION_HOMEPAGE})
# The build type keeps debugging information; the package does not.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${JUNCTION_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: Qt's platform
# plugins, the font the form is laid out in and the diagram's font. Debian 12 ships the xcb and
# offscreen plugins (the window's and the pictures of junction-sim) in
# libqt6gui6 itself, which dpkg-shlibdeps finds; qt6-qpa-plugins holds the
# others and is named so that a later split of the plugins keeps them. On a
# Wayland desktop the window runs natively with qt6-wayland, and through
# XWayland without it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
# The Python module is built for one version of Python, and imports numpy.
if(JUNCTION_PYTHON_DEPENDS)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${JUNCTION_PYTHON_DEPENDS}")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# On Windows and macOS the programs are made self-contained by windeployqt
# and macdeployqt after the install (see the README); no package is made
# there.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR DEB)
    find_program(JUNCTION_DPKG_SHLIBDEPS dpkg-shlibdeps)
    if(NOT JUNCTION_DPKG_SHLIBDEPS)
        message(WARNING "dpkg-shlibdeps not found (package dpkg-dev): a DEB made here names no library it needs")
    endif()
endif()

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-[^/]*/" "\\\\.user$")

include(CPack)
