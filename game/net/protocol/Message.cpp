/*
 * Links the record classes to their wire names and their JSON through one table. Sending finds a
 * row by the record's type, receiving finds it by name, and the row's functions then convert with
 * the class known. A new message class needs a row in Codecs: without one its name gives an empty
 * message on arrival, and sending it throws.
 */
#include "game/net/protocol/Message.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "game/net/protocol/Messages.h"
#include "game/net/protocol/UnusedMessages.h"

// MailEnclosure, MailItemData and OutgoingMail are described here too but have no row in the
// table, so they cannot travel as messages of their own.
BOOST_DESCRIBE_STRUCT(ReqRegisterUser, (), (deviceId, os, dataOverride))
BOOST_DESCRIBE_STRUCT(AckRegisterUser, (), (deviceId, userId, token, secretKey))
BOOST_DESCRIBE_STRUCT(ReqLogin, (), (gameName))
BOOST_DESCRIBE_STRUCT(AckLogin, (), (id, name, connet))
BOOST_DESCRIBE_STRUCT(AckError, (), (code))
BOOST_DESCRIBE_STRUCT(ReqVersionCheck, (), (version))
BOOST_DESCRIBE_STRUCT(AckVersionCheck, (), (version, combatibility))
BOOST_DESCRIBE_STRUCT(ReqHeart, (), ())
BOOST_DESCRIBE_STRUCT(AckHeart, (), ())
BOOST_DESCRIBE_STRUCT(ReqWebTime, (), ())
BOOST_DESCRIBE_STRUCT(AckWebTime, (), (curTime))
BOOST_DESCRIBE_STRUCT(ReqSavePlayerData, (), (gameName, playerData))
BOOST_DESCRIBE_STRUCT(ReqUpload, (), (userId, gameName, contentType, content))
BOOST_DESCRIBE_STRUCT(AckOfflineNotice, (), ())

BOOST_DESCRIBE_STRUCT(ReqDiamond, (), ())
BOOST_DESCRIBE_STRUCT(AckDiamond, (), (diamond))
BOOST_DESCRIBE_STRUCT(ReqBindEmail, (), (mailboxId))
BOOST_DESCRIBE_STRUCT(AckEmailFormatError, (), ())
BOOST_DESCRIBE_STRUCT(AckEmailAlreadyUseError, (), ())
BOOST_DESCRIBE_STRUCT(ReqVerifyCode, (), (code))
BOOST_DESCRIBE_STRUCT(MailEnclosure, (), (key, num))
BOOST_DESCRIBE_STRUCT(MailItemData, (), (id, from, time, ValidTime, title, body, enclosures, isRead, hasGot))
BOOST_DESCRIBE_STRUCT(ReqQueryMail, (), ())
BOOST_DESCRIBE_STRUCT(AckQueryMail, (), (datas))
BOOST_DESCRIBE_STRUCT(ReqMailEnclosure, (), (id))
BOOST_DESCRIBE_STRUCT(AckMailEnclosure, (), (data, resultCode))
BOOST_DESCRIBE_STRUCT(AckAllMailEnclosure, (), (datas))
BOOST_DESCRIBE_STRUCT(ReqMailRead, (), (id))
BOOST_DESCRIBE_STRUCT(AckMailRead, (), (data))
BOOST_DESCRIBE_STRUCT(AckAllMailRead, (), (datas))
BOOST_DESCRIBE_STRUCT(ReqDelMail, (), (id, ignoreUnRead, ignoreUnGot))
BOOST_DESCRIBE_STRUCT(OutgoingMail, (), (toID, title, body, enclosures))
BOOST_DESCRIBE_STRUCT(ReqDebugSendMail, (OutgoingMail), ())
BOOST_DESCRIBE_STRUCT(ReqUserSendMail, (OutgoingMail), ())
BOOST_DESCRIBE_STRUCT(ReqCreateRobot, (), (Id))
BOOST_DESCRIBE_STRUCT(AckCreateRobot, (), (Id, userId, token, secretkey))

namespace {

// The write function must be given a message that holds this row's type, because it dereferences
// As, which is null for another class. CodecFor picks the row by the message's own type and so
// keeps to this.
struct Codec {
    const std::type_info* type;
    std::string name;
    Message (*read)(std::string_view json);
    std::string (*write)(const Message& message);
};

template <class M>
Codec CodecOf() {
    // The wire name is the demangled class name, such as ReqHeart. Renaming a class therefore
    // changes the protocol, and a namespace around it would become part of the name.
    return {&typeid(M), boost::core::demangle(typeid(M).name()),
            [](std::string_view json) {
                M record;
                Json::ReadInto(Json::Parse(json), record);
                return Message(std::move(record));
            },
            [](const Message& message) { return Json::ToText(*message.As<M>()); }};
}

template <class... M>
std::vector<Codec> CodecsOf() {
    // The pack expands to one row for each class, in the order listed.
    return {CodecOf<M>()...};
}

const std::vector<Codec>& Codecs() {
    // Built at the first call and kept until the program exits, so the views that Name returns
    // into it stay valid.
    static const auto codecs =
        CodecsOf<ReqRegisterUser, AckRegisterUser, ReqLogin, AckLogin, AckError, ReqVersionCheck, AckVersionCheck,
                 ReqHeart, AckHeart, ReqWebTime, AckWebTime, ReqSavePlayerData, ReqUpload, AckOfflineNotice, ReqDiamond,
                 AckDiamond, ReqBindEmail, AckEmailFormatError, AckEmailAlreadyUseError, ReqVerifyCode, ReqQueryMail,
                 AckQueryMail, ReqMailEnclosure, AckMailEnclosure, AckAllMailEnclosure, ReqMailRead, AckMailRead,
                 AckAllMailRead, ReqDelMail, ReqDebugSendMail, ReqUserSendMail, ReqCreateRobot, AckCreateRobot>();
    return codecs;
}

const Codec& CodecFor(const std::type_info& type) {
    // Compares the type_info objects and not their addresses, which need not be unique for a class
    // across shared libraries.
    const auto found = std::ranges::find_if(Codecs(), [&](const Codec& codec) { return *codec.type == type; });
    // An empty message ends here as well, since its type is void. Test a message before asking for
    // its name or JSON.
    if (found == Codecs().end()) throw std::logic_error("not a message record: " + boost::core::demangle(type.name()));
    return *found;
}

}  // namespace

Message Message::FromJson(std::string_view name, std::string_view json) {
    const auto found = std::ranges::find(Codecs(), name, &Codec::name);
    // The match is exact, including case. An exception from reading the JSON passes through to the
    // caller; DecodeBody catches it and skips the frame.
    return found == Codecs().end() ? Message() : found->read(json);
}

std::string Message::ToJson() const {
    return CodecFor(*type).write(*this);
}

std::string_view Message::Name() const {
    return CodecFor(*type).name;
}
