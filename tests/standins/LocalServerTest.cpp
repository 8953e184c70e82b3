/*
 * Talks to a LocalServer over real loopback sockets and checks its answers, what its folder keeps,
 * and how it bears bad clients. The fixture starts the server on a thread before each test. Ask
 * uses a new connection for one request and one answer; tests that need a connection to stay open,
 * or to leave early, take one from Connect. Restart opens a new server on the same folder, which
 * shows what was really stored.
 */
#include "standins/server/LocalServer.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/data/Files.h"
#include "engine/platform/Device.h"
#include "standins/server/AccountStore.h"
#include "tests/game/net/protocol/FramePeer.h"
#include "tests/support/Test.h"

using test::FramePeer;
using test::RawFrame;

namespace {

// The server's clock stands still here, so its answers can be compared exactly.
constexpr const char* kTime = "2026-01-31 23:59:59";

class Server : public testing::Test {
protected:
    Server() { Restart(); }

    // The old server is gone before the new one opens the folder. Port 0 lets the system pick a
    // free port, so the address has to be read again after each restart, as Connect does.
    void Restart() {
        server.reset();
        server.emplace(folder, ServerAddress{"127.0.0.1", 0}, [] { return *DateTime::Parse(kTime); });
        server->RunOnThread();
    }

    FramePeer Connect() const {
        const int client = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(server->Address().port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return FramePeer(std::make_unique<test::TcpPeer>(client));
    }

    // Each on a connection of its own.
    template <class Answer>
    Answer Ask(const Message& request, int userId = 0, int token = 0) const {
        FramePeer client = Connect();
        client.Send(request, userId, token);
        return client.Receive<Answer>();
    }

    AckRegisterUser Register(const std::string& device) const {
        return Ask<AckRegisterUser>(ReqRegisterUser{.deviceId = device});
    }
    // Logs in and gives the stored save that the answer carries, which is empty for an account
    // that has saved nothing.
    std::string CopyOf(const AckRegisterUser& user) const {
        return Ask<AckLogin>(ReqLogin{}, user.userId, user.token).connet;
    }

    std::string folder = test::TempFolder() + "/server";
    std::optional<LocalServer> server;
};

}  // namespace

TEST_F(Server, TellsTheTimeAndWhichVersionsCanPlay) {
    EXPECT_EQ(Ask<AckWebTime>(ReqWebTime{}).curTime, kTime);
    EXPECT_TRUE(Ask<AckVersionCheck>(ReqVersionCheck{.version = Device::AppVersion()}).combatibility);
    const auto old = Ask<AckVersionCheck>(ReqVersionCheck{.version = "0.9"});
    EXPECT_FALSE(old.combatibility);
    EXPECT_EQ(old.version, Device::AppVersion());
}

TEST_F(Server, AKnownDeviceGetsItsAccountBack) {
    const AckRegisterUser first = Register("a");
    EXPECT_EQ(Register("a").token, first.token);
    // Pasted into the text of a statement, this id would end the string and drop the table. It has
    // to count as just another device, and the account of "a" must still be there after the
    // restart.
    const AckRegisterUser second = Register("a'); DROP TABLE accounts; --");
    EXPECT_EQ(first.userId, 1);
    EXPECT_EQ(second.userId, 2);
    EXPECT_NE(first.token, second.token);
    Restart();
    EXPECT_EQ(Register("a").token, first.token);
    EXPECT_EQ(Ask<AckError>(ReqRegisterUser{}).code, EErrorCode::Invalid);
    // The comparison is exact, so a single right for the group or for others fails it.
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(Server, TheDatabaseHoldsNothingThatOpensAnAccount) {
    const AckRegisterUser user = Register("a-device-id");
    const Database::Row row = Database(folder + "/accounts.db").Run("SELECT * FROM accounts").at(0);
    // Looks for each secret as a part of every column, so one buried in a longer value is found as
    // well.
    for (const std::string& secret : {user.deviceId, std::to_string(user.token), std::to_string(user.secretKey)})
        EXPECT_THAT(row, testing::Each(testing::Not(testing::HasSubstr(secret))));
}

TEST_F(Server, EveryRequestForAnAccountIsChecked) {
    const AckRegisterUser user = Register("a");
    for (const Message& request : std::initializer_list<Message>{ReqLogin{}, ReqHeart{}, ReqUpload{.contentType = "x"},
                                                                 ReqSavePlayerData{.playerData = "forged"}}) {
        // Only account 1 exists, so 2 is unknown. Below, flipping the lowest bit gives a token
        // that is sure to differ from the right one.
        EXPECT_EQ(Ask<AckError>(request, 2, user.token).code, EErrorCode::NullUserId);
        EXPECT_EQ(Ask<AckError>(request, 1, user.token ^ 1).code, EErrorCode::WrongPassword);
    }
    // After all the refusals the right token still works, and neither the forged save nor the
    // upload has left a trace.
    EXPECT_NO_THROW(Ask<AckHeart>(ReqHeart{}, 1, user.token));
    EXPECT_EQ(CopyOf(user), "");
    EXPECT_TRUE(AccountStore(folder).Uploads().empty());
}

TEST_F(Server, WhatAClientSentJustBeforeLeavingSurvivesARestart) {
    const AckRegisterUser user = Register("a");
    const AckRegisterUser other = Register("b");
    // Fills all the room that the frame of an empty save leaves under kMaxSize.
    const std::string largest(Frame::kMaxSize - Frame{ReqSavePlayerData{}}.Encode()->size(), 'x');
    {
        // No answer is awaited: the connection closes at the end of the block and the restart
        // follows at once, so the server has to work off what has already arrived.
        const FramePeer client = Connect();
        client.Send(ReqHeart{}, user.userId, user.token);
        // The body names the other user, while the frame is signed in as this one. The upload must
        // be booked on the one who signed in.
        client.Send(ReqUpload{.userId = other.userId, .contentType = "set", .content = "Music_False|"}, user.userId,
                    user.token);
        client.Send(ReqSavePlayerData{.playerData = largest}, user.userId, user.token);
    }
    Restart();
    EXPECT_EQ(CopyOf(user), largest);
    EXPECT_EQ(CopyOf(other), "");
    const std::vector<ReqUpload> uploads = AccountStore(folder).Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].userId, user.userId);
    EXPECT_EQ(uploads[0].content, "Music_False|");
}

