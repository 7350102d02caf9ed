#pragma once

#include "interface/views/DataContainers.h"

namespace game {

class GachaManager;

/// Base of the cells of the skills overview. A cell shows a card; any other record empties it.
class GachaPauseContainer : public BaseDataContainer {
public:
    static void Describe(TypeBuilder<GachaPauseContainer>& type);

    void Initialize(Ref<IData> data) override;
    void PointerClick(const InputData& data) override;

    /// Raised a frame after the tap.
    Event<Ref<GachaPauseContainer>> OnContainerClicked;

private:
    Async<> AnnounceClick();

    Ref<GameObject> _view;
};

/// A cell for a passive, an upgrade or a skill.
class GachaPauseSkillContainer : public GachaPauseContainer {};

/// A cell that also takes a unit, and shows its level beside its card.
class GachaPauseUnitContainer : public GachaPauseContainer {
public:
    static void Describe(TypeBuilder<GachaPauseUnitContainer>& type);
    void Construct(GachaManager& gachaManager) { _gachaManager = &gachaManager; }

    void Initialize(Ref<IData> data) override;

private:
    std::vector<Ref<AbstractDataView>> _unitViews;
    GachaManager* _gachaManager = nullptr;
};

} // namespace game
