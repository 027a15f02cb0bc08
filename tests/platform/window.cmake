# The desktop window's showcase program, and a test that photographs it
# under a virtual X server and checks that the picture is not blank.
add_executable(dunewarden_window_showcase platform/WindowShowcase.cpp)
target_link_libraries(dunewarden_window_showcase PRIVATE dw_content dw_platform dw_engine dw_options)

find_program(DW_XVFB_RUN xvfb-run)
if(DW_XVFB_RUN)
    add_test(NAME WindowScreenshot
             COMMAND ${DW_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                     $<TARGET_FILE:dunewarden_window_showcase> --window 540x960 --frames 40
                     --screenshot ${CMAKE_CURRENT_BINARY_DIR}/window-showcase.png --check)
    # X and GL libraries keep allocations until exit; the check is about our code.
    set_tests_properties(WindowScreenshot PROPERTIES
                         ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;SDL_AUDIODRIVER=dummy"
                         TIMEOUT 120)
else()
    message(STATUS "xvfb-run not found: the window screenshot test is left out")
endif()
