// A navigator over a pattern topology for the developers' pattern viewer: the
// topology's root container, which the viewer owns, shown in the view-only
// sub-operation navigator.
#pragma once

#include "CamUI_PatternTopol_SchemaRegistrant.hxx"
#include "artisan/PatternDebug.hxx"
#include "frameset/UICOMP.hxx"
#include "pathedit/CamUI_SubopNav.hxx"

namespace Velkor::CamBuilder {
class TPTopolRoot;
}

namespace Velkor::CamUI::Debug {

class TPTopol : public Velkor::UICOMP {
    CAMUI_CLASS(TPTopol)
public:
    void InitCreate(Velkor::Cam::PatternTopology* topology, const char* title);

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    Velkor::OM::UpdateResult update() override;
    const char* AskBlockName() override;

    SubopNav* GetNavigator() const { return m_navigator; }
    Velkor::CamBuilder::TPTopolRoot* GetContainer() const { return m_container; }

private:
    // Made for this viewer alone: nobody else deletes it.
    Velkor::CamBuilder::TPTopolRoot* m_container = nullptr;
};

} // namespace Velkor::CamUI::Debug
