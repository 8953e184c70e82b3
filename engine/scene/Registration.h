/*
 * Turns the listed members of a component class into a table of readers and copiers and hands it
 * to ComponentType. The macro describes the members to Boost.Describe and starts Register from a
 * static initializer. DescribeAll then makes one ComponentField for each member, and the Field
 * specialization for the member's type decides how it is read, how it is copied and whether it is
 * required.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <type_traits>

#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentType.h"

// Makes a component class known to templates, with the public members that they may set (at most 52). It stands in the
// class's source file, outside any namespace. `Base` is the nearest base class that has such members, or the direct
// base.
//
//     REGISTER_COMPONENT(GetCoinPanel, UIPanelComponent, numText, getBtn, closeBtn)
//
// A member is a bool, int, float, std::string, Vec2, Insets, Color, named enumeration, Sprite, Template, Ref<Node>,
// Ref<some component>, or a std::vector of one of these.
#define REGISTER_COMPONENT(Class, Base, ...)        \
    BOOST_DESCRIBE_STRUCT(Class, (), (__VA_ARGS__)) \
    [[maybe_unused]] static const bool kRegistered##Class = registration::Register<Class, Base>(#Class);

namespace registration {

template <class T>
struct Field {
    static constexpr bool kRequired = false;
    static void Read(T& value, const FieldText& text) { text.Read(value); }
    static T Copy(const T& value, const CopyMap&) { return value; }
};

template <NamedEnum E>
struct Field<E> {
    static constexpr bool kRequired = false;
    static void Read(E& value, const FieldText& text) {
        const auto parsed = ParseEnum<E>(text.Text());
        if (!parsed) text.Fail("a member of the enumeration");
        value = *parsed;
    }
    static E Copy(E value, const CopyMap&) { return value; }
};

template <class T>
struct Field<Ref<T>> {
    // References and templates are marked as required, unlike plain values and enumerations.
    static constexpr bool kRequired = true;
    static void Read(Ref<T>& value, const FieldText& text) {
        Ref<Node> node;
        text.Read(node);
        if constexpr (std::is_same_v<T, Node>) {
            value = node;
        } else {
            // The text leads to a node, and the first component of type T on it is taken. A null
            // node gives a null reference without a failure; a node that lacks the component is an
            // error.
            value = node ? node->Find<T>() : nullptr;
            if (node && !value) text.FailLacking(typeid(T));
        }
    }
    // The cast holds because the map must return the copy of the same object, which has the same
    // class, or the object itself.
    static Ref<T> Copy(const Ref<T>& value, const CopyMap& map) { return static_cast<T*>(map(value.Get())); }
};

template <>
struct Field<Template> {
    static constexpr bool kRequired = true;
    static void Read(Template& value, const FieldText& text) { text.Read(value); }
    static Template Copy(const Template& value, const CopyMap& map) {
        // A template from a file has no original and is copied as it is. One that refers to a live
        // node is mapped, so that it follows its node into the copied tree.
        return value.Original() ? Template(Field<Ref<Node>>::Copy(value.Original(), map)) : value;
    }
};

template <class T>
struct Field<std::vector<T>> {
    static constexpr bool kRequired = Field<T>::kRequired;
    static void Read(std::vector<T>& values, const FieldText& text) {
        // What is read replaces the defaults of the class instead of adding to them.
        values.clear();
        for (const FieldText& item : text.Items()) {
            T value{};
            Field<T>::Read(value, item);
            values.push_back(std::move(value));
        }
    }
    static std::vector<T> Copy(const std::vector<T>& values, const CopyMap& map) {
        std::vector<T> copies;
        for (const T& value : values) copies.push_back(Field<T>::Copy(value, map));
        return copies;
    }
};

template <class Class, class Member>
ComponentField Describe() {
    using Kind = Field<std::remove_cvref_t<decltype(std::declval<Class&>().*Member::pointer)>>;
    // The functions capture nothing, since the member pointer is part of the type Member. Their
    // casts need a component that really is a Class.
    return {
        Member::name, Kind::kRequired,
        [](Component& self, const FieldText& text) { Kind::Read(static_cast<Class&>(self).*Member::pointer, text); },
        [](const Component& from, Component& to, const CopyMap& map) {
            static_cast<Class&>(to).*Member::pointer =
                Kind::Copy(static_cast<const Class&>(from).*Member::pointer, map);
        }};
}

template <class Class, template <class...> class List, class... Member>
std::vector<ComponentField> DescribeAll(List<Member...>) {
    return {Describe<Class, Member>()...};
}

template <class Class, class Base>
bool Register(std::string_view name) {
    static_assert(std::is_base_of_v<Base, Class>);
    std::unique_ptr<Component> (*create)() = nullptr;
    // A class that cannot be default constructed, such as an abstract base, is registered with a
    // null create.
    if constexpr (std::is_default_constructible_v<Class>) create = [] { return std::unique_ptr<Component>(new Class); };
    // Without mod_inherited this lists only the members named for Class itself; those of Base
    // belong to its own registration.
    return ComponentType::Register(
        {name, &typeid(Class), &typeid(Base), create,
         DescribeAll<Class>(boost::describe::describe_members<Class, boost::describe::mod_public>{})});
}

}  // namespace registration
