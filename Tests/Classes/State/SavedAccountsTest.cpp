/*
 * Saves, reloads and deletes remembered logins through the shared data manager, in both stores it
 * can use: a file of fixed-size records or numbered keys in the settings. The host's answer for
 * AvatarPath decides between them, so a test that touches a store picks it first with useFile or
 * useSettings. Names are then logged in, and the list in memory (held) or the list read back from
 * the store (loaded) is compared. Loading replaces the list in memory, so what loaded returns has
 * really been through the store.
 */
#include "Classes/State/CDataManager.h"
#include "Platform/Engine/Services/Settings.h"
#include "Tests/Support/ClientTest.h"

#include <filesystem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Relative to the scratch folder; its first part must match the folder that useFile hands out.
constexpr char kFile[] = "accounts/SaveAccountInfo.Velmora";

class SavedAccountsTest : public ClientTest {
protected:
    void useFile() {
        std::filesystem::create_directories(scratch.pathOf("accounts"));
        host.answer("AvatarPath", scratch.pathOf("accounts/"));
    }

    void useSettings() { host.answer("AvatarPath", ""); }

    // Each with its name as its protected password, after a "#".
    void logInAs(std::initializer_list<std::string> names) {
        for (const std::string& name : names) data.changeaccountinfo(name, "#" + name);
        data.setaccountinfotoxml();
    }

    // Account and password are joined, so "b#b" is an account with its password and a bare "a" is
    // one without.
    std::vector<std::string> held() const {
        std::vector<std::string> accounts;
        for (const AccountInfo& info : data.m_vcAccountInfo) {
            accounts.push_back(std::string(info.m_szAccount) + info.m_szPassword);
        }
        return accounts;
    }

    std::vector<std::string> loaded() {
        data.getaccountinfofromxml();
        return held();
    }

    // Pads with zero bytes to the full field. A text that already has kFieldSize characters
    // therefore stays without a terminator.
    static std::string field(std::string text) {
        text.resize(AccountInfo::kFieldSize);
        return text;
    }

    CDataManager& data = *CDataManager::sharedDataManager();
};

TEST_F(SavedAccountsTest, TheFileHoldsFixedRecordsForItsOwnerOnly) {
    useFile();
    EXPECT_THAT(loaded(), IsEmpty());
    logInAs({"a", "b"});
    EXPECT_EQ(scratch.read(kFile), field("b") + field("#b") + field("a") + field("#a"));

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(scratch.pathOf(kFile)).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(SavedAccountsTest, TheFiveLastUsedSurviveARestart) {
    useFile();
    // The second login of b moves it to the front instead of adding a record: eight logins give 7
    // records. Loading then takes the first five and leaves out c and a.
    logInAs({"a", "b", "c", "d", "e", "f", "g", "b"});
    EXPECT_EQ(scratch.read(kFile).size(), 7 * sizeof(AccountInfo));
    EXPECT_THAT(loaded(), ElementsAre("b#b", "g#g", "f#f", "e#e", "d#d"));
}

TEST_F(SavedAccountsTest, WithoutRememberingALoginDropsTheSavedPassword) {
    useFile();
    logInAs({"a"});
    data.setRemember(false);
    logInAs({"a"});
    EXPECT_THAT(loaded(), ElementsAre("a"));
}

TEST_F(SavedAccountsTest, NothingIsStoredCut) {
    const std::string longest(59, 'n');
    data.changeaccountinfo(longest + "n", "#");
    data.changeaccountinfo("a", std::string(60, '#'));
    data.changeaccountinfo(longest, longest);
    // The limit is 59 characters. A name of 60 adds no entry, a password of 60 leaves its account
    // without one, and texts of 59 are kept whole.
    EXPECT_THAT(held(), ElementsAre(longest + longest, "a"));
    EXPECT_FALSE(log.contains("###"));
}

TEST_F(SavedAccountsTest, ADamagedFileGivesOnlyItsSoundFields) {
    useFile();
    const std::string unterminated(AccountInfo::kFieldSize, 'x');
    // By record: a bad account drops its record, a bad password drops just itself, b is whole, and
    // "tail" is too short to be a record.
    scratch.write(kFile, unterminated + field("#") + field("a") + unterminated + field("b") + field("#b") + "tail");
    EXPECT_THAT(loaded(), ElementsAre("a", "b#b"));
}

TEST_F(SavedAccountsTest, ADeletionNeedsTheRightNameAtAGoodIndex) {
    useFile();
    logInAs({"a", "b"});
    // The list is b, a: index 0 holds another name, while -1 and 2 lie outside.
    for (const int index : {-1, 0, 2}) data.deleteoneinfo("a", index);
    EXPECT_THAT(held(), ElementsAre("b#b", "a#a"));

    data.deleteoneinfo("a", 1);
    EXPECT_THAT(loaded(), ElementsAre("b#b"));
}

TEST_F(SavedAccountsTest, WithoutAFolderTheSettingsHoldNumberedKeys) {
    useSettings();
    logInAs({"a", "b", "c", "d", "e", "f"});
    const engine::Settings& settings = engine::Settings::shared();
    EXPECT_EQ(settings.getString("UD_KEY_STR_ACCOUNT1"), "f");
    EXPECT_EQ(settings.getString("UD_KEY_STR_PASSWORD5"), "#b");
    EXPECT_EQ(settings.getString("UD_KEY_STR_ACCOUNT6"), "");

    // Index 1 is key number 2. The later accounts do not move up into the gap, and loading steps
    // over it.
    data.deleteoneinfo("e", 1);
    EXPECT_EQ(settings.getString("UD_KEY_STR_PASSWORD2"), "");
    EXPECT_THAT(loaded(), ElementsAre("f#f", "d#d", "c#c", "b#b"));
}

} // namespace
