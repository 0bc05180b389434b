// A plain label item (text or icon) that customised item lists place.
#pragma once

#include "CamUI_Cstd_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class LabelCi : public Velkor::UICOMP {
    CAMUI_CLASS_LabelCi
};

} // namespace Velkor::CamUI
