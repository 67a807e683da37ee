// The feedback form, opened from the settings, and its mail.
#include "Tests/Support/LocalHallTest.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/Social/Feedback/FeedbackLayer.h"
#include "Platform/Engine/Core/Clock.h"
#include "Platform/Engine/Services/Settings.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <future>
#include <optional>

using engine::Keyboard;
using engine::Point;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::Optional;

namespace {

constexpr char kWindow[] = "img_PopupWindows3_Background.png";
constexpr char kContactBox[] = "img_Feedback_Contact_input_background.png";
constexpr char kDescribeBox[] = "img_Feedback_Describe_input_background.png";
constexpr char kSuccess[] = "Send mail succeed";
constexpr double kSlideSeconds = 0.6;
constexpr float kScreenTop = 320;

// One answer of the mail server, given once the client has waited `delay` by its own clock. An empty text is no answer:
// the server then says nothing more and waits for the client to hang up. An answer left unfinished, its last line
// marked as one with more to come, is followed at once by the next.
struct Reply {
    Reply(const char* text, engine::Duration delay = {}) : text(text), delay(delay) {}
    std::string text;
    engine::Duration delay;
};

const std::vector<Reply> kAcceptance{"220 hello", "250 plain", "250 OK", "250 OK", "354 go on", "250 taken", "221 bye"};

// The acceptance with the answer at `index` in place of its own.
std::vector<Reply> acceptanceWith(std::size_t index, Reply reply) {
    std::vector<Reply> replies = kAcceptance;
    replies.at(index) = std::move(reply);
    return replies;
}

// Takes the place of the mail server for one connection, and keeps every byte that it hears.
class MailTap {
public:
    // The replies are given in turn, the first unasked. After a go-ahead to DATA a whole mail is awaited, otherwise a
    // line.
    explicit MailTap(std::vector<Reply> replies) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        listen(m_listener, 1);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        buildSettings().smtpPort = ntohs(address.sin_port);
        m_heard =
            std::async(std::launch::async, converse, m_listener, std::move(replies), &m_keptWaiting, &m_hungUpAfter);
    }
    ~MailTap() { close(m_listener); }

    std::string heard() {
        shutdown(m_listener, SHUT_RDWR);
        return m_heard.get();
    }
    // Whether the server, saying nothing, gave up before the client hung up.
    bool keptWaiting() const { return m_keptWaiting; }
    // By the client's clock, from its call to when it hung up, if it did before the server.
    std::optional<engine::Duration> hungUpAfter() const {
        const engine::Duration after = m_hungUpAfter;
        return after == kNever ? std::nullopt : std::optional(after);
    }

private:
    static constexpr timeval kTick{.tv_sec = 0, .tv_usec = 100'000};
    static constexpr int kTicksUntilGivingUp = 100;
    static constexpr engine::Duration kNever = engine::Duration::min();

    // Says nothing, hears whatever comes and waits for the client to hang up, for 10 s. Meanwhile the client's clock
    // runs on as fast as time does, as a client that waits for a second by it would otherwise never stop, and no
    // faster, so that the time at which it hangs up tells how long it waited. Whether the client hung up.
    static bool hearOut(int client, std::string& heard) {
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &kTick, sizeof kTick);
        for (int ticks = 0; ticks < kTicksUntilGivingUp;) {
            char byte = 0;
            const ssize_t received = recv(client, &byte, 1, 0);
            if (received == 1) {
                heard += byte;
            } else if (received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                return true;
            } else {
                ++ticks;
                engine::Clock::advance(std::chrono::milliseconds(100));
            }
        }
        return false;
    }

    // Hears the client up to the given end. Whether it is still there.
    static bool hearUntil(int client, std::string& heard, std::string_view end) {
        for (char byte = 0; recv(client, &byte, 1, 0) == 1;) {
            if ((heard += byte).ends_with(end)) return true;
        }
        return false;
    }

    static std::string converse(int listener, const std::vector<Reply>& replies, std::atomic<bool>* keptWaiting,
                                std::atomic<engine::Duration>* hungUpAfter) {
        const int client = accept(listener, nullptr, nullptr);
        const engine::Duration called = engine::Clock::now();
        std::string heard;
        bool hungUp = false;
        for (const Reply& reply : replies) {
            engine::Clock::advance(reply.delay);
            if (reply.text.empty()) {
                hungUp = hearOut(client, heard);
                *keptWaiting = !hungUp;
                break;
            }
            send(client, (reply.text + "\r\n").data(), reply.text.size() + 2, MSG_NOSIGNAL);
            const std::string_view lastLine = std::string_view(reply.text).substr(reply.text.rfind('\n') + 1);
            if (lastLine.size() > 3 && lastLine[3] == '-') continue;
            const bool mailFollows = reply.text.starts_with("354") && heard.ends_with("DATA\r\n");
            const std::string_view end = mailFollows ? "\r\n.\r\n" : "\n";
            if ((hungUp = !hearUntil(client, heard, end))) break;
        }
        if (hungUp) *hungUpAfter = engine::Clock::now() - called;
        close(client);
        return heard;
    }

    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    std::atomic<bool> m_keptWaiting = false;
    std::atomic<engine::Duration> m_hungUpAfter = kNever;
    std::future<std::string> m_heard;
};

