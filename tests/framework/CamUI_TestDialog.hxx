// A dialog on the customisable base that owns three parameter items:
// 501 a toggle, 502 an integer and a double side by side, 503 nothing.
#pragma once

#include "CamUI_TestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Cstd.hxx"

namespace Velkor::CamUI {

class TestDialog : public Cstd {
    CAMUI_CLASS(TestDialog)
public:
    static constexpr int ToggleItem = 501;
    static constexpr int PairItem = 502;
    static constexpr int EmptyItem = 503;

    // What the next dialog does when it has no builder of its own.
    static inline bool createsBuilder = false;
    static inline bool pausesJournal = false;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::JAM::JournalPauser* CreateJournalPauser() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;

    Velkor::UICOMP_toggle* Toggle() const { return m_toggle; }
};

} // namespace Velkor::CamUI
