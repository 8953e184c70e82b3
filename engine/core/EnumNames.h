#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Name texts of enumerations declared with BOOST_DEFINE_ENUM_CLASS or described with BOOST_DESCRIBE_ENUM.

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

// Every member, in declared order.
template <NamedEnum E>
const std::vector<std::pair<E, std::string_view>>& EnumMembers() {
    static const auto members = []<template <class...> class List, class... Member>(List<Member...>) {
        return std::vector<std::pair<E, std::string_view>>{{Member::value, Member::name}...};
    }(boost::describe::describe_enumerators<E>{});
    return members;
}

// A value outside the enumeration is written as its number.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& [member, name] : EnumMembers<E>()) {
        if (member == value) return std::string(name);
    }
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& [member, name] : EnumMembers<E>()) {
        if (name == text) return member;
    }
    return std::nullopt;
}
