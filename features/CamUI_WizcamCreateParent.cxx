/*
 * Fills four menus with the groups a new object may go under and keeps them in step with the data
 * object the page was initialised on. implement_init stores that object, builds the tree, fills
 * the menus and only then selects a parent in each; update carries the user's later picks back
 * through SetParentNameChanged. Kinds run from 1 to 4 here while the data object's parent
 * accessors count from 0, so one is subtracted at each crossing. Parents pass between the two by
 * name, and a menu position is looked up afresh from the current choices.
 */
#include "features/CamUI_WizcamCreateParent.hxx"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "features/CamUI_WizcamCreateObjectData.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/NameString.hxx"
#include "kernos/Strings.hxx"
#include "kernos/System.hxx"
#include "machina/CamSession.hxx"
#include "machina/Param.hxx"
#include "navis/GroupEdit.hxx"
#include "navis/WizardSteps.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int WizcamCreateParentKinds = WizcamCreateObjectData::GroupCount;

// Byte order, unsigned, a shorter prefix first: what strcmp answers.
int WizcamCreateParentCompareNames(const void* left, const void* right)
{
    // qsort passes the addresses of the array's elements, so each argument needs one dereference
    // to reach the text.
    return std::strcmp(*static_cast<char* const*>(left), *static_cast<char* const*>(right));
}

// The option of `menu` whose text is `text`; -1 for none.
int WizcamCreateParentFindOption(const Velkor::UICOMP_enum* menu, const std::string& text)
{
    const std::vector<std::string>& choices = menu->ask_choices();
    // The match is case-sensitive and covers the whole text; of equal options the first is taken.
    auto found = std::find(choices.begin(), choices.end(), text);
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

} // namespace

void WizcamCreateParent::implement_init(Velkor::OM::MethodicObject* data)
{
    // The cast below is unchecked, so the class is tested first.
    if (!IsA(data, Velkor::CamUI::WizcamCreateObjectDataClassId))
        ERROR_internal(__FILE__, __LINE__, "No dataObject given.");
    // Stored before the menus are set up, because ValidParents and set_default_configuration
    // return early without it.
    set_m_dataObject(static_cast<WizcamCreateObjectData*>(data));
    create_tree(nullptr, false);
    // The menus need their options before a parent can be found among them.
    set_default_configuration();
    // A data object that names no parent opens on the fallback: nothing
    // else would show what the new object goes under.
    for (int kind = 1; kind <= WizcamCreateParentKinds; ++kind) {
        // Kind 1, the program group, reads parent index 0. A null name and an empty one both count
        // as no parent named.
        const char* named = m_dataObject->GetParentName(kind - 1);
        if (named && *named)
            SelectParent(kind, named);
        else if (Velkor::UICOMP_enum* menu = MenuOfKind(kind))
            SelectFallbackParent(kind, menu);
    }
}

Velkor::UICOMP_enum* WizcamCreateParent::MenuOfKind(int kind) const
{
    // The order must follow GroupObjectTypes, since kind - 1 is the index: kind 3 gives menus[2],
    // the geometry menu.
    Velkor::UICOMP_enum* const menus[] = {m_programGroup, m_toolGroup, m_geometryGroup, m_methodGroup};
    return kind >= 1 && kind <= WizcamCreateParentKinds ? menus[kind - 1] : nullptr;
}

// Asks the host which groups below the kind's class root accept the template object as a child.
// The template object is found from the template part, the subtype name and the class of the
// object type. Without a data object, a session or templates the result is empty, which leaves the
// menu without options.
std::vector<std::string> WizcamCreateParent::ValidParents(int kind) const
{
    if (!m_dataObject)
        return {};
    // A kind can stand in for an object type here because kinds 1 to 4 equal ProgramObject to
    // MethodObject.
    Velkor::PARAM* root = UI_PARAM_ask_class_root(WizcamCreateObjectData::ClassIdOfType(kind));
    CAM_session_s* session = CAM_session_ask_current();
    Velkor::Cam::SessionTemplates* templates = session ? CAM_session_ask_templates(session) : nullptr;
    if (!templates)
        return {};
    // The string GetSubtypeName returns is a temporary that lives until this whole statement ends,
    // so its c_str() stays valid during the call.
    const Velkor::OM::tag_t tag =
        templates->AskObject(m_dataObject->GetTemplatePart(), m_dataObject->GetSubtypeName().c_str(),
                             WizcamCreateObjectData::ClassIdOfType(m_dataObject->GetType()));
    Velkor::OM::Object* object = CSO_ask_object_of_tag(tag);
    // A tag that leads to no PARAM gives a null template object, and the host is still asked with
    // it.
    auto* templateObject = IsA(object, Velkor::PARAMClassId) ? static_cast<Velkor::PARAM*>(object) : nullptr;
    int count = 0;
    char** names = nullptr;
    UI_PARAM_get_valid_parents(root, templateObject, &count, &names);
    if (names)
        std::qsort(names, static_cast<std::size_t>(count), sizeof(char*), WizcamCreateParentCompareNames);
    std::vector<std::string> parents;
    for (int i = 0; i < count; ++i) {
        // Each name is copied before its buffer is released; the array itself is released after
        // the loop.
        parents.emplace_back(names[i]);
        SM_free(names[i]);
    }
    SM_free(names);
    return parents;
}