class FeedbackTest : public LocalHallTest {
protected:
    void SetUp() override { logInAsGuest(); }

    void open() {
        player.tap("bn_MainMenu_Settings.png");
        player.wait(kSlideSeconds);
        player.drag({284, 80}, {284, 200});
        player.tapBeside("bn_Setting_Common_s01.png", "Feedback");
        player.wait(kSlideSeconds);
    }

    void report(const std::string& description) {
        open();
        player.type(description);
        player.tap("Send");
        EXPECT_FALSE(isOpen());
    }

    bool isOpen() const { return onStage<FeedbackLayer>(); }
    float windowHeight() const { return player.find(kWindow).bounds.centre().y; }
};

TEST_F(FeedbackTest, TheReportArrivesInTheMailbox) {
    open();
    player.shot("feedback-empty");
    player.type("The dealer's chips cover my cards whenever the pot is larger than a million.");
    player.tap(kContactBox);
    player.type("asha@example.org");
    player.shot("feedback-full");
    player.tap("Send");

    const std::string mail = fmt::format(
        "To: {0}(Game Support)\nFrom: {0}(Game Client Account)\nSubject: Game Client Feedback\n\nEnvionments:\n\n"
        "\tUser ID: {1}\n\tContact: asha@example.org\n\tVersion: 1.2.1\n\tSpecial Version: NULL\n"
        "\tDistribution Channel: store\n\tOS: 4.4\n\tModel: Test Phone\n\n\nComments:\n\n"
        "\tThe dealer's chips cover my cards whenever the pot is larger than a million.\n",
        buildSettings().feedbackMailbox, me().id);
    EXPECT_THAT(localHall().mails(), ElementsAre(mail));
    EXPECT_TRUE(player.sees(kSuccess));
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(Keyboard::shared().isOpen());
    EXPECT_FALSE(log.contains(buildSettings().feedbackPassword));
}

TEST_F(FeedbackTest, NothingIsMailedWithoutADescriptionOrWithABannedWord) {
    open();
    player.tap("Send");
    player.wait(5);
    player.tap("Feedback witchout describe");

    for (const char* box : {kDescribeBox, kContactBox}) {
        player.tap(box);
        player.type("去钓鱼岛");
        player.tap("Send");
        player.tap("含有敏感词汇");
        player.pressBackspace(3);
    }
    EXPECT_TRUE(isOpen());
    player.tap("Cancel");
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(localHall().mails(), IsEmpty());
}

TEST_F(FeedbackTest, OnlyAnAccountLikeAMailAddressIsOfferedAsTheContact) {
    for (const auto& [account, isOffered] : {std::pair{"asha@home", true}, {"@asha", false}, {"asha", false}}) {
        engine::Settings::shared().setString(UD_KEY_STR_ACCOUNT, account);
        open();
        EXPECT_EQ(static_cast<bool>(player.seesExactly(account)), isOffered) << account;
        player.tap(Point(20, 160));
        EXPECT_FALSE(isOpen());
    }
}

TEST_F(FeedbackTest, ALongDescriptionIsCutBetweenCharacters) {
    open();
    const std::string filler(57, 'a');
    player.type("好" + filler);
    EXPECT_TRUE(player.seesExactly("好" + filler));
    player.type("é");
    EXPECT_TRUE(player.seesExactly("..." + filler + "é"));
    player.pressBackspace();
    EXPECT_TRUE(player.seesExactly("好" + filler));

    // The line has room for the tab, 65533 bytes and its end.
    const std::string more(65533 - 60 - 1, 'b');
    Keyboard::shared().type(more + "好好");
    player.tap("Send");
    EXPECT_THAT(localHall().mails(), ElementsAre(EndsWith("\t好" + filler + more + "\n")));
}

