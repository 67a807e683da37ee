// The stage, with a backdrop that counts the touches that no widget has swallowed, and buttons that tell their names.
#pragma once

#include "Tests/Platform/Engine/StageTest.h"

// Callbacks append to one list, so a test can check the order of events from different widgets,
// such as an edit box ending before a button is pressed.
class WidgetTest : public StageTest {
protected:
    static constexpr engine::Size kButtonSize{40, 20};
    static constexpr char kClickSound[] = "click.mp3";
    static constexpr char kSoundSetting[] = "SOUND";

    // Returning true claims the touch, so each one that gets this far is counted once, when it
    // begins.
    struct Backdrop : engine::Layer {
        bool onTouchBegan(const engine::Touch&) override {
            ++touches;
            return true;
        }
        int touches = 0;
    };

    WidgetTest() {
        // SDL reads this variable when it opens its audio, so it has to be set before that. The
        // dummy driver needs no sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Menu::setClick({.sound = kClickSound, .soundSetting = kSoundSetting});
        // The file is empty: the click needs a name that exists in the folder, not a sound.
        folder.write(kClickSound, "");
        backdrop->setTouchPriority(100);
        backdrop->setTouchEnabled(true);
        scene->addChild(backdrop);
    }

    // Red, green while pressed, blue while disabled.
    engine::MenuItem* item(const std::string& name, engine::Point position = {}) {
        const auto look = [](engine::Color color) { return engine::ColorLayer::create(color, 255, kButtonSize); };
        // The name is captured by value because the callback outlives this call. The fixture is
        // captured as a pointer, so the button must not be pressed once the fixture is gone.
        engine::MenuItem* made = engine::MenuItem::create(look(kRed), look(kGreen), look(kBlue),
                                                          [this, name](engine::MenuItem*) { events.push_back(name); });
        made->setPosition(position);
        return made;
    }

    static engine::Menu* addMenu(engine::Node& parent, std::initializer_list<engine::MenuItem*> items) {
        engine::Menu* menu = engine::Menu::create(items);
        // With the menu at its parent's origin, an item's position is also its place in the
        // parent, and a test can tap the point it gave to item().
        menu->setPosition({0, 0});
        parent.addChild(menu);
        return menu;
    }

    // A drag that pauses before the finger lifts, so that nothing glides on.
    static void pull(engine::Point from, engine::Point to) {
        press(from);
        frame();
        moveTo(to);
        wait(0.2);
        release(to);
    }

    static std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        for (const engine::Appearance& shown : engine::Director::shared().describeFrame()) {
            if (shown.kind == engine::Appearance::Kind::Text) texts.push_back(shown.content);
        }
        return texts;
    }

    // Leaves the list empty, so the next check sees only what has happened since this one.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    Backdrop* backdrop = engine::make<Backdrop>();
    std::vector<std::string> events;
};
