/*
 * Saves secrets through a CredentialStore and opens them with further stores on the same data
 * folder, which act as later runs of the program. An entry is a file named by its handle and
 * sealed with a key from a KeySource: a file by default, or the Keyring here. The tests damage,
 * hide or swap these files between a save and a load. A load that fails gives nullopt and a save
 * that fails gives an empty handle. A key that exists but cannot be had must never be replaced,
 * since the old entries open with no other.
 */
#include "Platform/Engine/Services/CredentialStore.h"
#include "Tests/Platform/Engine/Services/ServicesTest.h"
#include "Tests/Support/Basic/LeftTemporaries.h"
#include "Tests/Support/Basic/OversizedFile.h"
#include "Tests/Support/Basic/UnreadableFile.h"

using namespace engine;
using namespace testing;

namespace {

// Leaves word of its key in the data folder, as the desktop's keyring does.
struct Keyring : KeySource {
    std::optional<std::string> load() override { return isAnswering ? key : std::nullopt; }
    // A locked keyring refuses and keeps its old key. Otherwise the note in the data folder is
    // part of the save: if it cannot be left, the save counts as failed.
    bool save(const std::string& newKey) override {
        if (!isUnlocked) return false;
        key = newKey;
        return FileKeySource::noteKeptElsewhere();
    }
    // Tells a key that cannot be had just now from no key at all; in the second case a new one may
    // be made.
    bool isKeyOutOfReach() override { return !isAnswering && key; }

    // Copied along with the Keyring, which is how a test hands the same key to a later run.
    std::optional<std::string> key;
    bool isUnlocked = true;
    bool isAnswering = true;
};

class CredentialStoreTest : public ServicesTest {
protected:
    // Relative to the data folder; an empty handle gives the entry folder itself.
    static std::string entryOf(const std::string& handle) {
        return fmt::format("{}/{}", CredentialStore::kFolderName, handle);
    }

    CredentialStore store;
};

TEST_F(CredentialStoreTest, ASecretComesBackAfterARestartAndLiesNowhereInTheClear) {
    const std::string secret = "open sesame " + std::string(300, 't');
    const std::string handle = store.save("asha", secret);
    const std::string firstEntry = data.read(entryOf(handle));
    // The same name gives the same handle, so this save overwrites the entry, yet with different
    // bytes, as a new nonce is drawn.
    EXPECT_EQ(store.save("asha", secret), handle);
    EXPECT_NE(data.read(entryOf(handle)), firstEntry) << "a nonce was used twice";
    const std::string emptyHandle = store.save("ravi", "");

    CredentialStore restarted;
    EXPECT_EQ(restarted.load(handle), secret);
    // An empty secret is a value of its own and differs from nullopt, which means there is none to
    // be had.
    EXPECT_EQ(restarted.load(emptyHandle), "");
    EXPECT_LE(handle.size(), 59);
    // Walks over the key file and the entry folder as well as the entries, so the permissions of
    // all of them are checked.
    for (const auto& file : std::filesystem::recursive_directory_iterator(data.path())) {
        EXPECT_THAT(files.read(file.path().string()).value_or(""), Not(HasSubstr("sesame")));
        EXPECT_TRUE(isOwnerOnly(file.path())) << file.path();
    }

    restarted.erase(handle);
    EXPECT_EQ(store.load(handle), std::nullopt);
    EXPECT_EQ(store.load(emptyHandle), "");
}

TEST_F(CredentialStoreTest, AnAlteredCutOrSwappedEntryDoesNotOpen) {
    const std::string handle = store.save("asha", "secret");
    const std::string entry = data.read(entryOf(handle));

    // This entry is genuine and sealed with the same key, so refusing it shows that an entry is
    // bound to its handle.
    std::vector<std::string> forgeries{data.read(entryOf(store.save("ravi", "other")))};
    // For each byte, one forgery ends just before it and one has its lowest bit flipped; position
    // 0 gives the empty file.
    for (std::size_t at = 0; at < entry.size(); ++at) {
        forgeries.push_back(entry.substr(0, at));
        forgeries.push_back(entry);
        forgeries.back()[at] ^= 1;
    }
    for (const std::string& forgery : forgeries) {
        data.write(entryOf(handle), forgery);
        EXPECT_EQ(store.load(handle), std::nullopt);
    }

    // Starts with the genuine entry, so the size alone must rule it out, before the content is
    // read.
    const OversizedFile vast(data.pathOf(entryOf(handle)), entry);
    EXPECT_EQ(store.load(handle), std::nullopt);
    EXPECT_TRUE(vast.isLeftUnread());
}

TEST_F(CredentialStoreTest, ASecretTooLongToBeOpenedAgainIsNotSaved) {
    // An entry adds a 12-byte nonce and a 16-byte tag to its secret, and a load reads no more than 64 KiB of it.
    const std::string longest(64 * 1024 - 12 - 16, 's');
    // The longest secret has 65536 - 28 = 65508 bytes and fills the limit exactly; one more byte
    // would make an entry of 65537 that no load accepts.
    const std::string tooLong = longest + "s";

    EXPECT_EQ(store.save("asha", tooLong), "");
    // The length is checked before anything is created, so a refused save leaves neither a key nor
    // a folder.
    EXPECT_FALSE(data.has(FileKeySource::kFileName));
    EXPECT_FALSE(data.has(CredentialStore::kFolderName));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("longer than any that can be opened")));

    const std::string handle = store.save("asha", longest);
    ASSERT_THAT(handle, Not(IsEmpty()));
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of 64 KiB.
    EXPECT_TRUE(CredentialStore().load(handle) == longest);
    EXPECT_EQ(store.save("asha", tooLong), "");
    EXPECT_TRUE(CredentialStore().load(handle) == longest) << "the saved secret was replaced";
}

