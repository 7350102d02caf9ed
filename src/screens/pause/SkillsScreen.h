#pragma once

#include "interface/elements/UiElement.h"

namespace engine {
class RectTransform;
class ScrollView;
class Text;
} // namespace engine

namespace game {

class Button;
class GachaData;
class GachaManager;
class GachaPauseContainer;
class HeroIconGachaView;
class UiManager;

/// Shows the units and the skills that the battle's cards have given; a tapped one is explained.
class SkillsScreen : public AbstractScreen {
public:
    static void Describe(TypeBuilder<SkillsScreen>& type);
    void Construct(GachaManager& gachaManager, UiManager& uiManager, DataManager& dataManager);

    /// Fills both grids from the picks and the units of this moment.
    void Initialize() override;
    void PointerClick(const InputData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Brings back the card choice that the overview lay over.
    virtual void ShowGachaScreen();
    void Close();

    UiManager* _uiManager = nullptr;

private:
    using Cells = std::vector<Ref<GachaPauseContainer>>;

    /// The units first, then the skills.
    Async<> FillGrids();
    Async<> FillGrid(Cells* cells, std::vector<Ref<IData>> records);
    Async<> AddCell(Cells* cells);
    Async<> OnCellClicked(Ref<GachaPauseContainer> cell);
    void OnScrolled(Vector2 position);
    void ShowInfoPanel(const GachaPauseContainer& cell, Ref<GachaData> card);
    void HideInfoPanel();
    /// Hangs the bubble under its cell, or puts it back over the cell.
    void TurnInfoPanel(bool isTurned);

    Cells _gachaUnitsContainers;
    Cells _gachaSkillsContainers;
    Ref<ScrollView> _gachaUnitsScroll;
    Ref<ScrollView> _gachaSkillsScroll;
    Ref<Button> _resumeButton;
    // The info panel and its parts are optional.
    Ref<Text> _infoName;
    Ref<Text> _infoDescription;
    Ref<HeroIconGachaView> _heroIconGachaView;
    Ref<Transform> _infoPanel;
    /// The bubble turns to hang under its cell when above it would rise out of this area, such as onto the title.
    Ref<RectTransform> _infoArea;
    /// What is mirrored from top to bottom when the bubble turns.
    std::vector<Ref<RectTransform>> _infoTurned;
    bool _isInfoTurned = false;
    int _cellsPerRow = 4;
    int _minimumCells = 8;

    GachaManager* _gachaManager = nullptr;
    DataManager* _dataManager = nullptr;
};

} // namespace game
