/*
 * Frames one wizard page: an optional member component on top and a help group below it.
 * implement_init takes the data object, has CreateMember build the member from a class name, makes
 * the help widgets and then configures them. From then on the step forwards apply, preview and
 * type changes to the member, and falls back to the UICOMP behaviour when there is none. Whether
 * m_member is null decides the layout and the forwarding alike.
 */
#include "features/CamUI_WizcamBaseStep.hxx"

#include "features/CamUI_WizcamBaseStepDataObject.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "navis/WizardSteps.hxx"

namespace Velkor::CamUI {

void WizcamBaseStep::implement_init(Velkor::OM::MethodicObject* data)
{
    if (!IsA(data, Velkor::CamUI::WizcamBaseStepDataObjectClassId))
        ERROR_internal(__FILE__, __LINE__, "No dataObject given.");
    set_m_dataObject(static_cast<WizcamBaseStepDataObject*>(data));
    const char* className = m_dataObject->GetMemberUIclassName();
    if (*className)
        CreateMember(className);
    // Both help widgets have to exist before set_default_configuration runs, as it returns at once
    // when either is missing.
    set_m_helpButton(Velkor::UICOMP_buttonFactory::ActionIcon("", ""));
    set_m_helpGroup(Velkor::UICOMP_groupFactory::Create("", 0, nullptr));
    set_default_configuration();
}

// A class the host cannot make as a component leaves the page without a
// member, as an empty class name does.
void WizcamBaseStep::CreateMember(const char* className)
{
    Velkor::UICOMP* member = UIFW_create_component(className);
    if (!member) {
        // The failure is reported when the checking level is above 0; at any level the step goes
        // on with m_member unset.
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(__FILE__, __LINE__, "member != NULL");
        return;
    }
    // The member is stored before its init runs, so Member() already answers it during that call.
    set_m_member(member);
    Velkor::OM::MethodicObject* memberData = m_dataObject->GetMemberDataObject();
    // A member without data of its own gets the step's data object, so its init must accept that
    // class. post_init follows once init has returned.
    member->init(memberData ? memberData : m_dataObject);
    member->post_init();
}

void WizcamBaseStep::set_default_configuration()
{
    // Makes a call before implement_init has created the help widgets harmless.
    if (!m_helpGroup || !m_helpButton)
        return;
    Velkor::UICOMP* members[] = {m_helpButton};
    m_helpGroup->set_members(1, members);
    m_helpGroup->set_label(nat110("Help"));
    m_helpGroup->set_expanded(false);
    m_helpButton->set_label(m_dataObject ? m_dataObject->GetHelpLabel() : "");
    m_helpButton->SetHQBitmap(false);
    m_helpButton->set_icon(m_dataObject ? m_dataObject->GetHelpIcon() : "");
}

// Must agree with ask_dialog_items, which fills two items with a member and one without.
int WizcamBaseStep::ask_num_dialog_items() { return m_member ? 2 : 1; }

// The caller provides room for as many items as ask_num_dialog_items reports. The order of the
// children puts the member ahead of the help group.
void WizcamBaseStep::ask_dialog_items(MT_item_s* items)
{
    if (m_member) {
        Velkor::UICOMP* children[] = {m_member, m_helpGroup};
        FillChildItems(items, children, 2);
        return;
    }
    FillSingleChildItem(items, m_helpGroup);
}

OM::UpdateResult WizcamBaseStep::update()
{
    // The event is asked for before the data object is tested, and the reference passed on is ""
    // if none was set.
    if (m_helpButton && m_helpButton->ask_event() && m_dataObject)
        WIZ_display_help(m_dataObject->GetHelpURL());
    return OM::UpdateNotHandled;
}

int WizcamBaseStep::on_apply() { return m_member ? m_member->on_apply() : UICOMP::on_apply(); }

int WizcamBaseStep::preview() { return m_member ? m_member->preview() : UICOMP::preview(); }

void WizcamBaseStep::type_changed(int type)
{
    if (m_member)
        m_member->type_changed(type);
    else
        UICOMP::type_changed(type);
}

// Agrees without asking the member, unlike on_apply and preview.
bool WizcamBaseStep::okay() { return true; }

} // namespace Velkor::CamUI
