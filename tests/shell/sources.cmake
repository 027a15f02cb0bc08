list(APPEND DW_TEST_SOURCES
    shell/AspectUtilityTests.cpp
    shell/CommaDecimalLocale.cpp
    shell/CoverWhileShownTests.cpp
    shell/DeviceLanguageTests.cpp
    shell/EventManagerTests.cpp
    shell/FadeCanvasTests.cpp
    shell/InvariantNumberTests.cpp
    shell/LanguageSelectorTests.cpp
    shell/LobbySceneryTests.cpp
    shell/PanelPartsTests.cpp
    shell/ShellPartsTests.cpp
    shell/SoundPlayerTests.cpp
    shell/XmlTests.cpp
)
list(APPEND DW_TEST_SOURCES
    shell/OptionPanelTests.cpp
)
list(APPEND DW_TEST_SOURCES shell/CaptionTableTests.cpp)
list(APPEND DW_TEST_SOURCES shell/ScreenLayoutTests.cpp)
list(APPEND DW_TEST_SOURCES shell/LobbySettingTests.cpp)
list(APPEND DW_TEST_SOURCES shell/TutorialFrameworkTests.cpp)
