/*
 * Checks playback by its recorded bytes: SDL's disk driver writes the sound into a file, Record
 * returns the contents, and FromFirstSound cuts the silence at the front, so that recordings of a
 * looped clip can be searched for pieces of each other.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/data/Files.h"
#include "engine/resources/Bundle.h"
#include "tests/support/Test.h"

namespace {

// Two 16-bit samples at a time: 2 * 2 * 44100 = 176400 bytes.
constexpr std::size_t kBytesPerSecond = sizeof(std::int16_t) * 2 * 44100;

// What reaches the sound device from `play` on, until it is that long.
std::string Record(std::size_t bytes, const std::function<void()>& play) {
    const std::string file = test::TempFolder() + "/sound.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    AudioDevice::Open();
    play();
    // Measured from what the file holds once play has returned, so silence written earlier does
    // not shorten the recording.
    const std::size_t wanted = Files::Read(file).value().size() + bytes;
    while (Files::Read(file)->size() < wanted) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    AudioDevice::Close();
    return *Files::Read(file);
}

std::string_view FromFirstSound(std::string_view sound) {
    // For pure silence the search gives npos, which min turns into the size, so substr returns an
    // empty view instead of throwing.
    return sound.substr(std::min(sound.find_first_not_of('\0'), sound.size()));
}

}  // namespace

TEST(AudioSource, ALoopReachesTheDeviceFromItsSetTimeAndSilenceAtNoVolume) {
    const auto source = Node::Create("speaker")->Add<AudioSource>();
    source->clip = Bundle::Open("audio")->LoadAudio("shengli.mp3");
    source->loop = true;
    const auto recordFrom = [&](float seconds) {
        source->Stop();
        source->SetTime(seconds);
        // Two turns are long enough for a recording that starts late to reach the clip's beginning
        // as well.
        const auto twoTurns = static_cast<std::size_t>(2 * source->clip->Length() * kBytesPerSecond);
        return std::string(FromFirstSound(Record(twoTurns, [&] { source->Play(); })));
    };

    const std::string whole = recordFrom(0);
    const std::string late = recordFrom(0.5f);
    constexpr std::size_t kSample = 1000;
    const std::size_t lateStart = whole.find(late.substr(0, kSample));
    // Half a second is 88200 bytes, give or take 8820. A piece that is not found gives npos, which
    // is far too large to pass.
    EXPECT_NEAR(static_cast<double>(lateStart) / kBytesPerSecond, 0.5, 0.05);
    EXPECT_NE(late.find(whole.substr(0, kSample)), std::string::npos) << "the next turn starts at the beginning";

    source->SetVolume(0);
    EXPECT_TRUE(recordFrom(0).empty());
}
