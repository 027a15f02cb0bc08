list(APPEND DW_MONSTER_SOURCES
    EndlessMonsterActions.cpp
    InfSmallMonsterObject.cpp
    InfMiddleBossObject.cpp
    InfMummyObject.cpp
    InfSkeletonObject.cpp
    InfSkullObject.cpp
    InfZombieObject.cpp
    InfSoilObject.cpp
)