// Each typed so that its last 60 bytes begin inside a cluster: with a virama, a combining accent, a skin tone and a
// joiner. The view starts after the cluster, as a line of the field would break.
TEST_F(FeedbackTest, ALongDescriptionIsShownFromTheStartOfACluster) {
    const std::string filler(50, 'z');
    const std::pair<std::string, std::string> cases[] = {
        {"खेल अच्छा है 👍 पर चैट छोटी है", " है 👍 पर चैट छोटी है"},
        {"xe\u0301" + filler + "yyyyyyyy", filler + "yyyyyyyy"},
        {"👍🏽" + filler + "zzzzzz", filler + "zzzzzz"},
        {"👨‍👩‍👧" + filler, filler},
    };
    for (const auto& [description, shown] : cases) {
        open();
        player.type(description);
        EXPECT_TRUE(player.seesExactly("..." + shown)) << description;
        player.tap("Cancel");
    }

    // A cluster longer than the view can only be cut between its characters, and deleting takes the last of them.
    std::string marks;
    for (int count = 0; count < 40; ++count) marks += "\u0301";
    open();
    player.type("a" + marks);
    EXPECT_TRUE(player.seesExactly("..." + marks.substr(20))) << "the last 30 marks";
    player.pressBackspace();
    player.tap("Send");
    EXPECT_THAT(localHall().mails(), ElementsAre(EndsWith("\ta" + marks.substr(2) + "\n")));
}

TEST_F(FeedbackTest, TheFormMakesWayForTheKeyboardAndComesBack) {
    open();
    player.shot("feedback-keyboard");
    const float lifted = windowHeight();
    EXPECT_GT(player.find(kDescribeBox).bounds.bottom(), 160);
    // Its highest parts are the frame and the contact's tab: all of both stays under the top of the screen.
    EXPECT_LE(player.find(kWindow).bounds.top(), kScreenTop);
    EXPECT_LE(player.find(kContactBox).bounds.top(), kScreenTop);
    EXPECT_LE(player.find("Contact").bounds.top(), kScreenTop);

    player.pressEnter();
    player.wait(0.2);
    player.tap(kContactBox);
    player.wait(kSlideSeconds);
    EXPECT_FLOAT_EQ(windowHeight(), lifted);

    player.tap(player.find(kWindow).bounds.origin + Point(145, 20)); // between the buttons
    player.wait(kSlideSeconds);
    EXPECT_FALSE(Keyboard::shared().isOpen());
    EXPECT_FLOAT_EQ(windowHeight(), 160);
}

TEST_F(FeedbackTest, APastedFullStopCannotEndTheMail) {
    MailTap server(kAcceptance);
    open();
    onStage<FeedbackLayer>()->onTextFieldInsertText(nullptr, "one\n.\nRSET\r.\rNOOP\r\n.\r\ntwo");
    player.tap("Send");

    const std::string heard = server.heard();
    EXPECT_THAT(heard, HasSubstr("\r\n\tone\r\n..\r\nRSET\r\n..\r\nNOOP\r\n..\r\ntwo\r\n.\r\n"));
    EXPECT_THAT(heard, Not(testing::ContainsRegex("[^\r]\n")));
}

TEST_F(FeedbackTest, ThePasswordWaitsForTheEncryptionThatIsOffered) {
    MailTap server({"220 hello", "250-hello\r\n250-STARTTLS\r\n250 AUTH PLAIN"});
    report("Hello");
    const std::string heard = server.heard();
    EXPECT_THAT(heard, EndsWith("\r\nSTARTTLS\r\n"));
    EXPECT_THAT(heard, Not(HasSubstr("AUTH")));
}

// The form is drawn no more while the mail runs, however long that takes within the bound; the toast's time starts when
// it can be seen.
TEST_F(FeedbackTest, ASlowServerDoesNotUseUpTheToastsTime) {
    using std::chrono::seconds;
    const std::size_t goodbye = kAcceptance.size() - 1;
    std::vector<Reply> eachLate = kAcceptance;
    for (Reply& reply : eachLate) reply.delay = seconds(3);
    const std::pair<const char*, std::vector<Reply>> cases[] = {
        {"in time", kAcceptance},
        {"5 s before its greeting", acceptanceWith(0, {"220 hello", seconds(5)})},
        {"5 s before its goodbye", acceptanceWith(goodbye, {"221 bye", seconds(5)})},
        {"3 s before each answer", eachLate},
        {"never saying goodbye", acceptanceWith(goodbye, {"", seconds(60)})},
    };
    for (const auto& [server, replies] : cases) {
        MailTap tap(replies);
        report("Hello");
        EXPECT_THAT(tap.heard(), EndsWith("\r\n.\r\nQUIT\r\n")) << server;
        EXPECT_FALSE(tap.keptWaiting()) << server;
        player.wait(2.9);
        EXPECT_TRUE(player.sees(kSuccess)) << server;
        player.wait(0.2);
        EXPECT_FALSE(player.sees(kSuccess)) << server;
    }
    EXPECT_FALSE(log.contains("failed"));
}

