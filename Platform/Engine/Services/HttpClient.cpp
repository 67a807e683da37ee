/*
 * Sends requests through libcurl, either many at once on a thread started at the first send(), or
 * one at a time on the caller's thread. send() files the callback under a fresh number and hands
 * the request to the worker, which wraps it in a transfer, drives it through a multi handle and
 * posts the outcome to the Director; deliver() then finds the callback by that number. perform()
 * uses the same transfer class without worker or callback. Waiting requests pass between the
 * threads under a lock, while the running transfers belong to the worker's thread.
 */
#include "Platform/Engine/Services/HttpClient.h"

#include "Platform/Engine/Director.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace engine {

namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kConnectTimeoutSeconds = 30;
constexpr long kTransferTimeoutSeconds = 60;
constexpr long kMostRedirects = 5;
constexpr int kLongestSleepMilliseconds = 60'000;

// One request on its way, with everything that libcurl points into.
class Transfer {
public:
    // The request moves into the response first and the options are set from there: libcurl does
    // not copy the posted body, so its bytes must stay put for as long as the handle may send
    // them.
    Transfer(std::uint64_t id, HttpRequest request) : m_id(id), m_response{.request = std::move(request)} {
        if (!m_handle) m_readiness = CURLE_FAILED_INIT;
        const HttpRequest& sent = m_response.request;
        for (const std::string& header : sent.headers) m_headers = curl_slist_append(m_headers, header.c_str());

        set(CURLOPT_URL, sent.url.c_str());
        set(CURLOPT_HTTPHEADER, m_headers);
        if (sent.method == HttpMethod::Post && !sent.form.empty()) {
            addForm(sent.form);
        } else if (sent.method == HttpMethod::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.body.size()));
            set(CURLOPT_POSTFIELDS, sent.body.data());
        }

        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, sent.followsRedirects ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        set(CURLOPT_TIMEOUT, sent.timeoutSeconds > 0 ? sent.timeoutSeconds : kTransferTimeoutSeconds);
        set(CURLOPT_NOSIGNAL, 1L);

        set(CURLOPT_ERRORBUFFER, m_errorText.data());
        if (sent.keepsBody) {
            set(CURLOPT_WRITEFUNCTION, &Transfer::appendToBody);
            set(CURLOPT_WRITEDATA, &m_response.body);
        } else {
            set(CURLOPT_WRITEFUNCTION, &Transfer::dropBody);
        }
    }

    // The handle goes first, because it still refers to the form and the header list.
    ~Transfer() {
        curl_easy_cleanup(m_handle);
        curl_mime_free(m_form);
        curl_slist_free_all(m_headers);
    }

    // libcurl holds the addresses of the body and the error text, so a transfer must not change
    // its place; the worker therefore keeps it behind a pointer.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    std::uint64_t id() const { return m_id; }
    CURL* handle() const { return m_handle; }
    // Not CURLE_OK when the request cannot go out at all, as when libcurl cannot make its handle or a file of its form
    // cannot be read.
    CURLcode readiness() const { return m_readiness; }

    void breakOffWhen(const std::atomic<bool>& stop) {
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &Transfer::breakOffWhenSet);
        set(CURLOPT_XFERINFODATA, &stop);
    }

    // To be called once, since it moves the response out. A 204 succeeds, as 204 / 100 is 2; a 404
    // is completed, with the error "HTTP status 404"; a transfer that breaks off after a 200 keeps
    // that status but is neither completed nor succeeded.
    HttpResponse finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        m_response.started = m_readiness == CURLE_OK;
        m_response.completed = result == CURLE_OK;
        m_response.succeeded = m_response.completed && status / 100 == 2;

        if (result != CURLE_OK) {
            // The buffer is empty when the request never went out, and libcurl may leave it so for
            // other failures; the general text for the code then stands in.
            m_response.error = m_errorText.front() ? m_errorText.data() : curl_easy_strerror(result);
        } else if (!m_response.succeeded) {
            m_response.error = fmt::format("HTTP status {}", status);
        }
        return std::move(m_response);
    }

private:
    // curl_easy_setopt() is variadic and reads each value as the option's own type, so numbers
    // must come as long or curl_off_t: 1L, not 1.
    template <typename T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(m_handle, option, value);
    }

    void addForm(const std::vector<HttpFormPart>& parts) {
        m_form = curl_mime_init(m_handle);
        for (const HttpFormPart& part : parts) {
            curl_mimepart* added = curl_mime_addpart(m_form);
            curl_mime_name(added, part.name.c_str());
            curl_mime_type(added, part.contentType.c_str());
            // libcurl opens the file only once the transfer runs, and a pipe in its place would hold the transfer up
            // for good, past every time limit.
            std::error_code error;
            if (!std::filesystem::is_regular_file(part.file, error)) {
                m_readiness = CURLE_READ_ERROR;
            } else if (const CURLcode result = curl_mime_filedata(added, part.file.c_str()); result != CURLE_OK) {
                m_readiness = result;
            }
        }
        set(CURLOPT_MIMEPOST, m_form);
    }

    static int breakOffWhenSet(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;
    }

    // A return below the chunk's size makes libcurl fail the transfer. The limit is 16,777,216
    // bytes: with 16,777,000 kept, a chunk of 216 still fits, while one of 217 ends the transfer
    // and leaves the earlier bytes in the body.
    static std::size_t appendToBody(char* bytes, std::size_t size, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + size * count > HttpClient::kLargestBody) return 0;
        body.append(bytes, size * count);
        return size * count;
    }

    // Needed because libcurl, given no write function, would print the body to standard output.
    static std::size_t dropBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

    std::uint64_t m_id;
    HttpResponse m_response;
    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    curl_mime* m_form = nullptr;
    CURLcode m_readiness = CURLE_OK;
    std::array<char, CURL_ERROR_SIZE> m_errorText{};
};

} // namespace

