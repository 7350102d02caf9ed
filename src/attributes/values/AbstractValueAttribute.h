#pragma once

#include "attributes/bag/IAttribute.h"

#include <string>

namespace engine {
class Asset;
struct Color;
} // namespace engine

namespace game {

/// Which writes a value attribute accepts and announces.
enum class Updates {
    Always,
    OnChange,       // writing the present value does nothing, unless that is an empty text
    OnMergedChange, // `SetValue` always announces; `SetInstance` skips the present value
    NeverMerged,    // `SetInstance` takes nothing over, so copies are empty
};

/// Saves hold plain values and owned objects, but nothing that points into a scene or at an asset.
template <class T>
inline constexpr bool kIsSavedValue =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Color>;

template <class T>
inline constexpr bool kIsSavedValue<std::shared_ptr<T>> = !std::is_base_of_v<Asset, T>;

/// An attribute that carries one value. Content may give that value in place of an object.
template <class T, Updates kUpdates = Updates::Always>
class AbstractValueAttribute : public AbstractAttribute {
public:
    using ValueType = T;

    static void Describe(TypeBuilder<AbstractValueAttribute>& type)
    {
        if constexpr (kIsSavedValue<T>)
            type.Saved("_value", &AbstractValueAttribute::_value);
        else
            type.Field("_value", &AbstractValueAttribute::_value);
        type.Shorthand("_value");
    }

    AbstractValueAttribute() = default;
    explicit AbstractValueAttribute(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    virtual void SetValue(T value)
    {
        if constexpr (kUpdates == Updates::OnChange) {
            if (Holds(value) && !HoldsEmptyText())
                return;
        }
        _value = std::move(value);
        TriggerValueChanges();
    }

    void SetInstance(const IAttribute& other) override
    {
        if (kUpdates == Updates::NeverMerged || !IsSameFamily(other, TypeOf<AbstractValueAttribute>()))
            return;
        const T& value = static_cast<const AbstractValueAttribute&>(other)._value;
        if constexpr (kUpdates == Updates::OnMergedChange) {
            if (Holds(value))
                return;
        }
        SetValue(value);
    }

    Event<T> OnValueChanged;

protected:
    void TriggerValueChanges()
    {
        TriggerChanges();
        OnValueChanged.Raise(_value);
    }

    T _value{};

private:
    bool Holds(const T& value) const
    {
        // A destroyed object counts as none.
        if constexpr (requires { value.Get(); })
            return value.Get() == _value.Get();
        else
            return value == _value;
    }

    bool HoldsEmptyText() const
    {
        if constexpr (std::is_same_v<T, std::string>)
            return _value.empty();
        else
            return false;
    }
};

} // namespace game
