/*
 * Checks the conversion between described structs and JSON text in both directions. Hero's
 * defaults double as expected values, so changing one changes what the tests must compare with.
 * Writing is matched against exact strings, reading against the resulting members, and bad input
 * against Json::Error.
 */
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/data/OrderedMap.h"

namespace json_test {

enum class Role { Soldier, Priest, Archer, Mage };

struct Item {
    int id = 7;
};
BOOST_DESCRIBE_STRUCT(Item, (), (id))

struct Hero : Item {
    Role role = Role::Mage;
    float share = 1;
    bool alive = true;
    std::optional<std::string> title;
    std::string name = "勇\"\n";
    std::vector<int> list{1};
    std::shared_ptr<Item> worn;
    OrderedMap<int, std::int64_t> shards;
};
BOOST_DESCRIBE_STRUCT(Hero, (Item), (role, share, alive, title, name, list, worn, shards))

TEST(Json, WritesMembersInDeclaredAndInsertionOrder) {
    Hero hero;
    // Key 9 goes in before 1, so output sorted by key would fail, and 5,000,000,000 does not fit
    // in 32 bits.
    hero.shards = {{9, 5'000'000'000}, {1, 5}};
    EXPECT_EQ(Json::ToText(hero), R"({"id":7,"role":3,"share":1.0,"alive":true,"title":null,"name":"勇\"\n",)"
                                  R"("list":[1],"worn":null,"shards":{"9":5000000000,"1":5}})");
}

TEST(Json, FloatsAreShortAndReadBackExactly) {
    EXPECT_EQ(Json::ToText(std::vector{0.8f, 0.1f + 0.2f, -3.0f, 123456.0f}), "[0.8,0.3,-3.0,123456.0]");
    for (float value = 1e-6f; value < 1e9f; value *= 1.037f)
        EXPECT_EQ(Json::FromText<float>(Json::ToText(value)), value);
    EXPECT_THROW(Json::ToText(NAN), Json::Error);
}

TEST(Json, ReadingKeepsDefaultsSkipsStrangersAndTellsNullFromEmpty) {
    const Hero hero =
        *Json::FromText<Hero>(R"({"x":[{}],"title":"","name":null,"list":[2],"worn":{},"shards":{"3":4}})");
    EXPECT_EQ(hero.id, 7);
    EXPECT_EQ(hero.title, "");
    EXPECT_EQ(hero.name, "");
    // Elements read are appended to the default list: {1} and [2] give {1, 2}.
    EXPECT_EQ(hero.list, (std::vector{1, 2}));
    EXPECT_EQ(hero.worn->id, 7);
    EXPECT_EQ(hero.shards.at(3), 4);
    for (const char* nothing : {"", " \n", "null"}) EXPECT_FALSE(Json::FromText<Hero>(nothing)) << nothing;
}

TEST(Json, WhatDoesNotFitThrows) {
    // Numbers must fail rather than wrap: 2147483648 is one above the largest int, and 4294967296
    // cut to 32 bits would be 0, a valid Role.
    for (const char* text :
         {"{", "[]", "{} x", R"({"id":2147483648})", R"({"id":18446744073709551615})", R"({"id":1.5})", R"({"id":"1"})",
          R"({"id":null})", R"({"role":4294967296})", R"({"share":1e39})", R"({"alive":1})", R"({"name":5})",
          R"({"list":{}})", R"({"list":[null]})", R"({"shards":{"x":1}})"}) {
        EXPECT_THROW(Json::FromText<Hero>(text), Json::Error) << text;
    }
    // The brackets balance, so the depth alone must cause the error.
    constexpr int kDepth = 100'000;
    EXPECT_THROW(Json::Parse(std::string(kDepth, '[') + std::string(kDepth, ']')), Json::Error);
}

TEST(Json, TheTypedFormTagsEveryObjectAndReadsBack) {
    using Bags = std::map<std::string, std::vector<Item>>;
    const std::string text = Json::ToText(Bags{{"a", {{3}}}}, Json::Form::Typed);
    EXPECT_EQ(
        text,
        R"({"$type":"Map<String,List<json_test::Item>>, Brasklet","a":{"$type":"List<json_test::Item>, Brasklet",)"
        R"("$values":[{"$type":"json_test::Item, Brasklet","id":3}]}})");
    // The plain form shows that reading took the list out of its "$values" wrapper and kept no
    // tags.
    EXPECT_EQ(Json::ToText(Json::FromText<Bags>(text)), R"({"a":[{"id":3}]})");
}

}  // namespace json_test
