# What `cmake --install` puts where, after the GNU layout (so a packager's
# -DCMAKE_INSTALL_PREFIX=/usr, -DCMAKE_INSTALL_BINDIR=games or DESTDIR all apply): the game,
# its content, the desktop's entry, metadata and icons, the man page and the licences.
include(ZelloranLayout)

add_subdirectory(${PROJECT_SOURCE_DIR}/dist ${PROJECT_BINARY_DIR}/dist)

if(TARGET zelloran)
  # The window's icon in the build tree is one of the rasterised ones.
  add_dependencies(zelloran zelloran_icons)
  install(TARGETS zelloran RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The content as the game reads it. The room design notes are for the people who build
# the rooms, not for the game, and a generator run may leave Python caches behind.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${ZELLORAN_INSTALL_CONTENT_DIR}
        PATTERN design EXCLUDE
        PATTERN "*.md" EXCLUDE
        PATTERN __pycache__ EXCLUDE
        PATTERN "*.py[co]" EXCLUDE
        PATTERN ".*" EXCLUDE)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/LICENSE-content
              ${PROJECT_SOURCE_DIR}/CREDITS ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
