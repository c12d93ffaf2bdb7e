# Everything here is a Debian package; tools/debian-packages.txt names them.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml Quick Test)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(sndfile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
# Only the library is wanted: its compile flags are those of sound drivers, and spoil the precompiled header.
find_library(FLUIDSYNTH_LIBRARY fluidsynth REQUIRED)
# Its one option is -pthread, which changes nothing here but would keep the precompiled header from being used.
set_property(TARGET PkgConfig::rsvg PROPERTY INTERFACE_COMPILE_OPTIONS "")
