list(APPEND DW_TEST_SOURCES
    world/BuiltInMapsTests.cpp
    world/GameTagTests.cpp
    world/UnitCodeParserTests.cpp
)

# The shipped maps must be exactly what the map tool draws from its plans.
add_test(NAME world.MapToolReproducesShippedMaps
         COMMAND dw_mapgen --check ${CMAKE_SOURCE_DIR}/content/maps)
