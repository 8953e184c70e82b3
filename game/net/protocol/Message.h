#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

// The base of the records in Messages.h and UnusedMessages.h.
struct MessageRecord {};

template <class M>
concept MessageClass = std::derived_from<M, MessageRecord>;

// A message record of any class, or none. Copies share the record.
class Message {
public:
    Message() = default;
    template <MessageClass M>
    Message(M value) : type(&typeid(M)), record(std::make_shared<const M>(std::move(value))) {}

    // Nothing but the table of records is asked for the name: an unknown one gives no message. Throws for JSON that
    // cannot be read as that record.
    static Message FromJson(std::string_view name, std::string_view json);
    std::string ToJson() const;
    // The class name, as it travels.
    std::string_view Name() const;

    explicit operator bool() const { return record != nullptr; }
    const std::type_info& Type() const { return *type; }
    // Null when it is of another class.
    template <MessageClass M>
    const M* As() const {
        return *type == typeid(M) ? static_cast<const M*>(record.get()) : nullptr;
    }
    // Lets a handler take the record of the class that it listens for.
    template <MessageClass M>
    operator const M&() const {
        if (!As<M>()) throw std::bad_cast();
        return *As<M>();
    }

private:
    const std::type_info* type = &typeid(void);
    std::shared_ptr<const MessageRecord> record;
};
