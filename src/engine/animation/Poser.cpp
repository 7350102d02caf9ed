#include "engine/animation/Poser.h"

#include "engine/core/Application.h"

namespace engine {

/// The enabled posers, in the order they were enabled.
class Posers : public System {
public:
    void Add(Poser& poser) { _posers.push_back(&poser); }
    /// Leaves a gap, because posers come and go while the list is walked.
    void Remove(Poser& poser) { *std::ranges::find(_posers, &poser) = nullptr; }

private:
    void Step(Phase phase) override
    {
        if (phase == Phase::Animation)
            Run(Poser::Stage::Clips);
        else if (phase == Phase::Constraints)
            Run(Poser::Stage::Constraints);
    }

    void Run(Poser::Stage stage)
    {
        std::erase(_posers, nullptr);
        for (std::size_t i = 0, count = _posers.size(); i < count; ++i) {
            if (Poser* poser = _posers[i]; poser && poser->_stage == stage)
                RunGuarded([poser] { poser->Pose(); });
        }
    }

    std::vector<Poser*> _posers;
};

void Poser::OnEnable()
{
    GetSystem<Posers>().Add(*this);
}

void Poser::OnDisable()
{
    GetSystem<Posers>().Remove(*this);
}

} // namespace engine
