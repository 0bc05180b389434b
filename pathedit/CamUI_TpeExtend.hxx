// The "Extend Cuts" dialog of the tool-path editor: how the selected cuts
// are extended (straight, an arc, or both), at which end, and the extension
// handed to the editor builder on Apply. The builder stays its caller's.
#pragma once

#include "artisan/ToolPathEditor.hxx"
#include "frameset/Direction.hxx"

#include "CamUI_TpeExtend_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class TpeExtend : public Velkor::UICOMP {
    CAMUI_CLASS(TpeExtend)
public:
    // The values of "Method".
    enum Method : int { Linear = 0, Arc = 1, LinearArc = 2, ArcLinear = 3, LinearArcLinear = 4 };

    Velkor::OM::UpdateResult update() override;
    bool okay() override;
    int on_apply() override;
    const char* ask_help_context() override;
    void set_default_configuration() override;

private:
    Velkor::CamBuilder::ToolPathEditorBuilder* EditorBuilder() const;
    int CurrentMethod() const;
    // Shows the fields the method uses, titled as it names them.
    void ApplyMethodLayout();
    // Puts the arrow at the builder's origin of `index`, pointing away from the other.
    void PlaceDirection(int index);
};

} // namespace Velkor::CamUI
