// The settings of one page of the host's wizard: the Help button's title,
// icon and reference, and the member component the page shows with the data
// object that member gets. The host wizard makes it through its factory,
// fills it with the setters and owns it across the pages.
#pragma once

#include "CamUI_WizcamBaseStepDataObject_SchemaRegistrant.hxx"
#include "framework/CamUI_Export.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamUI {

class CAMUI_EXPORT WizcamBaseStepDataObject : public Velkor::OM::MethodicObject {
    CAMUI_CLASS(WizcamBaseStepDataObject)
public:
    void InitCreate();

    // The string getters answer "" for a value never set.
    const char* GetHelpLabel() const;
    void SetHelpLabel(const char* label);
    const char* GetHelpIcon() const;
    void SetHelpIcon(const char* icon);
    const char* GetHelpURL() const;
    void SetHelpURL(const char* url);
    bool GetHelpVisibility() const;
    void SetHelpVisibility(bool visible);
    bool GetHelpSensitivity() const;
    void SetHelpSensitivity(bool sensitive);
    // The registered class of the page's member component; "" for none.
    const char* GetMemberUIclassName() const;
    void SetMemberUIclassName(const char* className);
    // What the member's init gets; null: this object itself.
    Velkor::OM::MethodicObject* GetMemberDataObject() const;
    void SetMemberDataObject(Velkor::OM::MethodicObject* data);
};

// A string attribute as the getters answer it.
inline const char* WizcamText(const char* text) { return text ? text : ""; }

} // namespace Velkor::CamUI
