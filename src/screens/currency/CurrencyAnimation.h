#pragma once

#include "engine/Core.h"
#include "engine/assets/Template.h"
#include "engine/math/Curve.h"
#include "frame/assets/IAssetInstance.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace game {

class EventsManager;

/// One slowly spinning icon of a burst.
class CurrencyImage : public Component {
public:
    static void Describe(TypeBuilder<CurrencyImage>& type);

    Ref<RectTransform> GetRect() const { return _rect; }

    void Initialize(std::shared_ptr<Sprite> value, Vector3 targetPosition);
    /// Flies to the target, vanishes there and calls back.
    void Move(std::function<void()> callBack);

private:
    void OnEnable() override;
    void Update() override;

    Ref<RectTransform> _rect;
    Ref<Image> _image;
    float _speed = 0; // degrees a second
    Vector3 _targetPosition;
};

/// A pooled burst of icons that pop up and fly to a counter, in real time.
class CurrencyAnimation : public Component, public IAssetInstance {
public:
    static void Describe(TypeBuilder<CurrencyAnimation>& type);

    Ref<GameObject> AssetObject() const override { return GetGameObject(); }

    /// The icons start scattered around the start transform...
    void Initialize(std::shared_ptr<Sprite> sprite, int amount, Ref<Transform> startTransform, Vector3 targetPosition,
                    EventsManager& eventsManager);
    /// ...or all at one point of it.
    void Initialize(std::shared_ptr<Sprite> sprite, int amount, Ref<Transform> startTransform, Vector3 targetPosition,
                    Vector2 spawnPosition, EventsManager& eventsManager);

private:
    void OnDisable() override;

    void CreateIcons(const std::shared_ptr<Sprite>& sprite, int amount, Vector3 targetPosition);
    void Place(CurrencyImage& icon, Ref<Transform> startTransform, Vector2 position);
    Async<> PopUpAnimation(Ref<EventsManager> eventsManager);
    void ShowPop(float alpha, float scale);

    TemplateOf<CurrencyImage> _currencyImageTemplate;
    Ref<CanvasGroup> _canvasGroup;
    Curve _animationCurve; // the icons' scale over the pop
    std::vector<Ref<CurrencyImage>> _currencyImagesList;
    int _moveCompleteCount = 0;
};

} // namespace game
