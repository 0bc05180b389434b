// The wizard page "Location": one menu per parent kind (program group, tool,
// geometry group, method) offering the groups the host accepts as parents of
// an object of the chosen template subtype, sorted by name. The menus start
// on the parents the WizcamCreateObjectData names, else on the wizard
// application's own group of the kind, else on "NONE".
#pragma once

#include <string>
#include <vector>

#include "CamUI_WizcamCreateParent_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class WizcamCreateParent : public Velkor::UICOMP {
    CAMUI_CLASS(WizcamCreateParent)
public:
    void set_default_configuration() override;
    OM::UpdateResult update() override;

    // Shows the group `name` in the menu of a parent kind (1 to 4).
    virtual void SelectParent(int kind, const char* name);

    // The groups the host accepts as parents of that kind, sorted.
    std::vector<std::string> ValidParents(int kind) const;
    // The menu of a parent kind (1 to 4), null for another kind.
    Velkor::UICOMP_enum* MenuOfKind(int kind) const;

private:
    // Shows the wizard application's own group of the kind, else "NONE",
    // and has the data object name what it shows; nothing when neither is offered.
    void SelectFallbackParent(int kind, Velkor::UICOMP_enum* menu);
};

} // namespace Velkor::CamUI
