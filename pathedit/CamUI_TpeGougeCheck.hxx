// The "Gouge Check" dialog of the tool-path editor: checks the tool path for
// gouges (with the tool holder, if asked), steps through those found, and
// moves gouging motions up to a clearance plane, one given here or the
// operation's own. The builder stays its caller's.
#pragma once

#include "artisan/ToolPathEditor.hxx"
#include "pathedit/CamUI_ISubopNavigation.hxx"

#include "CamUI_TpeGougeCheck_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class TpeGougeCheck : public Velkor::UICOMP {
    CAMUI_CLASS(TpeGougeCheck)
public:
    // The values of "Clearance Plane".
    enum PlaneSource : int { Specify = 0, UseOperation = 1 };

    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    const char* ask_help_context() override;
    void set_default_configuration() override;

    // Whether the last check of this dialog found gouges that are not all moved away.
    bool GougesFound() const { return m_gougesFound; }

private:
    Velkor::CamBuilder::ToolPathEditorBuilder* EditorBuilder() const;
    bool HasClearancePlane() const;
    void RunGougeCheck();
    void MoveGougesToPlane();
    void DisplayGouges();

    // Kept by each dialog: a new dialog has checked nothing yet.
    bool m_gougesFound = false;
};

// Shows the plane through `origin` with `normal` as clearance geometry of the work part.
void DisplayOperationClearancePlane(const double origin[3], const double normal[3]);

} // namespace Velkor::CamUI
