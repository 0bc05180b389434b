/*
 * Shows a geometry name and a geometry kind in a wizard page and writes the user's changes back to
 * a WizcamAutoGeomData. implement_init takes the data object, builds the widgets and loads the two
 * values; set_default_configuration supplies texts, choices and field states from the same object;
 * update carries changes the other way. The data object is the shared state, and the two later
 * methods check that it is there before using it.
 */
#include "features/CamUI_WizcamAutoSelectGeometry.hxx"

#include "features/CamUI_WizcamAutoGeomData.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "kernos/Error.hxx"
#include "kernos/Strings.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

// In the order of the geometry kinds the data object holds.
const char* const WizcamAutoSelectGeometryKinds[] = {"Part Geometry", "Blank Geometry", "Check Geometry",
                                                     "Hole Geometry"};

} // namespace

// The data must be a WizcamAutoGeomData: static_cast does no check of its own, so the class test
// comes first.
void WizcamAutoSelectGeometry::implement_init(Velkor::OM::MethodicObject* data)
{
    if (!IsA(data, Velkor::CamUI::WizcamAutoGeomDataClassId))
        ERROR_internal(__FILE__, __LINE__, "No dataObject given.");
    // Stored before create_tree, so the data object is already in place while the widgets are
    // being built.
    set_m_dataObject(static_cast<WizcamAutoGeomData*>(data));
    create_tree(nullptr, false);
    m_name->set_value(m_dataObject->GetName());
    m_geometryType->set_value(m_dataObject->GetGeometryType());
}

void WizcamAutoSelectGeometry::set_default_configuration()
{
    // This title stands when there is no data object or when its group label is empty.
    m_group->set_label(nat110("Automatic Geometry Selection"));
    if (!m_dataObject)
        return;
    // One byte more than the limit, for the terminator. If the sentence stays untranslated it
    // takes 22 of the 128 bytes, which leaves 106 for the object name.
    char text[ActiveObjectTextLimit + 1];
    STR_snprintf(text, sizeof text, nat110("The active object is %s."), m_dataObject->GetObjectName());
    // A long name is cut by bytes; the text must not end inside a character.
    EndAtWholeCharacter(text);
    m_activeObjectLabel->set_label(text);
    m_name->set_label(m_dataObject->GetNameLabel());
    m_name->set_sensitivity(m_dataObject->GetNameSensitivity());
    m_name->set_visibility(m_dataObject->GetNameVisibility());
    // The position in the list is the geometry type itself, so value 2 shows "Check Geometry".
    // Reordering the texts would change the meaning of stored values.
    m_geometryType->set_choices(static_cast<int>(std::size(WizcamAutoSelectGeometryKinds)),
                                WizcamAutoSelectGeometryKinds);
    m_geometryType->set_label(m_dataObject->GetGeometryTypeLabel());
    m_geometryType->set_sensitivity(m_dataObject->GetGeometryTypeSensitivity());
    m_geometryType->set_visibility(m_dataObject->GetGeometryTypeVisibility());
    Velkor::UICOMP* members[] = {m_activeObjectLabel, m_name, m_geometryType};
    m_group->set_members(3, members);
    // Replaces the title set at the top, but only with a label that is not empty.
    if (*m_dataObject->GetGroupLabel())
        m_group->set_label(m_dataObject->GetGroupLabel());
}

OM::UpdateResult WizcamAutoSelectGeometry::update()
{
    if (!m_dataObject)
        return OM::UpdateNotHandled;
    // The two fields are tested independently, so one call can take over both.
    if (m_geometryType->ask_event())
        m_dataObject->SetGeometryType(m_geometryType->ask_value());
    if (m_name->ask_event())
        m_dataObject->SetName(m_name->ask_value());
    return OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
