find_package(PkgConfig REQUIRED)
pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(wrapped REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 bullet sqlite3 libcurl stb)

# GLM and {fmt} are the only libraries that our headers may mention.
add_library(orvelle_vocabulary INTERFACE)
target_link_libraries(orvelle_vocabulary INTERFACE PkgConfig::fmt)
target_compile_definitions(orvelle_vocabulary INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# Each of these is known only to the .cpp files of the engine folder that wraps it.
add_library(orvelle_wrapped INTERFACE)
target_link_libraries(orvelle_wrapped INTERFACE PkgConfig::wrapped Recast Detour DetourCrowd)
