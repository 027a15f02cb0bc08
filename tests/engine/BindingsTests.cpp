/*
 * Registers one method from each of two component classes under qualified names, then checks that
 * a direct call needs the matching class, while a message to the object reaches both components by
 * the bare method name.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"

namespace {

struct Door : engine::Component {
    int opened = 0;
    void Open() { ++opened; }
};
struct Window : engine::Component {
    int opened = 0;
    void Open() { ++opened; }
};

TEST(Bindings, CallsByQualifiedNameAndByMethodOnAnObject) {
    engine::Runtime rt({});
    rt.bindings().Bind<Door>("Door::Open", &Door::Open);
    rt.bindings().Bind<Window>("Window::Open", &Window::Open);
    auto& o = rt.CreateObject("house");
    auto& door = o.AddComponent<Door>();
    auto& window = o.AddComponent<Window>();
    EXPECT_TRUE(rt.bindings().Call(door, "Door::Open"));
    EXPECT_FALSE(rt.bindings().Call(window, "Door::Open")) << "wrong class";
    EXPECT_FALSE(rt.bindings().Call(door, "Door::Close"));
    o.SendMessage("Open");  // an animation event names only the method
    // One from the direct call and one from the message; the refused calls add nothing.
    EXPECT_EQ(door.opened, 2);
    EXPECT_EQ(window.opened, 1);
}

}  // namespace
