#pragma once

#include "engine/async/Async.h"
#include "engine/core/OrderedMap.h"
#include "engine/inject/EntryPoints.h"
#include "engine/serial/Serializer.h"

#include <optional>
#include <set>
#include <string>

namespace game {

class DatabaseConfig;

/// The save store: one text file per key. Owners call `Load` at start-up and `SaveByQueue` or `SaveImmediately`
/// after a change. Whatever is still queued is written when the game pauses or quits.
class DatabaseManager : public IInitializable {
public:
    static constexpr char Extension[] = ".database";
    static constexpr SaveProfile DefaultSerializerSettings = SaveProfile::Typed;

    void Construct(std::shared_ptr<DatabaseConfig> databaseConfig);

    /// Records the game's version. It only runs if the store is installed as an entry point.
    void Initialize() override;

    /// The key's saved state; nothing on a first run. A text that cannot be read is logged and moved aside, and also
    /// gives nothing. So does one that `check` raises an error for. A pointer that comes back is never null.
    template <class T>
    std::optional<T> Load(const std::string& key, SaveProfile profile = DefaultSerializerSettings,
                          const std::function<void(const T&)>& check = {})
    {
        std::optional<T> state;
        ReadOrSetAside(key, [&](const std::string& text) {
            if (HoldsNoValue(text))
                throw Error("it holds no value");
            T read = Deserialize<T>(text, profile, key);
            if (check)
                check(read);
            state = std::move(read);
        });
        return state;
    }

    /// The key's text as it is stored, for keys that hold no JSON; nothing when it is absent or cannot be read.
    /// A text that `check` raises an error for is logged and moved aside like an unreadable one.
    std::optional<std::string> LoadText(const std::string& key,
                                        const std::function<void(const std::string&)>& check = {});

    template <class T>
    void SaveByQueue(const std::string& key, const T& state, SaveProfile profile = DefaultSerializerSettings)
    {
        ProvideByQueue(key, Serialize(state, profile));
    }

    template <class T>
    void SaveImmediately(const std::string& key, const T& state, SaveProfile profile = DefaultSerializerSettings)
    {
        ProvideImmediatly(key, Serialize(state, profile));
    }

    /// Whether the key holds a text, written or still queued. A key whose file cannot be examined is logged once,
    /// moved aside where it can be, and counts as absent from then on.
    bool Contain(const std::string& key);
    /// The key's text through the converters; empty, and logged, when it is absent or cannot be read.
    std::string Receive(const std::string& key);

    /// Starts writing now, together with everything queued: all of it lands on disk, or none of it.
    void ProvideImmediatly(const std::string& key, std::string text);
    /// Writes after the configured delay of game time, together with every other queued text. Of a burst of texts
    /// for one key, only the last is written. A text queued in a frame that has already started writing joins that
    /// write, so the changes of one action land together whichever way each is written.
    void ProvideByQueue(const std::string& key, std::string text);
    /// While the hold lives, nothing is written, so that an action that spans frames lands whole.
    [[nodiscard]] std::shared_ptr<const void> HoldWrites() const;

    /// For wiping the saves: drops the queue, lets running writes end and ignores all later ones.
    void StopSaving();

private:
    static bool HoldsNoValue(std::string_view text);

    void ReadOrSetAside(const std::string& key, const std::function<void(const std::string&)>& read);
    std::optional<std::string> ReadGuarded(const std::string& key);
    void SetAside(const std::string& key, std::string_view why);
    std::string FreeUnreadableName(const std::string& key);
    Async<> ProvideAfterDelay();
    void ProvideAllQueued();

    std::shared_ptr<DatabaseConfig> _databaseConfig;
    OrderedMap<std::string, std::string> _provideQueue;
    Async<> _queueCycle;
    std::set<std::string> _unreadable; // told of once, and absent until written again
    bool _isSaving = true;
};

} // namespace game
