list(APPEND DW_TEST_SOURCES
    progression/AcquireEffectManagerTests.cpp
    progression/BagManagerTests.cpp
    progression/GoldBoxKeyEffectTests.cpp
    progression/GoldKeyAdTests.cpp
    progression/InventoryTests.cpp
    progression/RelicBoxOpeningTests.cpp
    progression/RelicShopTests.cpp
    progression/PriceTablesTests.cpp
    progression/StatShopTests.cpp
    progression/TopMoneyPanelTests.cpp
    progression/RelicStatTests.cpp
    progression/SavedIntTests.cpp
    progression/TimeRewardManagerTests.cpp
    progression/WalletScenesTests.cpp
)
