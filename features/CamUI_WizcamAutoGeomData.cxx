/*
 * Keeps the values behind a wizard page on automatic geometry: the chosen kind, two names, the
 * labels, and whether two of the fields can be used and seen. The getters read the members
 * directly, while the setters go through the set_m_ functions. Strings pass through WizcamText on
 * the way out, so a page can hand them to a widget or test their first character without a null
 * check.
 */
#include "features/CamUI_WizcamAutoGeomData.hxx"

#include "features/CamUI_WizcamBaseStepDataObject.hxx"

namespace Velkor::CamUI {

// Sets nothing itself; the starting values of the members come from elsewhere than this method.
void WizcamAutoGeomData::InitCreate() {}

int WizcamAutoGeomData::GetGeometryType() const { return m_geometryType; }
// Stores the number as given, with no range check, so the caller keeps to the kinds the page
// lists.
void WizcamAutoGeomData::SetGeometryType(int type) { set_m_geometryType(type); }
// Hands out the stored pointer and not a copy, so the caller must not free it.
const char* WizcamAutoGeomData::GetName() const { return WizcamText(m_name); }
void WizcamAutoGeomData::SetName(const char* name) { set_m_name(name); }
const char* WizcamAutoGeomData::GetObjectName() const { return WizcamText(m_objectName); }
void WizcamAutoGeomData::SetObjectName(const char* name) { set_m_objectName(name); }
const char* WizcamAutoGeomData::GetGeometryTypeLabel() const { return WizcamText(m_geometryTypeLabel); }
void WizcamAutoGeomData::SetGeometryTypeLabel(const char* label) { set_m_geometryTypeLabel(label); }
const char* WizcamAutoGeomData::GetNameLabel() const { return WizcamText(m_nameLabel); }
void WizcamAutoGeomData::SetNameLabel(const char* label) { set_m_nameLabel(label); }
const char* WizcamAutoGeomData::GetGroupLabel() const { return WizcamText(m_groupLabel); }
void WizcamAutoGeomData::SetGroupLabel(const char* label) { set_m_groupLabel(label); }
bool WizcamAutoGeomData::GetGeometryTypeSensitivity() const { return m_geometryTypeSensitivity; }
void WizcamAutoGeomData::SetGeometryTypeSensitivity(bool sensitive) { set_m_geometryTypeSensitivity(sensitive); }
bool WizcamAutoGeomData::GetGeometryTypeVisibility() const { return m_geometryTypeVisibility; }
void WizcamAutoGeomData::SetGeometryTypeVisibility(bool visible) { set_m_geometryTypeVisibility(visible); }
bool WizcamAutoGeomData::GetNameSensitivity() const { return m_nameSensitivity; }
void WizcamAutoGeomData::SetNameSensitivity(bool sensitive) { set_m_nameSensitivity(sensitive); }
bool WizcamAutoGeomData::GetNameVisibility() const { return m_nameVisibility; }
void WizcamAutoGeomData::SetNameVisibility(bool visible) { set_m_nameVisibility(visible); }

} // namespace Velkor::CamUI
