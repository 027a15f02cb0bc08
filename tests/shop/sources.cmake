list(APPEND DW_TEST_SOURCES shop/StoreCatalogueTests.cpp
                            shop/StorePurchaseTests.cpp
                            shop/SaleWindowTests.cpp
                            shop/BuyEffectTests.cpp
                            shop/CashShopTabTests.cpp)
list(APPEND DW_TEST_SOURCES shop/StoreRestoreTests.cpp)
list(APPEND DW_TEST_SOURCES shop/FreeClaimCooldownTests.cpp)
