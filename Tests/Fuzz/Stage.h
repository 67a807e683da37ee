// Plays stories to the real client, over real sockets. Whatever would fail a test ends the process.
#pragma once

#include "Platform/Engine/Graphics/TextureCache.h"
#include "Tests/Fuzz/Story.h"
#include "Tests/Support/ClientTest.h"

namespace fuzz {

// Does nothing for a step that is not the player's.
void actAsPlayer(Player& player, const Message& step);

class Stage final : private ClientTest {
public:
    Stage();
    ~Stage() override;

    // On a freshly installed client, which must still be able to log in afterwards.
    void play(const Story& story);

private:
    void TestBody() override {}

    void perform(const Message& step);
    void send(const std::string& bytes);
    void sendPayOrder(const Message& answer);
    void prepareReply(const Message& reply);
    void writeFile(const Message& file);

    void keepPictures();
    void reinstall();
    void restart();
    void expectUsable();

    std::vector<std::string> m_preparedPaths;
    std::map<std::string, engine::Ref<engine::Texture>> m_pictures;
};

} // namespace fuzz