// Runs all transfers at once on one thread. It knows requests by number and never sees a callback.
class HttpClient::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        // Started in the constructor's body, when the members declared after the thread, such as
        // the mutex, already exist.
        m_thread = std::thread([this] { run(); });
    }

    void add(std::uint64_t id, HttpRequest request) {
        const std::lock_guard lock(m_mutex);
        m_waiting.emplace(id, std::move(request));
        curl_multi_wakeup(m_multi);
    }

    // Abandons the transfers under way.
    void stop() {
        // The flag is set before the wake-up; the other way round, the thread could wake, find it
        // unset and sleep on for up to a minute.
        m_isStopping = true;
        curl_multi_wakeup(m_multi);
        m_thread.join();
    }

private:
    void run() {
        while (!m_isStopping) {
            startWaiting();
            int running = 0;
            curl_multi_perform(m_multi, &running);
            reportFinished();
            // A wake-up that comes before the poll is remembered and ends it at once, so a request
            // added since startWaiting() does not wait out the sleep.
            curl_multi_poll(m_multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
        }
    }

    std::map<std::uint64_t, HttpRequest> takeWaiting() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_waiting, {});
    }

    void startWaiting() {
        for (auto& [id, request] : takeWaiting()) {
            auto transfer = std::make_unique<Transfer>(id, std::move(request));
            CURL* handle = transfer->handle();
            if (transfer->readiness() != CURLE_OK) {
                report(*transfer, transfer->readiness());
            } else if (curl_multi_add_handle(m_multi, handle) == CURLM_OK) {
                m_running.emplace(handle, std::move(transfer));
            } else {
                report(*transfer, CURLE_FAILED_INIT);
            }
        }
    }

    void reportFinished() {
        int remaining = 0;
        while (const CURLMsg* news = curl_multi_info_read(m_multi, &remaining)) {
            // The message does not outlive the handle's removal, so the handle and the result are
            // copied out first.
            CURL* handle = news->easy_handle;
            const CURLcode result = news->data.result;
            curl_multi_remove_handle(m_multi, handle);
            report(*m_running.at(handle), result);
            m_running.erase(handle);
        }
    }

    // finish() runs here, on the worker's thread; the posted function owns the response, so the
    // transfer may be destroyed right after.
    static void report(Transfer& transfer, CURLcode result) {
        Director::shared().post(
            [id = transfer.id(), response = transfer.finish(result)] { HttpClient::shared().deliver(id, response); });
    }

    CURLM* m_multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> m_running;
    std::thread m_thread;
    std::atomic<bool> m_isStopping = false;

    std::mutex m_mutex;
    std::map<std::uint64_t, HttpRequest> m_waiting;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::shared() {
    // Never destroyed, so the exit handler that send() registers can still reach the worker.
    static auto& instance = *new HttpClient;
    return instance;
}

void HttpClient::send(HttpRequest request, Callback callback) {
    if (!m_worker) {
        m_worker = std::make_unique<Worker>();
        // Registered after the TLS library's own clean-up, so the worker is gone before that runs.
        std::atexit([] { shared().m_worker->stop(); });
    }
    m_pending.emplace(++m_lastId, std::move(callback));
    m_worker->add(m_lastId, std::move(request));
}

HttpResponse HttpClient::perform(HttpRequest request, const std::atomic<bool>& stop) {
    return performUntil(std::move(request), &stop);
}

HttpResponse HttpClient::perform(HttpRequest request) {
    return performUntil(std::move(request), nullptr);
}

HttpResponse HttpClient::performUntil(HttpRequest request, const std::atomic<bool>* stop) {
    [[maybe_unused]] static const CURLcode isReady = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Number 0 belongs to no callback, as send() counts from 1.
    Transfer transfer(0, std::move(request));
    if (transfer.readiness() != CURLE_OK) return transfer.finish(transfer.readiness());
    if (stop) transfer.breakOffWhen(*stop);
    return transfer.finish(curl_easy_perform(transfer.handle()));
}

void HttpClient::deliver(std::uint64_t id, const HttpResponse& response) {
    // Taken out before the call, so that the callback may send again and its own request no longer
    // counts as pending. An empty callback is removed without a call.
    const auto entry = m_pending.extract(id);
    if (entry && entry.mapped()) entry.mapped()(response);
}

} // namespace engine
