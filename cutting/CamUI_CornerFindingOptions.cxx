/*
 * Edits the corner finding option of the milling cut parameters in one enum and keeps the dialog's
 * items and picture in step with it. The cut parameters are looked up on the panel, so they must
 * be stored there before init, which needs a data object too. An event refreshes the dialog first
 * and the picture second, and gaining the focus leads to the same picture step.
 */
#include "cutting/CamUI_CornerFindingOptions.hxx"

#include "artisan/PlanarOperationBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

namespace {

Velkor::CamBuilder::MillCutParameters* FindCornersBuilder(const CamCiBaseComp& panel)
{
    return ObjectAs<Velkor::CamBuilder::MillCutParameters>(panel.GetCompBuilder(),
                                                           Velkor::CamBuilder::MillCutParametersClassId);
}

} // namespace

void CornerFindingOptions::InitCreate(Velkor::CamBuilder::MillCutParameters* cut)
{
    InitCreateOnBuilderParam(this, cut);
}

void CornerFindingOptions::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::MillCutParameters* cut = FindCornersBuilder(*this);
    if (!data || !cut)
        return;
    const char* const options[] = {"Within Cut Area", "Include Adjacent Part"};
    set_m_cornerFindingOptions(Velkor::UICOMP_enumFactory::Create("Find Corners", 2, options));
    m_cornerFindingOptions->set_value(cut->GetCornerFindingOption());
    m_cornerFindingOptions->set_parent_builder(cut, "corner_finding_options");
}

void CornerFindingOptions::SetCompSensitivity()
{
    Velkor::CamBuilder::MillCutParameters* cut = FindCornersBuilder(*this);
    if (m_cornerFindingOptions && cut)
        m_cornerFindingOptions->set_visibility(cut->GetParamObject() != nullptr);
}

void CornerFindingOptions::UpdateImage(Velkor::OM::Object* widget)
{
    Velkor::CamBuilder::MillCutParameters* cut = FindCornersBuilder(*this);
    // The picture comes from the option the builder holds, not from the enum's value; an option
    // other than 0 or 1 keeps the current image.
    if (cut && m_cornerFindingOptions && IsWidgetOrInside(widget, m_cornerFindingOptions)) {
        const int option = cut->GetCornerFindingOption();
        if (option == 0 || option == 1)
            SetActiveImage(option == 0 ? "cd_find_corners_0" : "cd_find_corners_1");
    }
    // The dialog is told even when no picture was chosen above. A parent that is not a Cstd is
    // passed over.
    if (auto* dialog = ObjectAs<Cstd>(ask_parent(), Velkor::CamUI::CstdClassId))
        dialog->UpdateImage(this);
}

void CornerFindingOptions::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // A loss of focus is ignored, so the last picture stays.
    if (gained && IsA(child, Velkor::UICOMPClassId))
        UpdateImage(child);
}

Velkor::OM::UpdateResult CornerFindingOptions::update()
{
    if (!m_cornerFindingOptions || !m_cornerFindingOptions->ask_event())
        return Velkor::OM::UpdateNotHandled;
    UpdateDialog();
    UpdateImage(m_cornerFindingOptions);
    return Velkor::OM::UpdateHandled;
}

int CornerFindingOptions::ask_num_dialog_items() { return OneDialogItem(); }

void CornerFindingOptions::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_cornerFindingOptions); }

} // namespace Velkor::CamUI
