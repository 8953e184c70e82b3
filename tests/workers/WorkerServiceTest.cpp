/*
 * Exercises the worker services in one process: slot allocation, the update walk, events across
 * threads, and length-prefixed frames over a loopback TCP connection. The fixture adds a service
 * of its own and records the log, from which the tests count outcomes that give no return value.
 * Some tests call Run and must wait for the service threads. The others leave them stopped and
 * make passes over the objects by hand on the test thread. The test thread also stands in for the
 * Game service, taking events from its queue itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "framework/core/Log.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/services/workers/NetworkService.h"
#include "framework/services/workers/ServiceEvents.h"
#include "framework/services/workers/ServiceManager.h"
#include "tests/support/TcpListener.h"

using namespace Corvane;
using namespace std::chrono_literals;
using namespace std::string_literals;

namespace {

constexpr int kSpare = 7;
// An upper bound, not a delay: Eventually returns as soon as its condition holds, so only a
// failing wait lasts this long.
constexpr int kPatienceMilliseconds = 20'000;

// Service threads log while the test thread counts, so both take the lock.
class LogRecorder : public ILogHelper {
public:
    void Log(QuillonFrameworkLogLevel, std::string_view message) override {
        const std::scoped_lock guard(lock);
        lines.emplace_back(message);
    }
    // Matches part of a line, and counts a line once however often the text occurs in it. A short
    // text therefore covers several messages: "tcp连接" counts successes and failures alike.
    int Count(std::string_view text) {
        const std::scoped_lock guard(lock);
        return std::ranges::count_if(lines, [&](const auto& line) { return line.find(text) != std::string::npos; });
    }

private:
    std::mutex lock;
    std::vector<std::string> lines;
};

class SpareService : public BaseService {
public:
    SpareService() : BaseService(0) {}
    void Init() override {}
};

// Its slot is in the spare service's container, so that service's walk updates it.
struct Probe : ServiceObject {
    explicit Probe(Action onUpdate = [] {}) : ServiceObject(kSpare), onUpdate(std::move(onUpdate)) {}
    void Start() override { ++starts; }
    void Update() override { onUpdate(); }

    Action onUpdate;
    int starts = 0;
};

struct NumberEvent : BaseEvent {
    int number = 0;
};

// Runs the condition on the calling thread, at least once and then about every 2 ms, so a
// condition may also do work, such as taking an event or making a pass. It is tested before the
// clock, so a late success still counts.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMilliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Puts a four-byte length, high byte first, before the body: "one" becomes 00 00 00 03 and three
// letters, seven bytes in all. The upper two bytes are fixed at zero, so a body may have at most
// 65,535 bytes. The s suffix keeps the zeros, at which a plain literal would end.
std::string Frame(const std::string& body) {
    return "\0\0"s + static_cast<char>(body.size() >> 8) + static_cast<char>(body.size()) + body;
}

class Workers : public testing::Test {
protected:
    // The recorder goes in first, so that whatever the next two steps log is counted too.
    Workers() {
        Log::SetLogHelper(log);
        manager.AddService(kSpare, std::make_unique<SpareService>());
        manager.Init(address);
    }
    // Also runs after a test that never called Run or has closed the threads already. Tests whose
    // handlers write to local variables close them in their own body, before those variables go.
    ~Workers() override { manager.CloseAllThread(); }

    BaseService& Spare() { return manager.Require(kSpare); }

    // The outcome of the next attempt to connect.
    bool AwaitAck() {
        QueuedEvent ack;
        // The cast below is unchecked, so the next event in Game's queue has to be the
        // acknowledgement. Taking it here leaves the queue clear for the next attempt.
        if (!Eventually([&] { return bool(ack = manager[ServiceID::Game]->EventLoop().GetEvent()); })) {
            throw std::runtime_error("no connection attempt was reported");
        }
        return static_cast<const GE_ConnectTcpAck&>(*ack.event).bSuc;
    }

    // Needs a listener that is already open and a running network service. A failure throws, which
    // ends the test instead of leaving it with a null peer.
    std::unique_ptr<test::TcpPeer> Connect(const test::TcpListener& listener) {
        manager[ServiceID::Game]->PostEvent(ServiceID::Network, GE_ConnectTcpReq{});
        auto peer = listener.Accept(kPatienceMilliseconds);
        if (!peer || !AwaitAck()) throw std::runtime_error("the service did not connect");
        return peer;
    }

    // No handler is registered for a bare ProtoMessage, so each frame taken out leaves one such
    // line, and their count is the number of frames received.
    int Received() { return log->Count("ProtoManager没有找到OnProto_ProtoMessage"); }

    // The port is fixed, so each test process takes a loopback address of its own.
    const std::string address = Format("127.{0}.{1}.{2}", 1 + (getpid() >> 16), getpid() >> 8 & 255, getpid() & 255);
    // Each test has a new fixture and so a new recorder, with counts that start at zero.
    const std::shared_ptr<LogRecorder> log = std::make_shared<LogRecorder>();
    ServiceManager& manager = ServiceManager::Instance();
};

TEST_F(Workers, SlotsAreHandedOutFromTheTopAndReusedFirst) {
    std::vector<Ref<Probe>> probes;
    for (int i = 0; i < 64; ++i) probes.push_back(ServiceObject::Create<Probe>());
    EXPECT_EQ(probes[0]->InnerID(), 63);
    EXPECT_EQ(probes[1]->InnerID(), 62);

    // Probe i has slot 63 - i, so probes[23] is the one in slot 40. Destroying it twice must free
    // the slot only once, or 40 would be handed out again below.
    ServiceObject::Destroy(probes[63 - 40]);
    ServiceObject::Destroy(probes[63 - 40]);
    EXPECT_EQ(ServiceObject::Create<Probe>()->InnerID(), 40);
    EXPECT_EQ(log->Count("GameObjectContainer Expand"), 0);
    // The probe above keeps slot 40 although its Ref is gone, so the 64 slots are full. The
    // container grows to 128 and again hands out from the top.
    EXPECT_EQ(ServiceObject::Create<Probe>()->InnerID(), 127);
    EXPECT_EQ(log->Count("GameObjectContainer Expand"), 1);
}

TEST_F(Workers, TheWalkSkipsDestroyedAndDisabledObjects) {
    std::string updates;
    const auto idle = ServiceObject::Create<Probe>([&] { updates += "idle "; });
    const auto steady = ServiceObject::Create<Probe>([&] { updates += "steady "; });
    const auto victim = ServiceObject::Create<Probe>([&] { updates += "victim "; });
    Ref<Probe> killer;
    // Created last, the killer has the lowest slot and is walked first, so the victim is gone
    // before its turn. The killer's own function still runs to its end after destroying its
    // object.
    killer = ServiceObject::Create<Probe>([&] {
        ServiceObject::Destroy(killer);
        ServiceObject::Destroy(victim);
        updates += "killer ";
    });
    ServiceObject::SetActive(idle, false);

    Spare().Objects().Update();
    Spare().Objects().Update();
    EXPECT_EQ(updates, "killer steady steady ");
    // Start has run once even though the object was disabled before the first pass.
    EXPECT_EQ(idle->starts, 1);
    // Destroyed objects compare equal to each other and to null.
    EXPECT_TRUE(ServiceObject::CompareBase(killer, victim));
    EXPECT_TRUE(ServiceObject::CompareBase(killer, nullptr));
    EXPECT_TRUE(steady->Equals(steady));
    EXPECT_FALSE(steady->Equals(idle));
}

TEST_F(Workers, ABadServiceIdThrows) {
    // One below the range, one inside it without a service, and one just past its end.
    for (const int id : {-1, 3, ServiceManager::MAX_SERVICE}) {
        EXPECT_THROW(Spare().PostEvent(id, GE_GameQuit{}), QuillonFrameworkException) << id;
        EXPECT_THROW(ProtoManager::PostProto(id, nullptr), QuillonFrameworkException) << id;
    }
    EXPECT_EQ(manager.GetService(3), nullptr);
    EXPECT_THROW(manager.AddService(ServiceManager::MAX_SERVICE, nullptr), QuillonFrameworkException);
}

TEST_F(Workers, EventsFromManyThreadsArriveOnTheServiceThreadBeforeItEnds) {
    constexpr int kPosts = 200;
    int sum = 0;
    int quitNotices = 0;
    std::thread::id handlerThread;
    // Added before Run, while no service thread can be reading the handlers. Plain variables
    // suffice, as they are read only after CloseAllThread.
    Spare().AddEvent<NumberEvent>(Owner::Forever(), [&](const NumberEvent& event) {
        sum += event.number;
        handlerThread = std::this_thread::get_id();
    });
    Spare().AddEvent<ThreadQuitEvent>(Owner::Forever(), [&] { ++quitNotices; });
    manager.Run();
    {
        // Joined at the end of the block, so every post is queued before the threads are told to
        // close.
        const std::jthread other([&] {
            for (int i = 0; i < kPosts; ++i) manager[ServiceID::Game]->PostEvent(kSpare, NumberEvent{.number = 1});
        });
        for (int i = 0; i < kPosts; ++i) Spare().PostEvent(0, NumberEvent{.number = 2});
    }
    manager.CloseAllThread();

    // 200 ones from the other thread and 200 twos from this one give 600, so no event may be lost
    // at the close.
    EXPECT_EQ(sum, 3 * kPosts);
    EXPECT_NE(handlerThread, std::this_thread::get_id());
    EXPECT_EQ(quitNotices, 1);
    EXPECT_EQ(log->Count("SpareService Thread Exit"), 1);
    EXPECT_EQ(log->Count("NetworkService Thread Exit"), 1);
    EXPECT_EQ(log->Count("GameService Thread Exit"), 0);
}

TEST_F(Workers, AnExceptionIsLoggedAndTheThreadGoesOn) {
    std::atomic<int> updates = 0;
    ServiceObject::Create<Probe>([&] { ++updates; });
    ServiceObject::Create<Probe>([] { throw std::runtime_error("bad update"); });
    Spare().AddEvent<NumberEvent>(Owner::Forever(), [] { throw std::runtime_error("bad handler"); });
    manager.Run();
    Spare().PostEvent(NumberEvent{});
    Spare().PostEvent(NumberEvent{});

    EXPECT_TRUE(Eventually([&] { return updates > 2 && log->Count("bad handler") == 2; }));
    manager.CloseAllThread();
    // Each pass runs both probes, so the counts agree, but only once the thread has stopped;
    // before that a pass may be halfway.
    EXPECT_EQ(log->Count("bad update"), updates);
}

TEST_F(Workers, MergedAndSplitFramesAreTakenOutAndMessagesAreSent) {
    const test::TcpListener listener(address, NetworkManager::serverPort);
    manager.Run();
    const auto peer = Connect(listener);

    const std::string largest = Frame(std::string(16380, 'x'));
    // Two whole frames, one of them empty, then the first 100 bytes of a third: its length and 96
    // of its 16,380 body bytes. Waiting for two messages makes the service read these before the
    // rest is sent.
    peer->Send(Frame("one") + Frame("") + largest.substr(0, 100));
    ASSERT_TRUE(Eventually([&] { return Received() == 2; }));
    peer->Send(largest.substr(100) + Frame("last"));
    EXPECT_TRUE(Eventually([&] { return Received() == 4; }));

    ProtoManager::PostProto(ServiceID::Network, std::make_shared<ProtoMessage>());
    EXPECT_EQ(peer->Receive(), std::string(10, '\0'));
}

TEST_F(Workers, AnImpossibleFrameLengthCostsOnlyItsConnection) {
    const test::TcpListener listener(address, NetworkManager::serverPort);
    manager.Run();
    int warnings = 0;
    // As signed numbers these are -4, which becomes 0 with the four length bytes added; the
    // largest int, to which nothing can be added; and 16,381, one more than the largest body
    // accepted above.
    for (const std::string& length : {"\xff\xff\xff\xfc"s, "\x7f\xff\xff\xff"s, "\0\0\x3f\xfd"s}) {
        const auto peer = Connect(listener);
        peer->Send(length);
        EXPECT_EQ(peer->Receive(), "");
        // Counted without waiting, so the warning has to be logged before Receive returns.
        EXPECT_EQ(log->Count("is invalid"), ++warnings);
    }
    Connect(listener)->Send(Frame("sound"));
    EXPECT_TRUE(Eventually([&] { return Received() == 1; }));
}

// The passes are made by hand here, so that ten seconds need not go by.
TEST_F(Workers, AMissingOrBrokenConnectionIsMadeAgainEveryTenSeconds) {
    BaseService& network = manager.Require(ServiceID::Network);
    const auto pass = [&](float seconds) {
        NetworkService::deltaTime = seconds;
        network.Objects().Update();
    };
    pass(10);
    EXPECT_EQ(log->Count("tcp连接"), 0);
    // No network thread runs here, so the request is sent to be handled at once, not posted.
    // Nothing listens yet, and the attempt fails.
    network.SendEvent(GE_ConnectTcpReq{});
    EXPECT_FALSE(AwaitAck());
    EXPECT_EQ(log->Count("tcp连接失败![" + address + ":1500]"), 1);

    const test::TcpListener listener(address, NetworkManager::serverPort);
    // Nine seconds bring no attempt; the one after completes the ten.
    pass(9);
    EXPECT_EQ(log->Count("tcp连接成功!"), 0);
    pass(1);
    EXPECT_TRUE(AwaitAck());
    auto peer = listener.Accept(kPatienceMilliseconds);
    pass(10);
    EXPECT_EQ(log->Count("tcp连接成功!"), 1);

    // The length and two of seven letters. These bytes must go with their connection, or they
    // would spoil the frames sent on the next one.
    peer->Send(Frame("cut off").substr(0, 6));
    peer.reset();
    // The loss may take some passes to be noticed, so each pass brings a full ten seconds.
    ASSERT_TRUE(Eventually([&] { return pass(10), log->Count("tcp连接成功!") == 2; }));
    listener.Accept(kPatienceMilliseconds)->Send(Frame("a") + Frame("b"));
    EXPECT_TRUE(Eventually([&] { return pass(0), Received() == 2; }));
}

struct Greeting : ProtoMessage {
    std::string text;
};

struct GreetingManager : ProtoManager {
    GreetingManager() {
        AddProtoHandler<Greeting>([this](const Greeting& greeting) { heard += greeting.text; });
    }
    std::string heard;
};

TEST_F(Workers, AMessageGoesToTheHandlerOfItsClass) {
    const auto protos = ServiceObject::Create<GreetingManager>();
    Greeting greeting;
    greeting.text = "hello";
    protos->OnRecvProto(&greeting);
    // A null message is ignored: it reaches no handler and is not logged as lacking one.
    protos->OnRecvProto(nullptr);

    EXPECT_EQ(protos->heard, "hello");
    EXPECT_EQ(log->Count("受到协议包[Greeting]"), 1);
    EXPECT_EQ(log->Count("ProtoManager没有找到"), 0);
}

}  // namespace
