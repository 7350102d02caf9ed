/*
 * Drives the engine through its screen: names are resolved to objects, objects to pixels, and
 * pixels to finger reports, each followed by a frame. The application reads its wall clock from
 * the driver, so that time stands still between frames unless it is skipped. Settings, added
 * content and the clock live in the driver and are handed to each new application, which is how
 * they outlast a relaunch.
 */
#include "support/Driver.h"

#include "engine/assets/Assets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Text.h"
#include "support/OffscreenContext.h"

namespace engine {

namespace {

constexpr float kAimingSeconds = 3;
constexpr float kLeastVisibleAlpha = 0.5f;

// Matches the last segment exactly, then looks for an ancestor that matches the rest. For "A/C"
// and an object at A/B/C, C matches, B fails as "A", and the climb goes on to A.
bool HasName(const GameObject& object, std::string_view name)
{
    const std::size_t slash = name.rfind('/');
    // Without a slash, npos + 1 wraps to 0, so the whole name is compared.
    if (object.Name() != name.substr(slash + 1))
        return false;
    if (slash == std::string_view::npos)
        return true;
    for (auto above = object.GetTransform()->Parent(); above; above = above->Parent()) {
        if (HasName(*above->GetGameObject(), name.substr(0, slash)))
            return true;
    }
    return false;
}

Vector2 CenterOf(const GameObject& object)
{
    const RectTransform* rect = AsRect(object.GetTransform());
    return rect ? rect->ScreenRect().Center() : Driver::PixelOf(object.GetTransform()->Position());
}

/// Empty when it can be seen.
std::string WhyHidden(const GameObject& object)
{
    if (!object.IsActiveInHierarchy())
        return "it is not active";
    float alpha = 1;
    // Alphas multiply up the hierarchy: two groups at 0.7 give 0.49, which already counts as
    // invisible. A disabled group leaves the product as it is.
    for (const Ref<CanvasGroup>& group : object.GetComponentsInParent<CanvasGroup>())
        alpha *= group->IsEnabled() ? group->Alpha() : 1;
    if (alpha < kLeastVisibleAlpha || object.GetTransform()->WorldScale().x == 0)
        return "it is invisible";
    return Rect::FromMinMax({}, Screen::Size()).Contains(CenterOf(object)) ? "" : "it is off the screen";
}

/// Empty when a press at its centre reaches it.
std::string WhyOutOfReach(const GameObject& object)
{
    if (std::string reason = WhyHidden(object); !reason.empty())
        return reason;
    const Ref<Transform> target = object.GetTransform();
    const auto hits = GetSystem<InterfaceSystem>().Raycast(CenterOf(object));
    // With no interface element under the point, an object of the world can be touched, but an
    // element of the interface has itself been missed.
    if (hits.empty())
        return AsRect(target) ? "it takes no presses" : "";

    const Ref<RectTransform> front = hits.front();
    // A press on a label may land on the element that holds it, such as a button around its text,
    // and that counts as reaching the label.
    const bool isLabelOnFront = front == target->Parent() && object.GetComponent<Text>();
    return front->IsChildOf(target) || isLabelOnFront ? "" : "the press would go to " + front->GetGameObject()->Path();
}

} // namespace

Driver::Driver(DriverSettings settings) : _settings(std::move(settings)), _now(_settings.launchTime)
{
    Relaunch();
}

// Defined here because the header only declares OffscreenContext, which must be complete to be
// deleted. Members go in reverse order, so the application ends before the context, the clock, the
// data folder and the log watcher.
Driver::~Driver() = default;

void Driver::Quit()
{
    // The application goes first, while its graphics context still exists.
    _application.reset();
    _context.reset();
}

void Driver::Relaunch()
{
    // Assigning a new application over the old one would build the new before destroying the old,
    // and two would briefly share the data folder.
    Quit();
    // The clock captures this driver and reads the current time at each call, so SkipTime takes
    // effect at once.
    ApplicationSettings settings{
        .dataFolder = DataFolder(), .seed = _settings.seed, .wallClock = [this] { return _now; }};
    for (const std::filesystem::path& folder : _settings.extraContent)
        settings.contentRoots.push_back(MERGEHOLD_SOURCE_DIR / folder);
    settings.contentRoots.emplace_back(MERGEHOLD_CONTENT_DIR);
    _application = std::make_unique<Application>(std::move(settings));

    Screen::SetWindowSize(_settings.screenSize.x, _settings.screenSize.y);
    // A new application knows nothing of files added to an earlier one, so they are added again.
    // The map holds the latest text for each path.
    for (const auto& [path, text] : _addedContent)
        GetSystem<Assets>().Files().Add(path, text);
    if (_settings.draws)
        StartDrawing();
}

void Driver::AddContent(const std::string& path, const std::string& text)
{
    _addedContent[path] = text;
    GetSystem<Assets>().Files().Add(path, text);
}

Ref<Scene> Driver::LoadScene(const std::string& address)
{
    return GetSystem<SceneLoader>().Load(address);
}

Ref<GameObject> Driver::Instantiate(const std::string& address, Ref<Transform> parent)
{
    return GetSystem<Assets>().Load<Template>(address)->Instantiate(parent);
}

void Driver::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame(kFrame);
}

