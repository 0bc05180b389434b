// The "Move" dialog of the tool-path editor: moves the selected motions by
// a delta in work coordinates, to a point, or with the manipulator, shows
// the moved motions as a preview meanwhile, and hands the move to the
// editor builder on Apply. The builder stays its caller's.
#pragma once

#include "artisan/ToolPathEditor.hxx"
#include "blocks/Selectors.hxx"
#include "framework/CamUI_IPreview.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "frameset/Manip.hxx"
#include "kernos/Memory.hxx"

#include "CamUI_TpeMove_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class TpeMove : public Velkor::UICOMP, public IPreview {
    CAMUI_CLASS(TpeMove)
public:
    // The values of "Motion".
    enum Method : int { Delta = 0, ToPoint = 1, Dynamic = 2 };

    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    const char* ask_help_context() override;
    void set_default_configuration() override;
    void set_data_from_customer_default() override;

    void DisplayPreview() override;
    void DeletePreview() override;

    // The vector the selected motions move by, as the dialog stands.
    void AskMoveVector(double vector[3]) const;

private:
    Velkor::CamBuilder::ToolPathEditorBuilder* EditorBuilder() const;
    bool PreviewOn() const;
    void ShowForMethod(int method);
    // Sets each preview object's matrix for the current move vector.
    void ApplyPreviewTransform();
    // Makes the display object of one selected motion; 0 for none.
    int PreviewObjectOf(Velkor::PATH_entity* path, Velkor::PATH_event* motion);
};

} // namespace Velkor::CamUI
