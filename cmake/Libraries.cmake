find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl bullet openal freetype2)

add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(libraries INTERFACE
    fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads PkgConfig::platform)
