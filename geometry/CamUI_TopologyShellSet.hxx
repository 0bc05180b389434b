// The row of one shell set in "Topology": which faces and edges of each class
// the set has (shown highlighted when chosen), and the requests "Unify All"
// and "Reverse All", which the dialog carries out.
#pragma once

#include "CamUI_TopologyShellSet_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class TopologyShellSet : public Velkor::UICOMP {
    CAMUI_CLASS(TopologyShellSet)
public:
    enum UpdateType { NoRequest = 0, UnifyRequest = 1, ReverseRequest = 2 };

    void InitCreate(Velkor::CamBuilder::TopologyShellSet* set);

    virtual int GetNumberOfItems();
    virtual void HighlightShellSet();
    virtual void UpdateShellSetOptions();
    virtual void ShowFaces();
    virtual void ShowEdges();
    // A segment of an edge drawn as temporary chords; the edge's own range when none is given.
    virtual void DrawEdgeSegment(Velkor::OM::tag_t edge, const double* range);
    virtual void DrawEdgeArrow(Velkor::OM::tag_t edge, const double* range);

    void on_hijack() override;
    void focus(bool on) override;
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::TopologyShellSet* GetShellSet() const { return m_rangeBuilder; }
    Velkor::UICOMP_enum* GetFaces() const { return m_faces; }
    Velkor::UICOMP_enum* GetEdges() const { return m_edges; }
    Velkor::UICOMP_button* GetUnifyAll() const { return m_unifyAll; }
    Velkor::UICOMP_button* GetReverseAll() const { return m_reverseAll; }
    int GetUpdateType() const { return m_updateType; }
    void ResetUpdateType() { set_m_updateType(NoRequest); }

private:
    bool IsConsistent() const;
    // The direction marker of a member at the middle of its ranges.
    void MarkDirection(Velkor::OM::tag_t object, int type, const double range[4], int sense);
};

} // namespace Velkor::CamUI
