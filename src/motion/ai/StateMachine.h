#pragma once

#include "frame/data/IData.h"
#include "motion/ai/State.h"

#include <map>
#include <unordered_map>

namespace game {

/// What a state may ask of the machine that runs it.
class IStateMachine : public virtual Object {
public:
    virtual Ref<IState> ActiveState() const = 0;
    /// Changing to the active state leaves it and enters it again.
    virtual void ChangeState(std::shared_ptr<IState> state) = 0;
    virtual void AddTransition(std::shared_ptr<ITransition> transition) = 0;
    virtual void SetData(std::string key, std::shared_ptr<IData> value) = 0;

    /// Null when the key holds nothing; an error when it holds something else than a `T`.
    template <class T>
    std::shared_ptr<T> GetData(std::string_view key) const
    {
        const std::shared_ptr<IData> data = FindData(key);
        if (data && !Is<T>(data.get()))
            throw Error("\"{}\" holds a {}, not a {}", key, data->GetType().Name(), TypeOf<T>().Name());
        return Cast<T>(data);
    }

private:
    virtual std::shared_ptr<IData> FindData(std::string_view key) const = 0;
};

/// Runs one state of a character at a time, and takes the first of its transitions that opens.
class StateMachine : public IStateMachine {
public:
    Ref<IState> ActiveState() const override { return _activeState; }
    void ChangeState(std::shared_ptr<IState> state) override;
    void AddTransition(std::shared_ptr<ITransition> transition) override;
    void AddTransition(std::shared_ptr<IState> from, std::shared_ptr<IState> to, std::shared_ptr<IStateCondition> when);
    void SetData(std::string key, std::shared_ptr<IData> value) override { _data[std::move(key)] = std::move(value); }

    /// Updates the active state, then makes at most one change.
    void LogicUpdate();
    void FixedUpdate();
    /// Leaves the active state, with no event, and drops the transitions. The data stays.
    void Reset();

    /// For debugging: as they were at the last step that changed no state.
    std::string_view ActiveStateName() const { return _activeStateName; }
    std::string_view ActiveStateStage() const { return _activeStateStage; }

    Event<IState&> OnStateEnter;
    Event<IState&> OnStateExit;

private:
    static constexpr std::string_view kNone = "None";

    std::shared_ptr<IData> FindData(std::string_view key) const override;
    std::shared_ptr<IState> FindNextState() const;
    void RefreshDiagnostics();

    std::shared_ptr<IState> _activeState;
    std::string_view _activeStateName = kNone;
    std::string_view _activeStateStage = kNone;
    std::map<std::string, std::shared_ptr<IData>, std::less<>> _data;
    std::unordered_map<const IState*, std::vector<std::shared_ptr<ITransition>>> _transitions;
};

} // namespace game
