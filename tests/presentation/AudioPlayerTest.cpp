/*
 * Checks how audio players start, fade, pause and chain their sounds, as seen on a real
 * AudioSource. BuildPlayer puts the source and a player of the named kind on one object and keeps
 * the source in the fixture, where Playing reads it. BuildPlayer therefore has to run before
 * Playing is used.
 */
#include "presentation/audio/AudioPlayer.h"
#include "engine/audio/AudioSource.h"
#include "presentation/audio/AudioManager.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

class AudioPlayerTest : public GameTest {
protected:
    Ref<AudioPlayer> BuildPlayer(std::string_view kind, std::string_view key)
    {
        // Doubled braces come out of the formatter as single ones. The two single pairs take the
        // player's kind and its key.
        const Ref<GameObject> object = Build(fmt::format(
            R"({{"components": {{"AudioSource": {{}}, "{}": {{"_audioSource": ".", "_key": "{}"}}}}}})", kind, key));
        _source = object->GetComponent<AudioSource>();
        return object->GetComponent<AudioPlayer>();
    }

    std::string Playing() const { return _source->IsPlaying() ? _source->Clip()->Address() : "silence"; }

    Ref<AudioSource> _source;
};

TEST_F(AudioPlayerTest, PlayFollowsTheNewestKey)
{
    const Ref<AudioPlayer> player = BuildPlayer("SingleAudioPlayer", "Coin");
    Await(player->Play());

    player->SetKey("Lose");
    player->SetKey("Win");
    player->Play().Forget();
    // A play does not sound within the call itself. Five frames later the last key set before it,
    // Win, is heard and Lose never was.
    EXPECT_EQ(Playing(), "silence");
    RunFrames(5);
    EXPECT_EQ(Playing(), "sounds/win");

    for (const char* key : {"", "No Such Sound"}) {
        player->Stop().Forget();
        player->SetKey(key);
        // The play has to finish by itself even when its key has no sound, or the wait would not
        // end.
        Await(player->Play());
        EXPECT_EQ(Playing(), "silence");
    }
}

TEST_F(AudioPlayerTest, APlayOutlivesTheFadeOutItInterrupts)
{
    const Ref<AudioPlayer> player = BuildPlayer("AutoSingleAudioPlayer", "Menu Music");
    RunSeconds(1);
    const float fullVolume = _source->Volume();
    player->Stop().Forget();
    RunSeconds(0.2f);
    // Half the volume after 0.2 seconds shows that the fade is in mid-course when the next play
    // interrupts it.
    EXPECT_NEAR(_source->Volume() / fullVolume, 0.5f, 0.1f);

    const Async<> play = player->Play();
    RunSeconds(1);
    EXPECT_GT(_source->Volume() / fullVolume, 0.95f);
    player->Pause();
    RunSeconds(1);
    player->Resume();
    EXPECT_EQ(Playing(), "sounds/music/menu");
    // A second's pause does not count as the end of the sound, so the play is still pending after
    // it resumes.
    EXPECT_FALSE(play.IsDone());

    Await(player->Stop());
    RunFrames();
    EXPECT_TRUE(play.IsDone());
    EXPECT_EQ(_source->Volume(), 0);
}

TEST_F(AudioPlayerTest, APlaylistChainsOnlyAfterANaturalEnd)
{
    AddContent("configs/audio.json", R"({"type": "AudioConfig", "_audioDatas": {
        "Win": "data/audio#Win", "Lose": "data/audio#Lose",
        "Both": {"type": "PlaylistAudioData", "_keys": ["Win", "Lose"], "_loop": true, "_autoPlayNext": true}}})");
    Restart();
    const Ref<AudioPlayer> player = BuildPlayer("AutoPlaylistAudioPlayer", "Both");
    // Win, Lose and Win again: the list moves on by itself and wraps round at its end.
    for (const char* clip : {"sounds/win", "sounds/lose", "sounds/win"})
        RunUntil([&] { return Playing() == clip; }, clip);

    player->Stop().Forget();
    RunSeconds(1);
    EXPECT_EQ(Playing(), "silence");

    player->GetGameObject()->SetActive(false);
    player->GetGameObject()->SetActive(true);
    RunFrames(5);
    // The stop came during the second Win, so enabling the player again goes on with the entry
    // after it.
    EXPECT_EQ(Playing(), "sounds/lose");
}

} // namespace
} // namespace game
