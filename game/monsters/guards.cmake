list(APPEND DW_MONSTER_SOURCES
    GuardTriggerTable.cpp
    GuardActions.cpp
    GuardPose.cpp
    HeavyGuardObject.cpp
    MiddleBossObject.cpp
    StageBossObject.cpp
    MimicObject.cpp
)
