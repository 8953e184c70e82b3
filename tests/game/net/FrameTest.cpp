/*
 * Checks how messages become bytes and come back. Frames are encoded or built raw, then fed to a
 * FrameReader in chunks of a chosen size, and the names that come out show what survived. A frame
 * with a bad body is skipped, while a bad length ends the stream, because the start of the next
 * frame can no longer be found. The message tests pin down the JSON text and defaults of the
 * records.
 */
#include <gmock/gmock.h>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "game/net/protocol/Messages.h"
#include "game/net/protocol/Packet.h"
#include "game/net/protocol/UnusedMessages.h"
#include "tests/game/net/protocol/FramePeer.h"
#include "tests/support/Test.h"

using test::RawFrame;
using testing::ElementsAre;

namespace {

// The names of the messages in a stream that arrives `step` bytes at a time.
std::vector<std::string> Feed(FrameReader& reader, std::string_view bytes, std::size_t step = Frame::kMaxSize) {
    std::vector<std::string> names;
    // A chunk is limited by the step and by the reader's free space. Frames are drained after each
    // chunk, which makes room again; with no free space the loop would not advance.
    while (!bytes.empty() && !reader.Broken()) {
        const std::size_t count = bytes.copy(reader.FreeSpace().data(), std::min(step, reader.FreeSpace().size()));
        reader.Received(count);
        bytes.remove_prefix(count);
        while (const auto frame = reader.Next()) names.emplace_back(frame->message.Name());
    }
    return names;
}

}  // namespace

TEST(Frame, HasTheAgreedBytes) {
    const std::string bytes = Frame{ReqHeart{}, 7, 9}.Encode().value();
    // Numbers are stored low byte first: the length 0x16 in the third and fourth bytes, then user
    // id 7 and token 9 in four bytes each. The explicit size of 12 is needed because the text
    // contains zero bytes.
    EXPECT_EQ(bytes.substr(0, 12), std::string("\1\0\x16\0\7\0\0\0\x09\0\0\0", 12));
    EXPECT_EQ(bytes, RawFrame("ReqHeart", "{}"));
}

TEST(Frame, SplitAndMergedFramesArriveWholeAndInOrder) {
    // The whole stream is longer than 32768 bytes, so even the widest step cuts it, while steps of
    // 1 and 3 cut inside the headers.
    const std::string stream = RawFrame("AckHeart", "{}") + RawFrame("AckError", R"({"code":1})") +
                               RawFrame("AckLogin", R"({"connet":")" + std::string(32'700, 'x') + "\"}") +
                               RawFrame("AckWebTime", "{}");
    for (const std::size_t step : {1u, 3u, 27u, 32768u}) {
        FrameReader reader;
        EXPECT_THAT(Feed(reader, stream, step), ElementsAre("AckHeart", "AckError", "AckLogin", "AckWebTime")) << step;
    }
}

TEST(Frame, TheLargestFrameTravelsAndALargerMessageIsDropped) {
    // An empty AckWebTime gives the fixed cost, and each 'x' adds one byte, so this text fills a
    // frame to exactly kMaxSize.
    const std::size_t room = Frame::kMaxSize - Frame{AckWebTime{}}.Encode()->size();
    FrameReader reader;
    const std::string largest = Frame{AckWebTime{.curTime = std::string(room, 'x')}}.Encode().value();
    EXPECT_THAT(Feed(reader, largest), ElementsAre("AckWebTime"));

    test::ExpectError("AckWebTime is too long");
    // One byte more gives no frame at all, not a shortened one.
    EXPECT_FALSE(Frame{AckWebTime{.curTime = std::string(room + 1, 'x')}}.Encode());
}

