// The mail: its lines, and their way to the support mailbox.
#include "Classes/Social/Feedback/FeedbackLayer.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Text/Unicode.h"
#include "Platform/Engine/Core/Clock.h"
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Services/Log.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr std::size_t kLongestLine = 65535;
// The screen stands still for as long as the server keeps it waiting, its goodbye included.
constexpr engine::Duration kTimeout = std::chrono::seconds(30);
constexpr engine::Duration kGoodbyePastTheBound = std::chrono::seconds(1);
constexpr int kSuccessSeconds = 3;

struct ReadPosition {
    const std::vector<std::string>& lines;
    std::size_t line = 0;
    std::size_t offset = 0;
};

// Only after a CRLF does libcurl protect a leading full stop, while many a server takes a bare CR or LF for a line's
// end too. Left bare, one in the player's text could end the mail and have the rest run as commands.
std::string withWireLineEnds(std::string_view text) {
    std::string wire;
    char previous = '\0';
    for (const char byte : text) {
        if (byte != '\r' && byte != '\n') {
            wire += byte;
        } else if (byte == '\r' || previous != '\r') {
            wire += "\r\n";
        }
        previous = byte;
    }
    return wire;
}

// A line that is too long loses its last characters, and not its end.
std::string wireLine(std::string_view line) {
    if (line.size() <= kLongestLine) return withWireLineEnds(line);
    return withWireLineEnds(cutUtf8(line, kLongestLine - 1) + '\n');
}

// libcurl's own time limit leaves out the QUIT, which it then awaits for two minutes. Called at least once a second,
// this holds the whole exchange to the limit. Past it libcurl stops waiting and says goodbye, which is heard for as
// long as libcurl waits at a time anyway: an answer to the mail's end that comes meanwhile is still read.
struct Bound {
    engine::Duration deadline;
    std::optional<engine::Duration> cutAt;
};

int endAtDeadline(void* bound, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    Bound& limit = *static_cast<Bound*>(bound);
    const engine::Duration now = engine::Clock::now();
    if (now < limit.deadline) return 0;
    if (!limit.cutAt) {
        limit.cutAt = now;
        return 1;
    }
    return now - *limit.cutAt >= kGoodbyePastTheBound ? 1 : 0;
}

// As libcurl reads a reply: only a line of three digits followed by a space, or by nothing, ends it, so that the lines
// before the last of an answer in several lines are not taken for the answer.
bool endsAnAnswer(std::string_view line) {
    if (line.size() < 4 || !std::all_of(line.begin(), line.begin() + 3, [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    return line[3] == ' ' || line.size() == 5;
}

// What the server has said to the mail's end. libcurl reads the mail only once DATA has had its go-ahead, reads no
// reply while it sends the mail, and says goodbye after a mail cut short only once its end is sent; so the first answer
// heard after the mail began to be read answers its end. Cut short, libcurl takes that answer, read in its goodbye,
// for the goodbye's and keeps no code of it; every line of every reply passes here, though.
struct MailEnd {
    const ReadPosition& position;
    std::optional<bool> accepted;
};

std::size_t hearReply(char* text, std::size_t size, std::size_t count, void* mailEnd) {
    const std::string_view line(text, size * count);
    MailEnd& end = *static_cast<MailEnd*>(mailEnd);
    const bool mailBegun = end.position.line > 0 || end.position.offset > 0;
    if (mailBegun && !end.accepted && endsAnAnswer(line)) end.accepted = line.starts_with("250");
    return line.size();
}

// Sends the lines and says goodbye before it returns; nothing on the connection is left for the clean-up. Without an
// easy handle nothing is sent, and there is no result.
std::optional<CURLcode> mail(const std::vector<std::string>& lines, curl_read_callback read) {
    const BuildSettings& settings = buildSettings();
    const char* mailbox = settings.feedbackMailbox.c_str();
    const std::string url = fmt::format("smtp://{}:{}", settings.smtpHost, settings.smtpPort);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(curl_slist_append(nullptr, mailbox),
                                                                                 curl_slist_free_all);
    ReadPosition position{lines};
    Bound bound{.deadline = engine::Clock::now() + kTimeout};
    MailEnd end{position};

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return std::nullopt;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(curl.get(), CURLOPT_USERNAME, mailbox);
    curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, settings.feedbackPassword.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, mailbox);
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, read);
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, &position);
    curl_easy_setopt(curl.get(), CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, endAtDeadline);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &bound);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, hearReply);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &end);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);

    const CURLcode result = curl_easy_perform(curl.get());
    // Whatever became of the goodbye, the server has taken the mail when it took its end.
    if (end.accepted == true) return CURLE_OK;
    return result == CURLE_ABORTED_BY_CALLBACK ? CURLE_OPERATION_TIMEDOUT : result;
}

} // namespace

void FeedbackLayer::setEmailContent(std::uint64_t userID, std::string_view contact, std::string_view version,
                                    std::string_view specialVersion, std::string_view channel,
                                    std::string_view osVersion, std::string_view model, std::string_view comments) {
    const std::string& mailbox = buildSettings().feedbackMailbox;
    m_vcMailLines = {
        fmt::format("To: {}(Game Support)\n", mailbox),
        fmt::format("From: {}(Game Client Account)\n", mailbox),
        "Subject: Game Client Feedback\n",
        "\n",
        "Envionments:\n",
        "\n",
        fmt::format("\tUser ID: {}\n", userID),
        fmt::format("\tContact: {}\n", contact),
        fmt::format("\tVersion: {}\n", version),
        fmt::format("\tSpecial Version: {}\n", specialVersion),
        fmt::format("\tDistribution Channel: {}\n", channel),
        fmt::format("\tOS: {}\n", osVersion),
        fmt::format("\tModel: {}\n", model),
        "\n\n",
        "Comments:\n",
        "\n",
        fmt::format("\t{}\n", comments),
    };
    for (std::string& line : m_vcMailLines) line = wireLine(line);
}

void FeedbackLayer::sendFeedback() const {
    // No frame is drawn meanwhile. Were that time made up for, it would use up the toast's before the toast is seen.
    engine::Director& director = engine::Director::shared();
    director.stopAnimation();
    const std::optional<CURLcode> result = mail(m_vcMailLines, payload_source);
    director.startAnimation();

    if (result == CURLE_OK) {
        TipLayer::showTip(localized("Send mail succeed"), kSuccessSeconds, true, true);
    } else if (result) {
        engine::log("curl_easy_perform() failed: {}", curl_easy_strerror(*result));
    }
}

// Hands over one line, or as much of it as there is room for.
std::size_t FeedbackLayer::payload_source(char* buffer, std::size_t size, std::size_t count, void* readPosition) {
    ReadPosition& position = *static_cast<ReadPosition*>(readPosition);
    if (position.line == position.lines.size()) return 0;

    const std::string& line = position.lines[position.line];
    const std::size_t copied = line.copy(buffer, size * count, position.offset);
    position.offset += copied;
    if (position.offset == line.size()) {
        ++position.line;
        position.offset = 0;
    }
    return copied;
}
