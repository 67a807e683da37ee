/*
 * Pushes synthetic SDL events through the real frame loop and checks what they do to nodes in the
 * director's overlay, to the animation state and to the loop's own end. The small helpers each
 * fill in one kind of event and pass it to send, which queues it and steps the loop once, so the
 * effect can be checked as soon as the helper returns. The director is a shared object, and the
 * widgets must be in its overlay before the events that should reach them are sent.
 */
#include "Hosts/Desktop/FrameLoop.h"

#include "Hosts/Desktop/Activity/DesktopActivity.h"
#include "Hosts/Desktop/Window.h"
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Tests/Support/ClientTest.h"

#include <SDL.h>

namespace {

struct BackKeyCounter : engine::Layer {
    BackKeyCounter() { setKeypadEnabled(true); }
    void onBackKey() override { ++presses; }
    int presses = 0;
};

class FrameLoopTest : public ClientTest {
protected:
    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        loop.step();
    }
    void click(int x, int y, Uint8 button) {
        // Press and release go through separate steps of the loop, as they do with a real mouse.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            send({.button = {.type = type, .button = button, .x = x, .y = y}});
        }
    }
    void pressKey(SDL_Keycode key, bool repeated = false) {
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeated, .keysym = {.sym = key}}});
    }
    void changeWindow(Uint8 event) { send({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }

    // Members are built in this order and destroyed in reverse: the activity needs the window, and
    // the loop needs both.
    desktop::Window window{true};
    desktop::DesktopActivity activity{window, desktop::DeviceIdentity::of(dataFolder()).value(), avatarFolder()};
    desktop::FrameLoop loop{window, activity};
    engine::Director& director = engine::Director::shared();
};

TEST_F(FrameLoopTest, TheWindowsEventsBecomeTouchesKeysAndLifecycle) {
    engine::EditBox* box = engine::EditBox::create({100, 20}, nullptr);
    box->setPosition({100, 300});
    director.overlay().addChild(box);
    BackKeyCounter* backKey = engine::make<BackKeyCounter>();
    director.overlay().addChild(backKey);

    // The click counts window pixels from the top, the box stage units from the bottom. In a
    // window 640 high at two pixels a unit, 200 / 2 is 100 and (640 - 40) / 2 is 300, right on the
    // box.
    click(200, 40, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(box->isEditing());
    click(200, 40, SDL_BUTTON_LEFT);
    SDL_Event typed{.type = SDL_TEXTINPUT};
    SDL_strlcpy(typed.text.text, "né三", sizeof(typed.text.text));
    send(typed);
    // Must remove the whole last character, which is three bytes in UTF-8, and leave the two-byte
    // é alone.
    pressKey(SDLK_BACKSPACE);
    pressKey(SDLK_RETURN);
    EXPECT_EQ(box->text(), "né");
    EXPECT_FALSE(box->isEditing());

    pressKey(SDLK_ESCAPE);
    // A held key sends further key-downs marked as repeats; these must not count as new presses.
    pressKey(SDLK_ESCAPE, true);
    EXPECT_EQ(backKey->presses, 1);

    changeWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(director.isAnimating());
    changeWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(director.isAnimating());

    EXPECT_FALSE(loop.isOver());
    send({.type = SDL_QUIT});
    EXPECT_TRUE(loop.isOver());
}

} // namespace
