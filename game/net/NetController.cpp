/*
 * Takes a device from the version check to a login and passes messages both ways. Init comes
 * first, as it joins the frame loop and adds the listeners; WebConnect then fills identity, from
 * which outgoing frames take their user id and token. TouristLogin registers or logs in, and a
 * successful registration ends in the same Login. Arriving messages reach OnRecive, which hands
 * them to the listeners of their class in protoAcDic, this class's own handlers among them.
 */
#include "game/net/NetController.h"

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "engine/core/EnumNames.h"
#include "engine/data/Files.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "framework/core/GameManager.h"
#include "framework/services/utility/File.h"
#include "game/net/EntireManager.h"

namespace File = Corvane::Utility::File;

namespace {

// What the server has always been told, whatever the device runs.
constexpr const char* kReportedSystem = "Windows 10 (6.1.7601) 64bit";

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

NetController::NetController()
    : path(File::RootDictPath("NetData.json")), reConnect(std::make_unique<OffLineReConnect>(*this)) {}

void NetController::Init() {
    GameManager::Instance()->OnUpdate.Add(this, &NetController::Update);
    AddMessageListener<AckRegisterUser>(this, &NetController::OnAckRegisterUser);
    AddMessageListener<AckError>(this, &NetController::OnAckError);
    AddMessageListener<AckVersionCheck>(this, &NetController::OnAckVersionCheck);
    net.AddListener({this, &NetController::OnRecive});
    reConnect->Init(net);
    // Not earlier: the last upload goes out in a component's OnAppQuit.
    Application::AfterQuit().Add(this, &NetController::OnQuit);
}

void NetController::Update() {
    net.Update();
    reConnect->Update();
}

void NetController::OnQuit() {
    Console::Info("退出游戏");
    net.Disconnect();
}

PendingConnect NetController::Connect() {
    return Connect(NetModule::cloudIP.host, NetModule::cloudIP.port);
}

// A failed write does not reach the caller: the message is queued for sending again, and only then
// is the connection marked as lost, so the queue already holds it when the state changes.
void NetController::Send(const Message& message, int version) {
    Console::Info(fmt::format("=========发送协议：{}==========", message.Name()));
    try {
        net.SendProto(message, identity.cacheUserId, identity.cacheToken, version);
    } catch (const TcpClient::WriteError&) {
        reConnect->EnqueueReSend(message);
        reConnect->SetConnectState(ELineState::NeedReConnect);
    }
}

void NetController::AddMessageListener(std::type_index messageClass, MessageHandler handler) {
    // An empty handler is dropped here, so it never gets into a signal that would call it.
    if (handler) protoAcDic[messageClass].Add(std::move(handler));
}

void NetController::RemoveMessageListener(std::type_index messageClass, const MessageHandler& handler) {
    const auto entry = protoAcDic.find(messageClass);
    if (entry == protoAcDic.end()) return;
    entry->second.Remove(handler);
    if (entry->second.Empty()) protoAcDic.erase(entry);
}

// A message whose class has no listeners is logged and otherwise ignored.
void NetController::OnRecive(const Message& message) {
    if (!message) return;
    Console::Info(fmt::format("=========接收到协议：{}==========", message.Name()));
    if (const auto entry = protoAcDic.find(message.Type()); entry != protoAcDic.end()) entry->second(message);
}

void NetController::Save() {
    File::WriteFileAllText(path, identity.ToJson());
}

std::string NetController::CreateDeviceID() {
    return Device::UniqueId();
}

// The file's existence alone decides, not its content. With an unreadable file TouristLogin
// therefore still logs in, on a blank identity, and a NullUserId answer would then lead to a new
// registration.
bool NetController::IsRegistered() const {
    const bool exists = Files::Exists(path);
    Console::Info(fmt::format("path:{0}     exisit:{1}      isFirstLogin:{2}", path, BoolText(exists),
                              BoolText(EntireManager::Instance().IsFirstLogin)));
    return exists;
}

void NetController::WebConnect() {
    std::optional<NetData> stored;
    if (IsRegistered()) Console::Guarded([&] { stored = NetData::FromJson(File::ReadFileAllText(path)); });
    // A missing file and a text that FromJson refuses both leave stored empty, which gives a fresh
    // identity with only the device id.
    identity = stored ? *stored : NetData{.cacheDeviceId = CreateDeviceID()};
    // The file may have been written by an earlier installation, so the running version replaces
    // the stored one.
    identity.cacheVersion = Device::AppVersion();
    Send(ReqVersionCheck{.version = identity.cacheVersion});
}

void NetController::TouristLogin() {
    if (IsRegistered()) {
        Login();
    } else {
        Register(identity.cacheDeviceId);
    }
}

void NetController::Register(const std::string& deviceId) {
    Send(ReqRegisterUser{.deviceId = deviceId, .os = kReportedSystem});
}

// The identity is filled before Login, because ReqLogin is sent without fields and the server gets
// the id and token from the frame.
void NetController::OnAckRegisterUser(const AckRegisterUser& answer) {
    identity.cacheUserId = answer.userId;
    identity.cacheSecretkey = answer.secretKey;
    identity.cacheToken = answer.token;
    identity.cacheDeviceId = answer.deviceId;
    Console::Info(fmt::format("收到注册协议  userid:{0}", answer.userId));
    // Without the file the device only registers again next time, so a full disk need not hold up the login.
    Console::Guarded([this] { Save(); });
    Login();
}

// Only NullUserId is acted on; other codes are just logged. The file is removed before the new
// registration is sent, so if no answer arrives, the next start registers again instead of using
// the rejected identity.
void NetController::OnAckError(const AckError& answer) {
    Console::Info(fmt::format("error code:{0}", EnumName(answer.code)));
    if (answer.code != EErrorCode::NullUserId) return;
    Files::Remove(path);
    identity = NetData{.cacheDeviceId = CreateDeviceID()};
    Register(identity.cacheDeviceId);
}

// The server's verdict decides; the two versions are only logged, not compared. A good verdict
// starts nothing here, as the login waits for a call of TouristLogin.
void NetController::OnAckVersionCheck(const AckVersionCheck& answer) {
    Console::Info(fmt::format("cur:{0}  newst:{1} 版本兼容性：{2}", identity.cacheVersion, answer.version,
                              BoolText(answer.combatibility)));
    if (answer.combatibility) return;
    Application::OpenUrl(AppSettings::Current().updatePageUrl);
    Application::Quit();
}
