/*
 * Sends requests from the HTTP client to a local web server and compares what each side received.
 * Requests made with send() are answered while the director updates, so the tests keep updating it
 * until the callback has run; perform() is called directly and blocks. A response tells apart
 * whether a request was started, was completed and succeeded. The server can hold a path back,
 * which gives slow replies without relying on timing.
 */
#include "Platform/Engine/Services/HttpClient.h"
#include "Platform/Engine/Director.h"
#include "Tests/Platform/Engine/Services/ServicesTest.h"
#include "Tests/Support/Basic/WaitingPipe.h"
#include "Tests/Support/Basic/WebServer.h"

#include <filesystem>

using namespace engine;
using namespace std::chrono_literals;
using namespace testing;

namespace {

class HttpClientTest : public ServicesTest {
protected:
    // Updates the director between short sleeps, since callbacks arrive on this thread from there.
    // The deadline turns a lost answer into a failure instead of a hang.
    static void runUntil(const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + 50s;
        while (!isDone()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(1ms);
            Director::shared().update();
        }
    }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        // The sender's thread is noted now and compared in the callback, which must not run on a
        // transfer thread.
        client.send(std::move(request), [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            answer = response;
        });
        runUntil([&] { return answer.has_value(); });
        // A failed ASSERT in runUntil leaves that function only, so there may be no answer here;
        // an empty response then stands in for it.
        return answer.value_or(HttpResponse());
    }

    WebServer server;
    HttpClient& client = HttpClient::shared();
};

TEST_F(HttpClientTest, RequestsAndRepliesTravelUnchanged) {
    // The length of 5 is given to keep the zero byte, at which a plain literal would end.
    const std::string picture = std::string("\x89PNG\0", 5) + std::string(300'000, '\xFE');
    const std::string awkward = "a b&c=d/敏+%";
    server.reply("/head", picture);
    server.reply("/report", "1");

    // The query is the percent-encoded form of the awkward text, which the server must see decoded
    // again.
    const HttpResponse got = fetch({.url = server.url("/head?name=a%20b%26c%3Dd%2F%E6%95%8F%2B%25"),
                                    .headers = {"User-Agent: tester"},
                                    .tag = "picture"});
    EXPECT_TRUE(got.succeeded);
    EXPECT_TRUE(got.body == picture);
    EXPECT_EQ(got.request.tag, "picture");
    EXPECT_EQ(fetch({.method = HttpMethod::Post, .url = server.url("/report"), .body = std::string("a\0b", 3)}).body,
              "1");

    const std::vector<WebRequest> seen = server.requests();
    ASSERT_THAT(seen, SizeIs(2));
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_THAT(seen[0].query, ElementsAre(Pair("name", awkward)));
    EXPECT_THAT(seen[0].headers, Contains(Pair("User-Agent", "tester")));
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].body, std::string("a\0b", 3));
}

TEST_F(HttpClientTest, WhateverGoesWrongIsAnsweredAsAFailure) {
    const std::string privateFile = "file://" + data.write("private", "secret");
    // The target is captured by value, because the handler is called long after this helper has
    // returned.
    const auto redirect = [&](const std::string& path, const std::string& to) {
        server.handle(path, [to](const WebRequest&) { return WebReply{.status = 302, .headers = {{"Location", to}}}; });
    };
    server.reply("/broken", "1", 500);
    // More than the client takes in one reply, on purpose.
    // NOLINTNEXTLINE(bugprone-string-constructor)
    server.reply("/huge", std::string(17'000'000, 'x'));
    server.reply("/fine", "fine");
    redirect("/moved", "/fine");
    redirect("/circle", "/circle");
    redirect("/trap", privateFile);

    // The status is that of the last reply received, so it can be 200 for a body that is too large
    // and 302 for a redirect that is circular or leads to a file. It is 0 where no reply came at
    // all.
    const std::pair<std::string, int> failures[] = {
        {server.url("/unknown"), 404}, {server.url("/broken"), 500}, {server.url("/huge"), 200},
        {server.url("/circle"), 302},  {server.url("/trap"), 302},   {privateFile, 0},
        {"http://127.0.0.1:1/", 0},    {"http://bad host/", 0},      {"", 0},
    };
    for (const auto& [url, status] : failures) {
        SCOPED_TRACE(url);
        const HttpResponse response = fetch({.url = url});
        EXPECT_TRUE(response.started);
        EXPECT_FALSE(response.succeeded);
        EXPECT_EQ(response.status, status);
        EXPECT_THAT(response.error, Not(IsEmpty()));
        // The local file must not be readable, whether asked for directly or through a redirect.
        EXPECT_FALSE(response.body == "secret");
    }
    EXPECT_EQ(fetch({.url = server.url("/moved")}).body, "fine");

    // A pipe would be opened only by the transfer, which would then wait for a writer for good.
    const WaitingPipe pipe(data.pathOf("pipe"));
    std::filesystem::create_directory(data.pathOf("folder"));
    // None of these can be uploaded as a file, and that must be found out before anything is sent.
    for (const char* name : {"absent", "pipe", "folder"}) {
        SCOPED_TRACE(name);
        const HttpResponse unsent = fetch({.method = HttpMethod::Post,
                                           .url = server.url("/fine"),
                                           .form = {{"file", data.pathOf(name), "text/plain"}}});
        EXPECT_FALSE(unsent.started);
        EXPECT_FALSE(unsent.completed);
    }
    EXPECT_FALSE(pipe.wasOpened());
    // The one request is the redirect from "/moved"; none of the three uploads reached the server.
    EXPECT_THAT(server.requestsFor("/fine"), SizeIs(1));
}

