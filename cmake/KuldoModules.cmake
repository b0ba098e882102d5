# Source collection for the program's libraries.
#
# Every folder under src/ holds the logic of one module; window code sits in a
# gui/ subfolder beside it. Logic goes into kuldo_core (no QtWidgets), window
# code into kuldo_gui. New files are picked up without editing CMake lists.

function(kuldo_collect_sources out_logic out_gui root)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS "${root}/*.cpp" "${root}/*.h")
    set(logic "")
    set(gui "")
    foreach(f IN LISTS all)
        file(RELATIVE_PATH rel "${root}" "${f}")
        if(rel MATCHES "(^|/)gui/")
            list(APPEND gui "${f}")
        elseif(NOT rel STREQUAL "main.cpp")
            list(APPEND logic "${f}")
        endif()
    endforeach()
    set(${out_logic} "${logic}" PARENT_SCOPE)
    set(${out_gui} "${gui}" PARENT_SCOPE)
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
    gtest_discover_tests(${name}
        WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
        PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;KULDO_FIXTURES=${KULDO_TESTS_ROOT}/fixtures;KULDO_SOURCE=${CMAKE_SOURCE_DIR}"
        DISCOVERY_TIMEOUT 60)
endfunction()
