# A room is a top folder, built as one library. Components register themselves by name from their own source files, so a
# program links every object file of the rooms it uses, referenced or not.

add_custom_target(check-includes
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/check_includes.py ${CMAKE_SOURCE_DIR}
    COMMENT "Checking that includes point down")

function(add_room name)
    cmake_parse_arguments(ROOM "" "" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/app/main/")
    add_library(${name} STATIC ${sources})
    use_rooms(${name} ${ROOM_USES})
endfunction()

function(use_rooms target)
    foreach(room IN LISTS ARGN)
        target_link_libraries(${target} PUBLIC $<LINK_LIBRARY:WHOLE_ARCHIVE,${room}>)
    endforeach()
endfunction()

function(add_program name)
    cmake_parse_arguments(PROGRAM "" "" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${PROGRAM_UNPARSED_ARGUMENTS})
    add_executable(${name} ${sources})
    use_rooms(${name} ${PROGRAM_USES})
    add_dependencies(${name} content check-includes)
endfunction()
