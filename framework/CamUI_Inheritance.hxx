// The Local/Inherited pop-up beside every inheritable value field. Its
// Inherited tooltip names the object the value is inherited from.
#pragma once

#include <string>

#include "CamUI_Inheritance_SchemaRegistrant.hxx"
#include "framework/CamUI_Popup.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamUI {

class Inheritance : public Popup {
    CAMUI_CLASS(Inheritance)
public:
    // Shows entry `index` without notifying the owner.
    virtual void SetUncommittedSelection(int index);
    // The parent's name: looked up again while there is a parameter object and
    // a non-zero index, else as stored. Valid until the next call.
    virtual const char* GetParentName();
    virtual void SetParentSource(Velkor::PARAM* param, int paramIndex);
    virtual void InitChoices();

    void SetPixmap(int index) override;
    bool IsItemDefault(int index) override;
    std::string GetTextTooltip(int index) override;

    void InitCreate(Velkor::PARAM* param, int paramIndex);
    void InitCreate(const char* parentName);

    Velkor::PARAM* GetParamObject() const { return m_paramObject; }
    int GetParamIndex() const { return m_paramIndex; }
};

} // namespace Velkor::CamUI
