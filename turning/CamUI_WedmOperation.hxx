// The wire-EDM operation dialog: geometry and inner boundary, slug checking,
// passes, wire and planes, cut direction, stop points, corners, leads,
// cutter compensation, the global stop point, feeds, events, tab points and
// the motion-output and wire-status panels; three sub-dialogs ("Cutting
// Parameters", "Corners", "Non Cutting Moves") show more of its items.
#pragma once

#include "CamUI_WedmOperation_SchemaRegistrant.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "framework/CamUI_Operation.hxx"
#include "turning/CamUI_WedmWidgetSet.hxx"

namespace Velkor::CamBuilder {
class WedmOperationBuilder;
class WedmCutParameters;
class WedmCustomBoundaryDataBuilder;
class NcmWedmBuilder;
class StockPerPassBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class WedmOperation : public Operation {
    CAMUI_CLASS(WedmOperation)
public:
    using Builder = Velkor::CamBuilder::WedmOperationBuilder;
    static constexpr const char* BuilderInterface = "CAM.WedmOperationBuilder";
    // "CAM.OperationCollection" operation that hands out a wire-EDM operation builder.
    static constexpr int CollectionOperation = 26;
    static constexpr int ConvexCornerOperation = 21;
    // What the shared widget set makes differently in the geometry group.
    static constexpr int InPathEventsKind = 2;
    static constexpr bool HasMachParamsCornerButton = false;
    static constexpr bool AlwaysCreatesPoints = false;

    virtual void ReadGeometry();
    virtual void UpdateVisibilities();
    virtual bool IsOverlapApplicable();

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    // The cut type of the operation's parameter object (0 without one).
    int CutType() const;
    Builder* GetWedmBuilder() const;
    Velkor::CamBuilder::WedmCutParameters* GetWedmCut() const;
    Velkor::CamBuilder::NcmWedmBuilder* GetWedmNcm() const;
    // The sub-dialogs' item lists by cut type.
    static ItemListWriter CuttingItems(int cutType);
    static ItemListWriter CornerItems();
    static ItemListWriter MoveItems(int cutType);
    static const WedmLabels& Labels();
    // Where the temporary geometry feature is kept while it exists.
    static const WedmFeaturePlace& FeaturePlace() { return WedmAttributePlace; }

#define CAMUI_WEDM_GETTER(Type, member, Getter) \
    Type* Getter() const { return member; }
    CAMUI_WEDM_ATTRIBUTES(CAMUI_WEDM_GETTER)
#undef CAMUI_WEDM_GETTER
    CutPattern* GetCutPattern() const { return m_cutPattern; }

private:
    friend struct WedmWidgetSet<WedmOperation>;
    static Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* FirstCustomBoundaryData(Builder* builder);
    LayerComponents OwnComponents(int code);
    Velkor::CamBuilder::StockPerPassBuilder* StockPerPass() const;
    void PassesChanged(InheritableInt* field);
    void WireDiameterChanged();
    int RunCuttingDialog();
    int RunCornerDialog();
    int RunMoveDialog();
};

} // namespace Velkor::CamUI
