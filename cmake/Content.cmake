# Programs look for their content in ../share: "content" is the source folder itself, "generated" the rendered art.

set(share ${CMAKE_BINARY_DIR}/share)
file(MAKE_DIRECTORY ${share})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${share}/content SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests/fixtures ${share}/fixtures SYMBOLIC)

# Icons are drawn from the equipment table and the skill definitions.
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS
    content/art/*.py content/art/*.svg content/AssetBundles/config/*.csv content/Resources/Config/*.json)
add_custom_command(
    OUTPUT ${share}/generated/Resources/Sprites.xml
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/content/art/build.py ${share}/generated
    DEPENDS ${art_sources}
    COMMENT "Rendering pictures")
add_custom_target(content ALL DEPENDS ${share}/generated/Resources/Sprites.xml)
