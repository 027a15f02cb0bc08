list(APPEND DW_TEST_SOURCES
    monsters/GuardTriggerTableTests.cpp
    monsters/GuardClipsTests.cpp
    monsters/GuardTests.cpp
)
