#pragma once

#include "engine/Core.h"

namespace engine {
class Mask;
class RectTransform;
} // namespace engine

namespace game {

class TalentsManager;

/// Moves the talent path's marker along its bar, and slides the strip of talents away when a page is done.
class UpgradesProgressbarController : public Component {
public:
    static void Describe(TypeBuilder<UpgradesProgressbarController>& type);
    bool IsMovingFill() const { return _isMovingFill; }
    bool IsShiftingContainer() const { return _isShiftingContainer; }

    /// Measures the bar and puts the marker where it was left. Only the first call counts.
    void InitPaths(const TalentsManager& talentsManager);
    void MoveProgressFill(TalentsManager& talentsManager);
    void ShiftMainContainer() { SlideStrip().Forget(); }

private:
    Vector3 FillTarget() const { return _filImageDefaultPosition + kRight * _targetOffsetX; }
    Async<> MoveFill();
    Async<> SlideStrip();
    void PutBarOnStrip();
    void TakeBarOffStrip();

    Ref<RectTransform> _skillsLabelsContainer; // the strip
    Ref<RectTransform> _backgraund;
    Ref<Mask> _mask;
    float _shiftDuration = 2;
    Ref<RectTransform> _fillImage;
    Ref<RectTransform> _subContainer1;
    Ref<RectTransform> _subContainer2;
    float _stopValue = 0.5f; // the share of the slide for which the bar goes along
    Vector3 _filImageDefaultPosition;
    Ref<Transform> _fillImageDefaultParent;
    Ref<Transform> _backgraundDefaultParent;
    float _targetOffsetX = 0;
    float _fullPath1 = 0;
    float _fullPath2 = 0;
    bool _pathsFilled = false;
    bool _isShiftingContainer = false;
    bool _isMovingFill = false;
};

} // namespace game
