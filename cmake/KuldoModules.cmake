# The program's libraries, one per layer of src/, and the check that keeps
# the layers apart.
#
# kuldo_layer(<folder> [PUBLIC <folder>...] [PRIVATE <folder>...]
#             [HEADERS <folder>...] [LIBS <library>...])
# makes the static library kuldo_<folder> (slashes become underscores) of
# the .cpp files of src/<folder>, without its gui/ subfolders (window code
# goes into kuldo_gui). PUBLIC and PRIVATE name the layers it uses and links
# that way; HEADERS the layers whose headers alone it uses (declarations of
# interfaces, linked by the program); LIBS further libraries it links
# privately. Its code may include its own headers and those of the layers
# it uses and of everything they use; the layer check fails the build on any
# other include. New files are picked up without editing CMake lists.

set(KULDO_SRC "${CMAKE_SOURCE_DIR}/src")
set_property(GLOBAL PROPERTY KULDO_LAYERS "")

function(kuldo_target out folder)
    string(REPLACE "/" "_" name "kuldo_${folder}")
    set(${out} ${name} PARENT_SCOPE)
endfunction()

function(kuldo_layer folder)
    cmake_parse_arguments(L "" "" "PUBLIC;PRIVATE;HEADERS;LIBS" ${ARGN})
    kuldo_target(target "${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${KULDO_SRC}/${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/gui/")
    if(sources)
        add_library(${target} STATIC ${sources})
        set(scope PUBLIC)
        set(private PRIVATE)
    else()
        add_library(${target} INTERFACE)
        set(scope INTERFACE)
        set(private INTERFACE)
    endif()
    target_include_directories(${target} ${scope} "${KULDO_SRC}")
    # The folders this layer may include: its own, the ones it uses and, for
    # each of those, what that one may include.
    set(allowed "${folder}")
    foreach(used IN LISTS L_PUBLIC L_PRIVATE L_HEADERS)
        get_property(reach GLOBAL PROPERTY "KULDO_REACH_${used}")
        list(APPEND allowed "${used}" ${reach})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set_property(GLOBAL PROPERTY "KULDO_REACH_${folder}" "${allowed}")
    string(REPLACE ";" "," reach "${allowed}")
    set_property(GLOBAL APPEND PROPERTY KULDO_LAYERS "${folder}=${reach}")
    foreach(used IN LISTS L_PUBLIC)
        kuldo_target(lib "${used}")
        target_link_libraries(${target} ${scope} ${lib})
    endforeach()
    foreach(used IN LISTS L_PRIVATE)
        kuldo_target(lib "${used}")
        target_link_libraries(${target} ${private} ${lib})
    endforeach()
    if(L_LIBS)
        target_link_libraries(${target} ${private} ${L_LIBS})
    endif()
endfunction()

# The layer check: run at every build, it fails when a file of a layer
# includes a header of a layer it does not use (tools/check_layers.py).
function(kuldo_layer_check)
    get_property(layers GLOBAL PROPERTY KULDO_LAYERS)
    set(table "")
    foreach(entry IN LISTS layers)
        string(APPEND table "${entry}\n")
    endforeach()
    file(WRITE "${CMAKE_BINARY_DIR}/layers.txt" "${table}")
    add_custom_target(kuldo_layer_check ALL
        COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/tools/check_layers.py"
                "${KULDO_SRC}" "${CMAKE_BINARY_DIR}/layers.txt"
        COMMENT "Checking the layers of src/"
        VERBATIM)
endfunction()

# One test executable per test folder (tests/model, tests/platform/cad, ...),
# each test registered with CTest.
function(kuldo_add_test_folder dir)
    file(GLOB sources CONFIGURE_DEPENDS "${dir}/test_*.cpp")
    if(NOT sources)
        return()
    endif()
    file(RELATIVE_PATH rel "${KULDO_TESTS_ROOT}" "${dir}")
    string(REPLACE "/" "_" name "test_${rel}")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE kuldo_testsupport GTest::gtest)
    if(rel MATCHES "(^|/)gui($|/)")
        # Window tests run inside a QApplication (offscreen platform).
        target_link_libraries(${name} PRIVATE kuldo_gui kuldo_guitest_main)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    set(lock "")
    if(rel STREQUAL "platform/keys")
        # Esc pressed on the X server reaches every keyboard polling it: the
        # tests that press it take turns.
        set(lock RESOURCE_LOCK kuldo_x_keyboard)
    endif()
    if(KULDO_SANITIZE)
        target_sources(${name} PRIVATE "${KULDO_TESTS_ROOT}/support/sanitizer/options.cpp")
    endif()
    # The discovery splits every list it is given: a test gets one variable
    # of the environment this way (the tests find the fixtures and sources
    # through their compile definitions).
    gtest_discover_tests(${name}
        WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
            ${lock}
        DISCOVERY_TIMEOUT 60)
endfunction()
