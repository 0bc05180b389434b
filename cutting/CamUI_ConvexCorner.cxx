/*
 * Offers three ways to treat convex corners in one enum tied to the corner control builder, and
 * shows a picture of the chosen one. Init takes the builder from its data, stores it on the panel
 * and fills the enum from it. A changed value passes through update to the focus handler, which
 * reads the method back from the builder to choose the picture.
 */
#include "cutting/CamUI_ConvexCorner.hxx"

#include "artisan/MillCutParts.hxx"
#include "cutting/CamUI_CornerPanelSupport.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

void ConvexCorner::InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int, int)
{
    InitCreateOnCompBuilder(this, builder);
}

Velkor::CamBuilder::CornerControlBuilder* ConvexCorner::Builder() const { return CornerBuilderOf(*this); }

void ConvexCorner::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::CornerControlBuilder* builder = CornerBuilderOfData(data);
    if (!builder)
        return;
    SetCompBuilder(builder);
    const char* const methods[] = {"Roll Around", "Extend and Trim", "Extend"};
    set_m_convexCorner(Velkor::UICOMP_enumFactory::Create("Convex Corners", 3, methods));
    m_convexCorner->set_value(builder->GetConvexCornerMethod());
    m_convexCorner->set_parent_builder(builder, "corner_control_method");
}

void ConvexCorner::SetCompSensitivity() {}

Velkor::OM::UpdateResult ConvexCorner::update()
{
    if (!m_convexCorner || m_convexCorner->ask_event() != Velkor::UIFW_EVENT_CHANGED)
        return Velkor::OM::UpdateNotHandled;
    SetCompSensitivity();
    // The picture follows the new method.
    keyboard_focus_notify(m_convexCorner, true);
    return Velkor::OM::UpdateHandled;
}

void ConvexCorner::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    static constexpr const char* methodPictures[] = {"corner_control_method_roll_around",
                                                     "corner_control_method_extend_trim",
                                                     "corner_control_method_extend"};
    Velkor::CamBuilder::CornerControlBuilder* builder = Builder();
    const int method = builder ? builder->GetConvexCornerMethod() : -1;
    // The range check guards the table: method 1 gives the extend-and-trim picture, while a
    // missing builder gives -1 and so no picture.
    const char* picture = method >= 0 && method < 3 ? methodPictures[method] : nullptr;
    // With a null widget the entry is skipped, so the old image stays and the parent is still
    // told.
    NotifyCornerPanelFocus(*this, child, gained, {{picture ? m_convexCorner : nullptr, picture}});
}

} // namespace Velkor::CamUI