TEST_F(HttpClientTest, ARequestMayTakeARedirectForItsAnswerAndLeaveItsBodyUnkept) {
    WebServer elsewhere;
    elsewhere.reply("/fine", "fine");
    // Taken here, since the server's threads may outlive the other host's.
    const std::string target = elsewhere.url("/fine");
    server.handle("/moved", [target](const WebRequest&) {
        return WebReply{.status = 307, .headers = {{"Location", target}}};
    });
    // More than the client keeps of one reply, on purpose.
    // NOLINTNEXTLINE(bugprone-string-constructor)
    server.reply("/huge", std::string(17'000'000, 'x'));

    // A 307 asks for the same method and body again, so following it would hand the token to the
    // other host. Not followed, the redirect is a completed answer but not a success.
    const HttpResponse moved =
        fetch({.method = HttpMethod::Post, .url = server.url("/moved"), .body = "token", .followsRedirects = false});
    EXPECT_TRUE(moved.completed);
    EXPECT_FALSE(moved.succeeded);
    EXPECT_EQ(moved.status, 307);
    EXPECT_EQ(elsewhere.requests().size(), 0U) << "the request went on to the host that the redirect named";

    // A body of this size fails a request that keeps it; with nothing kept the limit does not
    // apply.
    const HttpResponse huge = fetch({.url = server.url("/huge"), .keepsBody = false});
    EXPECT_TRUE(huge.succeeded);
    EXPECT_EQ(huge.status, 200);
    EXPECT_EQ(huge.body.size(), 0U);

    EXPECT_EQ(fetch({.url = server.url("/moved")}).body, "fine");
}

TEST_F(HttpClientTest, ARequestMayBeGivenLessTimeThanTheClientsLimit) {
    server.reply("/slow", "too late");
    server.hold("/slow");
    // Stays false, so it is the timeout that ends the transfer.
    const std::atomic<bool> stop = false;
    const auto started = std::chrono::steady_clock::now();

    const HttpResponse response = HttpClient::perform({.url = server.url("/slow"), .timeoutSeconds = 1}, stop);
    EXPECT_TRUE(response.started);
    EXPECT_FALSE(response.completed);
    EXPECT_EQ(response.status, 0);
    // Far more than the one second allowed, to leave room for a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
    server.release("/slow");
}

TEST_F(HttpClientTest, ASlowRequestHoldsUpNoOtherAndKeepsItsTargetAlive) {
    server.reply("/slow", "at last");
    server.reply("/quick", "at once");
    server.hold("/slow");
    // Lives on the stack with a count of 1; the Ref inside the callback makes it 2 for as long as
    // the request is pending.
    Object target;
    std::string slowAnswer;
    client.send({.url = server.url("/slow")},
                [&, kept = engine::Ref<Object>(&target)](const HttpResponse& response) { slowAnswer = response.body; });
    // A request may be sent without a callback.
    client.send({.url = server.url("/quick")});

    EXPECT_EQ(fetch({.url = server.url("/quick")}).body, "at once");
    EXPECT_EQ(slowAnswer, "");
    EXPECT_EQ(target.referenceCount(), 2);

    server.release("/slow");
    // Waits for the client to be done with all requests, after which the callback and its Ref must
    // be gone and the count back at 1.
    runUntil([&] { return !client.hasPendingRequests(); });
    EXPECT_EQ(slowAnswer, "at last");
    EXPECT_EQ(target.referenceCount(), 1);
}

} // namespace
