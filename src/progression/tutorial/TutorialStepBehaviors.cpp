// The step behaviours. Only content names them, so they need no header.
#include "attributes/handlers/AttributeHandler.h"
#include "engine/physics/NavigationAgent.h"
#include "engine/serial/CallbackList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/pointer/Interactable.h"
#include "progression/tutorial/ITutorialStepBehavior.h"

namespace game {

/// Switches handlers on or off, for good.
template <void (AbstractHandler::*kSwitch)()>
class TutorialStepSwitchHandlers : public ITutorialStepBehavior {
public:
    static void Describe(TypeBuilder<TutorialStepSwitchHandlers>& type)
    {
        type.Field("_abstractHandlers", &TutorialStepSwitchHandlers::_abstractHandlers);
    }

    void Activate() override
    {
        // The template argument fixes which member is called. Deactivate is not overridden, so the
        // end of the step leaves the handlers as they are.
        for (const Ref<AbstractHandler>& handler : _abstractHandlers)
            (*handler.*kSwitch)();
    }

private:
    std::vector<Ref<AbstractHandler>> _abstractHandlers;
};

// Each derived class gives one instantiation a plain name that can be registered below.
class TutorialStepActivateHandlers : public TutorialStepSwitchHandlers<&AbstractHandler::Activate> {};
class TutorialStepDeactivateHandlers : public TutorialStepSwitchHandlers<&AbstractHandler::Deactivate> {};

/// Adds an attribute to a bag or removes one, for good.
template <void (IAttributable::*kChange)(Tag, Ref<IAttribute>)>
class TutorialStepChangeBag : public ITutorialStepBehavior {
public:
    static void Describe(TypeBuilder<TutorialStepChangeBag>& type)
    {
        type.Field("_attributable", &TutorialStepChangeBag::_attributable)
            .Field("_tag", &TutorialStepChangeBag::_tag)
            .Field("_attribute", &TutorialStepChangeBag::_attribute);
    }

    // Both possible members share one signature, so adding and removing differ only in the
    // template argument. The end of the step does not reverse either.
    void Activate() override { (*_attributable.*kChange)(_tag, _attribute); }

private:
    Ref<IAttributable> _attributable;
    Tag _tag;
    // Held here for as long as the behaviour lives; the bag is handed a Ref to it.
    std::shared_ptr<IAttribute> _attribute;
};

class TutorialStepAddAttribute : public TutorialStepChangeBag<&IAttributable::AddAttribute> {};
class TutorialStepRemoveAttribute : public TutorialStepChangeBag<&IAttributable::RemoveAttribute> {};

/// Shows or hides objects.
template <bool kActive>
class TutorialStepSwitchObjects : public ITutorialStepBehavior {
public:
    static void Describe(TypeBuilder<TutorialStepSwitchObjects>& type)
    {
        type.Field("_objects", &TutorialStepSwitchObjects::_objects)
            .Field("_autoDeactive", &TutorialStepSwitchObjects::_autoDeactive);
    }

    void Activate() override { SetActive(kActive); }

    // Sets the opposite state and does not restore a remembered one. With kActive true, an object
    // that was already visible before the step is hidden after it.
    void Deactivate() override
    {
        if (_autoDeactive)
            SetActive(!kActive);
    }

private:
    void SetActive(bool active) const
    {
        for (const Ref<GameObject>& object : _objects)
            object->SetActive(active);
    }

    std::vector<Ref<GameObject>> _objects;
    // When false, the objects keep the state that Activate gave them.
    bool _autoDeactive = false;
};

class TutorialStepEnableObjects : public TutorialStepSwitchObjects<true> {};
class TutorialStepDisableObjects : public TutorialStepSwitchObjects<false> {};

/// Moves an element under another parent, such as above a dimmer.
class TutorialStepChangeTransform : public ITutorialStepBehavior {
public:
    static void Describe(TypeBuilder<TutorialStepChangeTransform>& type)
    {
        type.Field("_target", &TutorialStepChangeTransform::_target)
            .Field("_container", &TutorialStepChangeTransform::_container)
            .Field("_autoDeactivate", &TutorialStepChangeTransform::_autoDeactivate);
    }

    void Activate() override
    {
        // Parent and position are read before the move, while they still describe the original
        // place.
        _lastParent = _target->Parent();
        _startPosition = _target->AnchoredPosition();
        _target->SetParent(_container);
    }

