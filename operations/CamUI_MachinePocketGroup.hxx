// The tool pocket group of the machine view: pocket id, the adjust and
// cutcom registers (same as the pocket id, or specified), the holding
// systems that fit the pocket as a row list, and the channel.
#pragma once

#include "CamUI_MachinePocketGroup_SchemaRegistrant.hxx"
#include "framework/CamUI_Param.hxx"

namespace Velkor::CamBuilder {
class MachinePocketGroupBuilder;
}

namespace Velkor::CamUI {

class HoldingSystem;

class MachinePocketGroup : public Param {
    CAMUI_CLASS(MachinePocketGroup)
public:
    static constexpr int BuilderOperation = 41;
    static constexpr int PictureItem = 9801;
    static constexpr int PocketIdItem = 9802;
    static constexpr int RegisterItem = 9803;
    static constexpr int HoldingSystemsItem = 9804;
    static constexpr int ChannelItem = 4198;
    // The parameter index of the holding-system names the pocket stores.
    static constexpr int HoldingSystemNamesIndex = 2029;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    // One row per holding-system name of the parameter object, none selected.
    virtual void PopulateHoldingSystems();

    Velkor::UICOMP_enum* GetAdjustIdEnum() const { return m_adjustIdEnum; }
    InheritableInt* GetAdjustId() const { return m_adjustId; }
    Velkor::UICOMP_enum* GetCutcomIdEnum() const { return m_cutcomIdEnum; }
    InheritableInt* GetCutcomId() const { return m_cutcomId; }
    InheritableInt* GetPocketId() const { return m_pocketId; }
    Velkor::UICOMP_list* GetHoldingSystemsList() const { return m_holdingSystemsList; }
    Velkor::UICOMP_enum* GetChannelEnum() const { return m_channelEnum; }

    // The Add button's row: a holding system on a new builder, or null (the
    // host's refusal reported) when the host makes no builder.
    HoldingSystem* CreateHoldingSystemRow(std::vector<std::string>* texts);

private:
    Velkor::CamBuilder::MachinePocketGroupBuilder* PocketBuilder() const;
    LayerComponents PocketComponents(int code) const;
    Velkor::UICOMP_enum* CreateRegisterChoice(const char* label, int modeOperation);
    // Operation 8: the host's answer, the new builder's tag in `made`.
    int MakeSystemBuilder(int index, const char* name, Velkor::OM::tag_t* made);
    // A row on that builder; null when the tag names none.
    HoldingSystem* RowOnSystemBuilder(Velkor::OM::tag_t made);
    // Operation 8 and its row; raises the host's code when it makes none.
    HoldingSystem* NewHoldingSystemRow(int index, const char* name);
    void CreateHoldingSystemsList();
    void CreateChannelChoice();
};

} // namespace Velkor::CamUI
