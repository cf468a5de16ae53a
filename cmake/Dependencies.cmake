# Debian -dev packages the program links with (scripts/install-deps.sh installs them).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(OPENMPT REQUIRED IMPORTED_TARGET libopenmpt)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
# The window's real size on X11, which SDL's own idea can miss without a window manager.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
find_package(Threads REQUIRED)

add_library(vm_platform_deps INTERFACE)
target_link_libraries(vm_platform_deps INTERFACE
  PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::OPENMPT PkgConfig::EPOXY
  PkgConfig::VORBISFILE PkgConfig::X11 Threads::Threads m)
target_include_directories(vm_platform_deps SYSTEM INTERFACE ${STB_INCLUDE_DIR})