void Driver::RunFrame(float seconds)
{
    // The clock moves before the tick, so code in the frame already sees the time at its end.
    SkipTime(TimeSpan::FromSeconds(seconds));
    Application::Current().Tick(seconds);
}

// Tests the condition before each frame and once more after the last, so one that already holds
// costs no frame. Ten seconds allow 600 frames, and the error follows the 601st test.
void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what, float seconds)
{
    for (int framesLeft = RoundToInt(seconds / kFrame); !condition(); RunFrames()) {
        if (framesLeft-- == 0)
            throw Error("Waited {} seconds in vain for {}", seconds, what);
    }
}

std::vector<Ref<GameObject>> Driver::FindAll(std::string_view name) const
{
    std::vector<Ref<GameObject>> found;
    for (const Ref<Transform>& transform : GetSystem<Scenes>().FindComponents<Transform>()) {
        if (HasName(*transform->GetGameObject(), name))
            found.push_back(transform->GetGameObject());
    }
    return found;
}

Ref<GameObject> Driver::Find(std::string_view name) const
{
    const auto found = FindAll(name);
    if (found.empty())
        throw Error("No active object is named \"{}\"", name);
    return found.front();
}

Ref<GameObject> Driver::WaitFor(std::string_view name, float seconds)
{
    RunUntil([&] { return !FindAll(name).empty(); }, name, seconds);
    return Find(name);
}

bool Driver::IsVisible(std::string_view name) const
{
    return std::ranges::any_of(FindAll(name), [](const Ref<GameObject>& object) { return IsVisible(*object); });
}

bool Driver::IsVisible(const GameObject& object)
{
    return WhyHidden(object).empty();
}

bool Driver::IsReachable(const GameObject& object)
{
    return WhyOutOfReach(object).empty();
}

std::string Driver::TextOf(std::string_view name) const
{
    return Find<Text>(name)->GetText();
}

Vector2 Driver::Aim(std::string_view name)
{
    return AimAtAny([&] { return FindAll(name); }, name);
}

Vector2 Driver::Aim(Ref<GameObject> object)
{
    return AimAtAny([&] { return std::vector{object}; }, object->Path());
}

// Tries for up to 180 frames, asking for the candidates anew in each, because objects may appear
// or vanish meanwhile. The first one within reach wins; otherwise the error gives the last reason
// found.
Vector2 Driver::AimAtAny(const std::function<std::vector<Ref<GameObject>>()>& candidates, std::string_view name)
{
    std::string reason;
    for (int frame = 0; frame < RoundToInt(kAimingSeconds / kFrame); ++frame, RunFrames()) {
        GetSystem<InterfaceSystem>().ForceUpdate();
        // Reset in each frame, so this reason remains only if the latest list was empty.
        reason = "no active object has that name";
        for (const Ref<GameObject>& object : candidates()) {
            reason = WhyOutOfReach(*object);
            if (reason.empty())
                return CenterOf(*object);
        }
    }
    throw Error("\"{}\" cannot be touched: {}", name, reason);
}

Vector2 Driver::PixelOf(Vector3 worldPoint)
{
    return Ref(Camera::Main())->WorldToScreenPoint(worldPoint);
}

void Driver::Press(Vector2 pixel, int finger)
{
    GetSystem<Input>().ReportFinger(finger, true, pixel, 1);
    RunFrames();
}

void Driver::Lift(int finger)
{
    Input& input = GetSystem<Input>();
    // Lifts the finger where it was last reported, so that letting go does not also move it.
    input.ReportFinger(finger, false, input.Finger(finger).position);
    RunFrames();
}

void Driver::SlideTo(Vector2 pixel, float seconds, int finger)
{
    const Vector2 start = GetSystem<Input>().Finger(finger).position;
    // The default 0.2 seconds make 12 steps. At least one is taken, so a slide of no duration
    // still arrives. The start is read once, which keeps the steps even, and the last lands on the
    // target.
    const int steps = std::max(RoundToInt(seconds / kFrame), 1);
    for (int step = 1; step <= steps; ++step)
        MoveTo(Lerp(start, pixel, static_cast<float>(step) / static_cast<float>(steps)), finger);
}

void Driver::TypeText(const std::string& text)
{
    GetSystem<Input>().ReportText(text);
    RunFrames();
}

Bitmap Driver::Capture()
{
    StartDrawing();
    GetSystem<InterfaceSystem>().ForceUpdate();
    return GetSystem<RenderSystem>().Capture();
}

void Driver::SaveShot(const std::string& name)
{
    Capture().SavePng(std::filesystem::path(MERGEHOLD_SOURCE_DIR) / "build" / "shots" / (name + ".png"));
}

/// Frames are drawn only when captured: drawing every one in software would make long tests crawl.
void Driver::StartDrawing()
{
    // Lets Capture call this each time. Quit drops the context, so drawing is set up afresh after
    // a relaunch.
    if (_context)
        return;
    _context = std::make_unique<OffscreenContext>(_settings.screenSize);
    GetSystem<RenderSystem>().EnableDrawing();
    GetSystem<RenderSystem>().SetPaused(true);
}

} // namespace engine
