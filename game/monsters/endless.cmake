list(APPEND DW_MONSTER_SOURCES
    EndlessMonsterActions.cpp
    InfMummyObject.cpp
    InfSkeletonObject.cpp
    InfSkullObject.cpp
    InfZombieObject.cpp
    InfMimicObject.cpp
    InfCobraObject.cpp
    InfCoffinObject.cpp
    InfGolemObject.cpp
    InfScorpionObject.cpp
    InfSoilObject.cpp
)
