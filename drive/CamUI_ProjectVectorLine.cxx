/*
 * Edits the line of a projection vector through a vector and a point widget bound to one
 * ProjVecCiBuilder. implement_init creates both from the builder's current values, and update then
 * keeps them together by moving the point to the vector's origin whenever the vector reports an
 * event.
 */
#include "drive/CamUI_ProjectVectorLine.hxx"

#include "artisan/DriveGeometryBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_ProjVecCi.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

void ProjectVectorLine::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::ProjVecCiBuilder>(static_cast<Velkor::OM::Object*>(data),
                                                                   Velkor::CamBuilder::ProjVecCiBuilderClassId);
    // A builder of another class, or one without its parameter object, leaves the dialog without
    // widgets; update therefore tests the pointers before use.
    if (!builder || !builder->GetParamObject())
        return;
    SetCompBuilder(builder);
    set_m_focalDirection(Velkor::UICOMP_vectorFactory::Create("Specify Vector", builder->GetVector(), 2));
    m_focalDirection->set_option(3);
    m_focalDirection->set_parent_builder(builder, "vector");
    set_m_focalPoint(Velkor::UICOMP_pointFactory::Create("Specify Point", builder->GetPoint(), 2, false));
    m_focalPoint->set_scope(3);
    m_focalPoint->set_parent_builder(builder, "point");
    m_focalPoint->SetStepStatus(1);
    // The title follows the type the builder holds when the dialog opens; for types other than the
    // two line types none is set here.
    if (builder->GetType() == ProjVecCi::AwayFromLine)
        set_title("Away from Line");
    else if (builder->GetType() == ProjVecCi::TowardLine)
        set_title("Toward Line");
    Velkor::UICOMP* members[] = {m_focalDirection, m_focalPoint};
    set_m_group(Velkor::UICOMP_groupFactory::Create(nat110("Project Vector"), 2, members));
    m_group->set_expanded(true);
}

// The line passes through the point the vector starts at.
Velkor::OM::UpdateResult ProjectVectorLine::update()
{
    // Events of the point alone are left unhandled, so a point picked afterwards stays where it
    // was put.
    if (!m_focalDirection || !m_focalDirection->ask_event())
        return Velkor::OM::UpdateNotHandled;
    double origin[3];
    m_focalDirection->ask_origin(origin);
    if (m_focalPoint)
        m_focalPoint->set_point(origin);
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
