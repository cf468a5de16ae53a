# Run by CPack after the package's tree is installed: Debian keeps games' programs in
# /usr/games, not /usr/bin (the data is found from there just the same: ../share/vellomir).
set(tree "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(NOT EXISTS "${tree}/usr/bin/vellomir")
  message(FATAL_ERROR "package: no usr/bin/vellomir in ${tree}")
endif()
file(MAKE_DIRECTORY "${tree}/usr/games")
file(RENAME "${tree}/usr/bin/vellomir" "${tree}/usr/games/vellomir")
file(REMOVE_RECURSE "${tree}/usr/bin")
