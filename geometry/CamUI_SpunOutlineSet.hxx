// One set of section planes in the section-plane dialog: a start angle (or
// a point the first plane passes through), the increment between planes
// and their number.
#pragma once

#include "CamUI_SpunOutline_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class SpunOutlineSet;
}

namespace Velkor::CamUI {

class SpunOutlineSet : public Velkor::UICOMP {
    CAMUI_CLASS(SpunOutlineSet)
public:
    void InitCreate(Velkor::CamBuilder::SpunOutlineSet* builder);

    // Each output is optional.
    virtual void GetValues(double* start, double* increment, int* number, Velkor::OM::tag_t* point);
    // 2 planes at angles hides the point, 3 planes through points the start angle.
    virtual void SetType(int type);
    virtual void FocusPoint(bool gained);

    void set_default_configuration() override;
    void on_hijack() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::SpunOutlineSet* GetSetBuilder() const { return m_set; }
    Velkor::UICOMP_double* GetStartAngle() const { return m_startAngle; }
    Velkor::UICOMP_point* GetPoint() const { return m_point; }
    Velkor::UICOMP_double* GetIncrement() const { return m_increment; }
    Velkor::UICOMP_integer* GetNumber() const { return m_number; }

private:
    void ShowSet();

    // The set this row edits, owned by the outline builder.
    Velkor::CamBuilder::SpunOutlineSet* m_set = nullptr;
};

} // namespace Velkor::CamUI
