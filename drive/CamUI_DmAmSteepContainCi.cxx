/*
 * Builds the choice of steep method and the angle that goes with it, and shows the angle only for
 * a method other than the first. When the user changes the method, the effect spreads outwards:
 * first the panel's own angle, then the cut-angle item of the owning dialog, and last the dialog
 * as a whole.
 */
#include "drive/CamUI_DmAmSteepContainCi.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* SteepProperty = "am_steep_option";

// The steep method shows only with the operation's drive-method object.
int ShownSteepOption(Velkor::CamBuilder::DmAmBuilder* builder)
{
    // Without a drive-method object the result is 0, which selects the first label, whatever
    // option the builder holds.
    return DriveMethodObject(builder->GetParamObject()) ? builder->GetSteepOption() : 0;
}

} // namespace

void DmAmSteepContainCi::InitCreate(Velkor::CamBuilder::DmAmBuilder* builder)
{
    InitCreateOnCompBuilder(this, builder);
}

void DmAmSteepContainCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    if (!builder)
        return;
    // The position of a label is the option's value, so 0, 1 and 2 must keep this order.
    const char* const methods[] = {"##119None", "Non-steep", "Directional Steep"};
    set_m_amSteepOption(Velkor::UICOMP_enumFactory::Create("Method", 3, methods));
    m_amSteepOption->set_value(ShownSteepOption(builder));
    m_amSteepOption->set_parent_builder(builder, SteepProperty);
    // The angle gets a builder of its own instead of a property name on the area-milling builder.
    // The cast is there because the label is a constant string and the factory takes a plain char
    // pointer.
    set_m_amSteepAngle(
        InheritableDoubleFactory::Create(const_cast<char*>("Steep Angle"), builder->GetSteepAngleBuilder()));
}

void DmAmSteepContainCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    // Option 0 hides the angle; options 1 and 2 both show it.
    if (builder && m_amSteepAngle)
        m_amSteepAngle->set_visibility(builder->GetSteepOption() != 0);
}

Velkor::OM::UpdateResult DmAmSteepContainCi::update()
{
    if (!m_amSteepOption || !m_amSteepOption->ask_event())
        return Velkor::OM::UpdateNotHandled;
    SetCompSensitivity();
    // The cut angle is not a widget of this panel, so it is reached by its item number, and only
    // if there is a dialog that contains it.
    if (Cstd* dialog = OwningDialog(this); dialog && dialog->IsItemPresent(CutAngleItem))
        dialog->SetItemSensitivity(CutAngleItem);
    UpdateDialog();
    return Velkor::OM::UpdateHandled;
}

int DmAmSteepContainCi::ask_num_dialog_items() { return 2; }

void DmAmSteepContainCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_amSteepOption, m_amSteepAngle};
    FillChildItems(items, widgets, 2);
}

} // namespace Velkor::CamUI
