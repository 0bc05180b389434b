// One in-path event set of a wire-EDM operation in the "In Path Events"
// list: a button that opens the user-defined events editor on the set's
// events, and a toggle for whether the set is output. Both go to the set
// through its journalled operations at once.
#pragma once

#include "CamUI_InPathEventSetData_SchemaRegistrant.hxx"
#include "framework/CamUI_CamListItem.hxx"

namespace Velkor::CamUI {

class InPathEventSetData : public CamListItem {
    CAMUI_CLASS(InPathEventSetData)
public:
    // The events available to an in-path event set (UdeSet::ReinitAvailableSet).
    static constexpr int InPathEventKind = 4;
    static constexpr int InPathEventType = 6;

    // Keeps the set, then init on it and post_init.
    void InitCreate(Velkor::CamBuilder::InPathEventSetData* set);

    // The row lets go of nothing: the operation's builder keeps the set.
    void ClearParentBuilders() override;
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::CamBuilder::InPathEventSetData* GetSetBuilder() const { return m_builder; }
    Velkor::UICOMP_button* GetUdeSetButton() const { return m_udeSet; }
    Velkor::UICOMP_toggle* GetOutputToggle() const { return m_output; }

private:
    // Opens the events editor on the set's events; a set without them, or
    // one the host does not hand out, is reported and opens nothing.
    void EditEvents();
};

} // namespace Velkor::CamUI
