#include "Tools/LocalHall/Servers/MailConversation.h"

#include "BuildSettings.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace localhall {
namespace {

constexpr std::size_t kLargestMail = std::size_t{1024} * 1024;
constexpr std::string_view kLogin = "AUTH PLAIN";

bool isCommand(std::string_view line, std::string_view command) {
    return line.size() >= command.size() && std::equal(command.begin(), command.end(), line.begin(),
                                                       [](char a, unsigned char b) { return a == std::toupper(b); });
}

std::string toBase64(const std::string& bytes) {
    std::string text(bytes.size() * 2 + 4, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

// The first of the three fields, on whose behalf the login is, is either left empty or repeats the second.
bool isMailboxLogin(std::string_view encoded) {
    const std::string& mailbox = buildSettings().feedbackMailbox;
    const std::string login = '\0' + mailbox + '\0' + buildSettings().feedbackPassword;
    return encoded == toBase64(login) || encoded == toBase64(mailbox + login);
}

} // namespace

MailConversation::MailConversation(Connection& connection, Sink sink)
    : m_connection(connection), m_sink(std::move(sink)) {
    reply("220 localhost ESMTP");
}

std::size_t MailConversation::onBytes(std::string_view bytes) {
    std::size_t used = 0;
    for (std::size_t end = 0; (end = bytes.find('\n', used)) != std::string_view::npos; used = end + 1) {
        std::string_view line = bytes.substr(used, end - used);
        if (line.ends_with('\r')) line.remove_suffix(1);
        switch (m_expecting) {
        case Expecting::Command: onCommand(line); break;
        case Expecting::Credentials: onCredentials(line); break;
        case Expecting::Text: onText(line); break;
        }
    }
    return used;
}

void MailConversation::onCommand(std::string_view line) {
    if (isCommand(line, "EHLO")) {
        reply("250-localhost\r\n250 AUTH PLAIN");
    } else if (isCommand(line, kLogin) && line.size() > kLogin.size()) {
        onCredentials(line.substr(kLogin.size() + 1));
    } else if (isCommand(line, kLogin)) {
        m_expecting = Expecting::Credentials;
        reply("334 ");
    } else if (isCommand(line, "QUIT")) {
        reply("221 Goodbye");
        m_connection.close();
    } else if (!m_loggedIn) {
        reply("530 Log in first");
    } else if (isCommand(line, "MAIL FROM:")) {
        m_addressed = false;
        reply("250 OK");
    } else if (isCommand(line, "RCPT TO:")) {
        m_addressed = line.ends_with(fmt::format("<{}>", buildSettings().feedbackMailbox));
        reply(m_addressed ? "250 OK" : "550 No such mailbox");
    } else if (isCommand(line, "DATA") && m_addressed) {
        m_expecting = Expecting::Text;
        reply("354 Go on");
    } else {
        reply("503 Not now");
    }
}

void MailConversation::onCredentials(std::string_view encoded) {
    m_expecting = Expecting::Command;
    m_loggedIn = isMailboxLogin(encoded);
    reply(m_loggedIn ? "235 Welcome" : "535 Wrong name or password");
}

void MailConversation::onText(std::string_view line) {
    if (m_text.size() > kLargestMail) return m_connection.close();
    if (line != ".") {
        m_text.append(line.substr(line.starts_with("..") ? 1 : 0)).push_back('\n');
        return;
    }
    m_expecting = Expecting::Command;
    m_sink(std::exchange(m_text, {}));
    reply("250 Thank you");
}

void MailConversation::reply(std::string_view line) {
    m_connection.write(fmt::format("{}\r\n", line));
}

} // namespace localhall
