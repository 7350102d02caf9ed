#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/pointer/Interactable.h"
#include "support/game/ScreenTour.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr float kLeastTarget = 120; // reference pixels, either way
constexpr float kLeastLettering = 30;
constexpr float kSlack = 0.5f;

/// The canvas that fills the screen under the rectangle; none in the world, where sizes follow the camera.
const RectTransform* ScreenCanvasOf(const RectTransform& rect)
{
    const Ref<Canvas> canvas = Canvas::RootOf(rect);
    return canvas && canvas->Mode() != CanvasMode::World ? &canvas->GetRectTransform() : nullptr;
}

/// Reference pixels to one of the rectangle's own units.
float ScaleIn(const RectTransform& rect, const RectTransform& canvas)
{
    const float height = rect.LocalRect().height;
    return height > 0 ? rect.BoundsIn(canvas).height / height : 0;
}

/// Where a graphic takes presses, in reference pixels.
Rect PressAreaIn(const Graphic& graphic, const RectTransform& canvas)
{
    const RectTransform& rect = graphic.GetRectTransform();
    const Rect bounds = rect.BoundsIn(canvas);
    const Vector2 margin = (graphic.PressArea().Size() - rect.LocalRect().Size()) * 0.5f * ScaleIn(rect, canvas);
    return Rect::FromMinMax(bounds.Min() - margin, bounds.Max() + margin);
}

/// The box around the graphics whose presses go to the element, as far as it is on the screen; none if no press does.
std::optional<Rect> TouchAreaOnScreen(const Interactable& element, const RectTransform& canvas)
{
    std::optional<Rect> area;
    for (const Ref<Graphic>& graphic : element.GetComponentsInChildren<Graphic>()) {
        if (!graphic->IsRaycastTarget() || graphic->GetComponentInParent<Interactable>().Get() != &element)
            continue;
        const Rect part = PressAreaIn(*graphic, canvas);
        area = area ? Rect::FromMinMax(glm::min(area->Min(), part.Min()), glm::max(area->Max(), part.Max())) : part;
    }
    if (area)
        area = area->Intersection(canvas.LocalRect());
    return area;
}

/// What breaks the rules of the interface on the screen as it is: touch targets too small or too far off the screen to
/// use, and lettering too small to read or cut off.
std::vector<std::string> FaultsOnScreen()
{
    std::vector<std::string> faults;
    GetSystem<InterfaceSystem>().ForceUpdate();
    for (const Ref<Interactable>& element : GetSystem<Scenes>().FindComponents<Interactable>()) {
        const GameObject& object = *element->GetGameObject();
        const RectTransform* rect = AsRect(object.GetTransform());
        const RectTransform* canvas = rect ? ScreenCanvasOf(*rect) : nullptr;
        if (!canvas || !Driver::IsReachable(object))
            continue;
        const std::optional<Rect> area = TouchAreaOnScreen(*element, *canvas);
        if (!area)
            continue;
        const Vector2 size = area->Size();
        if (std::min(size.x, size.y) < kLeastTarget - kSlack)
            faults.push_back(fmt::format("{} takes presses on {:.0f} x {:.0f}", object.Path(), size.x, size.y));
    }
    for (const Ref<Text>& text : GetSystem<Scenes>().FindComponents<Text>()) {
        const GameObject& object = *text->GetGameObject();
        const RectTransform& rect = text->GetRectTransform();
        const RectTransform* canvas = ScreenCanvasOf(rect);
        if (!canvas || text->GetText().empty() || text->Alpha() < 0.5f || !Driver::IsVisible(object))
            continue;
        const float lettering = text->FittedFontSize() * ScaleIn(rect, *canvas);
        if (lettering < kLeastLettering - kSlack)
            faults.push_back(fmt::format("{} is lettered at {:.0f}", object.Path(), lettering));
        if (text->IsOverflowing())
            faults.push_back(fmt::format("{} does not fit \"{}\"", object.Path(), text->GetText()));
    }
    return faults;
}

/// Every cell of the board must take its own presses while the battle is on.
std::vector<std::string> CoveredCells(const Driver& game)
{
    std::vector<std::string> covered;
    for (const char* cell : {"A1", "B1", "C1", "D1", "A2", "B2", "C2", "D2", "A3", "B3", "C3", "D3"}) {
        const auto hits =
            GetSystem<InterfaceSystem>().Raycast(game.PixelOf(game.Find(cell)->GetTransform()->Position()));
        if (!hits.empty())
            covered.push_back(fmt::format("{} is under {}", cell, hits.front()->GetGameObject()->Path()));
    }
    return covered;
}

TEST(ScreenShapes, EveryMainScreenFitsFromTallToWide)
{
    for (const Vector2Int size : {Vector2Int(540, 1260), {540, 960}, {720, 960}, {960, 960}, {1280, 720}}) {
        TourMainScreens(size, false, [&](MenuGame& game, std::string_view screen) {
            std::vector<std::string> faults = FaultsOnScreen();
            if (screen == "battle")
                std::ranges::move(CoveredCells(game), std::back_inserter(faults));
            EXPECT_THAT(faults, testing::IsEmpty()) << screen << " at " << size.x << " x " << size.y;
        });
    }
}

} // namespace
} // namespace game
