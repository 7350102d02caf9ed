/*
 * Runs an element's life between a container and the hidden parent. Showing plays one behaviour
 * list; hiding plays the other and then calls SetContainer with null, which parks the element,
 * deactivates it and tells its container. Disabling raises OnReleased when auto release is on. A
 * show counter and a flag for the hide sequence settle what happens when shows and hides overlap.
 */
#include "interface/elements/UiElement.h"

#include "interface/elements/UiContainer.h"

namespace game {

REGISTER_TYPES(UiElement, AbstractScreen);

void UiElement::Describe(TypeBuilder<UiElement>& type)
{
    type.Field("_autoRelease", &UiElement::_autoRelease)
        .Field("_showBehaviours", &UiElement::_showBehaviours)
        .Field("_hideBehaviours", &UiElement::_hideBehaviours);
}

void UiElement::Construct(DataManager& dataManager, Container& container)
{
    _hideParent = dataManager.GetData<Transform>("UI Hidden", this, &UiElement::OnDataReceivedHandler);
    InjectBehaviours(_showBehaviours, container);
    InjectBehaviours(_hideBehaviours, container);
}

Ref<GameObject> UiElement::AssetObject() const
{
    return GetGameObject();
}

void UiElement::Release()
{
    OnReleased.Raise(*this);
}

void UiElement::SetContainer(Ref<UiContainer> container)
{
    _container = container;
    const bool isShown = container != nullptr;
    GetTransform()->SetParent(isShown ? container->GetTransform() : _hideParent, Keep::LocalPose);
    SetActive(isShown);
    OnContainerChanged.Raise(*this);
}

Async<> UiElement::ExecuteShowBehaviours()
{
    // An element hidden twice is back in its pool while the second hide still plays; that one must not take it away.
    ++_showCount;
    if (_isExecutedBehaviours)
        InterruptHideBehaviours();
    co_await ExecuteBehaviours(_showBehaviours);
}

Async<> UiElement::Hide()
{
    // If the count is 4 here and a new show makes it 5 during the wait, the element stays where it
    // is.
    const int showCount = _showCount;
    co_await ExecuteHideBehaviours();
    if (showCount == _showCount)
        SetContainer(nullptr);
}

Async<> UiElement::ExecuteHideBehaviours()
{
    // The flag must fall on every way out: an interrupted or failing sequence also reaches the
    // last line. If it stayed true, UiManager::Obtain would go on waiting for this element.
    _isExecutedBehaviours = true;
    try {
        co_await ExecuteBehaviours(_hideBehaviours).SuppressCancellation();
    } catch (...) {
        Log::Exception(std::current_exception(), GetType().Name());
    }
    _isExecutedBehaviours = false;
}

void UiElement::InterruptHideBehaviours()
{
    InterruptBehaviours(_hideBehaviours);
}

Async<> UiElement::ExecuteBehaviours(BehaviourList behaviours)
{
    InitializeBehaviours(behaviours, nullptr);
    co_await ExecuteInOrder(std::move(behaviours));
}

void UiElement::OnDisable()
{
    if (_autoRelease)
        Release();
}

void UiElement::OnDataReceivedHandler(Ref<Transform> hideParent)
{
    _hideParent = hideParent;
}

} // namespace game
