#pragma once

#include "interface/views/AbstractDataView.h"

namespace game {

/// Passes its record on to its child views. Base of every card and panel.
class BaseDataContainer : public AbstractDataView {
public:
    static void Describe(TypeBuilder<BaseDataContainer>& type);

    void Initialize(Ref<IData> data) override;

protected:
    std::vector<Ref<AbstractDataView>> _views;
};

/// A small card that is either filled or empty.
class MiniatureCardContainer : public BaseDataContainer {
public:
    static void Describe(TypeBuilder<MiniatureCardContainer>& type);

    bool IsSet() const { return _isSet; }
    void SetInSlot() { Fill(true); }
    void SetEmpty() { Fill(false); }

private:
    void Fill(bool isSet);

    Ref<GameObject> _content;
    bool _isSet = false;
};

/// A place for a container.
class DataContainerSlot : public UiElement {
public:
    static void Describe(TypeBuilder<DataContainerSlot>& type);

    Ref<BaseDataContainer> ContainedView() const { return _containedView; }
    void SetContainedView(Ref<BaseDataContainer> view) { _containedView = view; }

private:
    Ref<BaseDataContainer> _containedView;
};

} // namespace game
