// The in-process workpiece as a blank: where it is copied from, choosing
// that source, the state of the local copy and updating it from the source.
#pragma once

#include "CamUI_BlankIpw_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class BlankIpwBuilder;
}

namespace Velkor::CamUI {

class BlankIpw : public Velkor::UICOMP {
    CAMUI_CLASS(BlankIpw)
public:
    virtual void HighlightIpw();
    virtual void GetTypeName(const char** name, const char** picture);
    virtual void UpdateSourceInfo();
    // Each an SM_alloc string the caller frees.
    virtual char* GetSourcePartText();
    virtual char* GetSourceGroupText();
    virtual char* GetStatusText();

    void set_visibility(bool visible) override;
    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;

    Velkor::UICOMP_button* GetSourceSelect() const { return m_sourceSelect; }
    Velkor::UICOMP_button* GetLocalUpdate() const { return m_localUpdate; }
    Velkor::UICOMP_label* GetSourcePart() const { return m_sourcePart; }
    Velkor::UICOMP_label* GetIpwSource() const { return m_ipwSource; }
    Velkor::UICOMP_label* GetLocalStatus() const { return m_localStatus; }

private:
    Velkor::CamBuilder::BlankIpwBuilder* IpwBuilder() const;
    void UpdateLocalFromSource(Velkor::CamBuilder::BlankIpwBuilder* builder);
};

} // namespace Velkor::CamUI
