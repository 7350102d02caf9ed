#pragma once

#include "engine/async/Async.h"
#include "engine/core/OrderedMap.h"
#include "engine/inject/EntryPoints.h"
#include "engine/serial/Serializer.h"

#include <optional>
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
            T read = Deserialize<T>(text, profile);
            if (check)
                check(read);
            state = std::move(read);
        });
        return state;
    }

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

    /// Whether the key has a file. A text that is still queued does not count.
    bool Contain(const std::string& key) const;
    std::string Receive(const std::string& key) const;

    /// Starts writing now, in place of any text queued for the key.
    void ProvideImmediatly(const std::string& key, std::string text);
    /// Writes after the configured delay of game time. Of a burst of texts for one key, only the last is written.
    void ProvideByQueue(const std::string& key, std::string text);

    /// For wiping the saves: drops the queue, lets running writes end and ignores all later ones.
    void StopSaving();

private:
    struct QueuedWrite {
        std::string text;
        Async<> cycle;
    };

    void ReadOrSetAside(const std::string& key, const std::function<void(const std::string&)>& read);
    Async<> ProvideAfterDelay(std::string key);
    void ProvideAllQueued();
    void Provide(const std::string& key, std::string text) const;

    std::shared_ptr<DatabaseConfig> _databaseConfig;
    OrderedMap<std::string, QueuedWrite> _provideQueue;
    bool _isSaving = true;
};

} // namespace game
