/*
 * Sends web requests to a small server on the same machine and reads local files through the same
 * interface. The server is told beforehand what to answer and remembers what it was asked, so
 * tests can check both directions. One test goes below WebRequest and uses a bare socket that
 * never replies, to check time limits and cancelling.
 */
#include <netinet/in.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/HttpTransfer.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using namespace std::literals;

class WebRequestTest : public EngineTest {
protected:
    WebRequestTest() { platform::WriteFile(config.dataDir / "local.txt", "local"); }

    LoopbackServer server;
    const std::string fileUrl = "file://" + (config.dataDir / "local.txt").string();
};

// Takes the address by value because the coroutine outlives the call. The string behind body has
// to live until the routine has finished.
Routine Fetch(std::string url, std::string* body) {
    const WebRequest request = WebRequest::Get(url);
    co_await request.Completion();
    *body = request.Body();
}

TEST_F(WebRequestTest, ARoutineGetsTheAnswerInALaterFrame) {
    server.Redirect("/old", server.Url("/new"));
    server.Serve("/new", "hello");
    std::string body;
    Spawn<Component>().StartRoutine(Fetch(server.Url("/old"), &body));
    // Starting the routine does not yet deliver anything; the text arrives while frames are
    // stepped, with the redirect already followed.
    EXPECT_EQ(body, "");
    Step(2);
    EXPECT_EQ(body, "hello");
}

TEST_F(WebRequestTest, AFormArrivesAsItWasGiven) {
    server.Serve("/log", "");
    EXPECT_TRUE(WebRequest::Post(server.Url("/log"), {{"text", "a b&c=é+%20\n"}, {"empty", ""}}).Succeeded());
    // A space becomes a plus, so a real plus has to be escaped as %2B and a percent sign as %25.
    // The accented letter goes out as its two UTF-8 bytes, and an empty field keeps its name.
    EXPECT_EQ(server.Requests().at(0).body, "text=a+b%26c%3D%C3%A9%2B%2520%0A&empty=");
}

TEST_F(WebRequestTest, WhatGoesWrongFailsWithAReasonAndNoBody) {
    server.Serve("/broken", "sorry", 500);
    server.Serve("/large", std::string(101, 'x'));
    server.Redirect("/loop", server.Url("/loop"));
    // A file can be read when asked for directly, but a server must not be able to redirect a
    // request to one.
    server.Redirect("/steal", fileUrl);
    for (const std::string& url : {""s, server.Url("/broken"), server.Url("/large"), server.Url("/loop"),
                                   server.Url("/steal"), fileUrl + ".missing", "ftp://127.0.0.1/"s}) {
        // The limit is 100 bytes, which the large answer exceeds by one.
        const WebRequest request = WebRequest::Get(url, 100);
        EXPECT_TRUE(request.IsDone() && !request.Succeeded()) << url;
        EXPECT_NE(request.Error(), "") << url;
        EXPECT_EQ(request.Body(), "") << url;
    }
}

TEST_F(WebRequestTest, AnOfflineDeviceSendsNothingButStillReadsFiles) {
    device.online = false;
    EXPECT_FALSE(WebRequest::Get(server.Url("/")).Succeeded());
    // The request was refused on the device, before it could reach the server.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(WebRequest::Get(fileUrl).Body(), "local");
}

TEST(HttpTransfer, ASilentServerIsGivenUpOnOrCancelled) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // No port is given, so the system picks a free one, which getsockname reads back below.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The system completes connections by itself, so clients get through and then wait in vain, as
    // nobody accepts or answers.
    listen(listener, 2);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    const std::string url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));

    const auto begin = std::chrono::steady_clock::now();
    {
        const platform::HttpTransfer patient({.url = url, .timeLimit = 60s});
        EXPECT_THAT(platform::HttpTransfer({.url = url, .timeLimit = 50ms}).Result().error,
                    testing::HasSubstr("Timeout"));
        EXPECT_FALSE(patient.IsDone());
    }
    // The patient transfer could wait 60 s. Staying under 10 s shows that leaving the block
    // cancelled it.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 10s);
    close(listener);
}

}  // namespace
}  // namespace engine
