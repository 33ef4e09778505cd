# Runs at install time: writes the application-menu entry with the program's path under the
# prefix being installed into (cmake --install --prefix, a package's staging area with DESTDIR),
# so that the desktop starts this installation whether or not its bin folder is on PATH.
# Expects SCORVANE_DESKTOP_TEMPLATE, and SCORVANE_DESKTOP_BINDIR and SCORVANE_DESKTOP_DESTINATION
# relative to the prefix.
set(program "${CMAKE_INSTALL_PREFIX}/${SCORVANE_DESKTOP_BINDIR}/scorvane-ai-trainer")
if(program MATCHES "[\"`$\\\\]")
  # Characters the entry's Exec key would have to escape: rely on PATH instead.
  set(SCORVANE_DESKTOP_EXEC "scorvane-ai-trainer")
elseif(program MATCHES "[ \t'<>~|&;*?#()]")
  set(SCORVANE_DESKTOP_EXEC "\"${program}\"")
else()
  set(SCORVANE_DESKTOP_EXEC "${program}")
endif()
set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${SCORVANE_DESKTOP_DESTINATION}")
configure_file("${SCORVANE_DESKTOP_TEMPLATE}" "${destination}/scorvane-ai-trainer.desktop" @ONLY)
message(STATUS "Installing: ${destination}/scorvane-ai-trainer.desktop")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}/scorvane-ai-trainer.desktop")
