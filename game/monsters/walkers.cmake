list(APPEND DW_MONSTER_SOURCES
    MummyObject.cpp
    SkeletonObject.cpp
    SkullObject.cpp
    ZombieObject.cpp
    WalkerPose.cpp
)
