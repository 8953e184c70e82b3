/*
 * Checks the stored sound settings together with the services that use them. StartWith writes a
 * settings file, loads it and starts AudioManager, which repairs and saves the values; the tests
 * then compare the saved text and the state of the audio sources. Settings live in memory shared
 * by SettingData, GameSetting and the manager, so the file has to be loaded before the manager is
 * added. Fades are followed by running simulated time or frames.
 */
#include "engine/data/Files.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/services/AudioManager.h"
#include "framework/services/AudioPlayer.h"
#include "framework/services/AudioSoundConfig.h"
#include "framework/services/GameSetting.h"
#include "framework/services/SettingData.h"
#include "framework/services/utility/File.h"
#include "tests/support/Test.h"

using namespace Corvane::Utility;

namespace {

// Starts without an opening brace, because SavedMembers cuts the text behind the type tag.
constexpr const char* kDefaults =
    R"("bgmVolumeKey":"0.8","effectVolumeKey":"0.8","switchBGMKey":"True","SwitchEffectAudioKey":"True"})";

// Starts the service on a settings file, and gives its music source.
Ref<AudioSource> StartWith(const std::string& settings) {
    File::WriteFileAllTextToRootDict("SettingData.json", settings);
    SettingData::Load();
    const Ref<Node> node = Node::Create("AudioManager");
    node->Add<AudioManager>();
    return node->Get<AudioSource>();
}

// The file's members after its type tag.
std::string SavedMembers() {
    const std::string bytes = Files::Read(File::RootDictPath("SettingData.json")).value();
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF{\"$type\":\""));
    // The first quote followed by a comma closes the type name, so adding 2 lands on the first
    // member.
    return bytes.substr(bytes.find("\",") + 2);
}

TEST(AudioManager, AnEmptySettingsFileGetsTheDefaults) {
    for (const char* settings : {"", "null"}) {
        EXPECT_TRUE(StartWith(settings)->Enabled());
        EXPECT_EQ(SavedMembers(), kDefaults);
    }
}

TEST(AudioManager, ADamagedFileOrValueIsLoggedAndReplaced) {
    test::ExpectError("malformed");
    test::ExpectError("not in a correct format");
    // The last case holds a valid "False" beside a volume that is no number. The result is still
    // the full set of defaults, so one bad value resets its good neighbours as well.
    for (const char* settings :
         {"{", R"({"switchBGMKey":"maybe"})", R"({"switchBGMKey":"False","effectVolumeKey":"nan"})"}) {
        EXPECT_TRUE(StartWith(settings)->Enabled());
        EXPECT_EQ(SavedMembers(), kDefaults) << settings;
    }
}

TEST(AudioManager, StoredValuesAreClampedAndSwitchesSilenceTheirSounds) {
    const auto music =
        StartWith(R"({"$type":"Other","switchBGMKey":"false","bgmVolumeKey":"1.5","effectVolumeKey":"-1"})");
    // Volumes are clamped to 0 and 1 and written back, while "false" keeps its spelling. The
    // absent effect switch is not added and counts as off, so the unknown effect below is not even
    // reported.
    EXPECT_EQ(SavedMembers(), R"("switchBGMKey":"false","bgmVolumeKey":"1","effectVolumeKey":"0"})");
    IAudioManager& audio = AudioManager::Instance();
    audio.PlayEffect("absent.mp3");
    // The clip is set although music is switched off, so RestartBGM can play it once the switch is
    // on.
    audio.PlayBGM("bgmshop.mp3", true);
    audio.RestartBGM();
    EXPECT_EQ(music->clip->Name(), "bgmshop");
    EXPECT_FALSE(music->IsPlaying());

    // Setters save at once: a known key changes in place, and a new one goes to the end of the
    // file.
    GameSetting::Instance().SetSwitchBGMAudio(true);
    GameSetting::Instance().SetSwitchEffectAudio(true);
    EXPECT_EQ(SavedMembers(),
              R"("switchBGMKey":"True","bgmVolumeKey":"1","effectVolumeKey":"0","SwitchEffectAudioKey":"True"})");
    audio.RestartBGM();
    EXPECT_TRUE(music->IsPlaying());
    test::ExpectError("音效[Assets/Orvath/Music/gone.mp3]未找到，请检测");
    audio.PlayBlockEffect("gone.mp3");
    audio.PlayBlockEffect("Kaishi.mp3");
    // Index 1 is the node's second source, apart from the music source, so the effect does not
    // replace the music.
    EXPECT_TRUE(music->GetNode()->FindAll<AudioSource>().at(1)->IsPlaying());
}

TEST(AudioManager, MusicFadesOutAndTheNextFadesInFromItsStartTime) {
    const auto music = StartWith("");
    AudioManager::Instance().PlayBGM("bgmshop.mp3", true);
    const AudioSoundConfigItem row{"fight", "bgmfight.mp3", 0.5f, 10};
    // The old music fades out over 1 second, so at 0.5 its volume is half of 0.8. The next then
    // starts 10 seconds into its clip, and at 3.5 seconds it has played for 2.5 and stands at
    // 12.5, with its 2-second fade-in finished.
    AudioManager::Instance().PlayBGMWithTween(&row, false, 2, 1);

    test::RunSeconds(0.5f);
    EXPECT_EQ(music->clip->Name(), "bgmshop");
    EXPECT_NEAR(music->Volume(), 0.4f, 0.03f);
    test::RunSeconds(3);
    EXPECT_EQ(music->clip->Name(), "bgmfight");
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
    EXPECT_NEAR(music->Time(), 12.5f, 0.1f);
}

TEST(AudioPlayer, StopsAtOnceOrAfterItsFade) {
    const auto source = StartWith("");
    AudioPlayer player("bgmshop.mp3");
    const auto run = [&](int frames) {
        // Update comes after each frame, so a run of 30 gives the player exactly 30 steps.
        for (int i = 0; i < frames; ++i, player.Update()) test::RunFrames();
    };
    player.SetStart(true);
    player.Init(source);
    run(30);
    // The start fade has barely begun after 30 steps: 0.8 * 0.5 / 100 = 0.004.
    EXPECT_NEAR(source->Volume(), 0.8f * 0.5f / 100, 1e-5f);
    // Stopping with a fade keeps the player going: it still plays after 30 steps and is over
    // within 10 more. Stopping without one, further down, ends it during the call and clears the
    // clip.
    player.SetStop(true);
    run(30);
    EXPECT_TRUE(player.isPlaying());
    run(10);
    EXPECT_FALSE(player.isPlaying());

    player.Init(source);
    player.SetStop(false);
    EXPECT_EQ(player.State(), AudioPlayer::StateEnum::Over);
    EXPECT_EQ(source->clip, nullptr);
}

TEST(SettingData, SetStaysInMemoryAndAnEmptyKeyThrows) {
    SettingData::SetAndSave("saved", 3);
    SettingData::Set("unsaved", "x");
    // Loading again replaces memory with the file, so the value that was merely set is gone.
    // Reading an absent key gives false instead of throwing.
    SettingData::Load();
    EXPECT_EQ(SettingData::Get<int>("saved"), 3);
    EXPECT_FALSE(SettingData::ContainsKey("unsaved"));
    EXPECT_FALSE(SettingData::Get<bool>("unsaved"));
    EXPECT_THROW(SettingData::Set("", 1), QuillonFrameworkException);
}

}  // namespace
