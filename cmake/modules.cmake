# Every folder is one library of its .cpp files and those of its subfolders (main.cpp aside),
# and a program folder also builds its program from main.cpp. Sources are found by glob so that
# adding a file needs no edit here.

# A library's include path is its own include root, a directory in the build holding one
# symbolic link, named for the folder, to the folder; the libraries it links add theirs. So
# "common/records.h" is found from common/ and every layer above it, while an include of a layer
# above ("doorrt/..." from common/) names no file and fails to compile: the build keeps the
# layers' arrows, not only the layering test.
function(suite_include_root out_root)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${CMAKE_BINARY_DIR}/include_roots/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    set(${out_root} ${root} PARENT_SCOPE)
endfunction()

function(suite_library name)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    suite_include_root(root)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${root})
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${root})
        target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    endif()
endfunction()

function(suite_program program library)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
        add_executable(${program} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
        target_link_libraries(${program} PRIVATE ${library})
        # All four programs go into one directory: MORVEK finds Tessun beside itself.
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endfunction()

# One GoogleTest program per test folder, linked to the library it tests and the test support.
function(suite_tests folder)
    cmake_parse_arguments(ARG "" "" "LINKS;PROPERTIES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        set(target ${folder}_tests)
        add_executable(${target} ${sources})
        target_link_libraries(${target} PRIVATE ${ARG_LINKS} test_support GTest::gtest GTest::gmock)
        target_compile_definitions(${target} PRIVATE
            SUITE_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
            SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
        foreach(program kivota morvek tessun velarin)
            if(TARGET ${program})
                add_dependencies(${target} ${program})
            endif()
        endforeach()
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ${ARG_PROPERTIES})
    endif()
endfunction()
