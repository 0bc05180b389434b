/*
 * Builds the fields that the hole milling dialogs have in common, picks the picture for a given
 * child, and reacts to their shared buttons. The create functions make a widget from a builder or
 * its present value and then bind it to an owning builder under a property name. The picture
 * functions compare the child's pointer with the widgets the dialog made, and the button function
 * asks each widget for its event. Nothing is kept between calls: the state lives in the dialog,
 * its widgets and the builders passed in.
 */
#include "operations/CamUI_HoleMillingParts.hxx"

#include "artisan/MillOperationBuilder.hxx"
#include "artisan/PropertyReads.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "cutting/CamUI_VerticalPosition.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "framework/CamUI_Operation.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GeometryCi.hxx"

namespace Velkor::CamUI {

Stepover* CreateHoleStepover(Velkor::CamBuilder::StepoverBuilder* builder, int types, const char* title,
                             Velkor::JAX_BUILDER* owner, const char* property)
{
    Stepover* stepover = StepoverFactory::Create(builder);
    stepover->SetStepoverTypes(types);
    stepover->UpdateSensitivity();
    stepover->SetLabel(title);
    // The stepover works on `builder` but is bound to `owner`, so the two arguments must belong
    // together: `property` names the stepover within `owner`.
    stepover->set_parent_builder(owner, property);
    return stepover;
}

Velkor::UICOMP_enum* CreateHoleCutDirection(Velkor::CamBuilder::CutParameters* cut)
{
    static const char* const directions[] = {"Climb Cut", "Conventional Cut"};
    Velkor::UICOMP_enum* direction = Velkor::UICOMP_enumFactory::Create("Cut Direction", 2, directions);
    // The value is an index into the labels above: 0 shows "Climb Cut" and 1 "Conventional Cut".
    // Their order must stay in step with CutDirectionImage, which tests for 1.
    direction->set_value(Velkor::CamBuilder::IntProperty(*cut, "cut_direction", 0));
    direction->set_parent_builder(cut, "cut_direction");
    return direction;
}

VerticalPosition* CreateHoleOffset(const char* label, Velkor::CamBuilder::VerticalPosition* builder,
                                   Velkor::CamBuilder::CutParameters* cut, const char* property, bool distanceOnly)
{
    VerticalPosition* offset = VerticalPositionFactory::Create(label, builder);
    if (distanceOnly)
        offset->DisableNumberOfTeeth();
    offset->set_parent_builder(cut, property);
    return offset;
}

Velkor::UICOMP_toggle* CreateStartFromCenter(Velkor::JAX_BUILDER* operationBuilder)
{
    auto* mill = ObjectAs<Velkor::CamBuilder::MillOperationBuilder>(operationBuilder,
                                                                    Velkor::CamBuilder::MillOperationBuilderClassId);
    // An operation builder of another class and a mill builder without a non-cutting builder end
    // the same way, with no toggle, so callers must accept null.
    Velkor::JAX_BUILDER* nonCutting = mill ? mill->GetNonCuttingBuilder() : nullptr;
    if (!nonCutting)
        return nullptr;
    Velkor::UICOMP_toggle* toggle = Velkor::UICOMP_toggleFactory::Create(
        "Start from Center", Velkor::CamBuilder::FlagProperty(*nonCutting, "start_from_center", false));
    toggle->set_parent_builder(nonCutting, "start_from_center");
    return toggle;
}

const char* CutDirectionImage(const Velkor::UICOMP_enum* direction)
{
    // A value other than 1 gets the climb picture.
    return direction->ask_value() == 1 ? "cd_cut_direction_conventional_tm" : "cd_cut_direction_climb_tm";
}

const char* PanelImage(const CamCiBaseComp* panel)
{
    const char* image = panel->GetActiveImage();
    // A panel without an active image gives an empty string, which keeps null free for
    // HoleMillingImage to mean that the child is not one of its fields.
    return image ? image : "";
}

const char* HoleMillingImage(const Velkor::OM::Object* child, const Velkor::UICOMP_enum* cutDirection,
                             std::initializer_list<const CamCiBaseComp*> panels, const Velkor::OM::Object* partStock)
{
    if (child == cutDirection)
        return CutDirectionImage(cutDirection);
    // The child is matched by identity, so the list must hold the very panels the dialog created.
    for (const CamCiBaseComp* panel : panels)
        if (child == panel)
            return PanelImage(panel);
    if (child == partStock)
        return "cd_stock_part_tm";
    return nullptr;
}

void ReactToHoleMillingButtons(Operation& dialog, Velkor::UICOMP* nonCutting, Velkor::UICOMP* cutting,
                               Velkor::UICOMP* parentSelect, GeometryCi* geometry)
{
    // The three tests are independent rather than an else chain, so each button is asked on each
    // call and a missing one is skipped.
    if (nonCutting && nonCutting->ask_event()) {
        auto* mill = ObjectAs<Velkor::CamBuilder::MillOperationBuilder>(
            dialog.GetBuilder(), Velkor::CamBuilder::MillOperationBuilderClassId);
        EditNamedDialog(&dialog, "Velkor::CamUI::NcmHoleMachining", mill ? mill->GetNonCuttingBuilder() : nullptr);
    }
    if (cutting && cutting->ask_event()) {
        dialog.CuttingDialog();
        // The refresh waits until the cutting sub-dialog has returned, so that the dialog can show
        // what was changed there.
        dialog.refresh_dialog();
    }
    if (parentSelect && parentSelect->ask_event()) {
        // Another parent group can change which items apply, so the sensitivity is set again for
        // the whole dialog. The temporary display is erased only where the dialog has a geometry
        // block.
        dialog.SetDialogSensitivity();
        if (geometry)
            geometry->EraseTemporaryDisplay();
    }
}

} // namespace Velkor::CamUI
