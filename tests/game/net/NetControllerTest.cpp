/*
 * Runs the client against a server played by the test over a local TCP connection. Launch starts
 * the game and accepts its connection, LogIn and GrantAccount walk through version check,
 * registration and login, and Answer sends a message and lets the client handle it. Much is judged
 * by counting log lines, which add up from the launch on, so the first connection is part of those
 * counts. After a break a test has to call AwaitConnection before it can talk to the client again.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/data/Files.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "game/net/EntireManager.h"
#include "tests/game/net/protocol/FramePeer.h"
#include "tests/harness/Game.h"

using test::Logged;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int kUser = 7;
constexpr int kToken = 1234567891;
// Negative, so that the sign has to survive saving and loading as well.
constexpr int kSecretKey = -987654321;

// The client in a loading scene that does nothing of itself, with the test as its server.
class ServerClient : public testing::Test {
protected:
    void Launch() {
        test::WriteContent("Resources/Scenes/LoadScene.xml", R"(<Scene>
            <GameLoader name="GameLoader"/><Canvas name="Canvas"/><BaseGameCtrl name="BaseGameCtrl"/></Scene>)");
        // The port comes from the test's own listener, so it has to be listening before the game
        // starts.
        game.options.server = ServerAddress{host, listener.Port()};
        game.Launch();
        AwaitConnection();
    }

    void AwaitConnection() {
        ASSERT_TRUE(test::RunUntil([] { return Net().IsConnect(); }, 40));
        // Replaces the earlier peer, which is how tests carry on after a reconnect.
        server.emplace(listener.Accept(1000));
    }

    // Gives the frame that follows the version check.
    Frame LogIn() {
        Net().WebConnect();
        Net().TouristLogin();
        // The version check has to come first; the frame after it tells whether the client
        // registers or logs in.
        EXPECT_EQ(server->Receive<ReqVersionCheck>().version, Device::AppVersion());
        return server->Receive();
    }

    void Answer(const Message& message) {
        server->Send(message);
        // Gives the client time to read and handle the message before the test looks at the
        // outcome.
        test::RunFrames(2);
    }

    void GrantAccount() {
        Answer(AckRegisterUser{.deviceId = "device", .userId = kUser, .token = kToken, .secretKey = kSecretKey});
        // A granted account is used at once: the client logs in with the new id and token unasked.
        ExpectLogin(server->Receive());
    }

    void LaunchAndRegister() {
        Launch();
        LogIn();
        GrantAccount();
    }

    static void ExpectLogin(const Frame& frame) {
        EXPECT_TRUE(frame.message.As<ReqLogin>());
        EXPECT_EQ(frame.userId, kUser);
        EXPECT_EQ(frame.token, kToken);
    }

    static INetController& Net() { return *EntireManager::Instance().NetCtrl; }
    static int Beats() { return Logged("发送协议：ReqHeart"); }
    static bool PanelShown() { return bool(test::FindVisible("NoWebPanel/webText")); }

    std::string host = "127.0.0.1";
    test::TcpListener listener;
    std::optional<test::FramePeer> server;
    test::Game game;
};

// First takes the message and Second does not, so both kinds of handler are covered. Deriving from
// Tracked lets the controller notice that the owner has gone.
struct TimeListener : Tracked {
    void First(const AckWebTime& answer) { heard.push_back("first " + answer.curTime); }
    void Second() { heard.emplace_back("second"); }

    std::vector<std::string> heard;
};

}  // namespace

TEST_F(ServerClient, ANewDeviceRegistersAndTheNextStartLogsIn) {
    // The first life leaves its saved files behind for the launch that follows.
    game.EarlierLife([&] {
        Launch();
        EXPECT_TRUE(EntireManager::Instance().IsFirstLogin);
        const Frame frame = LogIn();
        const ReqRegisterUser& request = frame.message;
        // No account yet, so the frame carries user id 0.
        EXPECT_EQ(frame.userId, 0);
        EXPECT_EQ(request.deviceId, Device::UniqueId());
        EXPECT_EQ(request.os, "Windows 10 (6.1.7601) 64bit");
        GrantAccount();
    });
    Launch();
    EXPECT_FALSE(EntireManager::Instance().IsFirstLogin);
    ExpectLogin(LogIn());
    EXPECT_EQ(Net().NData().cacheSecretkey, kSecretKey);
}

TEST_F(ServerClient, CredentialsAreInNeitherTheFileNorTheLog) {
    LaunchAndRegister();
    const std::string file = Files::Read(game.SavePath("NetData.json")).value();
    EXPECT_THAT(file, testing::StartsWith("\xEF\xBB\xBF{\"$type\":\"NetData"));
    // The user id stays readable, but the key is followed by a quote: it is stored as text, not as
    // its number.
    EXPECT_THAT(file, HasSubstr(R"("cacheUserId":7,"cacheSecretkey":")"));
    // The key's digits are searched without the sign, which finds them with or without a minus in
    // front.
    for (const int credential : {kToken, -kSecretKey}) {
        EXPECT_THAT(file, Not(HasSubstr(std::to_string(credential))));
        EXPECT_EQ(Logged(std::to_string(credential)), 0);
    }
}

TEST_F(ServerClient, PlainCredentialsAreReadAndSealedByTheNextWrite) {
    // Here the token is a bare number and the type name is a foreign one; both must be accepted on
    // reading.
    Files::Write(game.SavePath("NetData.json"), R"({"$type":"Other","cacheUserId":7,"cacheToken":1234567891})");
    Launch();
    ExpectLogin(LogIn());
    Net().Save();
    EXPECT_THAT(game.SavedText("NetData.json"), Not(HasSubstr("1234567891")));
}

TEST_F(ServerClient, AnUnreadableIdentityLeadsToRegisteringAgainAndSparesTheSaves) {
    Launch();
    // Empty, null, not an object, broken, or with a token that cannot be unsealed. Since a file
    // exists the client asks to log in, but with user id 0, even where the file names user 7.
    for (const char* text : {"", "null", "[1]", "{\xff", R"({"cacheUserId":7,"cacheToken":"AAAA"})"}) {
        Files::Write(game.SavePath("NetData.json"), text);
        const Frame frame = LogIn();
        EXPECT_TRUE(frame.message.As<ReqLogin>());
        EXPECT_EQ(frame.userId, 0) << text;
    }

    // A wrong password is logged and leaves the identity in place. An unknown user id removes the
    // identity file alone and leads straight to a new registration.
    Answer(AckError(EErrorCode::WrongPassword));
    EXPECT_EQ(Logged("error code:WrongPassword"), 1);
    EXPECT_TRUE(Files::Exists(game.SavePath("NetData.json")));

    Answer(AckError(EErrorCode::NullUserId));
    EXPECT_FALSE(Files::Exists(game.SavePath("NetData.json")));
    EXPECT_TRUE(Files::Exists(game.SavePath("PlayerData.json")));
    EXPECT_EQ(server->Receive<ReqRegisterUser>().deviceId, Device::UniqueId());
}

TEST_F(ServerClient, OnlyAnIncompatibleVersionOpensTheUpdatePageAndQuits) {
    AppSettings::Current().updatePageUrl = "https://example.org/update";
    Launch();
    // A different version number is no reason to quit as long as the server calls it compatible.
    Answer(AckVersionCheck{.version = "1.1.0", .combatibility = true});
    EXPECT_FALSE(Application::QuitRequested());
    // The compatible flag is left at its default, false.
    Answer(AckVersionCheck{.version = "2.0.0"});
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Logged("https://example.org/update"), 1);
}

TEST_F(ServerClient, HandlersRunInOrderUntilTheyAreRemovedOrTheirOwnerIsGone) {
    Launch();
    auto clock = std::make_unique<TimeListener>();
    Net().AddMessageListener<AckWebTime>(clock.get(), &TimeListener::First);
    Net().AddMessageListener<AckWebTime>(clock.get(), &TimeListener::Second);
    // Both handlers hear this in the order they were added. The heartbeat answer that follows must
    // reach neither.
    Answer(AckWebTime{.curTime = "noon"});
    Answer(AckHeart{});
    Net().RemoveMessageListener<AckWebTime>(clock.get(), &TimeListener::First);
    Answer(AckWebTime{});
    EXPECT_THAT(clock->heard, ElementsAre("first noon", "second", "second"));
    clock.reset();
    // The owner is destroyed but its handler was not removed, so this message must be passed over
    // without touching it.
    Answer(AckWebTime{});
}

TEST_F(ServerClient, AServerIsFoundByItsName) {
    host = "localhost";
    Launch();
    EXPECT_TRUE(LogIn().message.As<ReqRegisterUser>());
}

TEST_F(ServerClient, TheHeartBeatsOnceRegisteredAndAtOnceOnFocus) {
    Launch();
    // Longer than one beat interval, to show that nothing beats before registration.
    test::RunSeconds(31);
    EXPECT_EQ(Beats(), 0);
    LogIn();
    GrantAccount();

    Application::SetFocused(false);
    // Regaining focus sends a beat at once, and the next is due 30 seconds after it: not yet at
    // 29.5, but there a second later.
    Application::SetFocused(true);
    EXPECT_EQ(Beats(), 1);
    Answer(AckHeart{});
    test::RunSeconds(29.5f);
    EXPECT_EQ(Beats(), 1);
    test::RunSeconds(1);
    EXPECT_EQ(Beats(), 2);
    EXPECT_EQ(Logged("ReqSavePlayerData"), 0) << "the loading scene must not upload";
    EXPECT_EQ(Logged("没有网络"), 0);

    // The second beat gets no answer. It went out about half a second ago, so this makes 4.5
    // seconds without a timeout, and the next second passes the limit of five.
    test::RunSeconds(4);
    EXPECT_EQ(Logged("回应超时 尝试重连"), 0);
    test::RunSeconds(1);
    EXPECT_EQ(Logged("回应超时 尝试重连"), 1);
    // One for the launch and one for the reconnect, which succeeds because the listener is still
    // open.
    EXPECT_EQ(Logged("重连成功"), 2);
}

TEST_F(ServerClient, WithoutAServerItTriesEveryFiveSecondsUnderOnePanel) {
    LaunchAndRegister();
    // Stopped before the notice, so that none of the attempts that follow can succeed.
    game.StopServer();
    Answer(AckOfflineNotice{});
    test::RunSeconds(16);
    // One attempt from the launch, then four at 0, 5, 10 and 15 seconds within the 16.
    EXPECT_EQ(Logged("掉线重连中"), 1 + 4);
    EXPECT_EQ(test::AllVisible("NoWebPanel").size(), 1u);
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(test::FindVisible("saveText")) << "there is no progress to speak of while loading";
}

TEST_F(ServerClient, RequestsSentAfterThePeerHasClosedArriveOnceAndInOrder) {
    LaunchAndRegister();
    // The peer closes without a word, and the client finds out by sending.
    server.reset();
    Net().Send(ReqUpload{.content = "1"});
    Net().Send(ReqHeart{});
    Net().Send(ReqUpload{.content = "2"});
    EXPECT_TRUE(PanelShown());
    AwaitConnection();
    // Sent on the new connection, behind the two uploads that were waiting. Going out first would
    // break the order.
    Net().Send(ReqUpload{.content = "3"});
    for (const char* content : {"1", "2", "3"}) EXPECT_EQ(server->Receive<ReqUpload>().content, content);
    test::RunFrames();
    EXPECT_FALSE(PanelShown());
}

TEST_F(ServerClient, RequestsThatFailAgainWhileBeingResentKeepTheirOrder) {
    LaunchAndRegister();
    server.reset();
    for (const char* content : {"1", "2", "3"}) Net().Send(ReqUpload{.content = content});
    // The first of the two was logged at launch, so this waits for the reconnect attempt to begin.
    ASSERT_TRUE(test::RunUntil([] { return Logged("掉线重连中") == 2; }, 1));
    // Accepted and closed before the client runs on, so the waiting uploads are resent into a dead
    // connection.
    listener.Accept(1000).reset();
    ASSERT_TRUE(test::RunUntil([] { return Logged("重连成功") == 2; }, 1));
    EXPECT_EQ(Logged("发送协议：ReqUpload"), 3 + 3) << "each is tried once on the dead connection";

    AwaitConnection();
    Net().Send(ReqUpload{.content = "4"});
    for (const char* content : {"1", "2", "3", "4"}) EXPECT_EQ(server->Receive<ReqUpload>().content, content);
}

TEST_F(ServerClient, AMessageTooLongIsDroppedAndTheStreamGoesOn) {
    Launch();
    test::ExpectError("too long");
    // Far beyond what a frame can hold. The message is dropped before any of it is sent, so the
    // next request is the first thing the server reads.
    Net().Send(ReqSavePlayerData{.playerData = std::string(70'000, 'x')});
    Net().SendReqGetWebTime();
    EXPECT_TRUE(server->Receive().message.As<ReqWebTime>());
    EXPECT_TRUE(Net().IsConnect());
}

TEST_F(ServerClient, APeerThatStopsReadingCostsOneShortWaitAndTheConnection) {
    Launch();
    const Message large = ReqSavePlayerData{.playerData = std::string(30'000, 'x')};
    // The server accepts but does not read, so the buffers fill until a send cannot finish. That
    // send may block for under three seconds and then gives up the connection. The count keeps the
    // loop from running on if this does not happen.
    for (int sent = 0; Net().IsConnect(); ++sent) {
        ASSERT_LT(sent, 10'000);
        const auto start = std::chrono::steady_clock::now();
        Net().Send(large);
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    }
    AwaitConnection();
    // A message arrives whole on the new connection, with no half-sent remains in front of it.
    EXPECT_EQ(server->Receive<ReqSavePlayerData>().playerData.size(), 30'000u);
}

TEST_F(ServerClient, ItRecoversFromABrokenStreamAndFromTheDevelopersKey) {
    LaunchAndRegister();
    // Outside developer mode the key must do nothing.
    test::PressKey("Left Alt");
    EXPECT_EQ(Logged("Disconnect"), 0);
    Application::SetDeveloperMode(true);

    // The bytes claim a length of 0xffff, which breaks the stream; the key cuts the line from the
    // client's side.
    const Action cuts[] = {[&] { server->SendBytes(std::string(100, '\xff')); }, [] { test::PressKey("Left Alt"); }};
    for (int round = 1; const Action& cut : cuts) {
        cut();
        test::RunFrames(2);
        EXPECT_FALSE(server->Receive().message) << "the client has closed";
        // Allows for a full 30 seconds until the next beat and 5 more without an answer to it.
        ASSERT_TRUE(test::RunUntil([] { return !Net().IsConnect(); }, 35.1f));
        AwaitConnection();
        Answer(AckWebTime{});
        // One more per round: each new connection delivers the message exactly once.
        EXPECT_EQ(Logged("接收到协议：AckWebTime"), round++);
    }
}
