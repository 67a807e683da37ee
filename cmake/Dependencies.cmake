# The installed libraries. Tools/Setup/packages.txt names their Debian packages.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(ProtobufLite REQUIRED IMPORTED_TARGET protobuf-lite)
pkg_check_modules(Json REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Signals REQUIRED IMPORTED_TARGET sigc++-3.0)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(Shaping REQUIRED IMPORTED_TARGET freetype2 harfbuzz fribidi)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
