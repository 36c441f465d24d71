# A target is a folder: it takes every source file in it.

function(quillbook_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# quillbook_layer(engine/render PUBLIC utility) makes the library engine_render.
function(quillbook_layer folder)
    string(REPLACE "/" "_" name ${folder})
    quillbook_sources(sources ${folder})
    if(NOT sources)
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} ${ARGN})
endfunction()

# quillbook_tests(engine/render) makes the program engine_render_tests, whose tests CTest runs one to a process. The
# list of its tests is written when it is built: were CTest to write it, two runs at once could read it half-written.
function(quillbook_tests folder)
    string(REPLACE "/" "_" name ${folder}_tests)
    quillbook_sources(sources ${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE support GTest::gmock_main ${ARGN})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 900 LABELS ${folder})
endfunction()
