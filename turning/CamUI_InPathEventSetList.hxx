// The "In Path Events" dialog of a wire-EDM operation: the event sets the
// operation outputs at the start and at the end of every pass, two rows a
// pass, each with its events and whether it is output. Opened by class name
// on the operation's builder; rows are neither added nor deleted.
#pragma once

#include <string>

#include "CamUI_InPathEventSetList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamList.hxx"

namespace Velkor {
class UICOMPJA_list;
}

namespace Velkor::CamBuilder {
class InPathEventSetData;
class WedmOperationBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class InPathEventSetList : public CamList {
    CAMUI_CLASS(InPathEventSetList)
public:
    // The names of the user-defined events of `events`, joined with commas;
    // `text` is left empty without a list or events.
    virtual void DescribeEvents(Velkor::UICOMPJA_list* events, std::string& text);
    // One row a set found for every pass of the journal list (two sets a
    // pass) and location; nothing without an operation builder.
    virtual void PopulateList();

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    // The operation's builder, or null for a dialog opened on anything else.
    Velkor::CamBuilder::WedmOperationBuilder* GetOperationBuilder() const;
    Velkor::CamBuilder::InPathEventSetData* GetSeedSet() const { return m_seedSet; }

private:
    // The seed row's set, made for this dialog and deleted with it.
    Velkor::CamBuilder::InPathEventSetData* m_seedSet = nullptr;
};

} // namespace Velkor::CamUI
