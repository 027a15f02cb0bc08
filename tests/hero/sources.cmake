list(APPEND DW_TEST_SOURCES
    hero/GameSceneHeroTests.cpp
    hero/HeroAnimationTests.cpp
    hero/HeroHealthTests.cpp
    hero/HitFeedbackTests.cpp
    hero/HeroStatsTests.cpp
    hero/PlayerControlTests.cpp
)
list(APPEND DW_TEST_SOURCES
    hero/PetTests.cpp
)
list(APPEND DW_TEST_SOURCES
    hero/DeathEffectTests.cpp
)
