/*
 * Checks how clips load, how the decoder loops, how long a source counts as playing, and what
 * reaches a sound device. The tests share the fixture's engine, clock, event queue and data
 * folder. The timing test moves the clock by hand, so the length of a clip costs no real waiting.
 * The last test replaces the engine with an audible one that records to a wave file, then reads
 * that file back once the engine is gone.
 */
#include "engine/audio/audio.h"

#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/scene/time.h"
#include "platform/fatal_error.h"
#include "platform/files.h"
#include "support/engine_test.h"
#include "support/scoped_variable.h"

namespace tallowin {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, AMissingOrDamagedClipIsFatalEvenInSilence) {
    const auto isNamed = testing::ThrowsMessage<FatalError>(testing::HasSubstr("neigh.ogg"));
    EXPECT_THAT([] { Audio::Get().Clip("neigh"); }, isNamed);

    const std::string good(Audio::Get().Clip("ui_completed").Encoded());
    std::string flipped = good;
    // One changed bit leaves the length as it was, so a check of size alone would let this copy
    // through.
    flipped[good.size() / 2] ^= 1;
    // Each Ogg page begins with "OggS". Cutting at the last one leaves whole pages, but the end of
    // the stream is gone.
    const std::string lastPageLost = good.substr(0, good.rfind("OggS"));
    const auto file = dataFolder.Path() / "neigh.ogg";
    for (const std::string& bytes : {std::string(), good.substr(0, good.size() - 1), lastPageLost, flipped}) {
        WriteFileAtomically(file, bytes);
        EXPECT_THAT([&] { AudioClip{file}; }, isNamed) << bytes.size();
    }
}

TEST_F(AudioTest, ALoopJoinsItsEndToItsStartSampleForSample) {
    VorbisDecoder decoder(Audio::Get().Clip("ui_completed").Encoded());
    const std::size_t length = decoder.CountFrames() * VorbisDecoder::kChannels;
    // Room for two passes: the first half holds the clip once, the second half its repeat.
    std::vector<std::int16_t> samples(2 * length);
    ASSERT_EQ(decoder.Read(samples, /*loop=*/true).size(), samples.size());
    // Two silent halves would also be equal, so the clip must first prove to be audible.
    EXPECT_GT(std::ranges::max(samples), 1000);
    EXPECT_TRUE(std::ranges::equal(std::span(samples).first(length), std::span(samples).last(length)));
    EXPECT_TRUE(decoder.Read(samples, /*loop=*/false).empty());
}

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthOfRealTimeInFocus) {
    auto& source = NewObject().Add<AudioSource>();
    source.clip = &Audio::Get().Clip("music_default");
    const double length = source.clip->Duration();
    // Playback has to go on while game time stands still.
    Time::SetScale(0);
    source.Play();
    clock.Advance(length / 2);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    clock.Advance(length);
    source.Resume();

    // Half the clip is left after the pause. Time out of focus must not use it up, and the Step
    // lets the source see the loss before the clock moves.
    events.Push(FocusEvent{false});
    Step();
    clock.Advance(length);
    events.Push(FocusEvent{true});
    source.pitch = 2;
    Step();

    // At pitch 2 the remaining half takes a quarter of the length. The two checks lie 0.1 s before
    // and after that moment.
    clock.Advance(length / 4 - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    clock.Advance(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    clock.Advance(3 * length);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    source.Resume();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

// The sound library reads its settings once in a process, so no other test may open a device.
TEST_F(AudioTest, MusicReachesTheDeviceUnbrokenAcrossLongFrames) {
    const auto settings = dataFolder.Path() / "openal.conf";
    const auto recording = dataFolder.Path() / "recording.wav";
    constexpr std::size_t kRate = 44100;
    WriteFileAtomically(settings, fmt::format("drivers=wave\nfrequency={}\nsample-type=int16\nchannels=stereo\n"
                                              "dither=false\n[wave]\nfile={}\n",
                                              kRate, recording.string()));
    const ScopedVariable settingsVariable("ALSOFT_CONF", settings.c_str());
    // This variable would take precedence over the drivers line in the settings file.
    const ScopedVariable driversVariable("ALSOFT_DRIVERS", nullptr);
    // The old engine goes first, since make_unique builds the new one before the assignment would
    // drop the old.
    engine.reset();
    engine = std::make_unique<Engine>(EngineSetup{.clock = clock,
                                                  .events = events,
                                                  .assetFolder = ShippedAssets(),
                                                  .dataFolder = dataFolder.Path(),
                                                  .audible = true});

    auto& source = NewObject().Add<AudioSource>();
    source.clip = &Audio::Get().Clip("music_default");
    source.Play();
    // The sleeps are real because the device consumes sound in real time: nine frames of 200 ms
    // make 1.8 s.
    for (int frame = 0; frame < 9; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Step();
    }
    engine.reset();

    // Well past what was queued at the start, in slices of 10 ms: '#' for sound and ' ' for silence.
    const std::string wave = ReadFile(recording).value();
    constexpr std::size_t kSliceBytes = kRate / 100 * VorbisDecoder::kChannels * sizeof(std::int16_t);
    std::string slices;
    // Starting one slice in skips the file header, whose bytes are not zero and would count as
    // sound.
    for (std::size_t at = kSliceBytes; at < wave.size(); at += kSliceBytes) {
        slices += wave.substr(at, kSliceBytes).find_first_not_of('\0') == std::string::npos ? ' ' : '#';
    }
    // At least 1.5 s without a gap. A single silent slice in the middle breaks the match.
    EXPECT_THAT(slices, testing::MatchesRegex(" *#{150,} *"));
}

}  // namespace
}  // namespace tallowin
