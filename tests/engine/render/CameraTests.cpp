/*
 * Checks the camera's arithmetic without drawing: pixels to rays and back, the frustum, the
 * framing of wide windows, and the rig that moves the camera after virtual cameras. The fixture
 * spawns one camera, tilted and off the origin, and tests that need round numbers reset it.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() { _camera->GetTransform()->SetPositionAndRotation({3, 20, -14}, Euler(55, 10, 0)); }

    Ref<Camera> _camera = Spawn<Camera>();
};

TEST_F(CameraTest, PixelsRaysAndTheDrawnPictureAgree)
{
    for (const bool orthographic : {true, false}) {
        _camera->SetOrthographic(orthographic);
        for (const Vector2 pixel : {Vector2(0, 0), Vector2(270, 480), Vector2(500, 100)}) {
            const Ray ray = _camera->ScreenPointToRay(pixel);
            // The ray must meet the plane, since value() throws on an empty result.
            const Vector3 ground = ray.PointAt(Plane().Raycast(ray).value());
            const Vector3 seen = _camera->WorldToScreenPoint(ground);
            const Vector4 clip = _camera->GetView().ViewProjection() * Vector4(ground, 1);

            EXPECT_LT(Distance(Vector2(seen), pixel), 0.01f);
            EXPECT_LT(Distance(_camera->ScreenToWorldPoint(seen), ground), 0.001f);
            // Clip space runs from -1 to 1, so adding 1 and scaling by half of 540 x 960 gives
            // pixels: 0 lands on 270, the middle column.
            EXPECT_LT(Distance((Vector2(clip) / clip.w + 1.0f) * Vector2(270, 480), pixel), 0.01f);
        }
    }
}

TEST_F(CameraTest, FrustumKeepsWhatReachesIntoView)
{
    _camera->GetTransform()->SetPositionAndRotation(kZero, kIdentity);
    _camera->SetOrthographicSize(16);
    // The view reaches 16 up and 16 * 540 / 960 = 9 sideways, and the boxes reach 1 from their
    // centre. At x = 9.9 the near edge is 8.9 and in view, at 10.1 it is 9.1 and out.
    const std::pair<Vector3, bool> kBoxes[] = {{{0, 0, 5}, true},      {{9.9f, 0, 5}, true},   {{10.1f, 0, 5}, false},
                                               {{0, -16.9f, 5}, true}, {{0, 17.1f, 5}, false}, {{0, 0, -1}, false},
                                               {{0, 0, 202}, false}};
    for (const auto& [center, isSeen] : kBoxes)
        EXPECT_EQ(_camera->GetFrustum().Intersects({center, Vector3(2)}), isSeen)
            << center.x << ' ' << center.y << ' ' << center.z;
}

TEST_F(CameraTest, OnlyAWindowWiderThanThreeToFourIsFramed)
{
    // At 1920 x 1080 the picture is 1080 * 3 / 4 = 810 wide, which leaves (1920 - 810) / 2 = 555
    // at either side.
    const std::tuple<Vector2Int, int, float> kWindows[] = {
        {{900, 2100}, 900, 0}, {{768, 1024}, 768, 0}, {{1920, 1080}, 810, 555}};
    for (const auto& [window, width, margin] : kWindows) {
        Screen::SetWindowSize(window.x, window.y);
        EXPECT_EQ(_camera->PixelSize(), Vector2Int(width, window.y));
        EXPECT_EQ(Screen::FromWindow({margin, 7}), Vector2(0, 7));
    }
}

TEST_F(CameraTest, RigFollowsAndBlendsToTheCameraEnabledLastEvenWhileTimeStands)
{
    _camera->GetGameObject()->AddComponent<CameraRig>();
    const Ref<Transform> eye = _camera->GetTransform();
    const Ref<Transform> target = GameObject::Create("Target")->GetTransform();
    const Ref<VirtualCamera> follower = Spawn<VirtualCamera>();
    follower->SetFollow(target);
    follower->GetTransform()->SetEulerAngles({0, 90, 0});
    // The offset turns with the virtual camera: right, yawed by 90 degrees, is (0, 0, -1), hence
    // the eye at (4, 0, -1).
    follower->GetGameObject()->AddComponent<CameraOffset>()->SetOffset(kRight);
    target->SetPosition({4, 0, 0});
    RunFrames();
    EXPECT_TRUE(Approximately(eye->Position(), Vector3(4, 0, -1)));

    Time::SetScale(0);
    const Ref<VirtualCamera> overview = Spawn<VirtualCamera>();
    overview->SetOrthographicSize(15);
    RunSeconds(0.5f);
    // Half way through a blend of one second, between the sizes 5 and 15.
    EXPECT_NEAR(_camera->OrthographicSize(), 10, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(eye->Position(), kZero);

    // With the newer camera gone the rig blends back to the follower, again while the time scale
    // is 0.
    Destroy(overview->GetGameObject());
    RunSeconds(1.1f);
    EXPECT_EQ(_camera->OrthographicSize(), 5);
}

} // namespace
} // namespace engine
