// The finish turning operation's builder and the legacy editing of its
// custom part boundary data.
#pragma once

#include "artisan/TurnRoughBuilders.hxx"

struct UI_PARAM_s;

namespace Velkor::CamBuilder {

// A rough and finish turning builder that answers whether the operation's
// custom part boundary data can be edited.
class FinishTurningBuilder : public RoughFinishTurningBuilder {
public:
    // Logged; the stand-in answer set below (true by default).
    bool AskCustomBoundaryEditable();
    // Stand-in set-up.
    void SetCustomBoundaryEditable(bool editable) { m_customBoundaryEditable = editable; }

protected:
    using RoughFinishTurningBuilder::RoughFinishTurningBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_customBoundaryEditable = true;
};

} // namespace Velkor::CamBuilder

// The finish operation's legacy editing and display of the inherited
// (custom) part boundary; each is logged.
void UI_TFOPR__edit_inherited_geom(UI_PARAM_s* ui);
void UI_TFOPR__display_inherited_geom(UI_PARAM_s* ui);
