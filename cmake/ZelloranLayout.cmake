# Where an installed game keeps its files, known to the build of the binary (which finds its
# content and icon through these relative paths at run time) and to the install rules.
include(GNUInstallDirs)

# The desktop's name for the game: the desktop entry, the metainfo and the icons carry it;
# the binary, the data folder and the man page stay `zelloran`.
set(ZELLORAN_APP_ID "io.github.zelloran.Zelloran")

# Debian's games policy would say share/games/zelloran.
set(ZELLORAN_INSTALL_CONTENT_DIR "${CMAKE_INSTALL_DATADIR}/zelloran" CACHE STRING
    "Where the content is installed, relative to the prefix (or absolute)")
if(IS_ABSOLUTE "${ZELLORAN_INSTALL_CONTENT_DIR}")
  set(ZELLORAN_INSTALL_FULL_CONTENT_DIR "${ZELLORAN_INSTALL_CONTENT_DIR}")
else()
  set(ZELLORAN_INSTALL_FULL_CONTENT_DIR "${CMAKE_INSTALL_PREFIX}/${ZELLORAN_INSTALL_CONTENT_DIR}")
endif()
set(ZELLORAN_ICON_SIZES 16 32 48 64 128 256 512)
# The size the window's own icon is read at.
set(ZELLORAN_WINDOW_ICON_SIZE 128)
set(ZELLORAN_WINDOW_ICON_RELATIVE
    "icons/hicolor/${ZELLORAN_WINDOW_ICON_SIZE}x${ZELLORAN_WINDOW_ICON_SIZE}/apps/${ZELLORAN_APP_ID}.png")

# The rasterised icons, the metainfo and the man page in the build tree, laid out as under
# share/, and the desktop entry, which needs no building.
set(ZELLORAN_BUILD_SHARE "${PROJECT_BINARY_DIR}/dist/share")
set(ZELLORAN_METAINFO "${ZELLORAN_BUILD_SHARE}/metainfo/${ZELLORAN_APP_ID}.metainfo.xml")
set(ZELLORAN_MANPAGE "${ZELLORAN_BUILD_SHARE}/man/man6/zelloran.6")
set(ZELLORAN_DESKTOP "${PROJECT_SOURCE_DIR}/dist/${ZELLORAN_APP_ID}.desktop")

# From the binary's folder to the installed content and icon: `../share/zelloran` for the
# usual layout, the same for a packager's `games` binary folder, and right for any
# absolute BINDIR, DATADIR and content folder too.
file(RELATIVE_PATH ZELLORAN_BIN_TO_CONTENT "${CMAKE_INSTALL_FULL_BINDIR}" "${ZELLORAN_INSTALL_FULL_CONTENT_DIR}")
file(RELATIVE_PATH ZELLORAN_BIN_TO_ICON "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/${ZELLORAN_WINDOW_ICON_RELATIVE}")
