#pragma once

#include "engine/inject/Container.h"
#include "frame/assets/IAssetInstance.h"
#include "frame/data/DataManager.h"
#include "interface/behaviours/IBehaviour.h"
#include "interface/pointer/Interactable.h"

namespace game {

class UiContainer;

/// Base of every screen, view and button. It plays a sequence when shown and another when hidden; then it parks
/// itself out of sight and goes back to its pool.
class UiElement : public Interactable, public IAssetInstance {
public:
    static void Describe(TypeBuilder<UiElement>& type);
    void Construct(DataManager& dataManager, Container& container);

    Event<UiElement&> OnContainerChanged;

    Ref<GameObject> AssetObject() const override;
    /// Whether the hide sequence is playing.
    bool IsExecutedBehaviours() const { return _isExecutedBehaviours; }

    /// For screens that need setting up after they are shown.
    virtual void Initialize() {}
    void Release();
    /// Null parks and deactivates the element.
    void SetContainer(Ref<UiContainer> container);

    Async<> ExecuteShowBehaviours();
    /// Plays the hide sequence, then parks the element.
    Async<> Hide();
    /// A failing step is logged and ends the sequence, which still completes.
    Async<> ExecuteHideBehaviours();
    void InterruptHideBehaviours();
    static Async<> ExecuteBehaviours(BehaviourList behaviours);

protected:
    UiElement() = default;
    void OnDisable() override;

private:
    void OnDataReceivedHandler(Ref<Transform> hideParent);

    bool _autoRelease = true;
    BehaviourList _showBehaviours;
    BehaviourList _hideBehaviours;

    Ref<UiContainer> _container;
    Ref<Transform> _hideParent;
    bool _isExecutedBehaviours = false;
    int _showCount = 0;
};

/// Base of the full screens.
class AbstractScreen : public UiElement {};

} // namespace game
