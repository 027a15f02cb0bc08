list(APPEND DW_TEST_SOURCES
    progression/AcquireEffectManagerTests.cpp
    progression/BagManagerTests.cpp
    progression/GoldBoxKeyEffectTests.cpp
    progression/InventoryTests.cpp
    progression/RelicStatTests.cpp
    progression/TimeRewardManagerTests.cpp
    progression/WalletScenesTests.cpp
)
