// The parameter builders that only rough turning has: the multi-ramp
// pattern, the dwell after a rough cut and the rough cut depth, which knows
// the rough strategy it is for (the relief plunge's builder stands with the
// chip control's, artisan/TurnRoughChipBuilders.hxx). The turning cut
// parameters and the rough turning builder hand them out, each made on
// first use and deleted with its owner.
//
// Named properties that bound widgets write:
//   MultiRamp: "pattern" (0 none, 1 one way, 2 both ways);
//   TurnCutDwell: "type" (0 none, 1 time, 2 revolutions), "time", "revolutions".
#pragma once

#include "artisan/Builder.hxx"
#include "artisan/BuilderParts.hxx"
#include "artisan/Stepover.hxx"

struct UI_PARAM_s;

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;

class MultiRamp : public JAX_BUILDER {
public:
    int GetPattern() const;
    InheritableDoubleBuilder* GetMaxRampLengthBuilder();

    void SetParamObject(PARAM* param) { m_param = param; }
    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    PARAM* m_param = nullptr;
    BuilderParts m_parts;
};

class TurnCutDwell : public JAX_BUILDER {
public:
    int GetType() const;
    double GetTime() const;
#ifdef TESSARO_STANDIN
    double GetRevolutions() const;
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
};

// The cut depth of roughing: which methods it computes depends on the rough
// strategy, which the dialog tells it (host state, logged).
class RoughTurningStepoverBuilder : public StepoverBuilder {
public:
    // -1 until a strategy is set.
    int GetCutStrategy() const { return m_cutStrategy; }
    void SetCutStrategy(int strategy);

protected:
    using StepoverBuilder::StepoverBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_cutStrategy = -1;
};

} // namespace Velkor::CamBuilder

// The rough operation's legacy editing and display of the inherited
// (custom) part boundary; each is logged.
void UI_TROPR__edit_inherited_geom(UI_PARAM_s* ui);
void UI_TROPR__display_inherited_geom(UI_PARAM_s* ui);
