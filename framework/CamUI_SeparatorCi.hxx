// A separator item that customised item lists place.
#pragma once

#include "CamUI_Cstd_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class SeparatorCi : public Velkor::UICOMP {
    CAMUI_CLASS_SeparatorCi
};

} // namespace Velkor::CamUI
