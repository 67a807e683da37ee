// The capped lists: notices, activities, the horn history and the table chat.
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/State/ImportantMark.h"
#include "Platform/Engine/Graphics/TextLayout.h"
#include "Platform/Engine/Services/Settings.h"
#include "Tests/Support/ScreenlessClientTest.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

// These tests call the data model directly, without any screen, and compare its lists, the saved
// settings and the posted notifications. A list grows up to a limit and then loses a whole block
// of its oldest entries at once, so the expected sizes fall sharply one entry later. Notices and
// activities have a normal and an important list each, chosen by type, and the ids that were read
// are saved as one string in the settings. Overlong texts are cut before they are kept.
class ListsTest : public ScreenlessClientTest {
protected:
    // Reduces the notices to their ids, so that one comparison checks both which are left and in
    // what order.
    static std::vector<uint64_t> idsOf(const std::vector<SSysNoticeMsg>& notices) {
        std::vector<uint64_t> ids;
        ids.reserve(notices.size());
        for (const SSysNoticeMsg& notice : notices) ids.push_back(notice.m_uNoticeID);
        return ids;
    }

    // Returns whether the model kept the line, which it refuses for unknown phrases, empty texts
    // and emotions.
    bool chat(GameServer::EnumChatType type, const std::string& text, const std::string& sender = "Ravi") {
        GameServer::GameServerTableChat line;
        line.set_chattype(type);
        line.set_msg(text);
        line.set_sendernick(sender);
        return data.appendTableChat(line);
    }

    // The same settings the model writes to, so reading them shows what it has saved.
    engine::Settings& settings = engine::Settings::shared();
};

