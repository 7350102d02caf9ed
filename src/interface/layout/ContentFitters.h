#pragma once

#include "engine/ui/layout/ContentFitter.h"

namespace game {

/// Makes a rectangle as wide as its content would like, up to a limit.
class LimitedContentFitter : public Component {
public:
    static void Describe(TypeBuilder<LimitedContentFitter>& type);

    void Resize();

private:
    void OnEnable() override { Resize(); }

    float _maxWidth = 500.0f;
    Ref<RectTransform> _rectTransform;
};

/// A content fitter with optional limits on width and height.
class CustomContentFitter : public ContentFitter {
public:
    static void Describe(TypeBuilder<CustomContentFitter>& type);

    bool LimitWidth() const { return _limitWidth; }
    void SetLimitWidth(bool value) { Change(_limitWidth, value); }
    bool LimitHeight() const { return _limitHeight; }
    void SetLimitHeight(bool value) { Change(_limitHeight, value); }
    float MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(float value) { Change(_maxWidth, value); }
    float MaxHeight() const { return _maxHeight; }
    void SetMaxHeight(float value) { Change(_maxHeight, value); }

    /// These two set a limit without fitting again.
    void SetWidth(float value) { _maxWidth = value; }
    void SetHeight(float value) { _maxHeight = value; }

    void ForceRebuild();
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    template <class T>
    void Change(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            ForceRebuild();
    }

    void RefreshSize();

    bool _limitWidth = false;
    bool _limitHeight = false;
    float _maxWidth = 500.0f;
    float _maxHeight = 500.0f;
    Ref<RectTransform> _rect;
};

} // namespace game
