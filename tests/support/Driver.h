#pragma once

#include "engine/Core.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "support/LogWatcher.h"
#include "support/TemporaryFolder.h"

namespace engine {

class OffscreenContext;

struct DriverSettings {
    /// Folders, relative to the repository, that are searched before the shipped content.
    std::vector<std::filesystem::path> extraContent;
    std::uint32_t seed = 1;
    Vector2Int screenSize{540, 960};
    /// Has a GPU from the launch on, which pictures need that are drawn only once, such as portraits.
    bool draws = false;
    DateTime launchTime{2030, 1, 15, 12, 0, 0, DateTimeKind::Local};
    /// A folder to save in that outlives the driver, as one shared by several processes. Unset, it has its own.
    std::filesystem::path dataFolder;
};

/// Runs the real engine on the shipped content with a stepped clock and an empty data folder, and touches its screen.
/// What cannot be done raises an `Error`, which fails the test, and so does any logged error that is not taken.
///
/// Objects are named by the end of their path, in which ancestors may be skipped: "Start", "Home Panel/Start".
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kPatience = 10; // seconds

    explicit Driver(DriverSettings settings = {});
    virtual ~Driver();

    LogWatcher& Logs() { return _log; }
    const std::filesystem::path& DataFolder() const
    {
        return _settings.dataFolder.empty() ? _dataFolder.Path() : _settings.dataFolder;
    }
    /// Ends the run as closing the window does.
    void Quit();
    /// Quits, then starts an empty application on the same data folder.
    void Relaunch();

    /// Adds or replaces a content file for this and later runs: `AddContent("test/box.json", R"({...})")`.
    void AddContent(const std::string& path, const std::string& text);
    Ref<Scene> LoadScene(const std::string& address);
    Ref<GameObject> Instantiate(const std::string& address, Ref<Transform> parent = nullptr);

    void RunFrames(int count = 1);
    /// One frame that took that long, as a phone's frames do when it stutters.
    void RunFrame(float seconds);
    /// Real seconds, whatever the time scale.
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }
    void RunUntil(const std::function<bool()>& condition, std::string_view what = "a condition",
                  float seconds = kPatience);
    /// Moves the wall clock on without running frames.
    void SkipTime(TimeSpan span) { _now = _now + span; }

    /// Runs frames until the flow is done, and gives its result.
    template <class T>
    T Await(const Async<T>& flow, float seconds = kPatience)
    {
        RunUntil([&] { return flow.IsDone(); }, "a flow to finish", seconds);
        return flow.Result();
    }

    /// The active objects of that name, in the order of the hierarchy.
    std::vector<Ref<GameObject>> FindAll(std::string_view name) const;
    /// The first of them; an error when there is none.
    Ref<GameObject> Find(std::string_view name) const;
    Ref<GameObject> WaitFor(std::string_view name, float seconds = kPatience);
    /// Whether one is active, on the screen and not faded out. It may be covered.
    bool IsVisible(std::string_view name) const;
    static bool IsVisible(const GameObject& object);
    /// Whether it is visible and a press at its centre reaches it.
    static bool IsReachable(const GameObject& object);
    /// What the first text at or under the object says.
    std::string TextOf(std::string_view name) const;

    /// The first active component of the class, or null.
    template <class T>
    Ref<T> Find() const
    {
        return GetSystem<Scenes>().FindComponent<T>();
    }

    template <class T>
    Ref<T> Find(std::string_view name) const
    {
        return Find(name)->GetComponentInChildren<T>();
    }

    template <class T>
    Ref<T> WaitFor(float seconds = kPatience)
    {
        RunUntil([this] { return Find<T>() != nullptr; }, TypeOf<T>().Name(), seconds);
        return Find<T>();
    }

    /// The pixel at which to touch an element, or an object of the world. Like a player it waits a moment for things
    /// to appear and settle; one that stays hidden or covered is an error.
    Vector2 Aim(std::string_view name);
    Vector2 Aim(Ref<GameObject> object);
    Vector2 Aim(Ref<const Component> component) { return Aim(component->GetGameObject()); }
    Vector2 Aim(Vector2 pixel) { return pixel; }
    /// Where the main camera shows a point of the world.
    static Vector2 PixelOf(Vector3 worldPoint);

    // Each of these three takes one frame.
    void Press(Vector2 pixel, int finger = 0);
    void MoveTo(Vector2 pixel, int finger = 0) { Press(pixel, finger); }
    void Lift(int finger = 0);
    /// Moves a finger that is down in a straight line.
    void SlideTo(Vector2 pixel, float seconds = 0.2f, int finger = 0);

    /// A target is whatever `Aim` takes.
    void Tap(const auto& target)
    {
        Press(Aim(target));
        Lift();
    }

    void Drag(const auto& from, const auto& to, float seconds = 0.2f)
    {
        const Vector2 end = Aim(to);
        Press(Aim(from));
        SlideTo(end, seconds);
        Lift();
    }

    void TypeText(const std::string& text);

    Bitmap Capture();
    /// Writes build/shots/<name>.png.
    void SaveShot(const std::string& name);

private:
    void StartDrawing();
    Vector2 AimAtAny(const std::function<std::vector<Ref<GameObject>>()>& candidates, std::string_view name);

    DriverSettings _settings;
    LogWatcher _log;
    TemporaryFolder _dataFolder;
    DateTime _now;
    std::map<std::string, std::string> _addedContent;
    std::unique_ptr<OffscreenContext> _context;
    std::unique_ptr<Application> _application;
};

} // namespace engine