TEST(Frame, OneThatCannotBeDecodedCostsOnlyItself) {
    for (const char* error :
         {"没有找到对应的类型：PlayerData", "没有找到对应的类型：", "does not fit", "AckError:", "AckRegisterUser:"})
        test::ExpectError(error);
    // Unknown and empty names, names that do not fit, broken JSON, a wrong type, null, and 30,000
    // nested brackets, which must not exhaust the stack. The heartbeat behind each one still has
    // to arrive.
    for (const std::string& bad :
         {RawFrame("PlayerData", "{}"), RawFrame("", ""), RawFrame("AckHeart", "{}", 3), RawFrame("AckHeart", "{}", -9),
          RawFrame("AckError", "{"), RawFrame("AckError", R"({"code":"x"})"), RawFrame("AckError", "null"),
          RawFrame("AckError", std::string(30'000, '[')), RawFrame("AckRegisterUser", R"({"token":424242x})")}) {
        FrameReader reader;
        EXPECT_THAT(Feed(reader, bad + RawFrame("AckHeart", "{}")), ElementsAre("AckHeart"));
    }
    // The broken registration answer holds this number as a token, so the error must be logged
    // without quoting the body.
    EXPECT_EQ(test::Logged("424242"), 0);
}

TEST(Frame, AnImpossibleLengthBreaksTheStream) {
    // Values on both sides of the permitted range. 0x8000 and 0xffff would turn negative if they
    // were read as signed 16-bit numbers.
    for (const int length : {0, 11, 32765, 0x8000, 0xffff}) {
        FrameReader reader;
        const std::string header{1, 0, static_cast<char>(length), static_cast<char>(length >> 8)};
        // The frame before the bad header is still delivered, and the one after it is not.
        EXPECT_THAT(Feed(reader, RawFrame("AckHeart", "{}") + header + RawFrame("AckError", "{}")),
                    ElementsAre("AckHeart"));
        EXPECT_TRUE(reader.Broken()) << length;
    }
}

TEST(Frame, DamageToOneBodyNeverReachesTheNextFrame) {
    // Damaged frames log errors of many kinds, so the console is silenced here and gets its
    // earlier sink back at the end.
    const Console::Sink earlier = Console::SetSink([](auto, auto) {});
    // A fixed seed makes a failing round repeatable.
    RandomGenerator random(5);
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = RawFrame("AckQueryMail", R"({"datas":[{"id":"a","time":12,"enclosures":[{"num":2}]}]})");
        // The first four bytes are spared because they hold the length; damage there would break
        // the stream, as the test above shows.
        for (int hit = 0; hit < 3; ++hit) damaged[random.Range(4, int(damaged.size()))] = char(random.Range(0, 256));
        FrameReader reader;
        // Contains, since a damaged frame may still decode and put its own name in front.
        ASSERT_THAT(Feed(reader, damaged + RawFrame("AckHeart", "{}")), testing::Contains("AckHeart"));
    }
    Console::SetSink(earlier);
}

TEST(Messages, EveryRecordHasItsNameMembersAndDefaults) {
    const std::string mail = R"({"id":"","from":"","time":0,"ValidTime":0,"title":"","body":"","enclosures":[],)"
                             R"("isRead":false,"hasGot":false})";
    // Member names are part of the protocol, down to "combatibility" and "secretKey" in one record
    // against "secretkey" in another. The comparison is by text, so the order of members counts
    // too.
    const std::pair<std::vector<std::string_view>, std::string> records[] = {
        {{"ReqHeart", "AckHeart", "ReqWebTime", "AckOfflineNotice", "ReqDiamond", "AckEmailFormatError",
          "AckEmailAlreadyUseError", "ReqQueryMail"},
         "{}"},
        {{"ReqRegisterUser"}, R"({"deviceId":"","os":"","dataOverride":false})"},
        {{"AckRegisterUser"}, R"({"deviceId":"","userId":0,"token":0,"secretKey":0})"},
        {{"ReqLogin"}, R"({"gameName":"Brasklet"})"},
        {{"AckLogin"}, R"({"id":0,"name":"","connet":""})"},
        {{"AckError"}, R"({"code":0})"},
        {{"ReqVersionCheck"}, R"({"version":""})"},
        {{"AckVersionCheck"}, R"({"version":"","combatibility":false})"},
        {{"AckWebTime"}, R"({"curTime":""})"},
        {{"ReqSavePlayerData"}, R"({"gameName":"Brasklet","playerData":""})"},
        {{"ReqUpload"}, R"({"userId":0,"gameName":"Brasklet","contentType":"","content":""})"},
        {{"AckDiamond"}, R"({"diamond":0})"},
        {{"ReqBindEmail"}, R"({"mailboxId":""})"},
        {{"ReqVerifyCode"}, R"({"code":""})"},
        {{"AckQueryMail", "AckAllMailEnclosure", "AckAllMailRead"}, R"({"datas":[]})"},
        {{"ReqMailEnclosure", "ReqMailRead"}, R"({"id":"-All"})"},
        {{"AckMailEnclosure"}, R"({"data":)" + mail + R"(,"resultCode":0})"},
        {{"AckMailRead"}, R"({"data":)" + mail + "}"},
        {{"ReqDelMail"}, R"({"id":"-All","ignoreUnRead":true,"ignoreUnGot":true})"},
        {{"ReqDebugSendMail", "ReqUserSendMail"}, R"({"toID":0,"title":"","body":"","enclosures":[]})"},
        {{"ReqCreateRobot"}, R"({"Id":0})"},
        {{"AckCreateRobot"}, R"({"Id":0,"userId":0,"token":0,"secretkey":0})"},
    };
    for (const auto& [names, json] : records) {
        for (const std::string_view name : names) {
            // An unknown member must be ignored and leave the record at its defaults.
            const Message message = Message::FromJson(name, R"({"unknown":1})");
            EXPECT_EQ(message.Name(), name);
            EXPECT_EQ(message.ToJson(), json);
        }
    }
}

TEST(Messages, AMailIsKeptUntilItsEnclosureIsTaken) {
    // The time is too large for 32 bits, and the title is null where a text is expected; neither
    // may spoil the record.
    auto answer = test::RecordOf<AckMailRead>(Message::FromJson(
        "AckMailRead", R"({"data":{"time":1767225600000,"title":null,"enclosures":[{"key":"coin","num":5}]}})"));
    EXPECT_EQ(answer.data.time, 1767225600000);
    EXPECT_TRUE(answer.data.CheckGotCantRemove());
    answer.data.hasGot = true;
    EXPECT_FALSE(answer.data.CheckGotCantRemove());
    // A mail without enclosures holds nothing to collect and may be removed even though hasGot is
    // false.
    EXPECT_FALSE(MailItemData{}.CheckGotCantRemove());
}

TEST(Packet, NeedsAPayloadAndIsSentWithItsLastByte) {
    // Frame::Encode gives an empty optional for a message that is too long; a packet refuses such
    // a payload when it is built.
    EXPECT_THROW(Packet{std::nullopt}, std::invalid_argument);
    Packet packet("abc");
    EXPECT_FALSE(packet.IsSent());
    packet.SentSize = 3;
    EXPECT_TRUE(packet.IsSent());
}
