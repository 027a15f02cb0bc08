list(APPEND DW_TEST_SOURCES
    hero/HeroHealthTests.cpp
    hero/HeroStatsTests.cpp
    hero/PlayerControlTests.cpp
)
