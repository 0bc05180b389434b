/*
 * Stores what one wizard page needs to build itself: help texts and states, the class name of its
 * member component and the data object for that member. The wizard fills it before the step is
 * initialised, because the step reads the class name and the member data at that point. Unset
 * strings come out as "", which the step relies on when it looks at the first character of the
 * class name.
 */
#include "features/CamUI_WizcamBaseStepDataObject.hxx"

namespace Velkor::CamUI {

// Null makes the step pass this object itself to the member's init.
void WizcamBaseStepDataObject::InitCreate() { set_m_memberDataObject(nullptr); }

const char* WizcamBaseStepDataObject::GetHelpLabel() const { return WizcamText(m_helpLabel); }

void WizcamBaseStepDataObject::SetHelpLabel(const char* label) { set_m_helpLabel(label); }

const char* WizcamBaseStepDataObject::GetHelpIcon() const { return WizcamText(m_helpIcon); }

void WizcamBaseStepDataObject::SetHelpIcon(const char* icon) { set_m_helpIcon(icon); }

const char* WizcamBaseStepDataObject::GetHelpURL() const { return WizcamText(m_helpURL); }

void WizcamBaseStepDataObject::SetHelpURL(const char* url) { set_m_helpURL(url); }

bool WizcamBaseStepDataObject::GetHelpVisibility() const { return m_helpVisibility; }

void WizcamBaseStepDataObject::SetHelpVisibility(bool visible) { set_m_helpVisibility(visible); }

bool WizcamBaseStepDataObject::GetHelpSensitivity() const { return m_helpSensitivity; }

void WizcamBaseStepDataObject::SetHelpSensitivity(bool sensitive) { set_m_helpSensitivity(sensitive); }

// An empty answer means that the step creates no member and shows the help group alone.
const char* WizcamBaseStepDataObject::GetMemberUIclassName() const { return WizcamText(m_memberUIclassName); }

// Has an effect on a step only if set before its implement_init, the one place where the step
// reads it.
void WizcamBaseStepDataObject::SetMemberUIclassName(const char* className) { set_m_memberUIclassName(className); }

Velkor::OM::MethodicObject* WizcamBaseStepDataObject::GetMemberDataObject() const { return m_memberDataObject; }

void WizcamBaseStepDataObject::SetMemberDataObject(Velkor::OM::MethodicObject* data) { set_m_memberDataObject(data); }

} // namespace Velkor::CamUI
