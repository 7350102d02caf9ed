/*
 * Checks where screen markers stand, which way they point, and which targets get one when there
 * are fewer markers than targets. AddTarget registers targets with a controller that is limited to
 * two markers, and MarkedIds runs a frame before it reads who holds them. Expected pixels follow
 * from the fixture's fixed scale and from the margins set on its controller.
 */
#include "engine/render/Camera.h"
#include "frame/data/DataManager.h"
#include "presentation/markers/Marker.h"
#include "presentation/markers/MarkerTarget.h"
#include "presentation/markers/MarkersController.h"
#include "support/game/GameTest.h"

namespace game::Markers {
namespace {

/// The camera sees 48 pixels to a unit, with the origin in the middle of a screen of 540 by 960.
class MarkersTest : public GameTest {
protected:
    void AddCamera()
    {
        const Ref<GameObject> camera =
            Build(R"({ "position": [0, 0, -10], "components": { "Camera": { "_orthographicSize": 10 } } })");
        Get<DataManager>().SetData<Camera>("Main Camera", camera->GetComponent<Camera>());
    }

    Ref<MarkerTarget> AddTarget(const std::string& id, Vector3 position)
    {
        const auto target = Instantiate("ui/widgets/markers#Target")->GetComponent<MarkerTarget>();
        target->SetId(id);
        target->GetTransform()->SetPosition(position);
        _controller->Register(target);
        return target;
    }

    // The frame lets the controller hand out its markers after the latest change, so the ids are
    // not those from before it.
    std::vector<std::string> MarkedIds()
    {
        RunFrames();
        std::vector<std::string> ids;
        for (const Ref<Marker> marker : _controller->GetComponentsInChildren<Marker>())
            ids.push_back(marker->TargetId());
        return ids;
    }

    // On a screen of 540 by 960 the left limit is 10% of 540 = 54 and the right one is 540 - 40 =
    // 500. The upper one is 960 - (96 + 4) = 860.
    Ref<MarkersController> _controller = Build(R"({ "extends": "ui/widgets/markers#Layer", "components": {
        "Markers.MarkersController": { "_maxMarkersCount": 2, "_screenLimits": { "type": "Markers.ComplexScreenLimits",
            "_leftIndentPercent": 10, "_constRightIndent": 40, "_upIndentPercent": 10, "_constUpIndent": 4 } } } })")
                                             ->GetComponent<MarkersController>();
};

TEST_F(MarkersTest, AMarkerStaysWithinTheMarginsAndPointsTheWay)
{
    struct Case {
        Vector3 target;
        Vector2 pixel;
        float angle;
    };
    const Ref<MarkerTarget> target = AddTarget("A", kZero); // before there is a camera
    // Asks for a marker in all three states. With the prefab's own setting a target in view gets
    // none, as the next test relies on.
    target->SetConsideredStates(VisibilityState::Visible | VisibilityState::Invisible | VisibilityState::BehindCamera);
    AddCamera();
    // The target {1, 2, 0} is in view at 270 + 48 = 318 and 480 + 96 = 576, and its marker points
    // straight down. Off screen, the angle runs from the middle of the screen to the clamped
    // marker: {500, 250} lies 230 right and 230 below, hence -45. The last target is behind the
    // camera and goes to the right edge.
    for (const Case& c : {Case{{1, 2, 0}, {318, 576}, -90},
                          {{-20, 0, 0}, {54, 480}, 180},
                          {{0, 20, 0}, {270, 860}, 90},
                          {{20, -230.0f / 48, 0}, {500, 250}, -45},
                          {{1, 0, -30}, {500, 480}, 0}}) {
        SCOPED_TRACE(c.angle);
        target->GetTransform()->SetPosition(c.target);
        RunFrames(2);
        const Ref<Transform> marker = Find<Marker>()->GetTransform();
        EXPECT_LT(Distance(Vector2(marker->Position()), c.pixel), 0.1f);
        EXPECT_LT(Angle(marker->Rotation(), Euler(0, 0, c.angle)), 0.2f);
        // The icon stays upright however the marker is turned.
        EXPECT_LT(Angle(marker->Find("Icon")->Rotation(), kIdentity), 0.2f);
    }
}

TEST_F(MarkersTest, TargetsTakeTurnsAtTheLimitedMarkers)
{
    using ::testing::UnorderedElementsAre;
    constexpr Vector3 kAway{20, 0, 0};
    AddCamera();
    const Ref<MarkerTarget> a = AddTarget("A", kAway);
    // A second target with the same id does not displace the first. If it did, A would be in view
    // and have no marker below.
    AddTarget("A", kZero);
    const Ref<MarkerTarget> b = AddTarget("B", kAway);
    const Ref<MarkerTarget> c = AddTarget("C", kAway);
    const Ref<MarkerTarget> d = AddTarget("D", kAway);
    EXPECT_THAT(MarkedIds(), UnorderedElementsAre("A", "B"));

    a->GetTransform()->SetPosition(kZero);
    _controller->UnRegister(b);
    // A is now in view and B is unregistered, so both markers pass to the targets that were
    // waiting.
    EXPECT_THAT(MarkedIds(), UnorderedElementsAre("C", "D"));
    c->GetGameObject()->SetActive(false);
    Destroy(d->GetGameObject());
    EXPECT_THAT(MarkedIds(), UnorderedElementsAre());
    // The controller still counts two markers though no target holds one.
    EXPECT_EQ(_controller->MarkersCount(), 2);
}

} // namespace
} // namespace game::Markers
