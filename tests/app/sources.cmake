list(APPEND DW_TEST_SOURCES app/HeadlessDriverTests.cpp)
list(APPEND DW_TEST_SOURCES app/StagedRunScriptTests.cpp)
