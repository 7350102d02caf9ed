#pragma once

#include "engine/Core.h"

namespace game::Markers {

/// The margins that markers keep from the edges of the screen, in pixels.
class IScreenLimits : public virtual Object {
public:
    virtual float DownIndent() const = 0;
    virtual float UpIndent() const = 0;
    virtual float LeftIndent() const = 0;
    virtual float RightIndent() const = 0;
};

/// Margins of so many pixels.
class ConstScreenLimits : public IScreenLimits {
public:
    static void Describe(TypeBuilder<ConstScreenLimits>& type);

    float DownIndent() const override { return _downIndent; }
    float UpIndent() const override { return _upIndent; }
    float LeftIndent() const override { return _leftIndent; }
    float RightIndent() const override { return _rightIndent; }

private:
    float _downIndent = 0;
    float _upIndent = 0;
    float _leftIndent = 0;
    float _rightIndent = 0;
};

/// Margins that are a share of the screen, as large as it is now.
class RelativeScreenLimits : public IScreenLimits {
public:
    static void Describe(TypeBuilder<RelativeScreenLimits>& type);
    static float GetIndent(float fullLength, float percent) { return percent / 100 * fullLength; }

    float DownIndent() const override;
    float UpIndent() const override;
    float LeftIndent() const override;
    float RightIndent() const override;

private:
    float _downIndentPercent = 0;
    float _upIndentPercent = 0;
    float _leftIndentPercent = 0;
    float _rightIndentPercent = 0;
};

/// A share of the screen and so many pixels more.
class ComplexScreenLimits : public RelativeScreenLimits {
public:
    static void Describe(TypeBuilder<ComplexScreenLimits>& type);

    float DownIndent() const override { return _constDownIndent + RelativeScreenLimits::DownIndent(); }
    float UpIndent() const override { return _constUpIndent + RelativeScreenLimits::UpIndent(); }
    float LeftIndent() const override { return _constLeftIndent + RelativeScreenLimits::LeftIndent(); }
    float RightIndent() const override { return _constRightIndent + RelativeScreenLimits::RightIndent(); }

private:
    float _constDownIndent = 0;
    float _constUpIndent = 0;
    float _constLeftIndent = 0;
    float _constRightIndent = 0;
};

} // namespace game::Markers
