// The "Trim Tool Paths" dialog of the tool-path editor: trims the selected
// tool path against a plane, a line drawn in the view, temporary boundaries
// or a permanent boundary, and chooses how the pieces left are connected
// (through a clearance plane, or directly). Apply hands the trim to the
// editor builder. The builder stays its caller's.
#pragma once

#include "artisan/ToolPathEditor.hxx"

#include "CamUI_TrimToolPath_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

struct RING_header_s;

namespace Velkor::CamUI {

class TrimToolPath : public Velkor::UICOMP {
    CAMUI_CLASS(TrimToolPath)
public:
    // The values of "Geometry", "Transfer Type" and "Clearance Plane".
    enum TrimType : int { Plane = 0, LineInView = 1, Boundary = 2, PermanentBoundary = 3 };
    enum Transfer : int { ClearancePlane = 0, Direct = 1 };
    enum Clearance : int { Specify = 0, UseOperation = 1 };

    Velkor::OM::UpdateResult update() override;
    bool okay() override;
    int on_apply() override;
    const char* ask_help_context() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    // Shows what the geometry and the transfer type use.
    virtual void SetVisibilities();

private:
    Velkor::CamBuilder::ToolPathEditorBuilder* EditorBuilder() const;
    void CreateWidgets(Velkor::CamBuilder::ToolPathEditorBuilder* builder);
    void ShowTrimLine(bool shown);
    bool ChangeTrimType(int type);
    // The boundaries the user accepts in the host's boundary dialog; null when backed out.
    RING_header_s* SelectTrimBoundaries();
    void SpecifyLine();
    void TrimPlaneChanged();
    // A new axis through `point` along `direction`, handed to the builder as the trim axis.
    void SetTrimAxis(const double point[3], const double direction[3]);
    void PlaceArrow(const double origin[3], const double direction[3]);
    void FocusAfterTrimType(int type);
    void FocusAfterTransfer();
};

} // namespace Velkor::CamUI