TEST_F(CredentialStoreTest, ALostKeyLosesTheOldSecretsButNewOnesCanBeKept) {
    const std::string handle = store.save("asha", "old");
    std::filesystem::remove(data.pathOf(FileKeySource::kFileName));

    CredentialStore restarted;
    EXPECT_EQ(restarted.load(handle), std::nullopt);
    // A key file that is absent, unlike one that cannot be read, allows a new key to be made.
    const std::string newHandle = restarted.save("ravi", "new");
    EXPECT_EQ(CredentialStore().load(newHandle), "new");
    EXPECT_EQ(CredentialStore().load(handle), std::nullopt);
}

TEST_F(CredentialStoreTest, WhatSavesThatDiedLeftOfTheKeyAndTheEntriesGoesAtTheKeysFirstLoadOnceItIsAnHourOld) {
    const std::string handle = store.save("asha", "secret");
    const LeftTemporaries besideTheKey(data.path(), {FileKeySource::kFileName, FileKeySource::kKeptElsewhereName});
    // No entry was saved for "ravi", so leftovers must go even where the entry itself does not
    // exist.
    const LeftTemporaries entries(data.pathOf(entryOf("")), {handle, CredentialStore::handleOf("ravi")});

    // A fresh store has yet to load its key, and the clearing goes with that first load.
    CredentialStore restarted;
    EXPECT_EQ(restarted.load(handle), "secret");
    for (const LeftTemporaries* left : {&besideTheKey, &entries}) {
        EXPECT_THAT(left->deadThatStayed(), IsEmpty());
        EXPECT_THAT(left->keptThatWent(), IsEmpty());
    }
}

TEST_F(CredentialStoreTest, AHandleCannotNameAFileOutsideTheStore) {
    // Creates the entry folder, without which a path through "../" would lead nowhere and the test
    // would prove nothing.
    store.save("asha", "secret");
    // With "../" in front the name has exactly the length of a handle, so a check of the length
    // alone would let it through.
    const std::string victim(CredentialStore::kHandleLength - 3, 'a');
    data.write(victim, "precious");

    store.erase("../" + victim);
    EXPECT_TRUE(data.has(victim));
}

TEST_F(CredentialStoreTest, AnotherKeySourceTakesThePlaceOfTheFileAndItsFailureIsReported) {
    auto owned = std::make_unique<Keyring>();
    // Stays valid after the move, since the store takes over the same object; the test goes on
    // switching it.
    Keyring& keyring = *owned;
    store.setKeySource(std::move(owned));

    keyring.isUnlocked = false;
    // A key that could not be kept would leave an entry nobody can open, so the save has to fail.
    EXPECT_EQ(store.save("asha", "secret"), "");

    keyring.isUnlocked = true;
    const std::string handle = store.save("asha", "secret");
    CredentialStore restarted;
    restarted.setKeySource(std::make_unique<Keyring>(keyring));
    EXPECT_EQ(restarted.load(handle), "secret");
    EXPECT_FALSE(data.has(FileKeySource::kFileName));
}

TEST_F(CredentialStoreTest, AKeyOutOfReachIsNeverReplacedSoItsSecretsOpenOnceItIsBack) {
    auto owned = std::make_unique<Keyring>();
    Keyring& keyring = *owned;
    store.setKeySource(std::move(owned));
    const std::string handle = store.save("asha", "old");

    keyring.isAnswering = false;
    CredentialStore unanswered;
    // The copy carries the key but does not answer, so the key counts as out of reach rather than
    // missing.
    unanswered.setKeySource(std::make_unique<Keyring>(keyring));
    // A run that does not ask the keyring at all, such as a headless one, keeps to the file.
    CredentialStore withoutKeyring;
    // The first store learns from its key source that a key exists, the second from the note that
    // Keyring::save left in the data folder. Both must refuse to save rather than make a second
    // key.
    for (CredentialStore* run : {&unanswered, &withoutKeyring}) {
        EXPECT_EQ(run->load(handle), std::nullopt);
        EXPECT_EQ(run->save("ravi", "new"), "");
    }
    EXPECT_FALSE(data.has(FileKeySource::kFileName));
    EXPECT_THAT(logged, Contains(HasSubstr("out of reach")));

    keyring.isAnswering = true;
    CredentialStore answered;
    answered.setKeySource(std::make_unique<Keyring>(keyring));
    EXPECT_EQ(answered.load(handle), "old");
}

