// The floor-and-wall milling operation dialog: floor milling with the wall
// blank thickness, which offers the "Profile" cut pattern that floor
// milling hides.
#pragma once

#include "CamUI_FloorWallMilling_SchemaRegistrant.hxx"
#include "operations/CamUI_FloorMilling.hxx"

namespace Velkor::CamBuilder {
class FloorWallMillingBuilder;
}

namespace Velkor::CamUI {

class FloorWallMilling : public FloorMilling {
    CAMUI_CLASS(FloorWallMilling)
public:
    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void UpdateItemSensitivity(int code, bool hide) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    int CuttingDialog() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::FloorWallMillingBuilder* GetFloorWallMillingBuilder() const;

protected:
    bool OffersProfilePattern() const override { return true; }

private:
    LayerComponents WallComponents(int code) const;
};

} // namespace Velkor::CamUI
