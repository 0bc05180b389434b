// A planar operation dialog whose "Cut Levels" opens the cut-levels dialog
// by class name on its builder, as the family's dialogs do.
#pragma once

#include "CamUI_TestPlanarOperation_SchemaRegistrant.hxx"
#include "artisan/Builder.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "operations/CamUI_PlanarOperation.hxx"

namespace Velkor::CamUI {

class TestPlanarOperation : public PlanarOperation {
    CAMUI_CLASS(TestPlanarOperation)

public:
    int CutLevelsDialog() override { return EditNamedDialog(this, "Velkor::CamUI::CutLevel", GetBuilder()); }
};

} // namespace Velkor::CamUI
