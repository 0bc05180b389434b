// One event row of the wire-EDM "Events" list: on which pass, where (a
// picked point, or a distance from the start or the end) and which
// user-defined events, bound to an in-path event builder, with a graphics
// label at the point.
#pragma once

#include "CamUI_InPathEventData_SchemaRegistrant.hxx"
#include "framework/CamUI_CamListItem.hxx"

namespace Velkor::CamUI {

class InPathEventData : public CamListItem {
    CAMUI_CLASS(InPathEventData)
public:
    // The methods, by choice.
    static constexpr int AtPoint = 0;
    static constexpr int DistanceFromStart = 1;
    static constexpr int DistanceFromEnd = 2;
    // The pass option offers "All" and at most this many passes.
    static constexpr int MaxPassChoices = 999;

    // Keeps the builder and whether the row is a seed (which takes no values
    // from its builder), then init on the builder and post_init.
    void InitCreate(Velkor::CamBuilder::InPathEventDataBuilder* builder, bool seed);

    void ClearParentBuilders() override;
    // The pass option's choice and the point field's point tag.
    virtual void GetPassAndPoint(int& pass, Velkor::OM::tag_t& point);
    // The point field's title, and the label at its point.
    virtual void SetLabel(const char* name);

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    // Marks a row added while the dialog is open (logged), until its builder is valid.
    void MarkNew(bool isNew);

    Velkor::CamBuilder::InPathEventDataBuilder* GetEventBuilder() const { return m_builder; }
    bool IsSeed() const { return m_seed; }
    bool IsNewItem() const { return m_isNewItem; }
    Velkor::UICOMP_enum* GetPassComp() const { return m_pass; }
    Velkor::UICOMP_enum* GetMethodComp() const { return m_method; }
    Velkor::UICOMP_double* GetDistanceComp() const { return m_distance; }
    Velkor::UICOMP_point* GetPointComp() const { return m_point; }
    Velkor::UICOMP_button* GetEventsButton() const { return m_udeSet; }
    DisplayLabel* GetEventLabel() const { return m_udeLabel; }

private:
    void ShowMethodFields(int method);
    void EditEvents();
};

// Opens the events editor on `events` (a `Velkor::CamBuilder::UdeSet`) under
// an undo mark: the editor writes each change at once, so a cancelled edit
// goes back to the mark and keeps none of them; a refused return to the mark
// is reported on the dialog of `row`. Answers the editor's result.
int EditInPathEvents(const Velkor::UICOMP* row, Velkor::OM::Object* events);

} // namespace Velkor::CamUI
