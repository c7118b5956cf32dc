# Each layer is one static library made of the sources of its folders; a folder's
# gui/ subfolder holds its windows and belongs to the layer above, so a window
# header can never reach the computation.
function(corvanel_layer_sources out)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB found CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
        list(APPEND files ${found})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# A test executable per test folder, registered with CTest.
function(corvanel_test_folder name dir label)
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/host/ProgramLibraries.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gtest_main)
    # Tests copy the built template and create the engine from the built library.
    add_dependencies(${name} template_database Tabrine5)
    if(label STREQUAL "gui")
        add_dependencies(gui_tests ${name})
    else()
        add_dependencies(non_gui_tests ${name})
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
        PROPERTIES LABELS ${label}
                   ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
