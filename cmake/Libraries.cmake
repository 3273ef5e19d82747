find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(AUDIO REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(GLTF REQUIRED IMPORTED_TARGET tinygltf)

foreach(package CLI11 date fmt Freetype glm nlohmann_json pugixml spdlog Threads)
    find_package(${package} REQUIRED)
endforeach()

find_file(TIBBA_FONT LeagueSpartan-ExtraBold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
