// "Split": parameterises the host's command that splits a tool path at its
// transfers or, where dividing by holder is switched on, at its collisions,
// with the transfer settings of the pieces. The host opens it by class name
// with a data object whose builder is the command's; the builder stays the
// host's.
#pragma once

#include "CamUI_ToolPathSplit_SchemaRegistrant.hxx"
#include "framework/CamUI_Cstd.hxx"

namespace Velkor::CamBuilder {
class ToolPathSplitBuilder;
}

namespace Velkor::CamUI {

class ToolPathSplit : public Cstd {
    CAMUI_CLASS(ToolPathSplit)
public:
    // Shows the transfer settings for a split at collisions (0), hides them
    // for one at transfers (1); other values change nothing.
    virtual void SetSplitTypeVisibility(int type);

    bool CreateBuilder() override;
    bool okay() override;
    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
    Velkor::CamBuilder::ToolPathSplitBuilder* SplitBuilder() const;
    void CreateWidgets(Velkor::CamBuilder::ToolPathSplitBuilder* builder, bool byHolder);
};

// Whether dividing by holder is switched on: the host variable
// VQII_CAM_DIVIDE_BY_HOLDER set to anything, read the first time it is asked
// and remembered from then on.
bool ToolPathDivideByHolder();

} // namespace Velkor::CamUI
