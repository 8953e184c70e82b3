/*
 * Checks that sounds asked for by name exist with a fitting length, and that the sound and
 * language tables can be looked up by key. SecondsOf turns a missing clip into 0 seconds, so the
 * length checks also prove that the clip is there. Each table must be loaded before it is
 * searched.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/data/Text.h"
#include "framework/services/AssetsManager.h"
#include "framework/services/AudioSoundConfig.h"
#include "framework/services/LanguageConfig.h"
#include "game/data/ConfigTable.h"
#include "tests/support/Test.h"

using namespace testing;

namespace {

// The effects that the code asks for by name.
constexpr std::string_view kEffects =
    "qtdianji qttanchuang qtguangbi qtbugou qtcjzh qtdakai qtddjl qtjinbi qtzb qtfenjie duanzao xilian shengji "
    "shengji_Skill Kaishi shengli shibai die pugong1 pugonglr buff zschongfeng zs1 zs3 ckgongji ckluanwu lrarrow "
    "lrarrowrain lrarrowskill fs1 fs2 fs3 fs4 mscj mshuifi msfuhuo boss101 boss102 boss103 boss105 boss108 boss113 "
    "boss115 boss116 boss117 boss122";

// 0 for a sound that is missing.
float SecondsOf(const std::string& fileName) {
    const auto clip = Corvane::AssetsManager::Instance().GetAudioClip("audio", "Assets/Orvath/Music/" + fileName);
    return clip ? clip->Length() : 0;
}

TEST(SoundContent, EffectsAreShortAndMusicIsLong) {
    // The names must be split by single spaces, which is why each line of the list but the last
    // ends in one.
    for (const std::string& name : Text::Split(kEffects, ' '))
        EXPECT_THAT(SecondsOf(name + ".mp3"), AllOf(Gt(0), Lt(6))) << name;
    EXPECT_GE(SecondsOf("bgmshop.mp3"), 45);
    EXPECT_GE(SecondsOf("bgmfight.mp3"), 45);
}

TEST(SoundContent, TheSoundTableNamesRealSoundsOnce) {
    AudioSoundConfig::Load();
    ASSERT_THAT(AudioSoundConfig::GetList(), Not(IsEmpty()));
    for (const AudioSoundConfigItem& sound : AudioSoundConfig::GetList()) {
        // If two rows share an ID but differ in path, the lookup can match only one of them and
        // the other fails. A null result fails too.
        EXPECT_THAT(AudioSoundConfig::GetItemByKey(sound.ID), Pointee(Field(&AudioSoundConfigItem::path, sound.path)))
            << sound.ID;
        // Strictly greater, so a missing sound fails even with a startTime of 0.
        EXPECT_GT(SecondsOf(sound.path), sound.startTime) << sound.ID;
        EXPECT_THAT(sound.volume, AllOf(Gt(0), Le(1))) << sound.ID;
    }
}

TEST(LanguageContent, EveryKeyCanBeLookedUp) {
    LanguageConfig::Load();
    // The file is read again on its own, so the loaded table is compared with the rows themselves
    // and a dropped or doubled key shows.
    const std::vector<TableRow> rows = ConfigTable::Read("Language.csv");
    ASSERT_FALSE(rows.empty());
    for (const TableRow& row : rows) {
        EXPECT_THAT(LanguageConfig::GetItem(row.String("key")),
                    Pointee(Field(&LanguageConfigItem::content, row.String("English"))));
    }
}

}  // namespace
