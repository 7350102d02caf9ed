/*
 * Judges sounds by measuring their samples: the highest peak tells the loudness and the count of
 * rising waves the pitch. Clips are parsed from short pieces of JSON and either synthesised
 * directly or played by a source. Playback is tested in two ways, without a device, where the
 * clock decides when a clip ends, and through a loopback output whose mix the tests listen to. The
 * loopback must be opened before anything is listened to.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/serial/Serializer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Measures from zero to either side, so a wave that swings below zero counts too; an empty span
// gives 0.
float Peak(std::span<const float> samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Counts the steps from below zero to zero or above and divides by the duration. A tenth of a
// second at 400 Hz has about 40 rises, and 40 / 0.1 = 400. One rise more or less shifts that
// result by 10 Hz, which is why the tests allow 10 to 15. Silence gives 0; the span must not be
// empty.
float Frequency(std::span<const float> samples)
{
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * kSampleRate / static_cast<float>(samples.size());
}

// Takes seconds and returns a view, so the samples must outlive it.
std::span<const float> Between(const Samples& samples, float from, float to)
{
    return std::span(samples).subspan(SampleCount(from), SampleCount(to - from));
}

class Audio : public EngineTest {
protected:
    // The content folder is needed by the test that goes through the shipped sounds.
    Audio() : EngineTest({.contentRoots = {MERGEHOLD_CONTENT_DIR}}) {}

    // The fields follow a comma, so there must be at least one.
    static std::shared_ptr<AudioClip> Clip(const std::string& fields)
    {
        return ParseContent<std::shared_ptr<AudioClip>>(R"({"type": "AudioClip", )" + fields + "}");
    }

    /// Plays a steady second of 400 Hz.
    static Ref<AudioSource> Beep(std::shared_ptr<AudioClip> clip = BeepClip())
    {
        const auto source = Spawn<AudioSource>();
        source->SetClip(std::move(clip));
        source->Play();
        return source;
    }

    // Attack, hold and decay add up to 0.01 + 0.98 + 0.01 = 1 second, on which the clock test
    // counts. Each call parses a new clip, so beeps made with the default argument do not share
    // one.
    static std::shared_ptr<AudioClip> BeepClip()
    {
        return Clip(R"("volume": 0.2, "tones": [{"pitch": 400, "attack": 0.01, "hold": 0.98, "decay": 0.01}])");
    }

    /// Skips the moment in which the mixer glides to new settings.
    static Samples Listen()
    {
        GetSystem<AudioSystem>().Listen(0.05f);
        return GetSystem<AudioSystem>().Listen(0.1f);
    }
};

TEST(Score, ReadsNotesChordsHoldsAndRests)
{
    const std::string lines[] = {"a4 - . a3+c#5 | - - o bb3"};
    const Score score = Score::Parse(lines);

    std::vector<std::array<int, 3>> notes;
    for (const Note& note : score.notes)
        notes.push_back({RoundToInt(note.pitch), note.step, note.length});
    // Every sign but the bar takes one step. The a4 at step 0 is held by one dash and lasts 2, the
    // chord at step 3 is held by two and lasts 3 across the bar, and "o" sounds at 440 for a
    // single step.
    EXPECT_EQ(notes, (decltype(notes){{440, 0, 2}, {220, 3, 3}, {554, 3, 3}, {440, 6, 1}, {233, 7, 1}}));
    EXPECT_EQ(score.steps, 8);

    // An unknown letter, a missing octave, a wrong accidental, a second digit, and bars of unequal
    // length.
    for (const std::string faulty : {"h4", "c", "c#", "cx4", "c44", "c4 c4 | c4"})
        EXPECT_THROW(Score::Parse({&faulty, 1}), Error) << faulty;
}

TEST_F(Audio, ALoopRepeatsShortTracksAndWrapsWhatRingsOn)
{
    const Samples samples = Clip(R"("tempo": 60, "loop": true, "tracks": [
        {"instrument": {"type": "Instrument", "tones": [{"hold": 0.1, "decay": 0.01}]}, "notes": [". a5"]},
        {"instrument": {"type": "Instrument", "tones": [{"start": 0.5, "hold": 0.2}]}, "notes": [". . . a3"]}])")
                                ->Synthesize();

    ASSERT_EQ(samples.size(), SampleCount(2));
    EXPECT_NEAR(Frequency(Between(samples, 0, 0.2f)), 220, 10);
    EXPECT_NEAR(Frequency(Between(samples, 0.5f, 0.6f)), 880, 15);
    EXPECT_EQ(Peak(Between(samples, 0.7f, 1.4f)), 0);
    EXPECT_NEAR(Frequency(Between(samples, 1.5f, 1.6f)), 880, 15);
}

TEST_F(Audio, EveryShippedSoundIsAudibleSoftAndFreeOfClicks)
{
    Assets& assets = GetSystem<Assets>();
    const auto addresses = assets.Files().Addresses("sounds/");
    // Without this, an empty folder would pass with nothing checked.
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        const auto clip = Cast<AudioClip>(assets.Load(address));
        // The folder may hold assets other than clips.
        if (!clip)
            continue;
        const Samples samples = clip->Synthesize();
        // Comparing every sample also catches one that is not a number, which Peak would pass
        // over.
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.6f; })) << address;
        EXPECT_GT(Peak(samples), 0.1f) << address;
        // A jump between the last and the first sample would click when the clip repeats.
        EXPECT_NEAR(samples.front(), samples.back(), 0.02f) << address;
    }
}

TEST_F(Audio, WithoutADeviceClipsEndByTheUnscaledClockAndTheirPitch)
{
    // Game time stands still, so whatever ends below ends by the unscaled clock.
    Time::SetScale(0);
    const auto plain = Beep();
    const auto fast = Beep();
    const auto paused = Beep();
    const auto looping = Beep();
    fast->SetPitch(2);
    looping->SetLoop(true);
    const auto playing = [&] {
        return std::array{plain->IsPlaying(), fast->IsPlaying(), paused->IsPlaying(), looping->IsPlaying()};
    };

    EXPECT_EQ(playing(), (std::array{true, true, true, true}));
    // At double pitch the one-second clip is over after 0.5 seconds; the plain one has 0.45 left.
    RunSeconds(0.55f);
    paused->Pause();
    EXPECT_EQ(playing(), (std::array{true, false, false, true}));
    RunSeconds(0.5f);
    // Resumes at 0.55 seconds: 0.4 more leaves it playing at 0.95, and the last 0.1 carries it
    // past its end.
    paused->Play();
    RunSeconds(0.4f);
    EXPECT_EQ(playing(), (std::array{false, false, true, true}));
    RunSeconds(0.1f);
    // The looping source does not end by itself, so it is silenced through its object.
    looping->GetGameObject()->SetActive(false);
    EXPECT_EQ(playing(), (std::array{false, false, false, false}));
}

TEST_F(Audio, TheMixFollowsTheSource)
{
    ASSERT_TRUE(GetSystem<AudioSystem>().Open(AudioOutput::Loopback));
    const auto source = Beep();
    source->SetLoop(true);
    const Samples plain = Listen();
    EXPECT_NEAR(Frequency(plain), 400, 15);
    EXPECT_GT(Peak(plain), 0.1f);

    source->SetPitch(1.5f);
    source->SetVolume(0.5f);
    const Samples changed = Listen();
    EXPECT_NEAR(Frequency(changed), 600, 15);
    EXPECT_NEAR(Peak(changed), Peak(plain) / 2, 0.005f);

    const std::pair<const char*, std::function<void()>> silencers[] = {
        {"mute", [&] { source->SetMute(true); }},
        {"pause", [&] { source->Pause(); }},
        {"stop", [&] { source->Stop(); }},
        {"destroy", [&] { Destroy(source->GetGameObject()); }},
    };
    // Each round first makes the source audible again, undoing the silencer before it. Destroying
    // comes last because nothing can be played afterwards.
    for (const auto& [name, silence] : silencers) {
        source->SetMute(false);
        source->Play();
        EXPECT_GT(Peak(Listen()), 0.05f) << "before " << name;
        silence();
        EXPECT_LT(Peak(Listen()), 0.001f) << name;
    }
    RunSeconds(0.2f);
}

TEST_F(Audio, ACrowdOfSoundsDoesNotClip)
{
    ASSERT_TRUE(GetSystem<AudioSystem>().Open(AudioOutput::Loopback));
    // One clip object for the whole crowd, since the limit checked first applies to sources that
    // share a clip.
    const auto shared = BeepClip();
    Beep(shared);
    const float single = Peak(Listen());
    for (int i = 0; i < 30; ++i)
        Beep(shared);
    // Thirty-one sources of one clip come out only four times as loud as one.
    EXPECT_NEAR(Peak(Listen()), 4 * single, 0.01f);

    // These bring a clip of their own each, so the limit per clip does not hold them back and the
    // whole mix has to be tamed.
    for (int i = 0; i < 30; ++i)
        Beep();
    const Samples loud = GetSystem<AudioSystem>().Listen(0.5f);
    // Cutting the wave off at 1 would satisfy the peak as well, but would leave many samples at
    // full scale; fewer than one in twenty may be there.
    const auto atFullScale = std::ranges::count_if(loud, [](float sample) { return std::abs(sample) > 0.999f; });
    EXPECT_LT(Peak(loud), 1.001f);
    EXPECT_LT(atFullScale, loud.size() / 20) << "the waves have flat tops";
}

} // namespace
} // namespace engine
