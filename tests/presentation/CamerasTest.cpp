/*
 * Checks the camera helpers: zoom by screen shape, shaking, following by published key, and pooled
 * preview cameras. Most tests build a small object from JSON, change one thing, run a few frames
 * and read the camera back. Several build the follower before the thing it follows, because the
 * link must form in that order too.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "frame/assets/AssetsManager.h"
#include "presentation/cameras/CameraShaker.h"
#include "presentation/cameras/ObjectPreviewContainer.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

using CamerasTest = GameTest;

TEST_F(CamerasTest, OnlyANarrowScreenZoomsOut)
{
    const Ref<Camera> camera = Instantiate("cameras/field")->GetComponent<Camera>();
    // At 900 wide the size stays 10 up to a height of 1600 and then grows with the height: 10 *
    // 1950 / 1600 = 12.1875.
    for (const auto& [width, height, size] :
         {std::tuple{900, 1950, 12.1875f}, {900, 1200, 10.0f}, {900, 1600, 10.0f}}) {
        Screen::SetWindowSize(width, height);
        RunFrames();
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), size) << width << " x " << height;
    }
}

TEST_F(CamerasTest, AShakeAlwaysEndsWhereItBegan)
{
    const Ref<CameraOffset> offset =
        Build(R"({"components": {"CameraOffset": {"_offset": [1, 2, 3]}, "CameraShaker": {}}})")
            ->GetComponent<CameraOffset>();
    const Vector3 rest{1, 2, 3};
    RunFrames();
    CameraShaker::Instance()->Shake();
    // No frame has run since the call, so the shake moves the offset at once.
    EXPECT_NE(offset->Offset(), rest);
    RunSeconds(1);
    EXPECT_EQ(offset->Offset(), rest);

    CameraShaker::Instance()->Shake();
    CameraShaker::Instance()->SetEnabled(false);
    // Disabling the shaker in mid-shake must restore the offset immediately, and the frames that
    // follow must not move it again.
    EXPECT_EQ(offset->Offset(), rest);
    RunFrames(4);
    EXPECT_EQ(offset->Offset(), rest);
}

TEST_F(CamerasTest, AReceiverFollowsWhatIsPublishedLater)
{
    // Nothing has published Focus yet, so the receiver has to pick up the target when the provider
    // arrives.
    const Ref<GameObject> view = Build(R"({"components": {"VirtualCamera": {},
        "LookPointReceiver": {"_key": "Focus", "_camera": "."}}})");
    const Ref<GameObject> focus = Build(R"({"components": {"TransformProvider": {"_id": "Focus", "_object": "."}}})");
    EXPECT_EQ(view->GetComponent<VirtualCamera>()->Follow(), focus->GetTransform());
}

TEST_F(CamerasTest, FollowersKeepUpWithACameraThatComesLater)
{
    const Ref<GameObject> sign = Build(R"({"components": {"CameraLooker": {"_cameraKey": "Eye", "_transform": "."}}})");
    RunFrames();
    const Ref<GameObject> eye = Build(R"({"rotation": [55, 20, 0],
        "components": {"Camera": {}, "CameraProvider": {"_id": "Eye", "_object": "."}},
        "children": {"Twin": {"components": {
            "Camera": {}, "OrthographicSizeAdjuster": {"_parentCamera": "..", "_camera": "."}}}}})");
    eye->GetComponent<Camera>()->SetOrthographicSize(7);
    RunFrames();
    // The sign takes on the camera's own direction; it does not turn towards the camera's
    // position.
    EXPECT_LT(Angle(sign->GetTransform()->Forward(), eye->GetTransform()->Forward()), 0.1f);
    // The child camera takes its size from its parent, here the 7 set after both were built.
    EXPECT_EQ(Find<Camera>("Twin")->OrthographicSize(), 7);
}

TEST_F(CamerasTest, APreviewComesBackFromItsPoolWithANewTexture)
{
    AddContent("test/preview.json", R"({"components": {"Camera": {}, "ObjectPreviewContainer": {"_camera": "."}}})");
    const auto contract = Make<AddressableInstantiateContract<ObjectPreviewContainer>>("test/preview");
    const auto spawn = [&] { return Await(Get<AssetsManager>().GetAsset<ObjectPreviewContainer>(contract)); };

    const Ref<ObjectPreviewContainer> preview = spawn();
    // Holding this pointer keeps the first texture alive, so the second cannot turn up at the same
    // address and spoil the comparison.
    const std::shared_ptr<RenderTexture> first = preview->GetRenderTexture();
    preview->Release();
    EXPECT_EQ(preview->GetCamera()->TargetTexture(), nullptr);
    EXPECT_EQ(preview->GetRenderTexture(), nullptr);
    ASSERT_EQ(spawn(), preview);
    const auto second = preview->GetRenderTexture();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(preview->GetCamera()->TargetTexture(), second);
    EXPECT_EQ(second->Width(), 512);
    // The preview is in use again and was released once, so a further spawn has to give a
    // different object.
    EXPECT_NE(spawn(), preview) << "it was pooled once only";
}

} // namespace
} // namespace game