TEST_F(Server, AMalformedFrameCostsAtMostItsOwnConnection) {
    FramePeer bystander = Connect();
    const std::string request = RawFrame("ReqWebTime", "{}");
    // Leaves the server with a part of a frame while the other clients send their garbage.
    bystander.SendBytes(request.substr(0, 7));

    // The lengths are given because a plain literal would end at its first zero byte.
    for (const std::string& garbage :
         {std::string(64, '\0'), std::string("\1\0\xfd\x7f", 4), std::string(64, '\xff')}) {
        FramePeer client = Connect();
        client.SendBytes(garbage);
        EXPECT_FALSE(client.Receive().message);
    }
    test::ExpectError("没有找到对应的类型");
    test::ExpectError("ReqLogin:");
    // Completes the frame begun above, then adds an unknown type, a login with broken JSON and a
    // whole request. Two answers must come, so the bad frames in between are passed over and the
    // connection lives on.
    bystander.SendBytes(request.substr(7) + RawFrame("Nonsense", "{}") + RawFrame("ReqLogin", "{]") + request);
    EXPECT_EQ(bystander.Receive<AckWebTime>().curTime, kTime);
    EXPECT_EQ(bystander.Receive<AckWebTime>().curTime, kTime);
}

TEST_F(Server, AClientThatDoesNotReadHoldsUpNobodyElse) {
    const AckRegisterUser user = Register("a");
    const FramePeer deaf = Connect();
    deaf.Send(ReqSavePlayerData{.playerData = std::string(30'000, 'x')}, user.userId, user.token);
    // Each login is answered with the 30,000 bytes saved above, about 12 million in all, which
    // nobody reads. A server that waited for this socket to drain would not get to the next
    // client.
    for (int i = 0; i < 400; ++i) deaf.Send(ReqLogin{}, user.userId, user.token);
    EXPECT_EQ(Ask<AckWebTime>(ReqWebTime{}).curTime, kTime);
}

TEST_F(Server, ADamagedDatabaseIsKeptAsideAndANewOneBegun) {
    Register("a");
    // The server has to let go of the file before it is overwritten.
    server.reset();
    const std::string garbage(5000, '?');
    Files::Write(folder + "/accounts.db", garbage);
    Restart();
    // In a database that went on from the old one, "b" would be number 2.
    EXPECT_EQ(Register("b").userId, 1);
    EXPECT_EQ(Files::Read(folder + "/accounts.db.damaged"), garbage);
}
