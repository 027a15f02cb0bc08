list(APPEND DW_TEST_SOURCES
    engine/BindingsTests.cpp
    engine/DriverInputTests.cpp
    engine/FrameOrderTests.cpp
    engine/LifecycleTests.cpp
    engine/CurrentRuntimeTests.cpp
    engine/MathTests.cpp
    engine/TransformTests.cpp
    engine/ScriptDriverTests.cpp
    engine/PlayerPrefsTests.cpp
    engine/RoutineTests.cpp
    engine/AudioTests.cpp
    engine/ParticleTests.cpp
    engine/Physics2DTests.cpp
)
list(APPEND DW_TEST_SOURCES engine/TweenTests.cpp engine/AnimatorTests.cpp)
list(APPEND DW_TEST_SOURCES
    engine/CameraTests.cpp
    engine/DrawListTests.cpp
    engine/InputTests.cpp
    engine/LetterboxTests.cpp
    engine/RectTransformTests.cpp
    engine/RichTextTests.cpp
    engine/ScrollViewTests.cpp
    engine/SpriteLooksTests.cpp
    engine/Texture2DTests.cpp
    engine/UiHitTests.cpp
)
list(APPEND DW_TEST_SOURCES engine/BroadPhaseTests.cpp engine/DestroySweepTests.cpp)
list(APPEND DW_TEST_SOURCES engine/BackKeyRouterTests.cpp)
