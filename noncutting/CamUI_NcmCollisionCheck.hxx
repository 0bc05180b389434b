// The "Collision Check" option of the non-cutting moves: one toggle on the
// dialog's builder. The other single-option panels follow its pattern.
#pragma once

#include "CamUI_NcmComp_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_toggle;
}

namespace Velkor::CamUI {

class NcmCollisionCheck : public NcmComp {
    CAMUI_CLASS(NcmCollisionCheck)
public:
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_toggle* GetCollisionCheck() const { return m_collisionCheck; }
};

} // namespace Velkor::CamUI
