/*
 * Plays the client at random, to bring about situations that no written test thinks of. step draws
 * one habit by weight and carries it out through the player, the keyboard or the director;
 * findWayTo instead wanders until a given thing is on the screen. Choices come from one seeded
 * source of dice, so a run can be repeated if the client behaves the same. Habits that need a
 * target share somethingOnScreen, whose counts of earlier choices steer the monkey towards what it
 * has not tried yet.
 */
#include "Tests/Monkey/Monkey.h"

#include "Platform/Engine/Director.h"
#include "Platform/Engine/Input/Keyboard.h"

#include <algorithm>

using engine::Appearance;
using engine::Director;
using engine::Point;
using engine::TouchPhase;

namespace {

// Each attempt moves the clock by at least 3 frames of 0.1 s, so a search in vain covers at least
// 450 s of the client's time.
constexpr int kMostAttempts = 1500;
// Of so many things drawn by lot, the one that has been tapped least is taken.
constexpr int kCandidates = 3;

// Besides ordinary input there is a number too large for 64 bits, blank text, format specifiers,
// characters of several bytes, bytes that are not valid UTF-8, and a very long line.
const std::string kTexts[] = {"hello", "7",     "1002",     "99999999999999999999", "-1", " ", "\n", "%s%n{}",
                              "नमस्ते",  "你好😀", "\xff\xe4", std::string(300, 'W')};

bool isButton(const Appearance& item) {
    return item.content.find("bn_") != std::string::npos;
}

// Texts are endless, so all with digits count as one.
std::string nameOf(const Appearance& item) {
    // Otherwise a countdown would look new with each number and draw the monkey back again and
    // again.
    const bool isFigure =
        item.kind == Appearance::Kind::Text && item.content.find_first_of("0123456789") != std::string::npos;
    return isFigure ? "0" : item.content;
}

} // namespace

Monkey::Monkey(Player& player, unsigned seed, std::function<void()> cutConnection)
    : m_player(player), m_dice(seed), m_cutConnection(std::move(cutConnection)) {}

void Monkey::step() {
    // The weights must add up to 1000, as they do now; with a smaller sum some rolls would choose
    // nothing. Whoever adds a habit has to take its share from another.
    static constexpr struct {
        int perThousand;
        void (Monkey::*act)();
    } kHabits[] = {
        {640, &Monkey::tapSomething},
        {40, &Monkey::tapTwiceInAFrame},
        {90, &Monkey::tapAnywhere},
        {40, &Monkey::drag},
        {30, &Monkey::holdThroughSomethingElse},
        {20, &Monkey::useKeyboard},
        {25, &Monkey::pressBack},
        {10, &Monkey::switchAway},
        {4, &Monkey::cutConnection},
        {1, &Monkey::loseContext},
        {4, &Monkey::look},
        {86, &Monkey::pause},
        {10, &Monkey::doze},
    };
    // With the keyboard open, half of the steps go to it before any lot is drawn; the table alone
    // would use it in only 20 of 1000.
    if (engine::Keyboard::shared().isOpen() && m_dice.oneIn(2)) return useKeyboard();

    int roll = m_dice.below(1000);
    for (const auto& habit : kHabits) {
        // Takes off weights until the roll falls below zero. A roll of 700 becomes 60, then 20,
        // then -70, which chooses tapAnywhere.
        if ((roll -= habit.perThousand) < 0) return (this->*habit.act)();
    }
}

// Draws one signpost for each attempt and taps one of its matches, if there are any. The list must
// not be empty, since an index is drawn from its size. Returns false when the attempts run out.
bool Monkey::findWayTo(std::string_view goal, std::initializer_list<std::string_view> signposts) {
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        if (!m_player.findAll(goal).empty()) return true;
        const std::vector<Appearance> found = m_player.findAll(std::data(signposts)[m_dice.below(signposts.size())]);
        if (!found.empty()) {
            m_player.tap(m_dice.pick(found));
        } else if (m_dice.oneIn(20)) {
            // Now and then a step off the path, so that a popup in the way does not block the
            // search for good.
            m_dice.oneIn(4) ? pressBack() : tapSomething();
        }
        letPass(3, 0.1);
    }
    return false;
}

std::size_t Monkey::picturesTapped() const {
    return std::ranges::count_if(m_tapCounts, [](const auto& entry) { return entry.first.ends_with(".png"); });
}

void Monkey::tapSomething() {
    // Waits 0 to 0.15 s first, so that taps meet animations at different moments.
    engine::Clock::advance(engine::fromSeconds(0.05 * m_dice.below(4)));
    m_player.tap(somethingOnScreen());
}

