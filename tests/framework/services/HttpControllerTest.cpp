/*
 * Runs the HTTP controller, and the analytics and bundle downloads built on it, against a local
 * test server. A test sets the server's reply, starts a request, waits in real time until its
 * routine stops or a log line appears, and then looks at what the callbacks heard and what the
 * server received. Signed posts go to one of two configured roots and carry the signature and the
 * user's uid, so a login in one reply changes the body of the next post.
 */
#include "framework/services/HttpController.h"

#include <chrono>

#include "engine/data/Files.h"
#include "engine/data/Zip.h"
#include "engine/resources/Resources.h"
#include "framework/services/AssetsManager.h"
#include "framework/services/DataAnalytics.h"
#include "framework/services/GlobalConfig.h"
#include "framework/services/UserModel.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Test.h"

using namespace Corvane;
using Manner = test::HttpReply::Manner;

namespace {

// The key is "abc", and this the digest of "ABC".
const std::string kSignature = "signaturekey=902FBDD2B1DF0C4F70B4A5D23525E932";

// GoogleTest builds a new fixture for each test, so the counts of received requests start from
// zero with a new server.
class Http : public testing::Test {
protected:
    Http() {
        AppSettings::Current().localServerRoot = server.Url();
        // Both roots lead to the same server, and the extra "/live" in the path tells which one a
        // post chose.
        AppSettings::Current().remoteServerRoot = server.Url("/live");
        AppSettings::Current().signatureKey = "abc";
    }

    // Returns void because ASSERT_TRUE can only be used in a function that does.
    static void Finish(const Routine& routine) {
        routine.Start(Owner::Forever());
        ASSERT_TRUE(test::AwaitInRealTime([&] { return !routine.Running(); }));
    }

    // What the callbacks of a signed post hear of that reply.
    std::string Outcome(test::HttpReply reply) {
        server.SetReply(std::move(reply));
        std::string outcome;
        const IHttpController::MapCallback success = [&](const NestedMap* data) {
            outcome += data ? "data" : "no data";
            // Logging in stores the uid that later signed posts send.
            if (data) UserModel::Instance().LogInSuccess(*data);
        };
        Finish(http.HttpPost("Login", {}, success, [&](const std::string& error) { outcome += "fail " + error; }));
        return outcome;
    }

