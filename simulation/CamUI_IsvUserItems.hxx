// The machine driver's own controls in the simulation control panel: labels,
// text fields, check boxes, radio choices and separators that the driver
// declares in its variables, each keeping its value in a driver variable.
#pragma once

#include "CamUI_IsvUserItems_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class IsvUserItems : public Velkor::UICOMP {
    CAMUI_CLASS(IsvUserItems)
public:
    // Reads the driver's definitions, then builds the block on the builder.
    void InitCreate(Velkor::CamBuilder::IsvControlPanelBuilder* builder, bool mayShow);

    // A run-time request of the driver: the attributes of the item `identifier`.
    void SetUserItem(const char* identifier, const char* attributes);
    int FindItem(const char* identifier) const;
    bool IsItemIdUnused(const char* identifier) const;
    static bool IsValidItemType(const char* type);

    int GetItemCount() const { return m_userItemData.length; }
    IsvUserItemData* GetItemData(int index) const;
    Velkor::UICOMP* GetItemWidget(int index) const;
    const char* GetTitle() const { return m_title ? m_title : ""; }

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
    void ReadDefinitions(Velkor::CamBuilder::IsvControlPanelBuilder* builder);
    void ReadDefinition(const char* element);
    void SetDriverVariable(const char* identifier, const char* value) const;
};

class IsvUserItemData : public Velkor::UICOMP {
    CAMUI_CLASS(IsvUserItemData)
public:
    void InitCreate() { SetDefaults(); }
    void SetDefaults();
    const char* GetType() const { return m_userItemType ? m_userItemType : ""; }
    const char* GetId() const { return m_userItemId ? m_userItemId : ""; }
    const char* GetAttributes() const { return m_userItemAttribute ? m_userItemAttribute : ""; }
    const char* GetLabel() const { return m_labelValue ? m_labelValue : ""; }
    const char* GetStringValue() const { return m_stringValue ? m_stringValue : ""; }
    int GetOptionCount() const { return m_radioList.length; }
    const char* GetOption(int index) const { return m_radioList[index]; }
    int GetWidth() const { return m_widthValue; }
    int GetOrientation() const { return m_orientationValue; }
    int GetValue() const { return m_value; }
    bool GetSensitive() const { return m_sensitiveValue; }

    friend class IsvUserItems;
};

} // namespace Velkor::CamUI
