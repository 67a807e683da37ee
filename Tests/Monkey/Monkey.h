// A player without a plan: taps, drags, types and switches away at random, while the connection fails now and then.
#pragma once

#include "Tests/Support/Dice.h"
#include "Tests/Support/Player.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

class Monkey {
public:
    Monkey(Player& player, unsigned seed, std::function<void()> cutConnection);

    void step();
    // Looks for something as a lost player would: by tapping whichever of the signposts is on screen, and by trying
    // other things in between. False if it is not to be found.
    bool findWayTo(std::string_view goal, std::initializer_list<std::string_view> signposts);

    // How many different pictures it has tapped.
    std::size_t picturesTapped() const;

private:
    void tapSomething();
    void tapTwiceInAFrame();
    void tapAnywhere() { m_player.tap(anyPoint()); }
    void drag();
    void holdThroughSomethingElse();
    void useKeyboard();
    void pressBack() { m_player.pressBack(); }
    void switchAway();
    void cutConnection() { m_cutConnection(); }
    void loseContext();
    void look() { m_player.pixels(); }
    void pause();
    void doze();

    void letPass(int frames, double secondsEach);
    engine::Point anyPoint();
    engine::Point somethingOnScreen();

    Player& m_player;
    Dice m_dice;
    std::function<void()> m_cutConnection;
    std::map<std::string, int> m_tapCounts;
};
