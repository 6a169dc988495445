# Every library comes from Debian's packages (scripts/install-deps); nothing is downloaded.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
pkg_check_modules(TOMLPP REQUIRED IMPORTED_TARGET tomlplusplus)

# Recast/Detour ships no CMake or pkg-config files in Debian.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})

# Bullet's CMake file points at a relative include path; its pkg-config file is sound.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
add_library(bullet INTERFACE)
target_link_libraries(bullet INTERFACE PkgConfig::BULLET)

# Models: tinygltf is one header (compiled in engine/model/ModelLoader.cpp); its images are
# decoded by stb_image, whose code Debian ships as libstb.
find_path(TINYGLTF_INCLUDE_DIR tiny_gltf.h REQUIRED)
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
find_library(STB_LIB stb REQUIRED)
add_library(tinygltf_stb INTERFACE)
target_include_directories(tinygltf_stb SYSTEM INTERFACE ${TINYGLTF_INCLUDE_DIR} ${STB_INCLUDE_DIR})
target_link_libraries(tinygltf_stb INTERFACE ${STB_LIB} nlohmann_json::nlohmann_json)

find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
add_library(tweeny INTERFACE)
target_include_directories(tweeny SYSTEM INTERFACE ${TWEENY_INCLUDE_DIR})

if(SHELTER_BUILD_TESTS OR SHELTER_BUILD_BENCH)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  # The web client's tests serve their pages from a local HTTP server (libcpp-httplib-dev).
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()

if(SHELTER_BUILD_WINDOW)
  find_package(SDL2 REQUIRED)
  pkg_check_modules(GLEW REQUIRED IMPORTED_TARGET glew)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
  # The fonts for scripts beyond Latin (Noto) are found by language (libfontconfig-dev).
  pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
  find_package(OpenGL REQUIRED)
endif()
