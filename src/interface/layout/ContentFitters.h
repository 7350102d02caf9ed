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

    bool LimitWidth() const { return limitWidth; }
    void SetLimitWidth(bool value) { Change(limitWidth, value); }
    bool LimitHeight() const { return limitHeight; }
    void SetLimitHeight(bool value) { Change(limitHeight, value); }
    float MaxWidth() const { return maxWidth; }
    void SetMaxWidth(float value) { Change(maxWidth, value); }
    float MaxHeight() const { return maxHeight; }
    void SetMaxHeight(float value) { Change(maxHeight, value); }

    /// These two set a limit without fitting again.
    void SetWidth(float value) { maxWidth = value; }
    void SetHeight(float value) { maxHeight = value; }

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

    bool limitWidth = false;
    bool limitHeight = false;
    float maxWidth = 500.0f;
    float maxHeight = 500.0f;
    Ref<RectTransform> rect;
};

} // namespace game