// The mail is sent once its end is taken, whatever the bound of 30 s then does to the goodbye, which is heard for a
// second past the bound. Just past the bound, the answer to the end comes while the client says goodbye. An answer in
// several lines is one, which only its last line ends.
TEST_F(FeedbackTest, AMailIsConfirmedOnceItsEndIsTaken) {
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    const std::size_t goAhead = 4;
    const std::size_t endOfData = 5;
    const auto answeredAt = [](Reply answer, Reply goodbye, Reply toData = kAcceptance[goAhead]) {
        std::vector<Reply> replies = acceptanceWith(endOfData, std::move(answer));
        replies.at(goAhead) = std::move(toData);
        replies.back() = std::move(goodbye);
        return replies;
    };
    // The client looks at its clock at least once a second while a server is silent, which is when that clock runs;
    // two such waits may each end up to a second late.
    constexpr float kNoticed = 3;
    const struct {
        const char* server;
        std::vector<Reply> replies;
        float hangsUp;       // seconds after its call by the client's clock, at the earliest
        const char* failure; // none when the mail is confirmed
    } cases[] = {
        {"taking it at 29.5 s", answeredAt({"250 taken", milliseconds(29500)}, {"221 bye"}), 29.5, nullptr},
        {"taking it at 29.5 s, never saying goodbye", answeredAt({"250 taken", milliseconds(29500)}, {""}), 30,
         nullptr},
        {"taking it at 30.5 s, never saying goodbye", answeredAt({"250 taken", milliseconds(30500)}, {""}), 30.5,
         nullptr},
        {"taking it at 31 s", answeredAt({"250 taken", seconds(31)}, {"221 bye"}), 31, nullptr},
        {"going ahead and taking it in several lines at 30.5 s, never saying goodbye",
         answeredAt({"250-taken\r\n250-for\r\n250 delivery", milliseconds(30500)}, {""}, {"354-go\r\n354 on"}), 30.5,
         nullptr},
        {"not answering by 31 s", answeredAt({"", seconds(31)}, {""}), 32, "Timeout was reached"},
        {"beginning to take it at 30.5 s, never ending its answer",
         answeredAt({"250-taken", milliseconds(30500)}, {""}), 31.5, "Timeout was reached"},
        {"refusing it at once", answeredAt({"554 no thanks"}, {"221 bye"}), 0, "Weird server reply"},
        {"refusing it at 29.5 s", answeredAt({"554 no thanks", milliseconds(29500)}, {"221 bye"}), 29.5,
         "Weird server reply"},
        {"refusing it at 30.5 s", answeredAt({"554 no thanks", milliseconds(30500)}, {"221 bye"}), 30.5,
         "Timeout was reached"},
    };
    for (const auto& [server, replies, hangsUp, failure] : cases) {
        MailTap tap(replies);
        const std::size_t logged = log.text().size();
        report("Hello");
        EXPECT_THAT(tap.heard(), EndsWith("\tHello\r\n.\r\nQUIT\r\n")) << server;
        EXPECT_FALSE(tap.keptWaiting()) << server;
        const std::optional<engine::Duration> hungUp = tap.hungUpAfter();
        const std::optional<float> hungUpSeconds = hungUp ? std::optional(engine::toSeconds(*hungUp)) : std::nullopt;
        EXPECT_THAT(hungUpSeconds, Optional(AllOf(Ge(hangsUp), Le(hangsUp + kNoticed)))) << server;
        EXPECT_EQ(static_cast<bool>(player.sees(kSuccess)), !failure) << server;
        const std::string failed = failure ? fmt::format("curl_easy_perform() failed: {}", failure) : "failed";
        EXPECT_EQ(log.text().substr(logged).find(failed) != std::string::npos, static_cast<bool>(failure)) << server;
        player.wait(3.1);
    }
}

// No mail goes without a go-ahead to DATA, and libcurl's word on what went wrong stands.
TEST_F(FeedbackTest, ARefusalOrAGoAheadOutOfTurnClosesTheFormWithoutAWord) {
    const std::pair<const char*, std::vector<Reply>> cases[] = {
        {"refusing the recipient", {"220 hello", "250 plain", "250 OK", "550 no such mailbox"}},
        {"going ahead after MAIL FROM, taking the goodbye", {"220 hello", "250 plain", "354 go on", "250 bye"}},
        {"going ahead after RCPT TO, taking the goodbye", {"220 hello", "250 plain", "250 OK", "354 go on", "250 bye"}},
    };
    for (const auto& [server, replies] : cases) {
        MailTap tap(replies);
        const std::size_t logged = log.text().size();
        report("Hello");
        const std::string heard = tap.heard();
        EXPECT_THAT(heard, Not(HasSubstr("DATA"))) << server;
        EXPECT_THAT(heard, EndsWith("\r\nQUIT\r\n")) << server;
        EXPECT_FALSE(player.sees(kSuccess)) << server;
        EXPECT_THAT(log.text().substr(logged), HasSubstr("curl_easy_perform() failed: Failed sending data to the peer"))
            << server;
    }
}

} // namespace
