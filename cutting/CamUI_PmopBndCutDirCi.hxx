// The boundary cut direction of the planar operations.
#pragma once

#include "cutting/CamUI_BndCutDirCi.hxx"

namespace Velkor::CamUI {

class PmopBndCutDirCi : public BndCutDirCi {
    CAMUI_CLASS(PmopBndCutDirCi)
public:
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::CutDirectionBuilder* builder);
};

} // namespace Velkor::CamUI
