#pragma once

#include "battle/board/Cell.h"
#include "engine/tween/Tween.h"
#include "interface/elements/UiElement.h"

namespace engine {
class Animator;
class Camera;
class Image;
class RectTransform;
} // namespace engine

namespace game {

class UiManager;
class Unit;

/// Lies over the battle and shows, with a hand and a caption, what a lesson wants done. It takes no presses.
class TutorialGameplayScreen : public AbstractScreen {
public:
    static void Describe(TypeBuilder<TutorialGameplayScreen>& type);
    void Construct(UiManager& uiManager, DataManager& dataManager);

    /// The two messages of the opening, which count game time. The hints below count real time.
    Async<> ShowDefend();
    void ShowTutorialText() { PlayTutorialText().Forget(); }

    void ShowMergeDrag(Ref<Unit> fromUnit, Ref<Unit> toUnit);
    void StopMergeDrag() { StopHint(_dragMergeImage); }
    void ShowDragMove(Ref<Cell> from, Ref<Cell> target);
    void StopMoveDrag() { StopHint(_dragMoveImage); }
    void ShowBlocker(Ref<HostableUnit> unit);
    void StopBlocker();
    /// Starts at that unit's card, or else at the first. The HUD must be showing a card.
    void ShowExtraUnit(std::string_view unitId, const CellList& targetCells, bool isMerge);
    void StopExtraUnit();

    void ShowMask();
    void HideMask();
    /// Takes down whatever is up, so that the next lesson finds the screen empty.
    void Clear();

    /// Where a point of the field lies in the hand's canvas.
    Vector2 WorldToUIPosition(Vector3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Async<> PlayTutorialText();
    Async<> ShowDrag(Ref<Image> hint, Vector3 from, Vector3 to);
    void Glide(Vector2 to, float duration);
    void StopGlide();
    void StopHint(Ref<Image> hint);
    Ref<RectTransform> Hand() const;

    float _defendAppearanceDuration = 0;
    float _defendDuration = 0;
    float _handMoveDuration = 0;
    float _extraUnitHandDuration = 2;
    float _dragAppearanceDuration = 0;
    Ref<Image> _mask;
    Ref<Image> _defendImage;
    Ref<Image> _dragMergeImage;
    Ref<Image> _dragMoveImage;
    Ref<Image> _dragPlaceImage;
    Ref<Image> _tapToShotImage;
    Ref<Image> _handImage;
    Ref<Animator> _handImageAnimator;
    Ref<Image> _tutorialText;

    Tween _handTween;
    CancellationSource _pendingGlide;
    Ref<Camera> _camera;
    Ref<UiManager> _uiManager;
    Ref<DataManager> _dataManager;
};

} // namespace game
