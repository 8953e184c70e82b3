#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "game/net/protocol/Message.h"

// What the game and its server say to each other. Requests begin with Req, answers and notices with Ack; an answer is
// matched to its request by class alone. Class and member names travel on the wire, misspellings too.

struct GameNameType {
    static constexpr const char* CurGameName = "Brasklet";
};

BOOST_DEFINE_ENUM_CLASS(EErrorCode, Invalid, NullUserId, WrongPassword)

struct ReqRegisterUser : MessageRecord {
    std::string deviceId;
    std::string os;
    bool dataOverride = false;
};

struct AckRegisterUser : MessageRecord {
    std::string deviceId;
    int userId = 0;
    int token = 0;
    int secretKey = 0;
};

// The identity travels in the frame's header.
struct ReqLogin : MessageRecord {
    std::string gameName = GameNameType::CurGameName;
};

struct AckLogin : MessageRecord {
    int id = 0;
    std::string name;
    // The server's copy of the player data; empty when it has none.
    std::string connet;
};

struct AckError : MessageRecord {
    AckError() = default;
    explicit AckError(EErrorCode code) : code(code) {}

    EErrorCode code = EErrorCode::Invalid;
};

struct ReqVersionCheck : MessageRecord {
    std::string version;
};

struct AckVersionCheck : MessageRecord {
    // The newest version, and whether the client's can still play.
    std::string version;
    bool combatibility = false;
};

struct ReqHeart : MessageRecord {};
struct AckHeart : MessageRecord {};

struct ReqWebTime : MessageRecord {};

struct AckWebTime : MessageRecord {
    std::string curTime;
};

// It gets no answer.
struct ReqSavePlayerData : MessageRecord {
    std::string gameName = GameNameType::CurGameName;
    std::string playerData;
};

// An analytics record. It gets no answer.
struct ReqUpload : MessageRecord {
    int userId = 0;
    std::string gameName = GameNameType::CurGameName;
    // The record's name, and its pairs: "coin_120|curLevel_3-5|".
    std::string contentType;
    std::string content;
};

// The server has ended the client's login.
struct AckOfflineNotice : MessageRecord {};
