// The monkey against the local hall. For a long run, or to repeat one:
//
//     TARROW_MONKEY_STEPS=100000 TARROW_MONKEY_SEED=7 build-asan/bin/test-monkey
#include "Tests/Monkey/Monkey.h"

#include "Tests/Support/LocalHallTest.h"

#include <cstdlib>

namespace {

// Drives a randomly acting player against a local hall and checks at intervals that the client can
// still be brought to a hand. The fixture answers the host calls for pictures, sign-in and
// purchases, so that those paths complete without a real service. One seed feeds both the hall's
// options and the monkey.
constexpr int kShortRun = 2000;
constexpr int kStepsBetweenChecks = 1000;

constexpr char kGuestButton[] = "bn_Login_AsGuest_s01.png";
constexpr char kQuickStartButton[] = "bn_mainmenu_rightui-0.png";
constexpr char kSitButton[] = "bn_GamePlay_SitdownTexas_s01.png";
constexpr char kBackButton[] = "bn_InformLayer_Back_s01.png";
constexpr char kRoomsBackButton[] = "bn_MainMenuVEZ_Back.png";
constexpr char kCloseButton[] = "bn_PopupWindows_Close_s01.png";

// Text that is no number reads as 0, not as the fallback; 0 steps would run no check at all.
int setting(const char* variable, int fallback) {
    const char* const text = std::getenv(variable);
    return text ? std::atoi(text) : fallback;
}

class MonkeyTest : public LocalHallTest {
protected:
    void SetUp() override {
        options.seed = seed;
        options.lively = options.offerSignIn = true;

        const std::string photo = scratch.write("photo.png", pngOf({200, 120, 40}));
        // The path is captured by copy, because the handler runs after SetUp has returned.
        answer(RecordingHost::kExtraAction, [=, this](const HostCall&) { host.pickPicture(photo); });
        answer("loginasfacebook", [=, this](const HostCall&) {
            host.sendResult("LoginFacebookSuccess", R"({"userId": "42", "userName": "Bandar"})", photo);
        });
        answer("GOOGLEOnBuyCommodityChips", [this](const HostCall& call) {
            host.sendResult("GOOGLEOnPurchaseSucceeded", *call.value1, "{" + *call.value2 + "}");
        });
    }

    void answer(const std::string& key, const std::function<void(const HostCall&)>& act) {
        // The comma runs the action, then yields the empty string that is the handler's result.
        host.handle(key, [act](const HostCall& call) { return act(call), std::string(); });
    }

    // From wherever the monkey has got to, and by the screen alone.
    bool canStillPlay() {
        // A player who has lost chips is topped up first, so that being broke does not count as
        // being stuck.
        if (const localhall::User user = me(); user.id != 0 && user.chips < options.startingChips) {
            localHall().editUser(user.id, [this](localhall::User& broke) { broke.chips = options.startingChips; });
        }
        return monkey.findWayTo(
            "PACK", {kGuestButton, kQuickStartButton, kSitButton, kBackButton, kRoomsBackButton, kCloseButton, "OK"});
    }

    // Must stay declared before the monkey, whose initializer reads it.
    const unsigned seed = setting("TARROW_MONKEY_SEED", 1);
    Monkey monkey{player, seed, [this] { localHall().cutConnections(); }};
};

TEST_F(MonkeyTest, LeavesTheClientUsable) {
    launch();
    const int steps = setting("TARROW_MONKEY_STEPS", kShortRun);
    for (int step = 1; step <= steps; ++step) {
        monkey.step();
        // With 2500 steps the checks come after 1000, 2000 and 2500.
        if (step % kStepsBetweenChecks != 0 && step != steps) continue;

        ASSERT_TRUE(canStillPlay()) << "No way to a hand after step " << step << ":\n" << player.describeScreen();
        fmt::print("{} steps, {} different pictures tapped\n", step, monkey.picturesTapped());
        std::fflush(stdout);
        host.forgetCalls();
    }
}

} // namespace
