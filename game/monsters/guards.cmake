list(APPEND DW_MONSTER_SOURCES
    GuardTriggerTable.cpp
    GuardActions.cpp
    GuardPose.cpp
    MimicObject.cpp
    CobraObject.cpp
    ScorpionObject.cpp
    GolemObject.cpp
    CoffinObject.cpp
    AnubisObject.cpp
    OsrisObject.cpp
    SetObject.cpp
    SekhmetObject.cpp
    LaObject.cpp
)