TEST_F(ListsTest, NoticesAreSortedByTimeAndTheOldestGoWhenTheListIsFull) {
    // The later a notice is filed, the older it is.
    const auto file = [&](uint64_t id) {
        // Id 1 gets "2014-099" and id 31 "2014-069". The padding to three digits makes the order
        // of the strings the order in time.
        data.addSystemNoticeMsg({.m_strAddTime = fmt::format("2014-{:03}", 100 - id), .m_uNoticeID = id});
    };
    for (uint64_t id = 1; id <= 31; ++id) file(id);
    EXPECT_EQ(data.m_vcSysNoticeMsg.size(), 31U);

    file(32);
    // The full list drops its 15 oldest, ids 31 down to 17, before the new one goes in: 32 is
    // older than all of them and still stays. That leaves 16 + 1 = 17, oldest first.
    EXPECT_THAT(idsOf(data.m_vcSysNoticeMsg), ElementsAre(32, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_THAT(data.m_vcImportantSysNoticeMsg, IsEmpty());
}

TEST_F(ListsTest, ADeletionTakesOneNoticeAndLooksInTheNormalListFirst) {
    // The same id in both lists, so that each deletion shows which list it took from.
    data.addSystemNoticeMsg({.m_iType = kImportant, .m_uNoticeID = 5});
    data.addSystemNoticeMsg({.m_uNoticeID = 5});

    data.deleteSystemNoticeMsg(5);
    EXPECT_THAT(data.m_vcSysNoticeMsg, IsEmpty());
    // The important notice with the same id is still there; only the second deletion reaches it.
    EXPECT_TRUE(data.isExsitSystemNoticeMsg(5));
    data.deleteSystemNoticeMsg(5);
    EXPECT_FALSE(data.isExsitSystemNoticeMsg(5));
}

TEST_F(ListsTest, WhatWasReadIsSavedAndForgottenWithItsNotice) {
    // With no notices at all, everything counts as read.
    EXPECT_TRUE(data.isAllNoticeReaded());
    data.addSystemNoticeMsg({.m_iType = kImportant, .m_uNoticeID = UINT64_MAX});
    EXPECT_FALSE(data.isAllNoticeReaded());

    // Id 12 belongs to no notice and is remembered all the same, but only once. The largest id
    // checks that all 64 bits survive being written as text.
    for (const uint64_t id : {uint64_t{12}, UINT64_MAX, uint64_t{12}}) data.rememberNoticeReaded(id);
    EXPECT_TRUE(data.isAllNoticeReaded());
    EXPECT_EQ(settings.getString(UD_KEY_STRING_NOTICEREADED), "12_18446744073709551615");

    // Drops the ids whose notice is gone, here 12, and saves the shorter list.
    data.cleanNonexistentSystemNoticeRecord();
    EXPECT_EQ(settings.getString(UD_KEY_STRING_NOTICEREADED), "18446744073709551615");
}

TEST_F(ListsTest, ANewModelLoadsTheReadListsHoweverUntidy) {
    // Empty pieces between the underscores are skipped, "9x" gives its leading 9, and "what" gives
    // 0.
    settings.setString(UD_KEY_STRING_NOTICEREADED, "_7__9x_what_");
    settings.setString(UD_KEY_STRING_ACTIVITYREADED, "3");
    // A second model stands for the next start of the client: it knows only what init() reads from
    // the settings.
    CDataManager restarted;
    restarted.init();
    EXPECT_THAT(restarted.m_vcNoticeReaded, ElementsAre(7, 9, 0));
    EXPECT_THAT(restarted.m_vcActivityReaded, ElementsAre(3));
}

TEST_F(ListsTest, ActivitiesAreSortedByExpiryAndTheirIdsWidenWithTheirSign) {
    data.addActivityMsg({.m_strExpiredTime = "2014-03", .m_iActivityID = -1});
    data.addActivityMsg({.m_strExpiredTime = "2014-02", .m_iActivityID = 2});
    data.addActivityMsg({.m_iType = kImportant, .m_iActivityID = 3});
    EXPECT_EQ(data.m_vcActivityMsg.front().m_iActivityID, 2);
    // The id -1 widens to the largest 64-bit number, not to the largest 32-bit one, which must
    // therefore find nothing.
    EXPECT_FALSE(data.isExsitActivityMsg(UINT32_MAX));

    data.rememberActivityReaded(UINT64_MAX);
    data.rememberActivityReaded(2);
    // The important activity 3 is still unread, and both lists count. Deleting it leaves only -1
    // and 2, which were read.
    EXPECT_FALSE(data.isAllActivityReaded());
    data.deleteActivityMsg(3);
    EXPECT_TRUE(data.isAllActivityReaded());

    // Removes the activity with id -1, so the cleaning keeps only 2 in the saved string.
    data.deleteActivityMsg(UINT64_MAX);
    data.cleanNonexistentActivityRecord();
    EXPECT_EQ(settings.getString(UD_KEY_STRING_ACTIVITYREADED), "2");
}

TEST_F(ListsTest, TheHornHistorySaysWhenItDropsItsOldestLines) {
    NotificationLog posts{NOTIFICATION_BROADCAST_FILLED};
    // 31 lines fit without a notification; the next one overflows the history.
    for (int line = 1; line <= 31; ++line) data.appendNewRecievedXiaolaba({.m_strText = std::to_string(line)});
    EXPECT_THAT(posts.take(), IsEmpty());

    data.appendNewRecievedXiaolaba({.m_strText = "32"});
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_BROADCAST_FILLED});
    EXPECT_EQ(data.m_vcXiaolabaHistory.size(), 17U);
    EXPECT_EQ(data.m_vcXiaolabaHistory.front().m_strText, "16");
}

TEST_F(ListsTest, TheHistoriesKeepOfEachLineOnlyWhatALabelShows) {
    // As long as a text that a hostile server sends may be.
    const std::string vast(std::size_t{4} * 1024 * 1024, 'x');
    // Exactly as long as allowed, so it must be kept whole.
    const std::string within(engine::TextLayout::kMostCharacters, 'y');
    // 30 long lines and the one that just fits make 31, the most that either list is shown to hold
    // here without dropping any. The index of a line is therefore still its place in the list.
    for (int line = 0; line < 30; ++line) {
        data.appendNewRecievedXiaolaba({XiaolabaHistoryItem::kFromServer, vast});
        chat(GameServer::CHAT_TYPE_TEXT, "hi", vast);
    }
    data.appendNewRecievedXiaolaba({.m_strText = within});
    chat(GameServer::CHAT_TYPE_TEXT, "hi", within);

    ASSERT_EQ(data.m_vcXiaolabaHistory.size(), 31U);
    ASSERT_EQ(data.m_vcTableChat.size(), 31U);
    for (std::size_t line = 0; line < 30; ++line) {
        EXPECT_EQ(data.m_vcXiaolabaHistory[line].m_iType, XiaolabaHistoryItem::kFromServer);
        EXPECT_EQ(data.m_vcXiaolabaHistory[line].m_strText.size(), engine::TextLayout::kMostCharacters);
        EXPECT_EQ(data.m_vcTableChat[line].m_strSenderNick.size(), engine::TextLayout::kMostCharacters);
        // Cutting the sender's name must leave the message beside it as it was.
        EXPECT_EQ(data.m_vcTableChat[line].m_strMsg, "hi");
    }
    EXPECT_EQ(data.m_vcXiaolabaHistory.back().m_strText, within);
    EXPECT_EQ(data.m_vcTableChat.back().m_strSenderNick, within);
}

