/*
 * Plays stories on the running client, with scripted servers and a clock that moves only when told
 * to. For each story, play() first puts the client back to a fresh start, performs the steps in
 * order, lets some time pass and then checks that a player can still reach the login.
 * actAsPlayer() does what a person at the screen could do and also serves callers without a stage;
 * perform() adds what servers, the device and the disk do. A failed expectation aborts the
 * process, which is how the fuzzer learns of it.
 */
#include "Tests/Fuzz/Stage.h"

#include "Classes/AppFrame/App/RootScene.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/Mall/CZhiFuMgr.h"
#include "Classes/Mall/CZhiFuOper.h"
#include "Classes/Mall/Channels/AlixpayInterface.h"
#include "Classes/Mall/Channels/ShenZhouFuInterface.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Network/Transport/Framing.h"
#include "Platform/Engine/Input/Keyboard.h"
#include "Platform/Engine/Services/CredentialStore.h"
#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/Settings.h"

#include <cstdlib>

namespace fuzz {
namespace {

using namespace std::chrono_literals;
using engine::Director;
using Server = ScriptedHall::Server;

constexpr char kGuestButton[] = "bn_Login_AsGuest_s01.png";
// In tenths of a second: longer waits in a story are cut to ten seconds of the client's time.
constexpr int kLongestWait = 100;
constexpr int kLongestSwipe = 300;
constexpr int kAttempts = 50;

// A failed expectation is merely noted by GoogleTest, and libFuzzer would go on; it takes an abort
// for a crash and keeps the input. Output is flushed first, because abort() need not write out
// what is buffered.
class AbortOnFailure final : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) return;
        std::fflush(stdout);
        std::abort();
    }
};

// In long frames and without waiting for the servers, who have no part in it.
void pass(int64_t tenths) {
    // Each tenth is one frame, with the clock moved before the update, so that timers due by then
    // run in it.
    for (; tenths > 0; --tenths) {
        engine::Clock::advance(100ms);
        Director::shared().update();
    }
}

void tapIfSeen(Player& player, const std::string& name) {
    // Takes the last one found, and does nothing if there is none, so a story may name a button
    // that this screen lacks.
    if (const auto found = player.findAll(name); !found.empty()) player.tap(found.back());
}

engine::Point pointOf(const Message& point) {
    const auto along = [&](const char* axis, float length) {
        // Numbers beyond the screen land on its edge: -5 becomes 0.
        return std::clamp(static_cast<float>(numberOf(point, fieldOf(point, axis))), 0.F, length);
    };
    return {along("x", Director::shared().winSize().width), along("y", Director::shared().winSize().height)};
}

void poke(Player& player, uint64_t position) {
    const std::vector<engine::Appearance> shown = Director::shared().describeFrame();
    // Counts back from the last thing described and wraps round, so any number hits something.
    // With 30 things shown, 32 picks the third from the end.
    if (!shown.empty()) player.tap(shown.rbegin()[static_cast<std::ptrdiff_t>(position % shown.size())]);
}

std::string damagedFrame(const Message& damage) {
    std::string frame = frameOf(partOf(damage, fieldOf(damage, "packet")));
    // Wraps round, so that any number falls within the frame, header included.
    const std::size_t position = numberOf(damage, fieldOf(damage, "position")) % frame.size();
    const auto bits = static_cast<char>(numberOf(damage, fieldOf(damage, "flipped_bits")));
    // Only the low byte of the flipped bits counts. With 1, an 'A' becomes '@'; with 0 or 256
    // nothing would flip, so the byte is taken out and the frame is one short.
    return bits ? frame.replace(position, 1, 1, static_cast<char>(frame[position] ^ bits)) : frame.erase(position, 1);
}

