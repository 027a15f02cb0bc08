list(APPEND DW_TEST_SOURCES
    progression/AcquireEffectManagerTests.cpp
    progression/GoldBoxKeyEffectTests.cpp
    progression/InventoryTests.cpp
    progression/PriceTablesTests.cpp
    progression/StatShopTests.cpp
    progression/TopMoneyPanelTests.cpp
    progression/RelicStatTests.cpp
    progression/WalletScenesTests.cpp
)