TEST_F(ListsTest, NoticesAndActivitiesKeepOfTheirTextsOnlyWhatIsShown) {
    const std::string vast(std::size_t{64} * 1024, 'x');
    // Longer than the limit because of its tail, though it begins as a proper address.
    const std::string link = "http://127.0.0.1/" + vast;
    const std::string shown(engine::TextLayout::kMostCharacters, 'x');
    for (const int32_t type : {0, kImportant}) {
        // 40 of each type go past the point where a full list drops its oldest, so the cut is
        // checked together with the trimming.
        for (int copy = 0; copy < 40; ++copy) {
            data.addSystemNoticeMsg({.m_iType = type,
                                     .m_strTitle = vast,
                                     .m_strSummary = vast,
                                     .m_strContent = vast,
                                     .m_strAddTime = vast,
                                     .m_strForcePopTime = vast});
            data.addActivityMsg({.m_iType = type,
                                 .m_strTitle = vast,
                                 .m_strSummary = vast,
                                 .m_strContent = vast,
                                 .m_strExpiredTime = vast,
                                 .m_strPicUrl = link});
        }
    }

    for (const auto* notices : {&data.m_vcSysNoticeMsg, &data.m_vcImportantSysNoticeMsg}) {
        ASSERT_FALSE(notices->empty());
        for (const SSysNoticeMsg& notice : *notices) {
            // FieldsAre() needs one matcher for each field in order of declaration, so a field
            // added to the struct has to be added here too.
            EXPECT_THAT(notice, FieldsAre(testing::_, testing::_, shown, shown, shown, shown, shown, testing::_));
        }
    }
    for (const auto* activities : {&data.m_vcActivityMsg, &data.m_vcImportantActivityMsg}) {
        ASSERT_FALSE(activities->empty());
        for (const SActivityMsg& activity : *activities) {
            // An overlong picture address becomes empty instead of being cut, since a shortened
            // address would point to something else.
            EXPECT_THAT(activity, FieldsAre(testing::_, testing::_, shown, shown, shown, shown, "", testing::_));
        }
    }

    const std::string whole = "http://127.0.0.1/a.png";
    data.addActivityMsg({.m_strPicUrl = whole, .m_iActivityID = 5});
    // This activity has no expiry time, and an empty string sorts before the long ones, so it
    // stands at the front.
    EXPECT_EQ(data.m_vcActivityMsg.front().m_strPicUrl, whole);
}

TEST_F(ListsTest, TheTableChatKeepsTypedLinesAndKnownPhrases) {
    using namespace GameServer;
    // One past the last phrase, a negative index and a number too large for an integer: each is
    // refused.
    for (const char* index : {"7", "-1", "99999999999999999999"}) EXPECT_FALSE(chat(CHAT_TYPE_QUICK_PHRASE, index));
    EXPECT_FALSE(chat(CHAT_TYPE_TEXT, ""));
    EXPECT_FALSE(chat(CHAT_TYPE_EMOTION, "2"));
    EXPECT_TRUE(chat(CHAT_TYPE_TEXT, "2"));
    EXPECT_TRUE(chat(CHAT_TYPE_QUICK_PHRASE, "6"));
    // A phrase without a number is not refused: it becomes "Be quick!".
    EXPECT_TRUE(chat(CHAT_TYPE_QUICK_PHRASE, "no number"));
    EXPECT_THAT(data.m_vcTableChat,
                ElementsAre(FieldsAre("Ravi", "2"), FieldsAre("Ravi", "I am rich, let me beat you!"),
                            FieldsAre("Ravi", "Be quick!")));

    // With the three lines already kept, the number of each line is also its place in the order of
    // arrival: 202 in all.
    for (int line = 4; line <= 202; ++line) chat(CHAT_TYPE_TEXT, std::to_string(line));
    EXPECT_EQ(data.m_vcTableChat.size(), 102U);
    EXPECT_EQ(data.m_vcTableChat.front().m_strMsg, "101");
}

} // namespace
