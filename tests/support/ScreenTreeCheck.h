#pragma once

#include <gtest/gtest.h>

#include <typeinfo>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace orvo::test {

// The display-tree check of a screen: every shown object lies on the screen of the given size, and
// every text inside its own box. Positions are taken in the stage's space.
inline void expectWholeOnScreen(platform::DisplayObject& object, platform::DisplayObject* stage, double screenWidth,
                                double screenHeight) {
    if (!object.visible()) return;
    const platform::Rectangle bounds = object.getBounds(stage);
    if (bounds.width > 0 && bounds.height > 0) {
        EXPECT_GE(bounds.x, -1) << typeid(object).name();
        EXPECT_GE(bounds.y, -1) << typeid(object).name();
        EXPECT_LE(bounds.right(), screenWidth + 1) << typeid(object).name();
        EXPECT_LE(bounds.bottom(), screenHeight + 1) << typeid(object).name();
    }
    if (auto* field = dynamic_cast<platform::TextField*>(&object)) {
        const platform::Rectangle text = field->textBounds();
        EXPECT_GE(text.x, -0.5) << field->text();
        EXPECT_GE(text.y, -0.5) << field->text();
        EXPECT_LE(text.right(), field->boxWidth() + 0.5) << field->text();
        EXPECT_LE(text.bottom(), field->boxHeight() + 0.5) << field->text();
        return;
    }
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children()) expectWholeOnScreen(*child, stage, screenWidth, screenHeight);
}

}  // namespace orvo::test
