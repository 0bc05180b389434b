// The "Divide" dialog of the tool-path commands: divides an operation's tool
// path by cutting time, by cutting distance or at motions the user picks on
// the path, with a clearance plane and the events output between the divided
// paths. The host opens it with a data object holding the command's builder
// and commits that builder on Apply; the builder stays the host's.
#pragma once

#include <vector>

namespace Velkor {
class PATH_entity;
class PATH_event;
} // namespace Velkor

#include "CamUI_ToolPathDivide_SchemaRegistrant.hxx"
#include "framework/CamUI_Cstd.hxx"

namespace Velkor::CamBuilder {
class ToolPathDivideBuilder;
}

namespace Velkor::CamUI {

class ToolPathDivide : public Cstd {
    CAMUI_CLASS(ToolPathDivide)
public:
    // The values of "Divide Method".
    enum DivideType : int { CuttingTime = 0, CuttingDistance = 1, SelectedMotions = 2 };

    // Shows the fields of `type` and what the path display draws for it.
    virtual void SetDivideTypeVisibility(int type);
    // Selects the motions at the builder's dividing positions.
    virtual void SelectDivideEvents();

    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;
    bool okay() override;
    int on_apply() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    // The selected events as the dialog last passed them to the builder.
    std::vector<Velkor::PATH_event*> SelectedEvents() const;
    // What draws the operation's path while motions are selected.
    PathDisplay* GetPathDisplay() const { return m_pathDisplay; }
    PathSelection* GetPathSelection() const { return m_pathSelection; }

private:
    Velkor::CamBuilder::ToolPathDivideBuilder* DivideBuilder() const;
    Velkor::PATH_entity* Path() const;
    void CreateWidgets(Velkor::CamBuilder::ToolPathDivideBuilder* builder);
    void CreateClearancePlane(Velkor::CamBuilder::ToolPathDivideBuilder* builder);
    void HideSelectedMotionsOnClass7();
    // The motion that stands for dividing position `position`: the event
    // there, else the next motion, else the previous one; null past the end.
    Velkor::PATH_event* MotionAtPosition(int position) const;
    int PositionOf(Velkor::PATH_event* event) const;
    // The builder's entry that stands for `event`, -1 when none does.
    int EntryOf(Velkor::PATH_event* event) const;
    // Removes every entry that stands for `event`; false when the builder refused one.
    bool RemoveEntriesOf(Velkor::PATH_event* event);
    void StoreSelectedEvents(Velkor::PATH_event** events, int count);
    Velkor::OM::UpdateResult OnSelectionChanged();
    void OnClearancePlaneChanged();
    // Selects again what the builder holds after it refused a change.
    void ReselectFromBuilder();
};

} // namespace Velkor::CamUI
