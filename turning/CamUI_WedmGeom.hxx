// The wire-EDM geometry group dialog: the machining parameters a wire-EDM
// group holds for its operations to inherit, on the widget set of the
// wire-EDM operation dialog, with the group's own differences: a corner
// button among the machining-parameter buttons, the end-of-path events row,
// every point panel made, no cut pattern and no stock per pass.
#pragma once

#include "CamUI_WedmGeom_SchemaRegistrant.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "framework/CamUI_Param.hxx"
#include "turning/CamUI_WedmWidgetSet.hxx"

namespace Velkor::CamBuilder {
class WedmGeomBuilder;
class WedmCutParameters;
class WedmCustomBoundaryDataBuilder;
class NcmWedmBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class WedmGeom : public Param {
    CAMUI_CLASS(WedmGeom)
public:
    using Builder = Velkor::CamBuilder::WedmGeomBuilder;
    static constexpr const char* BuilderInterface = "CAM.WedmGeomBuilder";
    static constexpr int ConvexCornerOperation = 21;
    static constexpr int CollectionOperation = 23;
    static constexpr int InPathEventsKind = 1;
    static constexpr bool HasMachParamsCornerButton = true;
    static constexpr bool AlwaysCreatesPoints = true;

    virtual void ReadGeometry();
    virtual void UpdateVisibilities();

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    // The cut type of the group's parameter object (0 without one).
    int CutType() const;
    Builder* GetWedmBuilder() const;
    Velkor::CamBuilder::WedmCutParameters* GetWedmCut() const;
    Velkor::CamBuilder::NcmWedmBuilder* GetWedmNcm() const;
    // "Cutting Parameters" by cut type; "Corners" and "Non Cutting Moves"
    // are the operation dialog's.
    static ItemListWriter CuttingItems(int cutType);
    static const WedmLabels& Labels();
    // Where the temporary geometry feature is kept while it exists.
    static const WedmFeaturePlace& FeaturePlace() { return WedmFeatureGeomPlace; }

#define CAMUI_WEDM_GETTER(Type, member, Getter)                                                                        \
    Type* Getter() const { return member; }
    CAMUI_WEDM_ATTRIBUTES(CAMUI_WEDM_GETTER)
#undef CAMUI_WEDM_GETTER

private:
    friend struct WedmWidgetSet<WedmGeom>;
    static Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* FirstCustomBoundaryData(Builder* builder);
    LayerComponents OwnComponents(int code);
    // The group keeps no stock per pass: its pass counts and wire diameter
    // reach their builders through their fields alone.
    void PassesChanged(InheritableInt*) {}
    void WireDiameterChanged() {}
    int RunCuttingDialog();
    int RunCornerDialog();
    int RunMoveDialog();
};

} // namespace Velkor::CamUI