    void Deactivate() override
    {
        if (!_autoDeactivate)
            return;
        // The parent goes back first, because an anchored position is relative to the parent.
        // Setting the position under the container would place the element by the wrong frame of
        // reference.
        _target->SetParent(_lastParent);
        _target->SetAnchoredPosition(_startPosition);
    }

private:
    Ref<RectTransform> _target;
    Ref<Transform> _container;
    // When false, the element stays in the container after the step.
    bool _autoDeactivate = false;
    // This and the position are working state, filled by Activate and left out of Describe. An
    // undo therefore needs an Activate before it.
    Ref<Transform> _lastParent;
    Vector2 _startPosition;
};

/// Gives images an opacity each.
class TutorialStepImageTransparent : public ITutorialStepBehavior {
public:
    static void Describe(TypeBuilder<TutorialStepImageTransparent>& type)
    {
        type.Field("_images", &TutorialStepImageTransparent::_images);
    }

    void Activate() override
    {
        // Starts from the image's current colour and replaces only its alpha, so a tint set
        // elsewhere survives. The earlier alpha is not kept, and nothing restores it when the step
        // ends.
        for (const auto& [image, alpha] : _images)
            image->SetColor(image->GetColor().WithAlpha(alpha));
    }

private:
    // Keyed by image, so an image has a single opacity here.
    OrderedMap<Ref<Image>, float> _images;
};

/// Lets elements take presses, or stops them.
class TutorialStepSetInteractable : public ITutorialStepBehavior {
public:
    static void Describe(TypeBuilder<TutorialStepSetInteractable>& type)
    {
        type.Field("_interactables", &TutorialStepSetInteractable::_interactables)
            .Field("_isInteractable", &TutorialStepSetInteractable::_isInteractable);
    }

    void Activate() override
    {
        // One flag serves the whole list, so enabling some elements and blocking others takes two
        // behaviours. The setting outlasts the step; reversing it takes another behaviour with the
        // opposite flag.
        for (const Ref<Interactable>& interactable : _interactables)
            interactable->SetIsInteractable(_isInteractable);
    }

private:
    std::vector<Ref<Interactable>> _interactables;
    // Blocks presses unless the content says otherwise.
    bool _isInteractable = false;
};

/// Sets how fast someone walks.
class TutorialStepSetNavMeshSpeed : public ITutorialStepBehavior {
public:
    static void Describe(TypeBuilder<TutorialStepSetNavMeshSpeed>& type)
    {
        type.Field("_agent", &TutorialStepSetNavMeshSpeed::_agent)
            .Field("_speed", &TutorialStepSetNavMeshSpeed::_speed);
    }

    // The old speed is not remembered, so the new one holds until something else sets it.
    void Activate() override { _agent->SetSpeed(_speed); }

private:
    Ref<NavigationAgent> _agent;
    float _speed = 0;
};

/// Changes what a label says.
class TutorialStepSetText : public ITutorialStepBehavior {
public:
    static void Describe(TypeBuilder<TutorialStepSetText>& type)
    {
        type.Field("_label", &TutorialStepSetText::_label)
            .Field("_text", &TutorialStepSetText::_text)
            .Field("_autoReset", &TutorialStepSetText::_autoReset);
    }

    void Activate() override
    {
        // Must come before SetText, or the cache would hold the tutorial's own text.
        _cachedText = _label->GetText();
        _label->SetText(_text);
    }

    void Deactivate() override
    {
        // Puts back the text seen at activation. Whatever was written to the label during the step
        // is overwritten.
        if (_autoReset)
            _label->SetText(_cachedText);
    }

private:
    Ref<Text> _label;
    std::string _text;
    bool _autoReset = false;
    // Working state, not content, so Describe leaves it out.
    std::string _cachedText;
};

/// Makes the calls that the scene binds to the step's start and end.
class TutorialStepCallbackEvent : public ITutorialStepBehavior {
public:
    static void Describe(TypeBuilder<TutorialStepCallbackEvent>& type)
    {
        type.Field("_activateEvent", &TutorialStepCallbackEvent::_activateEvent)
            .Field("_deactivateEvent", &TutorialStepCallbackEvent::_deactivateEvent);
    }

    void Activate() override { _activateEvent.Invoke(); }
    // Runs when the manager deactivates the step. Disabling the anchor only unregisters it and
    // does not make these calls.
    void Deactivate() override { _deactivateEvent.Invoke(); }

private:
    CallbackList _activateEvent;
    CallbackList _deactivateEvent;
};

// Lists the named classes and not the templates behind them. A new behaviour has to be added here
// before content can name it.
REGISTER_TYPES(TutorialStepActivateHandlers, TutorialStepDeactivateHandlers, TutorialStepAddAttribute,
               TutorialStepRemoveAttribute, TutorialStepEnableObjects, TutorialStepDisableObjects,
               TutorialStepChangeTransform, TutorialStepImageTransparent, TutorialStepSetInteractable,
               TutorialStepSetNavMeshSpeed, TutorialStepSetText, TutorialStepCallbackEvent);

} // namespace game