// The second tap finds what the first has opened or closed before any frame has run.
void Monkey::tapTwiceInAFrame() {
    const Point first = somethingOnScreen();
    // Chosen before the first tap is sent, so the second goes to where something was, whatever is
    // there by then.
    const Point second = m_dice.oneIn(2) ? first : somethingOnScreen();
    for (const Point point : {first, second}) {
        Director::shared().touch(TouchPhase::Began, point);
        Director::shared().touch(TouchPhase::Ended, point);
    }
    m_player.waitFrames();
}

void Monkey::drag() {
    m_player.press(somethingOnScreen());
    // Counts down to 0 inclusive, which makes one to three moves.
    for (int left = m_dice.below(3); left >= 0; --left) m_player.moveTo(anyPoint());
    m_player.release();
}

void Monkey::holdThroughSomethingElse() {
    // Repeated entries are weights: of eight draws, three pause and two press back on average.
    constexpr void (Monkey::*kMeanwhile[])() = {&Monkey::pause,     &Monkey::pause,      &Monkey::pause,
                                                &Monkey::pressBack, &Monkey::pressBack,  &Monkey::switchAway,
                                                &Monkey::doze,      &Monkey::useKeyboard};
    m_player.press(somethingOnScreen());
    if (m_dice.oneIn(20)) cutConnection();
    (this->*m_dice.pick(kMeanwhile))();
    m_player.release();
}

void Monkey::useKeyboard() {
    engine::Keyboard& keyboard = engine::Keyboard::shared();
    switch (m_dice.below(8)) {
    case 0: keyboard.backspace(); break;
    case 1: keyboard.dismiss(); break;
    case 2: keyboard.type("\n"); break;
    // Five of the eight values end up here, so typing is the usual case.
    default: keyboard.type(m_dice.pick(kTexts));
    }
    m_player.waitFrames();
}

// The hall plays on meanwhile, and what it sends piles up.
void Monkey::switchAway() {
    m_player.goToBackground();
    if (m_dice.oneIn(10)) cutConnection();
    // Mostly 2 s away, but one time in five 80 s, long enough for much to pile up.
    letPass(2, m_dice.oneIn(5) ? 40 : 1);
    m_player.returnToForeground();
}

void Monkey::loseContext() {
    // Announces a new surface while the client is running, as happens when the graphics context is
    // lost, and then looks at once at what is drawn with it.
    Director::shared().surfaceCreated(Player::kFrameWidth, Player::kFrameHeight, engine::createApplication);
    look();
}

void Monkey::pause() {
    letPass(1 + m_dice.below(8), 0.1);
}

void Monkey::doze() {
    // 9 s in all, in longer frames than usual.
    letPass(30, 0.3);
}

void Monkey::letPass(int frames, double secondsEach) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the frame runs, so that each frame sees its own share of time
        // pass.
        engine::Clock::advance(engine::fromSeconds(secondsEach));
        m_player.waitFrames();
    }
}

Point Monkey::anyPoint() {
    const engine::Size size = Director::shared().winSize();
    // Gives whole units from 0 to one below the size, so the point lies inside the window.
    const auto x = static_cast<float>(m_dice.below(static_cast<std::size_t>(size.width)));
    return {x, static_cast<float>(m_dice.below(static_cast<std::size_t>(size.height)))};
}

// Prefers buttons, what is drawn on top, and what is new.
Point Monkey::somethingOnScreen() {
    std::vector<Appearance> shown = Director::shared().describeFrame();
    // Two times in three only buttons are kept. If that leaves nothing, any point will do.
    if (!m_dice.oneIn(3)) std::erase_if(shown, std::not_fn(isButton));
    if (shown.empty()) return anyPoint();

    const Appearance* chosen = nullptr;
    for (int i = 0; i < kCandidates; ++i) {
        // The frame is described from the bottom up, so the larger of two draws favours what lies
        // on top. Of two items the upper one is taken three times in four.
        const Appearance& candidate = shown[std::max(m_dice.below(shown.size()), m_dice.below(shown.size()))];
        const auto count = [this](const Appearance& item) {
            const auto found = m_tapCounts.find(nameOf(item));
            return found == m_tapCounts.end() ? 0 : found->second;
        };
        // Only a smaller count displaces the choice, so the first one drawn wins a tie.
        if (!chosen || count(candidate) < count(*chosen)) chosen = &candidate;
    }
    // Counted when chosen, so a drag or a hold that starts here counts like a tap.
    ++m_tapCounts[nameOf(*chosen)];
    return chosen->bounds.centre();
}