// In the order of `Query`.
const std::function<void()> kQueries[] = {
    [] { CZhiFuOper::sharedCZhiFuOper()->queryPayTypeList(); },
    [] { CZhiFuOper::sharedCZhiFuOper()->queryProductListByPaytype("0010"); },
    [] { CZhiFuOper::sharedCZhiFuOper()->queryExchangeList(); },
    [] { CZhiFuOper::sharedCZhiFuOper()->queryProductListDirect(); },
    [] { CZhiFuOper::sharedCZhiFuOper()->queryProductListFirst(); },
    [] { CZhiFuOper::sharedCZhiFuOper()->queryProductListNormal(kProductType202); },
    [] {
        std::string tradeNumber;
        AlixpayInterface::sharedAlixpayInterface()->payByAlixpay("", "031001002020007", tradeNumber);
    },
    [] { CZhiFuMgr::sharedCZhiFuMgr()->YiFuTongPurchase(1, "6", "A1"); },
    [] { ShenZhouFuInterface::sharedShenZhouFuInterface()->payByShenZhouFu({.orderId = "A1"}); },
};

} // namespace

// Kinds that are not the player's fall through without effect, so callers may pass any step that
// has its choice set.
void actAsPlayer(Player& player, const Message& step) {
    const Field* const field = choiceOf(step);
    const std::string& kind = field->name();
    const engine::Point middle = Director::shared().winSize().centre();

    if (kind == "tap") tapIfSeen(player, textOf(step, field));
    if (kind == "touch") player.tap(pointOf(partOf(step, field)));
    if (kind == "poke") poke(player, numberOf(step, field));
    if (kind == "swipe")
        player.flick(middle, {middle.x, middle.y + static_cast<float>(numberOf(step, field) % kLongestSwipe)});
    // Without an open keyboard there is nothing to type into, and the step is skipped.
    if (kind == "type" && engine::Keyboard::shared().isOpen()) player.type(textOf(step, field));
    if (kind == "back") player.pressBack();
    if (kind == "look") player.pixels();
}

Stage::Stage() {
    // GoogleTest takes over the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new AbortOnFailure);
    // Should a story ever lead the client to another host, the request ends at a closed port of this one.
    setenv("all_proxy", "http://127.0.0.1:1", 1);
    // The local servers are exempt from the proxy set above. Both variables must be in place
    // before launch() starts the client.
    setenv("no_proxy", "127.0.0.1", 1);
    hall.loginAnswer.reset();
    host.answer("Provider", "01");
    launch();
}

Stage::~Stage() = default;

void Stage::play(const Story& story) {
    reinstall();
    for (const Step& step : story) perform(*step);
    // Five more seconds, for whatever the last steps set going.
    pass(kLongestWait / 2);
    keepPictures();
    expectUsable();

    host.forgetCalls();
    // A picture that is not there is the right answer to many a wrong number.
    takeMissingAssets();
}

void Stage::perform(const Message& step) {
    const Field* const field = choiceOf(step);
    const std::string& kind = field->name();
    actAsPlayer(player, step);

    if (kind == "wait") {
        keepPictures();
        pass(std::min<int64_t>(numberOf(step, field), kLongestWait));
        player.waitFrames();
    }
    if (kind == "hall") send(frameOf(partOf(step, field)));
    if (kind == "damaged") send(damagedFrame(partOf(step, field)));
    if (kind == "pay_order") sendPayOrder(partOf(step, field));
    if (kind == "cut") hall.cut();

    if (kind == "web") prepareReply(partOf(step, field));
    if (kind == "ask") {
        // The number is used as an index as it stands, so each value of `Query` needs its entry in
        // the table.
        kQueries[numberOf(step, field)]();
        player.waitFrames(2);
    }
    if (kind == "host") {
        const Message& result = partOf(step, field);
        const auto text = [&](const char* name) { return textOf(result, fieldOf(result, name)); };
        host.sendResult(text("name"), text("value1"), text("value2"));
    }

    if (kind == "file") writeFile(partOf(step, field));
    if (kind == "restart") restart();
}

void Stage::send(const std::string& bytes) {
    // Bytes for a closed connection are dropped, but the client still gets its frame.
    if (hall.isConnected()) hall.sendBytes(bytes);
    Director::shared().update();
}

