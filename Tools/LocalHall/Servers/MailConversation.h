// As much of SMTP as the feedback mail needs: a plain login to the feedback mailbox, and a mail to it.
#pragma once

#include "Tools/LocalHall/Servers/Listener.h"

#include <string>

namespace localhall {

class MailConversation : public Conversation {
public:
    // Is given each mail's text, with line feeds for line ends.
    using Sink = std::function<void(const std::string&)>;

    MailConversation(Connection& connection, Sink sink);
    std::size_t onBytes(std::string_view bytes) override;

private:
    enum class Expecting { Command, Credentials, Text };

    void onCommand(std::string_view line);
    void onCredentials(std::string_view encoded);
    void onText(std::string_view line);
    void reply(std::string_view line);

    Connection& m_connection;
    Sink m_sink;
    Expecting m_expecting = Expecting::Command;
    bool m_loggedIn = false;
    bool m_addressed = false;
    std::string m_text;
};

} // namespace localhall
