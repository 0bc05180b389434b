/*
 * Connects the page to the generate step given to implement_init. Building the dialog fills the
 * list with the step's texts, and update turns an event on the button into a call of Generate.
 * Both do nothing with the step while none is stored.
 */
#include "features/CamUI_WizcamGenerate.hxx"

#include "frameset/ListBox.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "navis/WizardSteps.hxx"

namespace Velkor::CamUI {

void WizcamGenerate::implement_init(Velkor::OM::MethodicObject* data)
{
    // Anything else would be asked for texts it cannot give.
    if (!IsA(data, Velkor::WIZCAM_generate_stepClassId))
        ERROR_internal(__FILE__, __LINE__, "No WIZCAM_generate_step given.");
    // Set before the tree is created, since dialog_post_constructor leaves the list alone without
    // it.
    set_m_wizard(static_cast<Velkor::WIZCAM_generate_step*>(data));
    create_tree(nullptr, false);
}

void WizcamGenerate::set_default_configuration()
{
    Velkor::UICOMP* members[] = {m_list, m_generate};
    m_group->set_members(2, members);
    m_group->set_label(nat110("Tool Path"));
    m_generate->set_label("Generate Tool Path");
    m_generate->set_icon("toolpath_generate");
}

void WizcamGenerate::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    if (!m_wizard)
        return;
    // The array and its texts become this method's to release: each text goes after its insertion,
    // the array last, also when the count is 0.
    int count = 0;
    char** texts = nullptr;
    m_wizard->AskListItems(&count, &texts);
    // A dialog built again shows the list once, not twice.
    m_list->delete_items(0, -1);
    for (int i = 0; i < count; ++i) {
        m_list->insert_item(i, texts[i]);
        SM_free(texts[i]);
    }
    SM_free(texts);
}

OM::UpdateResult WizcamGenerate::update()
{
    if (m_wizard && m_generate->ask_event())
        m_wizard->Generate();
    return OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
