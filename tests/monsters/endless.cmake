list(APPEND DW_TEST_SOURCES
    monsters/EndlessMonsterTests.cpp
)