TEST_F(CredentialStoreTest, AKeyFileThatCannotBeReadIsNeverReplacedSoItsSecretsOpenOnceItCanBe) {
    const std::string handle = store.save("asha", "old");
    const std::string key = data.read(FileKeySource::kFileName);
    {
        // Limited to this block, so that the key file can be read again for the last load.
        const UnreadableFile unreadable(data.pathOf(FileKeySource::kFileName));
        CredentialStore restarted;
        EXPECT_EQ(restarted.load(handle), std::nullopt);
        EXPECT_EQ(restarted.save("ravi", "new"), "");
        EXPECT_EQ(restarted.load(handle), std::nullopt);
    }
    EXPECT_EQ(data.read(FileKeySource::kFileName), key);
    // Three failed attempts on one store give one message, and the entry is not blamed for what
    // the key file caused.
    EXPECT_THAT(logged, Contains(HasSubstr("out of reach")).Times(1));
    EXPECT_THAT(logged, Not(Contains(HasSubstr("cannot be opened"))));
    EXPECT_EQ(CredentialStore().load(handle), "old");
}

TEST_F(CredentialStoreTest, AKeyFileThatIsNotExactlyAKeyIsNeverReplacedSoItsSecretsOpenOnceItIsPutRight) {
    const std::string handle = store.save("asha", "old");
    const std::string key = data.read(FileKeySource::kFileName);
    // Takes a new store each time, so its three attempts must again add up to a single message;
    // the log is cleared first to count from zero.
    const auto expectOutOfReach = [&] {
        logged.clear();
        CredentialStore restarted;
        EXPECT_EQ(restarted.load(handle), std::nullopt);
        EXPECT_EQ(restarted.save("ravi", "new"), "");
        EXPECT_EQ(restarted.load(handle), std::nullopt);
        EXPECT_THAT(logged, ElementsAre(HasSubstr("out of reach")));
    };

    // Several of these contain the whole key, so finding it at the start is not enough: one
    // character too few or too many, a second key or a zero byte makes the file unusable.
    const std::string unusable[] = {"",
                                    "not a key",
                                    key.substr(1),
                                    key + "0",
                                    key + " " + key,
                                    key + std::string(100, 'f'),
                                    key + "\n" + std::string(5000, 'x'),
                                    key + std::string(1, '\0') + "\n",
                                    "0x" + key};
    for (const std::string& damage : unusable) {
        // Cut to 80 characters because one of the damaged files is over 5000 long.
        SCOPED_TRACE(damage.substr(0, 80));
        data.write(FileKeySource::kFileName, damage);
        expectOutOfReach();
        EXPECT_TRUE(data.read(FileKeySource::kFileName) == damage) << "the key file was replaced";
    }
    {
        SCOPED_TRACE("a key followed by a vast hole");
        const std::string path = data.pathOf(FileKeySource::kFileName);
        const OversizedFile vast(path, key);
        expectOutOfReach();
        EXPECT_TRUE(vast.isLeftUnread());
        EXPECT_EQ(std::filesystem::file_size(path), OversizedFile::kSize) << "the key file was replaced";
    }

    // Blanks and line ends around the key are the one difference that is tolerated.
    for (const std::string& blanks : {key + "\n", key + "\r\n", " \t" + key + "\n\n"}) {
        data.write(FileKeySource::kFileName, blanks);
        EXPECT_EQ(CredentialStore().load(handle), "old") << blanks;
    }
}

TEST_F(CredentialStoreTest, ANoteThatTheKeyIsKeptElsewhereCountsWhetherItCanBeReadOrNot) {
    auto owned = std::make_unique<Keyring>();
    Keyring& keyring = *owned;
    store.setKeySource(std::move(owned));
    const std::string handle = store.save("asha", "old");
    const std::string note = data.pathOf(FileKeySource::kKeptElsewhereName);

    // This store uses the key file, which does not exist; the note alone must keep it from making
    // one.
    const auto expectNoKeyOfItsOwn = [&] {
        CredentialStore withoutKeyring;
        EXPECT_EQ(withoutKeyring.load(handle), std::nullopt);
        EXPECT_EQ(withoutKeyring.save("ravi", "new"), "");
        EXPECT_FALSE(data.has(FileKeySource::kFileName));
    };
    {
        SCOPED_TRACE("unreadable");
        const UnreadableFile unreadable(note);
        expectNoKeyOfItsOwn();
    }
    {
        SCOPED_TRACE("vast");
        // The note's content does not matter, so a vast one must count without being read.
        const OversizedFile vast(note, "");
        expectNoKeyOfItsOwn();
        EXPECT_TRUE(vast.isLeftUnread());
    }

    CredentialStore answered;
    answered.setKeySource(std::make_unique<Keyring>(keyring));
    EXPECT_EQ(answered.load(handle), "old");
}

} // namespace
