// The position list of the hole/boss geometry for the type Hole: one row
// (HolePosition) per set of the builder's hole list, with the columns
// "Geometry" (the row number), "Diameter" and "Depth".
#pragma once

#include <string>
#include <vector>

#include "CamUI_HolePositionList_SchemaRegistrant.hxx"
#include "geometry/CamUI_BasePositionList.hxx"

namespace Velkor::CamUI {

class HolePositionList : public BasePositionList {
    CAMUI_CLASS(HolePositionList)
public:
    void InitCreate(Velkor::CamBuilder::HoleBossGeom* builder);

    BasePosition* CreateSeed(Velkor::CamBuilder::HoleBossSet* set) override;
    int GetColumnNumber() override;
    bool IsAllowedGeometry(Velkor::OM::tag_t entity) override;
    void UpdateRowColumns(BasePosition* row) override;
    void PopulateList() override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;

protected:
    std::vector<std::string> ValueColumns(Velkor::CamBuilder::HoleBossSet* set) override;
    Velkor::CamBuilder::HoleBossSet* NewSet(BasePosition* reference) override;
};

} // namespace Velkor::CamUI
