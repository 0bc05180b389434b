/*
 * Holds the choices for an object to be created and answers questions about them from the current
 * CAM session. Type and template part together determine the subtypes, so GetAvailableSubtypes is
 * the base for the methods that turn a subtype name into an index and back. Plain setters store a
 * value, while the Changed variants also raise flags, which stay up until ResetChangedStatus. The
 * name methods map the type to a host class id first, because names are proposed and checked per
 * class.
 */
#include "features/CamUI_WizcamCreateObjectData.hxx"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "features/CamUI_WizcamBaseStepDataObject.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/CamSession.hxx"
#include "machina/Groups.hxx"
#include "machina/Operation.hxx"
#include "machina/ViewStates.hxx"
#include "navis/WizardSteps.hxx"

namespace Velkor::CamUI {

namespace {

// The host class of each object type, in type order.
const int* const WizcamCreateObjectDataClassIds[] = {&Velkor::OPRClassId, &Velkor::NCTASKClassId, &Velkor::NCMCTClassId,
                                                     &Velkor::NCGEOMClassId, &Velkor::NCMTHDClassId};

// Accepts the 0 and null that GetAvailableSubtypes leaves on failure, so callers can release
// without testing the result.
void WizcamCreateObjectDataFreeNames(int count, char** names)
{
    if (!names)
        return;
    for (int i = 0; i < count; ++i)
        SM_free(names[i]);
    SM_free(names);
}

// Valid kinds run from 0 to GroupCount - 1; with four groups, 3 passes while -1 and 4 are refused.
// The parent accessors rely on this before they index their arrays.
void WizcamCreateObjectDataCheckKind(int kind)
{
    if (kind < 0 || kind >= WizcamCreateObjectData::GroupCount)
        Velkor::OM::ThrowIndexOutOfRange(kind, 0, WizcamCreateObjectData::GroupCount);
}

// The parent names and labels are written without an undo entry.
void WizcamCreateObjectDataWriteText(char* (&texts)[WizcamCreateObjectData::GroupCount], int kind, const char* text)
{
    WizcamCreateObjectDataCheckKind(kind);
    // The new string is made before the old one is deleted, so `text` may point to the very string
    // being replaced, as when a parent name is set from its own getter.
    char* old = texts[kind];
    texts[kind] = OM_create_string(text);
    OM__delete_string(old);
}

// Four parent flags with one of them changed, for their logged setter.
struct WizcamCreateObjectDataFlags {
    // The struct is there because C++ cannot return a bare array by value.
    bool flags[WizcamCreateObjectData::GroupCount];
};

// Works on a copy and leaves the member array as it was. With flags {true, false, false, true},
// kind 1 and value true, the result is {true, true, false, true}.
WizcamCreateObjectDataFlags WizcamCreateObjectDataWithFlag(const bool (&flags)[WizcamCreateObjectData::GroupCount],
                                                           int kind, bool value)
{
    WizcamCreateObjectDataCheckKind(kind);
    WizcamCreateObjectDataFlags changed{};
    std::copy(std::begin(flags), std::end(flags), changed.flags);
    changed.flags[kind] = value;
    return changed;
}

} // namespace

void WizcamCreateObjectData::InitCreate()
{
    set_m_changed(false);
    // The bool argument selects the overload that sets the flag, not the one that stores a name.
    SetNameChanged(false);
}

// Clears the reference to the application; nothing is deleted here.
void WizcamCreateObjectData::implement_destroy() { set_m_wizcamApplication(nullptr); }

// Maps a type to its host class, for example 3 to the id of NCGEOM. A type outside the range is
// treated as an operation, after an assertion if the checking level is above 0. The table holds
// pointers, so the id is read at the time of the call and not when the table is set up.
int WizcamCreateObjectData::ClassIdOfType(int type)
{
    if (type >= 0 && type < ObjectTypeCount)
        return *WizcamCreateObjectDataClassIds[type];
    if (MACH__checking_level > 0)
        ERROR_assertion_failed(__FILE__, __LINE__, "NULL");
    return Velkor::OPRClassId;
}

// ---- accessors -------------------------------------------------------------------------------

int WizcamCreateObjectData::GetType() const { return m_type; }
// Stores the type without raising the changed flag; SetTypeChanged does both. The same split
// applies to the subtype, the name and the parent names.
void WizcamCreateObjectData::SetType(int type) { set_m_type(type); }
int WizcamCreateObjectData::GetSubtype() const { return m_subtype; }
void WizcamCreateObjectData::SetSubtype(int subtype) { set_m_subtype(subtype); }
const char* WizcamCreateObjectData::GetName() const { return WizcamText(m_name); }
void WizcamCreateObjectData::SetName(const char* name) { set_m_name(name); }
const char* WizcamCreateObjectData::GetTemplatePart() const { return WizcamText(m_templatePart); }
void WizcamCreateObjectData::SetTemplatePart(const char* part) { set_m_templatePart(part); }
const char* WizcamCreateObjectData::GetTypeLabel() const { return WizcamText(m_typeLabel); }
void WizcamCreateObjectData::SetTypeLabel(const char* label) { set_m_typeLabel(label); }
const char* WizcamCreateObjectData::GetSubtypeLabel() const { return WizcamText(m_subtypeLabel); }
void WizcamCreateObjectData::SetSubtypeLabel(const char* label) { set_m_subtypeLabel(label); }
const char* WizcamCreateObjectData::GetNameLabel() const { return WizcamText(m_nameLabel); }
void WizcamCreateObjectData::SetNameLabel(const char* label) { set_m_nameLabel(label); }
bool WizcamCreateObjectData::GetTypeSensitivity() const { return m_typeSensitivity; }
void WizcamCreateObjectData::SetTypeSensitivity(bool sensitive) { set_m_typeSensitivity(sensitive); }
bool WizcamCreateObjectData::GetTypeVisibility() const { return m_typeVisibility; }
void WizcamCreateObjectData::SetTypeVisibility(bool visible) { set_m_typeVisibility(visible); }
bool WizcamCreateObjectData::GetSubtypeSensitivity() const { return m_subtypeSensitivity; }
void WizcamCreateObjectData::SetSubtypeSensitivity(bool sensitive) { set_m_subtypeSensitivity(sensitive); }
bool WizcamCreateObjectData::GetSubtypeVisibility() const { return m_subtypeVisibility; }
void WizcamCreateObjectData::SetSubtypeVisibility(bool visible) { set_m_subtypeVisibility(visible); }
bool WizcamCreateObjectData::GetNameSensitivity() const { return m_nameSensitivity; }
void WizcamCreateObjectData::SetNameSensitivity(bool sensitive) { set_m_nameSensitivity(sensitive); }
bool WizcamCreateObjectData::GetNameVisibility() const { return m_nameVisibility; }
void WizcamCreateObjectData::SetNameVisibility(bool visible) { set_m_nameVisibility(visible); }

const char* WizcamCreateObjectData::GetParentName(int kind) const
{
    WizcamCreateObjectDataCheckKind(kind);
    return WizcamText(m_parentName[kind]);
}

void WizcamCreateObjectData::SetParentName(int kind, const char* name)
{
    // The kind is checked inside the helper, before either the old or the new text is touched.
    WizcamCreateObjectDataWriteText(m_parentName, kind, name);
}

const char* WizcamCreateObjectData::GetParentLabel(int kind) const
{
    WizcamCreateObjectDataCheckKind(kind);
    return WizcamText(m_parentLabel[kind]);
}

void WizcamCreateObjectData::SetParentLabel(int kind, const char* label)
{
    WizcamCreateObjectDataWriteText(m_parentLabel, kind, label);
}

bool WizcamCreateObjectData::GetParentSensitivity(int kind) const
{
    WizcamCreateObjectDataCheckKind(kind);
    return m_parentSensitivity[kind];
}

void WizcamCreateObjectData::SetParentSensitivity(int kind, bool sensitive)
{
    // The logged setter takes the whole array, so one flag is changed in a copy of all of them.
    // The temporary that holds the copy lives until the end of this statement.
    set_m_parentSensitivity(WizcamCreateObjectDataWithFlag(m_parentSensitivity, kind, sensitive).flags);
}

bool WizcamCreateObjectData::GetParentVisibility(int kind) const
{
    WizcamCreateObjectDataCheckKind(kind);
    return m_parentVisbility[kind];
}

void WizcamCreateObjectData::SetParentVisibility(int kind, bool visible)
{
    set_m_parentVisbility(WizcamCreateObjectDataWithFlag(m_parentVisbility, kind, visible).flags);
}

bool WizcamCreateObjectData::HasChanged() const { return m_changed; }
bool WizcamCreateObjectData::HasNameChanged() const { return m_nameChanged; }
bool WizcamCreateObjectData::HasParentChanged() const { return m_parentChanged; }
Velkor::WIZCAM_app* WizcamCreateObjectData::GetWizcamApplication() const { return m_wizcamApplication; }

void WizcamCreateObjectData::SetWizcamApplication(Velkor::WIZCAM_app* application)
{
    set_m_wizcamApplication(application);
}

// Can raise the flag but not lower it; ResetChangedStatus does that.
void WizcamCreateObjectData::SetChanged() { set_m_changed(true); }
void WizcamCreateObjectData::SetNameChanged(bool changed) { set_m_nameChanged(changed); }
void WizcamCreateObjectData::SetParentChanged() { set_m_parentChanged(true); }

// ---- operations ------------------------------------------------------------------------------

int WizcamCreateObjectData::GetAvailableSubtypes(int* count, char*** names)
{
    // Answers 0 with a list that may be empty, or -1 on failure. The outputs are cleared right
    // after this test, so a later failure leaves 0 and null. On success the caller owns the names
    // and the array and frees both with SM_free.
    if (!count || !names)
        return -1;
    *count = 0;
    *names = nullptr;
    CAM_session_s* session = CAM_session_ask_current();
    Velkor::Cam::SessionTemplates* templates = session ? CAM_session_ask_templates(session) : nullptr;
    // Without a session or its templates there is nothing to ask, which counts as a failure and
    // not as an empty list.
    if (!templates)
        return -1;
    const int classId = ClassIdOfType(m_type);
    int partCount = 0;
    char** partNames = nullptr;
    int* parts = nullptr;
    templates->AskPartsOfClass(classId, &partCount, &partNames, &parts);
    // The two lists run in parallel: with names {"a", "b"}, indices {4, 7} and template part "b",
    // the result is 7. The loop stops at the first match, and -1 stands for no match.
    int found = -1;
    for (int i = 0; i < partCount && found < 0; ++i)
        if (std::strcmp(partNames[i], GetTemplatePart()) == 0)
            found = parts[i];
    // The index has been copied out by now, so both lists can go before any of the returns below.
    WizcamCreateObjectDataFreeNames(partCount, partNames);
    SM_free(parts);
    // A template part that offers nothing for this class gives an empty list and still counts as
    // success.
    if (found < 0)
        return 0;
    if (!templates->AskSubtypes(found, classId, count, names)) {
        // Whatever a failed call may have put into the outputs is released and cleared, so the
        // caller never gets a partial list.
        WizcamCreateObjectDataFreeNames(*count, *names);
        *count = 0;
        *names = nullptr;
        return -1;
    }
    return 0;
}

// Stores the name and raises both the general flag and the name flag. A null name changes nothing,
// not even the flags.
void WizcamCreateObjectData::SetNameChanged(const char* name)
{
    if (!name)
        return;
    set_m_name(name);
    SetChanged();
    SetNameChanged(true);
}

// Leaves the subtype alone, so the caller has to reset it, as it is an index into the list of the
// former type.
void WizcamCreateObjectData::SetTypeChanged(int type)
{
    set_m_type(type);
    SetChanged();
}

void WizcamCreateObjectData::SetSubtypeChanged(int index)
{
    set_m_subtype(index);
    SetChanged();
}

// Raises the parent flag and not the general one, so HasChanged does not report a new parent name;
// HasParentChanged does.
void WizcamCreateObjectData::SetParentNameChanged(int kind, const char* name)
{
    SetParentName(kind, name);
    SetParentChanged();
}

// Turns a name into its index in the current list, so type and template part must be set first. In
// a list {"A", "B", "C"} the name "C" gives 2. A null name, an unknown one or a failed query gives
// 0, the same as a match on the first entry. The changed flag stays as it is.
void WizcamCreateObjectData::SetSubtype(const char* name)
{
    int count = 0;
    char** names = nullptr;
    int position = 0;
    if (GetAvailableSubtypes(&count, &names) == 0 && name)
        for (int i = 0; i < count; ++i)
            if (std::strcmp(names[i], name) == 0) {
                position = i;
                break;
            }
    WizcamCreateObjectDataFreeNames(count, names);
    set_m_subtype(position);
}

// Lowers the three flags together and keeps the values themselves.
void WizcamCreateObjectData::ResetChangedStatus()
{
    set_m_changed(false);
    SetNameChanged(false);
    set_m_parentChanged(false);
}

// The reverse of setting the subtype by name. The result is a std::string of its own because the
// list it is read from is freed before the return. It is empty when the query fails or the index
// does not fit.
std::string WizcamCreateObjectData::GetSubtypeName()
{
    int count = 0;
    char** names = nullptr;
    std::string name;
    // An index the list does not reach names nothing.
    if (GetAvailableSubtypes(&count, &names) == 0 && m_subtype >= 0 && m_subtype < count)
        name = names[m_subtype];
    WizcamCreateObjectDataFreeNames(count, names);
    return name;
}

void WizcamCreateObjectData::SetNewNameIfExisting()
{
    // Starts out empty, so the current name is kept if the host writes nothing into it.
    char name[CAM_default_name_size] = "";
    CAM_ask_default_name(ClassIdOfType(m_type), GetName(), name);
    // The name is replaced without raising a changed flag, since this is not an edit by the user.
    if (name[0])
        set_m_name(name);
}

// Answers 0 for a name that can be used, otherwise one of the two codes. A null argument checks
// the stored name. Nothing is stored here, so a shortening by the host does not reach m_name.
int WizcamCreateObjectData::CheckName(const char* name)
{
    const int classId = ClassIdOfType(m_type);
    const char* checked = name ? name : GetName();
    // The host may shorten the name it validates: it gets a copy.
    std::vector<char> copy(checked, checked + std::strlen(checked) + 1);
    // Works on the copy, while the test for an existing name below uses the text as it was given.
    const int validation = CAM_name_validate(classId, copy.data(), 1);
    if (CAM_name_exists(classId, checked))
        return ExistingNameCode;
    // Reached only if the name does not exist yet: a name that is both taken and invalid is
    // reported as existing.
    return validation != 0 ? InvalidNameCode : 0;
}

} // namespace Velkor::CamUI
