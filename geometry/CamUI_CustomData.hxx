// A geometry set's own machining data instead of the operation's: a part
// offset, inner and outer tolerances, stocks with an added safe clearance,
// and a cut feed rate, each group switched on by its toggle. Bound to a set
// builder the widgets edit its properties; in the graphics window the block
// is bound to nothing, copies the values of the set it shows and writes what
// the user types back into that set through its owner.
#pragma once

#include "CamUI_CustomData_SchemaRegistrant.hxx"
#include "frameset/Keystroke.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class ICustomData;
}

namespace Velkor::CamUI {

class CustomData : public Velkor::UICOMP, public Velkor::UIFWHelper::IKeystrokeObserver {
    CAMUI_CLASS(CustomData)
public:
    // The valid-item word: which groups the geometry offers.
    static constexpr int ValidPartOffset = 0x8000;
    static constexpr int ValidTolerances = 0x2;
    static constexpr int ValidStock = 0x8;
    static constexpr int ValidFeed = 0x10;
    // What the last event was (m_updateType).
    static constexpr int ToggleChanged = 1;
    static constexpr int ValueChanged = 2;

    void InitCreate(Velkor::CamBuilder::ICustomData* builder, bool forGwif);

    virtual void SetForGwif(bool forGwif);
    virtual bool HasCustomData();
    virtual void CopyFrom(CustomData* other, bool writeFeed);
    virtual int GetPartOffset(bool* on, double* value);
    virtual int GetTolerances(bool* on, double* inner, double* outer);
    // Initial, final, check and drive stock and the added safe clearance.
    virtual int GetStocks(bool* on, double* values);
    virtual int GetFeed(bool* on, double* value, int* unit);
    virtual void UpdateVisibility();
    virtual bool IsShownInGraphicsWindow();
    virtual void SetValidItems(int word);
    virtual void SetValidStock(int word);
    virtual void ReleaseAssociation(CustomData* block);
    virtual bool CommitChangedValue();
    virtual void SetSetNumberLabel(const char* text);
    virtual void SetFeedValue(double value);
    virtual void SetFeedUnit(int unit);

    void OnKeystroke(const Velkor::UICOMP* widget) override;
    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;

    Velkor::UICOMP_label* GetSetNumber() const { return m_setNumber; }
    Velkor::UICOMP_toggle* GetOffsetToggle() const { return m_offsetToggle; }
    Velkor::UICOMP_double* GetPartOffsetField() const { return m_partOffset; }
    Velkor::UICOMP_toggle* GetToleranceToggle() const { return m_toleranceToggle; }
    Velkor::UICOMP_double* GetInnerTolerance() const { return m_innerTolerance; }
    Velkor::UICOMP_double* GetOuterTolerance() const { return m_outerTolerance; }
    Velkor::UICOMP_toggle* GetStockToggle() const { return m_stockToggle; }
    // The five stock fields in the order of GetStocks.
    Velkor::UICOMP_double* GetStockField(int index) const;
    Velkor::UICOMP_toggle* GetFeedToggle() const { return m_feedToggle; }
    Velkor::CamUI::InheritableFeed* GetFeedrate() const { return m_feedrate; }
    Velkor::OM::Object* GetAssociatedComp() const { return m_associatedComp; }
    Velkor::OM::Object* GetChangedObj() const { return m_changedObj; }
    int GetValidItem() const { return m_validItem; }
    int GetValidStockWord() const { return m_validStock; }
    int GetUpdateType() const { return m_updateType; }
    void SetUpdateType(int type) { set_m_updateType(type); }
    bool IsForGwif() const { return m_isForGwif; }

private:
    Velkor::CamBuilder::ICustomData* Data() const;
    bool IsGroupOn(int group);
    void ShowFeedFromBuilder();
};

} // namespace Velkor::CamUI