void WizcamCreateParent::set_default_configuration()
{
    set_title(nat110("##28Location"));
    if (!m_dataObject)
        return;
    const int type = m_dataObject->GetType();
    for (int kind = 1; kind <= WizcamCreateParentKinds; ++kind) {
        const int index = kind - 1;
        // Menus that end up hidden are filled as well, so the selection in implement_init has
        // options to search for all four kinds.
        Velkor::UICOMP_enum* menu = MenuOfKind(kind);
        std::vector<std::string> parents = ValidParents(kind);
        // These pointers borrow the text of `parents`, which must stay alive and unchanged until
        // set_choices has run.
        std::vector<const char*> options;
        for (const std::string& parent : parents)
            options.push_back(parent.c_str());
        menu->set_choices(static_cast<int>(options.size()), options.data());
        menu->set_label(m_dataObject->GetParentLabel(index));
        menu->set_sensitivity(m_dataObject->GetParentSensitivity(index));
        // A group shows only the menu of its own kind; an operation all four.
        menu->set_visibility(m_dataObject->GetParentVisibility(index) &&
                             (type == WizcamCreateObjectData::Operation || type == kind));
    }
    Velkor::UICOMP* members[] = {m_programGroup, m_toolGroup, m_geometryGroup, m_methodGroup};
    m_group->set_members(WizcamCreateParentKinds, members);
    m_group->set_label(nat110("##29Location"));
}

// Goes through the menus for one with an event and a value that lies within its choices, and hands
// the chosen text to the data object when it differs from the name held there. The result is the
// same whether or not a pick was passed on.
OM::UpdateResult WizcamCreateParent::update()
{
    for (int kind = 1; kind <= WizcamCreateParentKinds && m_dataObject; ++kind) {
        Velkor::UICOMP_enum* menu = MenuOfKind(kind);
        const std::vector<std::string>& choices = menu->ask_choices();
        const int value = menu->ask_value();
        if (!menu->ask_event() || value < 0 || value >= static_cast<int>(choices.size()))
            continue;
        const std::string& text = choices[static_cast<std::size_t>(value)];
        if (text != m_dataObject->GetParentName(kind - 1))
            m_dataObject->SetParentNameChanged(kind - 1, text.c_str());
    }
    return OM::UpdateNotHandled;
}

void WizcamCreateParent::SelectParent(int kind, const char* name)
{
    if (!name || !*name)
        return;
    Velkor::UICOMP_enum* menu = MenuOfKind(kind);
    if (!menu) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(__FILE__, __LINE__, "NULL");
        return;
    }
    // The lookup uses the upper-case form, so "mill_a" selects the option "MILL_A", and an option
    // with lower-case letters is not found this way. The returned buffer is released here once the
    // search is done.
    char* upper = VQ_STRING_upper_case(name);
    const int exact = WizcamCreateParentFindOption(menu, upper ? upper : "");
    SM_free(upper);
    // A match moves only the menu; the data object is left as it is.
    if (exact >= 0) {
        menu->set_value(exact);
        return;
    }
    // A name that is not offered is replaced in the data object too, when the fallback finds
    // something to show.
    SelectFallbackParent(kind, menu);
}

void WizcamCreateParent::SelectFallbackParent(int kind, Velkor::UICOMP_enum* menu)
{
    // Holds the name the menu was set to; while it is empty, no fallback has been found yet.
    std::string remembered;
    Velkor::WIZCAM_app* application = m_dataObject ? m_dataObject->GetWizcamApplication() : nullptr;
    if (Velkor::PARAM* group = application ? application->AskGroup(kind) : nullptr) {
        Velkor::TemporaryNameString groupName(group->AskName());
        // The application's group counts only if the menu offers it; otherwise the search goes on
        // to "NONE".
        if (const int option = WizcamCreateParentFindOption(menu, groupName.GetText()); option >= 0) {
            menu->set_value(option);
            remembered = groupName.GetText();
        }
    }
    if (remembered.empty()) {
        if (const int option = WizcamCreateParentFindOption(menu, "NONE"); option >= 0) {
            menu->set_value(option);
            remembered = "NONE";
        }
    }
    // Keeps the data object equal to the menu. For kind 2 with no usable group but "NONE" on
    // offer, index 1 receives "NONE".
    if (!remembered.empty() && m_dataObject)
        m_dataObject->SetParentNameChanged(kind - 1, remembered.c_str());
}

} // namespace Velkor::CamUI
