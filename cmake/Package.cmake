# `cmake --build build --target package` builds a Debian package of the installed tree.
# Its library dependencies come from dpkg-shlibdeps; the fonts are not needed at run time
# (the game's bitmap fonts are rendered at build time), their licences ship in the docs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellomir)
set(CPACK_PACKAGE_VENDOR "The Vellomir developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Vellomir developers <developers@vellomir.games>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game of coloured stones hanging on ropes")
set(CPACK_PACKAGE_DESCRIPTION
  "Coloured stones hang on up to eleven ropes; a bird with a gun shoots the
current stone onto a rope's free hook or swaps it with a stone of another
colour, and groups of three or more burst. Ten episodes on a map, bonuses,
obstacles, a store, a bonus shooting level, medals, a top ten and up to nine
players with their own progress.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VM_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Software GL works everywhere; a real driver is used when there is one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
# The pictures are compressed already; gzip packs as small as xz and much faster.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageGamesDir.cmake)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/;/\\\\.git/")
include(CPack)
