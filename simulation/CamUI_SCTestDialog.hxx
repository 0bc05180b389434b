// The developers' test dialogs of the smart selection collectors: a selection
// into one collector, and a main dialog that runs it on either of two
// collectors of the work part. Neither shows or keeps what it asks.
#pragma once

#include "CamUI_SCTestDialog_SchemaRegistrant.hxx"
#include "blocks/ScSelection.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class CAMUI_EXPORT SCTestDialog : public Velkor::UICOMP {
    CAMUI_CLASS(SCTestDialog)
public:
    void set_default_configuration() override;
    void set_data_from_customer_default() {}
    Velkor::OM::UpdateResult update() override;
    // Walks the collector the selection holds.
    virtual void DebugSC();
};

class SCTestMain : public Velkor::UICOMP {
    CAMUI_CLASS(SCTestMain)
public:
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::SELECT_OBJECT_list* GetList1() const { return m_selList1; }
    Velkor::SELECT_OBJECT_list* GetList2() const { return m_selList2; }
    Velkor::SC_collector* GetCollector1() const { return m_collector1; }
    Velkor::SC_collector* GetCollector2() const { return m_collector2; }
    void SetList1(Velkor::SELECT_OBJECT_list* list);
    void SetList2(Velkor::SELECT_OBJECT_list* list);
    void SetCollector1(Velkor::SC_collector* collector);
    void SetCollector2(Velkor::SC_collector* collector);
};

// Asks a collector what it holds, section by section, and discards the answers.
void WalkCollector(Velkor::SC_collector* collector);

} // namespace Velkor::CamUI
