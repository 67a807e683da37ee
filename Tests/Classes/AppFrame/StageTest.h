// A launched client whose screen is a plain backdrop that counts the touches which get through to it.
#pragma once

#include "Classes/AppFrame/App/RootScene.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Tests/Support/ClientTest.h"

#include <fmt/format.h>

class Backdrop : public engine::ColorLayer {
public:
    static constexpr engine::Color kFelt{20, 90, 60};

    Backdrop() : ColorLayer(kFelt, 255) { takeTouches(*this, kBehindEverything); }

    bool onTouchBegan(const engine::Touch&) override {
        ++touches;
        return true;
    }

    int touches = 0;

private:
    static constexpr int kBehindEverything = 100;
};

class StageTest : public ClientTest {
protected:
    static constexpr engine::Point kCentre{284, 160};
    static constexpr engine::Point kCorner{10, 10};

    void SetUp() override {
        launch();
        RootScene::sharedRootScene()->removeCurrentLayer();
        stage = show(engine::make<Backdrop>());
    }

    template <class T>
    T* put(T* node, engine::Point position) {
        node->setPosition(position);
        return addTo(*stage, node);
    }

    engine::Ref<Backdrop> stage;
};

inline testing::AssertionResult isNear(engine::Point actual, engine::Point expected, float tolerance = 0.6f) {
    if ((actual - expected).length() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << actual.x << ", " << actual.y;
}

inline testing::AssertionResult isNear(engine::Color actual, engine::Color expected) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it is " << +actual.r << ", " << +actual.g << ", " << +actual.b;
}
