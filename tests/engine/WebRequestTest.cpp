/*
 * Sends requests to a small HTTP server inside the test and to a file URL, then checks the reply
 * and what the server received. Requests run in the background, so a test waits in real time until
 * one reports that it is done.
 */
#include "engine/platform/WebRequest.h"

#include "tests/support/HttpServer.h"
#include "tests/support/Test.h"

namespace {

void Finish(WebRequest& request) {
    request.Send();
    ASSERT_TRUE(test::AwaitInRealTime([&] { return request.Done(); }));
}

TEST(WebRequest, PostsRawBytesWithItsHeaders) {
    test::HttpServer server;
    server.SetReply({201, "made"});
    // The length is passed because the text holds a zero byte, at which a plain C string would end
    // after "{".
    const std::string body("{\0}", 3);
    WebRequest request = WebRequest::Post(server.Url("/track"), body);
    request.SetHeader("Content-Type", "application/json");
    // A line break in a value would start another header, so it is refused.
    EXPECT_THROW(request.SetHeader("a", "b\r\nHost: elsewhere"), std::invalid_argument);
    Finish(request);

    EXPECT_TRUE(request.Succeeded());
    EXPECT_EQ(request.Status(), 201);
    EXPECT_EQ(request.Body(), "made");
    const test::HttpRequest received = server.Requests().at(0);
    EXPECT_EQ(received.method + " " + received.path, "POST /track");
    EXPECT_EQ(received.headers.at("content-type"), "application/json");
    EXPECT_EQ(received.body, body);
}

TEST(WebRequest, ASilentServerHoldsUpNeitherFramesNorOtherRequests) {
    test::HttpServer silent;
    silent.SetReply({.manner = test::HttpReply::Manner::Silent});
    WebRequest waiting = WebRequest::Get(silent.Url());
    waiting.Send();
    // This request is destroyed while still unanswered, and its destructor must not wait for the
    // server.
    WebRequest::Get(silent.Url()).Send();

    test::WriteContent("a b%.txt", "text");
    // FileUrl() has to escape the space and the percent sign for the file to be found.
    WebRequest file = WebRequest::Get(WebRequest::FileUrl(test::TempFolder() + "/content/a b%.txt"));
    Finish(file);
    EXPECT_EQ(file.Body(), "text");

    WebRequest impatient = WebRequest::Get(silent.Url());
    impatient.SetTimeout(0.1f);
    Finish(impatient);
    EXPECT_FALSE(impatient.Succeeded());
    // A timeout belongs to its own request, so the first one is still waiting.
    EXPECT_FALSE(waiting.Done());
}

}  // namespace
