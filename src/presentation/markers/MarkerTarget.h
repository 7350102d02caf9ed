/*
 * Holds what a marker needs from a target: its id, its visibility handler, the states that call
 * for a marker and the look. MarkersController polls MustConsider and copies the look when it
 * binds a marker, so a look changed later shows at the next binding.
 */
#pragma once

#include "engine/math/Color.h"
#include "presentation/markers/VisibilityHandler.h"

namespace engine {
class Sprite;
}

namespace game::Markers {

/// Something worth pointing at: it says when it wants a marker, and how that looks.
class MarkerTarget : public Component {
public:
    static void Describe(TypeBuilder<MarkerTarget>& type);

    bool MustConsider() const;

    Ref<IVisibilityHandler> GetVisibilityHandler() const { return _visibilityHandler; }
    const std::string& Id() const { return _id; }
    // The controller files the target under this id and looks it up again in UnRegister, so it
    // must stay the same while registered.
    void SetId(std::string id) { _id = std::move(id); }
    VisibilityState ConsideredStates() const;
    // Replaces the whole list with one value, which may combine several states.
    void SetConsideredStates(VisibilityState states) { _consideredStates = {states}; }

    Color MarkerColor() const { return _markerColor; }
    void SetMarkerColor(Color color) { _markerColor = color; }
    bool ShowIcon() const { return _showIcon; }
    void SetShowIcon(bool show) { _showIcon = show; }
    // False without an icon, whatever was set.
    bool RotateIcon() const { return _showIcon && _rotateIcon; }
    void SetRotateIcon(bool rotate) { _rotateIcon = rotate; }
    Color IconColor() const { return _iconColor; }
    void SetIconColor(Color color) { _iconColor = color; }
    const std::shared_ptr<Sprite>& IconSprite() const { return _iconSprite; }
    void SetIconSprite(std::shared_ptr<Sprite> sprite) { _iconSprite = std::move(sprite); }

private:
    Ref<IVisibilityHandler> _visibilityHandler;
    std::string _id;
    std::vector<VisibilityState> _consideredStates; // content lists them by name
    Color _markerColor = Color::White();
    bool _showIcon = false;
    bool _rotateIcon = false;
    Color _iconColor = Color::White();
    std::shared_ptr<Sprite> _iconSprite;
};

} // namespace game::Markers