    test::HttpServer server;
    IHttpController& http = HttpController::Instance();
};

TEST_F(Http, AnAnalyticsEventArrivesAsASignedForm) {
    test::LoadScene("Stage");
    DataAnalytics::Instance().SendEvent("up", {{"level", 3}, {"rate", 0.5}, {"name", "a&b=勇"}});
    // SendEvent hands back nothing to wait on, so the log line is the sign that the reply has
    // come.
    ASSERT_TRUE(test::AwaitInRealTime([] { return test::Logged("request success:") == 1; }));

    const test::HttpRequest request = server.Requests().at(0);
    EXPECT_EQ(request.method + " " + request.path, "POST /Emberline/Game/API/DataAnalyticsAPI.php");
    EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
    // The value is percent-encoded byte by byte: & becomes %26, = becomes %3D and the one Chinese
    // character its three UTF-8 bytes. The double is left out of the form and logged, and uid is 0
    // before a login.
    EXPECT_EQ(request.body, "method=report&eventname=up&level=3&name=a%26b%3D%E5%8B%87&" + kSignature + "&uid=0");
    EXPECT_EQ(test::Logged("rate params type error,just support int,string"), 1);
}

TEST_F(Http, EachKindOfReplyReachesItsCallback) {
    EXPECT_EQ(Outcome({200, R"({"data":{"uid":42}})"}), "data");
    // A data member that is not an object still counts as success, but the callback gets a null
    // pointer. With no data member at all, the whole body goes to the failure callback.
    EXPECT_EQ(Outcome({200, R"({"data":5})"}), "no data");
    EXPECT_EQ(Outcome({200, R"({"other":1})"}), R"(fail {"other":1})");
    EXPECT_EQ(Outcome({500, "broken"}), "fail HTTP status 500");
    EXPECT_EQ(test::Logged("request fail:broken"), 1);
    // The rest of the message comes from the transport, so the prefix alone is compared.
    EXPECT_TRUE(Outcome({200, R"({"data":{}})", Manner::CutShort}).starts_with("fail "));

    test::ExpectError("the JSON text is malformed");
    GlobalConfig::Release = true;
    // Malformed JSON on a good status calls neither callback and leaves just the logged error.
    // Release, set above, sends this post to the remote root.
    EXPECT_EQ(Outcome({200, "<html>"}), "");
    EXPECT_EQ(server.Requests().back().path, "/live/Emberline/Game/API/Login.php");
    // The 42 comes from the first reply of this test, which logged the user in.
    EXPECT_EQ(server.Requests().back().body, kSignature + "&uid=42");
    // 2 to the power 31 is 2147483648, one more than a 32-bit signed integer can hold.
    EXPECT_THROW(UserModel::Instance().LogInSuccess({{"uid", {std::int64_t{1} << 31}}}), std::invalid_argument);
}

TEST_F(Http, APostGivesUpAfterFiveSeconds) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Outcome({.manner = Manner::Silent}).starts_with("fail Timeout"));
    // The bound lies 100 ms under five seconds to allow for timer inaccuracy. The single request
    // shows that a timeout is not retried.
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4900));
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(Http, APlainPostIsUnsignedAndAFailedGetIsOnlyLogged) {
    server.SetReply({200, R"({"data":1,"more":2})"});
    std::size_t members = 0;
    // A plain post hands over the whole reply, here data and more, rather than the data member
    // alone.
    const IHttpController::MapCallback count = [&](const NestedMap* reply) { members = reply->size(); };
    Finish(http.Post(server.Url(), {{{"a", "1"}}}, count, nullptr));
    EXPECT_EQ(members, 2u);
    EXPECT_EQ(server.Requests().at(0).body, "a=1");

    // The server still answers with the JSON above, which is no picture, so the callback must not
    // run.
    Finish(http.GetTexture(server.Url(), [](Sprite) { ADD_FAILURE(); }));
    server.SetReply({404});
    Finish(http.GetText(server.Url(), [](const std::string&) { ADD_FAILURE(); }));
    EXPECT_EQ(test::Logged("HTTP status 404"), 1);
}

TEST_F(Http, APictureArrivesAsATexture) {
    server.SetReply(
        {200, Zip::ReadEntry(*Resources::FindFile("Archives/package.zip"), "assets/Icons/sword.png").value()});
    Sprite picture;
    Finish(http.GetTexture(server.Url(), [&](Sprite texture) { picture = texture; }));
    ASSERT_TRUE(picture);
    EXPECT_GT(picture.Size().x, 0);
}

TEST_F(Http, ABundleIsDownloadedOnceAndAFailedDownloadIsNotKept) {
    test::LoadScene("Stage");
    std::vector<std::shared_ptr<Bundle>> bundles;
    const auto download = [&] {
        AssetsManager::Instance().LoadServerAssetBundle(server.Url(), [&](auto bundle) { bundles.push_back(bundle); });
    };
    server.SetReply({200, "no archive"});
    download();
    ASSERT_TRUE(test::AwaitInRealTime([] { return test::Logged("could not be decoded") == 1; }));

    server.SetReply({200, *Files::Read(Resources::FindFile("Archives/package.zip").value())});
    download();
    ASSERT_TRUE(test::AwaitInRealTime([&] { return !bundles.empty(); }));
    // The kept bundle is handed over during the call, so nothing is awaited. The two requests are
    // the failed download and the good one, and the comparison of shared pointers proves both
    // callbacks got the same object.
    download();
    EXPECT_EQ(bundles, std::vector(2, bundles[0]));
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(bundles[0]->LoadAtlas("Icons").at(0).Name(), "sword");
    EXPECT_FALSE(bundles[0]->LoadText("sword.png"));
}

}  // namespace
