// The local return of rough and finish turning: when the tool returns (after
// a distance, a time or a number of passes, cuts or levels), how it moves to
// the return point and what is output there, in an order the user sets in a
// list. The builder's roughing and profiling flags choose the variant shown.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "CamUI_TurnRoughFinishLocalReturn_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnRoughFinishLocalReturn : public CamCiBaseComp {
    CAMUI_CLASS(TurnRoughFinishLocalReturn)
public:
    // Shows the widgets the mode, adjustment, dwell unit and the builder's
    // flags ask for; a count mode the roughing flag withdraws is replaced.
    virtual void SetCompSensitivity();
    // Normalises the builder's output order, shows it and writes it back.
    virtual void UpdateResequenceList();
    // Draws the return point again in the graphics window.
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void on_hijack() override;

    // The property the count field is bound to in `mode`; null outside the count modes.
    static const char* CountProperty(int mode);
    // An order as the builder stored it, made whole: five zeros become the
    // default order, an order of the earlier four items (two zeros) is
    // converted, and anything else that is not an order of the five items
    // is reset. Outside five entries: empty.
    static std::vector<int> NormalisedOrder(const std::vector<int>& stored);
    // The item codes in the order the list rows show them, read from the
    // leading number of each row text (the position the row had when the
    // list was built) and `built`, the order it was built with; empty when
    // the rows are not a reordering of the five.
    static std::vector<int> ShownOrder(const std::vector<std::string>& rows, const std::vector<int>& built);

    Velkor::UICOMP_enum* GetModeEnum() const { return m_localReturnMode; }
    Velkor::UICOMP_button* GetResetButton() const { return m_resetFromRoughing; }
    Velkor::UICOMP_double* GetDistanceField() const { return m_localDistance; }
    Velkor::UICOMP_double* GetTimeField() const { return m_localTime; }
    Velkor::UICOMP_integer* GetCountField() const { return m_localNumberOfPasses; }
    Velkor::UICOMP_enum* GetAdjustmentEnum() const { return m_adjustmentMode; }
    Velkor::UICOMP_double* GetLowerLimitField() const { return m_lowerLimitValue; }
    Velkor::UICOMP_enum* GetLowerUnitEnum() const { return m_lowerLimitMode; }
    Velkor::UICOMP_double* GetUpperLimitField() const { return m_upperLimitValue; }
    Velkor::UICOMP_enum* GetUpperUnitEnum() const { return m_upperLimitMode; }
    Velkor::UICOMP_group* GetAdjustmentGroup() const { return m_adjustmentGroup; }
    Velkor::UICOMP_enum* GetReturnMoveEnum() const { return m_returnMoveMode; }
    PointVisual* GetPointField() const { return m_localReturnPoint; }
    Velkor::UICOMP_group* GetOutputGroup() const { return m_outputOptionsGroup; }
    Velkor::UICOMP_toggle* GetStopToggle() const { return m_stop; }
    Velkor::UICOMP_toggle* GetOpstopToggle() const { return m_opstop; }
    Velkor::UICOMP_toggle* GetOpskipToggle() const { return m_opskip; }
    Velkor::UICOMP_toggle* GetOperatorMessageToggle() const { return m_operatorMessage; }
    Velkor::UICOMP_string* GetOperatorMessageField() const { return m_operatorMessageString; }
    Velkor::UICOMP_enum* GetDwellUnitEnum() const { return m_dwellUnit; }
    Velkor::UICOMP_double* GetDwellField() const { return m_dwell; }
    PostEventsCi* GetStartEvents() const { return m_startPostEvents; }
    PostEventsCi* GetEndEvents() const { return m_endPostEvents; }
    Velkor::UICOMP_list_box* GetResequenceList() const { return m_resequenceOutput; }

private:
    Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* Builder() const;
    // The texts of the two limit-unit enums in the current context.
    void SetLimitUnitTexts(int mode);
    // What `mode` and the adjustment show, with the limit units again.
    void ShowForMode(int mode);
    // The count field bound to the property of `mode` (unbound outside the count modes).
    void BindCountField(int mode);
    // A journalled write of the builder's interface; false when refused
    // (the refusal is reported).
    bool WriteLocalReturn(int operation, int value);
    // A limit-unit enum changed: the new mode, then the limit as a value of it.
    void WriteLimitMode(bool lower);
    // Writes the order the list shows into the builder; whether it changed.
    bool StoreShownOrder();

    // The order the list rows were last built with (not registered: it only
    // reads the rows back).
    std::vector<int> m_shownOrder;
    // The count the builder held before the bound field moved an edit into
    // it, so that a refused write can give it back.
    int m_acceptedCount = 0;
};

} // namespace Velkor::CamUI
