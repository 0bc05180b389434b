/*
 * Lets the user pick an object type, a subtype and a name, and passes each change to a
 * WizcamCreateObjectData. The subtype menu depends on the type: ShowAvailableSubtypes asks the
 * data object for the list, both when the page is configured and after each change of type. The
 * data object holds the current state, and update writes through its Changed methods so that it
 * also records that the user touched something. Names are checked after they are stored, and a
 * refusal is reported on the dialog.
 */
#include "features/CamUI_WizcamCreateObject.hxx"

#include <cstring>
#include <iterator>

#include "features/CamUI_WizcamCreateObjectData.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

// The type menu's texts, in the order of the object types.
const char* const WizcamCreateObjectTypeTexts[] = {"Operation", "Program Group", "##15Tool", "Geometry", "Method"};
// set_choices is given ObjectTypeCount as the length of this array, so a shorter array would be
// read past its end. A new object type needs its text here.
static_assert(std::size(WizcamCreateObjectTypeTexts) == WizcamCreateObjectData::ObjectTypeCount);

} // namespace

// The class test guards the static_cast, and create_tree comes before the first use of the
// widgets. The subtype is an index into the list of the current type, not a name.
void WizcamCreateObject::implement_init(Velkor::OM::MethodicObject* data)
{
    if (!IsA(data, Velkor::CamUI::WizcamCreateObjectDataClassId))
        ERROR_internal(__FILE__, __LINE__, "No dataObject given.");
    set_m_dataObject(static_cast<WizcamCreateObjectData*>(data));
    create_tree(nullptr, false);
    m_name->set_value(m_dataObject->GetName());
    m_objectType->set_value(m_dataObject->GetType());
    m_subtype->set_value(m_dataObject->GetSubtype());
}

// Refills the menu for the type and template part now in the data object, so a new type must be
// stored before this is called.
void WizcamCreateObject::ShowAvailableSubtypes()
{
    int count = 0;
    char** names = nullptr;
    // On failure the list comes back null and the menu is emptied, rather than keeping the
    // subtypes of an earlier type.
    if (m_dataObject->GetAvailableSubtypes(&count, &names) != 0)
        count = 0;
    m_subtype->set_choices(count, names);
    // The list belongs to this method: each name is freed first, then the array that holds them.
    for (int i = 0; names && i < count; ++i)
        SM_free(names[i]);
    SM_free(names);
}

void WizcamCreateObject::set_default_configuration()
{
    // Set ahead of the test, so the page has its title even without a data object.
    set_title(nat110("Create Object"));
    if (!m_dataObject)
        return;
    m_name->set_label(m_dataObject->GetNameLabel());
    m_name->set_sensitivity(m_dataObject->GetNameSensitivity());
    m_name->set_visibility(m_dataObject->GetNameVisibility());
    m_objectType->set_choices(WizcamCreateObjectData::ObjectTypeCount, WizcamCreateObjectTypeTexts);
    m_objectType->set_label(m_dataObject->GetTypeLabel());
    m_objectType->set_sensitivity(m_dataObject->GetTypeSensitivity());
    m_objectType->set_visibility(m_dataObject->GetTypeVisibility());
    ShowAvailableSubtypes();
    m_subtype->set_label(m_dataObject->GetSubtypeLabel());
    m_subtype->set_sensitivity(m_dataObject->GetSubtypeSensitivity());
    m_subtype->set_visibility(m_dataObject->GetSubtypeVisibility());
    // The order here is the order of the fields in the group: type, subtype, name.
    Velkor::UICOMP* members[] = {m_objectType, m_subtype, m_name};
    m_group->set_members(3, members);
    m_group->set_label(nat110("Create Object"));
}

OM::UpdateResult WizcamCreateObject::update()
{
    if (!m_dataObject)
        return OM::UpdateNotHandled;
    // A subtype index means nothing under another type. Going from type 0 with subtype 2 to type 3
    // stores 3, resets the subtype to 0, loads the list for type 3 and puts the menu on its first
    // entry.
    if (m_objectType->ask_event()) {
        m_dataObject->SetTypeChanged(m_objectType->ask_value());
        m_dataObject->SetSubtype(0);
        ShowAvailableSubtypes();
        m_subtype->set_value(0);
    }
    if (m_subtype->ask_event())
        m_dataObject->SetSubtypeChanged(m_subtype->ask_value());
    const char* text = m_name->ask_value();
    // An event that leaves the text as it was neither marks the name as changed nor checks it
    // again.
    if (m_name->ask_event() && std::strcmp(text, m_dataObject->GetName()) != 0) {
        m_dataObject->SetNameChanged(text);
        // The name stays in the data object even when the host refuses it.
        if (const int code = m_dataObject->CheckName(text))
            ReportOnDialog(this, code, nullptr, 0);
    }
    return OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