void Stage::sendPayOrder(const Message& answer) {
    // A story may send the answer without the client having asked, so the connection is opened
    // here if need be.
    if (!hall.isConnected(Server::PayOrder)) NetworkMsgSender::sharedNetworkMsgSender()->ConnectTarnwick();
    const std::string body = answer.SerializePartialAsString();
    std::string header(kPayFrame.headerSize, '\0');
    // The leading colons pick the global function for commands; the one in this namespace, which
    // reads a message's field, would hide it.
    writeWord(header.data(), ::numberOf(Command::PayOrderResponse));
    // The length is that of the body alone: with a body of 300 bytes, 300 is written, whatever the
    // header's size.
    writeWord(header.data() + kPayFrame.lengthOffset, static_cast<uint32_t>(body.size()));
    hall.sendBytes(header + body, Server::PayOrder);
}

void Stage::prepareReply(const Message& reply) {
    // Remembered so that reinstall() can take the reply away again before the next story.
    const std::string& path = m_preparedPaths.emplace_back(textOf(reply, fieldOf(reply, "name")));
    web.reply(path, textOf(reply, fieldOf(reply, "body")), numberOf(reply, fieldOf(reply, "fails")) ? 500 : 200);
}

void Stage::writeFile(const Message& file) {
    engine::Files::write(dataFolder() + textOf(file, fieldOf(file, "name")), textOf(file, fieldOf(file, "content")));
}

// Decoding the backgrounds again for every story would take half of the time.
void Stage::keepPictures() {
    for (const engine::Appearance& shown : Director::shared().describeFrame()) {
        // Pictures named by an absolute path are not kept.
        if (shown.kind != engine::Appearance::Kind::Picture || shown.content.starts_with('/')) continue;
        m_pictures.try_emplace(shown.content, engine::TextureCache::shared().load(shown.content));
    }
}

void Stage::reinstall() {
    // From now on these paths answer 404, so a reply does not carry over into the next story.
    for (const std::string& path : std::exchange(m_preparedPaths, {})) web.reply(path, "", 404);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
        if (entry.is_regular_file()) std::filesystem::remove(entry);
    }
    // The files are gone and the clock is set back before the restart, so each story begins with
    // the same time and no saved data.
    engine::Clock::freezeAt(std::chrono::seconds(kStartTime));
    restart();
}

// As near to a new process as the client's singletons allow. What the smaller ones remember stays, so now and then a
// finding needs the story before it as well.
void Stage::restart() {
    TipLayer::destoryTip();
    // The screens and connections go before the data manager, so that nothing still running uses
    // it while it is torn down.
    Director::shared().shutDown();
    for (const Server server : {Server::Dispatch, Server::Game, Server::PayOrder}) hall.cut(server);

    std::destroy_at(CDataManager::sharedDataManager());
    engine::Settings::shared().reload();
    // Built anew in the same place, so that pointers to the singleton still hold. The settings are
    // read again first, so that init() does not meet those of the story before.
    std::construct_at(CDataManager::sharedDataManager())->init();
    engine::CredentialStore::shared().setKeySource(std::make_unique<engine::FileKeySource>());

    RootScene::sharedRootScene()->init();
    Director::shared().surfaceCreated(Player::kFrameWidth, Player::kFrameHeight, engine::createApplication);
    hall.forgetRequests();
    player.waitFrames();
    keepPictures();
}

// A server may keep its player wherever it likes, but nothing that it left behind may outlast the connection.
void Stage::expectUsable() {
    hall.cut();
    postNotification(NOTIFICATION_GOTO_LOGIN);
    // Requests from the story itself are forgotten, or an old login would pass for a new one
    // below.
    hall.forgetRequests();
    // Each round closes a dialog if there is one, tries the guest button and, if no login was
    // sent, lets ten seconds pass; fifty rounds make 500 seconds of the client's time.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        tapIfSeen(player, "OK");
        tapIfSeen(player, kGuestButton);
        if (!hall.all<GameServer::LoginRequest>().empty()) return;
        pass(kLongestWait);
    }
    // The stage's listener turns this into an abort, so the text on screen is part of the message.
    ADD_FAILURE() << "The player can no longer log in. On screen:\n" << player.describeScreen();
}

} // namespace fuzz
