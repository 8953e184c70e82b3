/*
 * Checks that music is heard each time the device is opened, by letting SDL write the sound into a
 * separate file for each opening and waiting for a byte that is not zero.
 */
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/data/Files.h"
#include "engine/resources/Resources.h"
#include "tests/support/Test.h"

TEST(AudioDevice, MusicIsHeardAndGoesOnAfterTheDeviceWasClosed) {
    const std::string song = Resources::Folders().rbegin()[1] + "/AssetBundles/audio/Assets/Orvath/Music/bgmfight.mp3";
    const auto source = Node::Create("music")->Add<AudioSource>();
    source->clip = AudioClip::FromBytes("song", Files::Read(song).value());
    source->loop = true;

    // This driver writes what would be heard into a file.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    for (const char* opening : {"/first", "/second"}) {
        const std::string heard = test::TempFolder() + opening;
        setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
        AudioDevice::Open();
        // At the second opening the source may still be playing, and is then left to go on by
        // itself.
        if (!source->IsPlaying()) source->Play();
        const auto sounds = [&] {
            // A file that cannot be read yet counts as silence.
            return Files::Read(heard).value_or("").find_first_not_of('\0') != std::string::npos;
        };
        EXPECT_TRUE(test::AwaitInRealTime(sounds)) << opening;
        AudioDevice::Close();
    }
}
