# What `cmake --install` puts where (GNU layout). The program finds its data from its own
# place (bin/../share/vellomir), so the prefix can be moved after installing.

install(TARGETS vellomir RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/gamedata/ DESTINATION ${VM_DATADIR}
  PATTERN icons EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/gamedata/icons/hicolor
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/dist/${VM_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Metainfo, man page and the package's documents are filled in with this version.
set(VM_DIST ${PROJECT_BINARY_DIR}/dist)
configure_file(${PROJECT_SOURCE_DIR}/dist/${VM_APP_ID}.metainfo.xml.in
  ${VM_DIST}/${VM_APP_ID}.metainfo.xml @ONLY)
set(DATADIR "${CMAKE_INSTALL_FULL_DATADIR}/vellomir")
set(VERSION ${PROJECT_VERSION})
configure_file(${PROJECT_SOURCE_DIR}/dist/vellomir.6 ${VM_DIST}/vellomir.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/changelog.in ${VM_DIST}/changelog @ONLY)
install(FILES ${VM_DIST}/${VM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Man page and changelog go compressed, without time stamps, as packages want them.
find_program(VM_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${VM_DIST}/vellomir.6.gz ${VM_DIST}/changelog.gz
  COMMAND ${VM_GZIP} -9nkf ${VM_DIST}/vellomir.6 ${VM_DIST}/changelog
  DEPENDS ${VM_DIST}/vellomir.6 ${VM_DIST}/changelog
  COMMENT "Compressing the man page and the changelog" VERBATIM)
add_custom_target(dist_docs ALL DEPENDS ${VM_DIST}/vellomir.6.gz ${VM_DIST}/changelog.gz)
install(FILES ${VM_DIST}/vellomir.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Licences: ours (in the copyright file), and those of the fonts the bitmap fonts are
# rendered from.
set(VM_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/vellomir)
install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright ${VM_DIST}/changelog.gz
  DESTINATION ${VM_DOCDIR})
foreach(font fonts-cherrybomb fonts-comfortaa fonts-dejavu-core)
  if(EXISTS /usr/share/doc/${font}/copyright)
    install(FILES /usr/share/doc/${font}/copyright DESTINATION ${VM_DOCDIR}/fonts
      RENAME ${font}.copyright)
  endif()
endforeach()

# Screenshots for software centres: the game itself, headless, at fixed ticks.
if(VM_ASSETS)
  set(VM_SHOTS ${PROJECT_BINARY_DIR}/screenshots)
  add_custom_command(OUTPUT ${VM_SHOTS}/taken.stamp
    COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
      python3 ${PROJECT_SOURCE_DIR}/dist/screenshots.py $<TARGET_FILE:vellomir>
      ${PROJECT_BINARY_DIR}/gamedata ${VM_SHOTS}
    COMMAND ${CMAKE_COMMAND} -E touch ${VM_SHOTS}/taken.stamp
    DEPENDS vellomir gamedata ${PROJECT_SOURCE_DIR}/dist/screenshots.py
    COMMENT "Taking the screenshots of the metainfo" VERBATIM)
  add_custom_target(screenshots ALL DEPENDS ${VM_SHOTS}/taken.stamp)
  # Whatever was taken; the install test fails when one of the three is missing.
  install(DIRECTORY ${VM_SHOTS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo/${VM_APP_ID}
    FILES_MATCHING PATTERN "*.png")
endif()
