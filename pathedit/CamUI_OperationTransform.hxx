// The "Transformations" dialog: moves, copies or instances the tool paths of
// the operations its builder holds selected. The host creates the widgets
// from the builder and binds them; the dialog titles them, shows only the
// parameters of the chosen transformation, moves the focus to the next input
// and, after the host's apply, reports operations whose tool paths could not
// be transformed and shows the resulting paths.
#pragma once

#include "artisan/OperationTransformBuilder.hxx"

#include "CamUI_OperationTransform_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class OperationTransform : public Velkor::UICOMP {
    CAMUI_CLASS(OperationTransform)
public:
    enum TransformType : int {
        Translate = 0,
        Scale = 1,
        RotateAboutPoint = 2,
        RotateAboutLine = 3,
        MirrorThroughLine = 4,
        MirrorThroughPlane = 5,
        CircularArray = 6,
        RectangularArray = 7,
        CsysToCsys = 8,
    };
    enum Motion : int { Delta = 0, ToPoint = 1 };
    enum AngleMethod : int { AngleSpecify = 0, AngleTwoPoint = 1 };
    enum LineMethod : int { LineSelect = 0, LineTwoPoint = 1, LinePointVector = 2 };
    enum Result : int { Move = 0, Copy = 1, Instance = 2 };

    static constexpr int InitError = 3775001;

    virtual void SetInitialVisibility();
    // Gives the focus to the input of the current line method.
    virtual void FocusLineInput();
    virtual void SetTypeVisibility(bool on);
    virtual void SetMotionVisibility(bool on);
    virtual void SetAngleMethodVisibility(bool on);
    virtual void SetLineMethodVisibility(bool on);
    virtual void SetResultVisibility(bool on);
    virtual void SetOperationListMode(bool on);

    void set_default_configuration() override;
    void set_data_from_customer_default() override;
    Velkor::OM::UpdateResult update() override;
    bool okay() override;
    int on_okay() override;
    int on_apply() override;
    const char* ask_help_context() override;

private:
    Velkor::CamBuilder::OperationTransformBuilder* TransformBuilder() const;
    // The parameter widgets, in the order the parameters group holds them.
    std::vector<Velkor::UICOMP*> ParameterWidgets() const;
    void ShowWidgets(std::initializer_list<Velkor::UICOMP*> widgets, bool on);
    void Focus(Velkor::UICOMP* widget);
    // Tells of selected operations whose tool paths cannot be transformed.
    void ReportUntransformable(Velkor::CamBuilder::OperationTransformBuilder* builder);
    void DisplayResults(Velkor::CamBuilder::OperationTransformBuilder* builder);
};

} // namespace Velkor::CamUI
