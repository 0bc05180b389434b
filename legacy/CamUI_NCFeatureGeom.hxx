// The geometry-group dialog of the host's NC-feature groups: the plain
// geometry group, except that item -4711 shows nothing. Its two subclasses
// make their group builder through the host's journaling C interface when
// the host opens them without one.
#pragma once

#include "CamUI_NCFeatureGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"
#include "legacy/CamUI_ScriptApiBuilders.hxx"

namespace Velkor::CamUI {

class NCFeatureGeom : public FeatureGeom {
    CAMUI_CLASS(NCFeatureGeom)
public:
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;

protected:
    // The builder `call` makes for the current setup and the dialog's group
    // becomes the dialog's; false when the call fails.
    bool CreateBuilderThrough(ScriptApiBuilderCall call);
};

} // namespace Velkor::CamUI
