#pragma once

#include "interface/elements/UiElement.h"

namespace game {

/// Shows a record that is pushed to it. It does not follow the record's later changes.
class IDataView : public virtual Object {
public:
    /// The record shown last; null before the first.
    virtual Ref<IData> LastData() const = 0;
    virtual void Initialize(Ref<IData> data) = 0;
};

/// Base of the elements that show a record.
class AbstractDataView : public UiElement, public IDataView {
public:
    Ref<IData> LastData() const override { return _lastData; }
    using UiElement::Initialize;
    void Initialize(Ref<IData> data) override = 0;

protected:
    /// A record made only to be shown lives on until the next one replaces it.
    void SetLastData(Ref<IData> data)
    {
        _lastData = data;
        _lastDataOwner = Share(data);
    }

private:
    Ref<IData> _lastData;
    std::shared_ptr<IData> _lastDataOwner;
};

} // namespace game
