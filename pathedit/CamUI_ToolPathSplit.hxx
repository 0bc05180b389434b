// "Split": parameterises the host's command that splits a tool path at its
// transfers or, where dividing by holder is switched on, at its collisions,
// with the transfer settings of the pieces. The host opens it by class name
// with a data object whose builder is the command's; the builder stays the
// host's.
#pragma once

#include "CamUI_ToolPathSplit_SchemaRegistrant.hxx"
#include "framework/CamUI_Cstd.hxx"

namespace Velkor::CamUI {

class ToolPathSplit : public Cstd {
    CAMUI_CLASS(ToolPathSplit)
public:
    // The values of "Divide at" as the builder holds them.
    enum SplitType : int { Collision = 0, Transfer = 1 };

    // Shows the transfer settings for a split at collisions, hides them for
    // one at transfers; other values change nothing.
    virtual void SetSplitTypeVisibility(int type);

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
};

// Whether dividing by holder is switched on (the environment of the host,
// read the first time it is asked and remembered from then on).
bool ToolPathDivideByHolder();

} // namespace Velkor::CamUI
