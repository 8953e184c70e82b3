/*
 * Plain records that carry values, with no behaviour beyond one check on a mail. Requests that act
 * on existing mail name it by id, which starts as the every-mail marker, so a request left
 * untouched addresses the whole box. Answers bring back whole MailItemData records, one or a list,
 * with their enclosures nested inside.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/protocol/Message.h"

// The protocol's mail, e-mail, test-user and diamond records. The game neither sends nor handles them.

struct ReqDiamond : MessageRecord {};

struct AckDiamond : MessageRecord {
    int diamond = 0;
};

struct ReqBindEmail : MessageRecord {
    std::string mailboxId;
};

struct AckEmailFormatError : MessageRecord {};
struct AckEmailAlreadyUseError : MessageRecord {};

struct ReqVerifyCode : MessageRecord {
    std::string code;
};

// As a mail's id, it stands for every mail.
inline constexpr const char* kAllMails = "-All";

// Each failure has a bit of its own, which is why 3 is skipped. A scoped enum has no built-in |
// operator, so combining values would take casts.
enum class EMailResultCode { Success = 0, Invalid = 1, WrongId = 2, AlreadyGot = 4, NoEnclosure = 8 };

struct MailEnclosure {
    std::string key;
    int num = 0;
};

// With two enclosures and hasGot false, CheckGotCantRemove is true; with no enclosures it is false
// whatever hasGot says.
struct MailItemData {
    // Whether it holds something that has not been taken yet.
    bool CheckGotCantRemove() const { return !enclosures.empty() && !hasGot; }

    std::string id;
    std::string from;
    std::int64_t time = 0;
    std::int64_t ValidTime = 0;
    std::string title;
    std::string body;
    std::vector<MailEnclosure> enclosures;
    bool isRead = false;
    bool hasGot = false;
};

struct ReqQueryMail : MessageRecord {};

struct AckQueryMail : MessageRecord {
    std::vector<MailItemData> datas;
};

struct ReqMailEnclosure : MessageRecord {
    std::string id = kAllMails;
};

struct AckMailEnclosure : MessageRecord {
    MailItemData data;
    EMailResultCode resultCode = EMailResultCode::Success;
};

struct AckAllMailEnclosure : MessageRecord {
    std::vector<MailItemData> datas;
};

struct ReqMailRead : MessageRecord {
    std::string id = kAllMails;
};

struct AckMailRead : MessageRecord {
    MailItemData data;
};

struct AckAllMailRead : MessageRecord {
    std::vector<MailItemData> datas;
};

struct ReqDelMail : MessageRecord {
    std::string id = kAllMails;
    bool ignoreUnRead = true;
    bool ignoreUnGot = true;
};

// The fields that both send requests share. Those add none of their own, so only their type tells
// them apart.
struct OutgoingMail : MessageRecord {
    int toID = 0;
    std::string title;
    std::string body;
    std::vector<MailEnclosure> enclosures;
};

struct ReqDebugSendMail : OutgoingMail {};
struct ReqUserSendMail : OutgoingMail {};

struct ReqCreateRobot : MessageRecord {
    int Id = 0;
};

struct AckCreateRobot : MessageRecord {
    int Id = 0;
    int userId = 0;
    int token = 0;
    int secretkey = 0;
};
