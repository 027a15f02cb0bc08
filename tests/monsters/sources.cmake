list(APPEND DW_TEST_SOURCES
    monsters/BossVolleyTablesTests.cpp
)
