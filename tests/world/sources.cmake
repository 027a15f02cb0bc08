list(APPEND DW_TEST_SOURCES
    world/BalanceManagerTests.cpp
    world/BuiltInMapsTests.cpp
    world/GameTagTests.cpp
    world/InfinityChunksTests.cpp
    world/MapSaverTests.cpp
    world/MatrixTests.cpp
    world/ObjectPoolingManagerTests.cpp
    world/OutsideServicesTests.cpp
    world/PathfindingTests.cpp
    world/StageManagerTests.cpp
    world/UnitCodeParserTests.cpp
    world/UnitObjectTests.cpp
)

# The shipped maps must be exactly what the map tool draws from its plans.
add_test(NAME world.MapToolReproducesShippedMaps
         COMMAND dw_mapgen --check ${CMAKE_SOURCE_DIR}/content/maps)
list(APPEND DW_TEST_SOURCES
    world/GroundTests.cpp
    world/InfinitySkillTests.cpp
    world/MatrixSpawnerTests.cpp
    world/StageSelectionTests.cpp
)
list(APPEND DW_TEST_SOURCES
    world/MapObjectTests.cpp
)
list(APPEND DW_TEST_SOURCES
    world/InfinityGameSceneTests.cpp
    world/InfinitySpawnerTests.cpp
)
list(APPEND DW_TEST_SOURCES
    world/InfinityPanelTests.cpp
    world/InfinityResultPanelTests.cpp
)
list(APPEND DW_TEST_SOURCES
    world/ResultPanelTests.cpp
)
list(APPEND DW_TEST_SOURCES
    world/BoxTests.cpp
)
list(APPEND DW_TEST_SOURCES
    world/MobileObjectTests.cpp
    world/SpawnerFootprintTests.cpp
    world/PathfindingReferenceTests.cpp
)
