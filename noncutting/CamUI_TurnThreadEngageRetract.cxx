/*
 * Builds and runs the panel for one engage or retract move of thread turning. InitCreate makes the
 * memory pool and starts the panel, set_default_configuration labels the widgets and binds them to
 * the builder's properties, and update reacts to the two choices. SetCompSensitivity then shows
 * just the values that the chosen type uses. PictureOf forms its picture names in the pool, which
 * implement_destroy gives back.
 */
#include "noncutting/CamUI_TurnThreadEngageRetract.hxx"

#include <initializer_list>

#include "artisan/TurnEngageRetractBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "kernos/Memory.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor::CamUI {

namespace {

// A null widget counts as unchanged, so update can ask about a choice before the tree exists.
bool ThreadEngageRetractChanged(Velkor::UICOMP* widget) { return widget && widget->ask_event() == 2; }

} // namespace

void TurnThreadEngageRetract::InitCreate(Velkor::CamBuilder::TurnThreadEngageRetractBuilder* builder,
                                         const char* title, bool expanded)
{
    if (!builder)
        return;
    // PictureOf answers NcmNoPicture as long as there is no pool, so the pool is made before the
    // panel starts.
    set_m_memoryPool(CreateNamedKeyPool("CamUI::TurnThreadEngageRetract", __LINE__, __FILE__));
    InitTurnGroupPanel(this, builder, title, expanded);
}

Velkor::CamBuilder::TurnThreadEngageRetractBuilder* TurnThreadEngageRetract::Builder() const
{
    return static_cast<Velkor::CamBuilder::TurnThreadEngageRetractBuilder*>(m_compBuilder);
}

bool TurnThreadEngageRetract::IsEngage() const
{
    const Velkor::CamBuilder::TurnThreadEngageRetractBuilder* builder = Builder();
    // Without a builder the move counts as an engage, which still gives PictureOf a word to put in
    // its names.
    return !builder || builder->IsEngage();
}

// The widgets come from the attribute table; set_default_configuration
// names and binds them.
void TurnThreadEngageRetract::implement_init(Velkor::OM::MethodicObject* data)
{
    if (!Builder())
        return;
    create_tree(data, data != nullptr);
}

void TurnThreadEngageRetract::implement_destroy()
{
    // The pool is null when InitCreate had no builder. Clearing the member afterwards keeps a
    // repeated call from deleting the same pool twice.
    if (m_memoryPool)
        CMEM_private_delete_pool(m_memoryPool);
    set_m_memoryPool(nullptr);
}

void TurnThreadEngageRetract::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    Velkor::CamBuilder::TurnThreadEngageRetractBuilder* builder = Builder();
    if (!builder || !m_engageRetractType || !m_moveType || !m_vectorXc || !m_vectorYc || !m_angle)
        return;
    const char* word = builder->IsEngage() ? "Engage" : "Retract";
    static const char* const types[] = {"Automatic", "Vector", "Angle"};
    m_engageRetractType->set_label(word);
    m_engageRetractType->set_choices(3, types);
    // This array is rebuilt on each call, unlike the fixed types above, because its first option
    // repeats the word for this builder's direction.
    const char* const moveTypes[] = {word, "Thread"};
    m_moveType->set_choices(2, moveTypes);
    m_moveType->set_label("Move Type");
    m_vectorXc->set_label("Vector XC");
    m_vectorYc->set_label("Vector YC");
    m_angle->set_label("Angle");
    BindShowingHeld(m_engageRetractType, builder, "engage_retract_type");
    BindShowingHeld(m_vectorXc, builder, "vector_xc");
    BindShowingHeld(m_vectorYc, builder, "vector_yc");
    BindShowingHeld(m_angle, builder, "angle");
    BindShowingHeld(m_moveType, builder, "move_type");
    // Comes last because it reads the type from the widget, which must already have its choices
    // and its bound value.
    SetCompSensitivity();
}

void TurnThreadEngageRetract::SetCompSensitivity()
{
    if (!m_engageRetractType || !m_vectorXc || !m_vectorYc || !m_angle)
        return;
    // Type 1 shows both vector fields and hides the angle, type 2 does the reverse, and type 0
    // (automatic) hides all three.
    const int type = m_engageRetractType->ask_value();
    m_vectorXc->set_visibility(type == VectorType);
    m_vectorYc->set_visibility(type == VectorType);
    m_angle->set_visibility(type == AngleType);
}

Velkor::OM::UpdateResult TurnThreadEngageRetract::update()
{
    Velkor::UICOMP* last = nullptr;
    if (ThreadEngageRetractChanged(m_engageRetractType))
        last = m_engageRetractType;
    // Checked second, so when both choices changed the focus goes to the move type.
    if (ThreadEngageRetractChanged(m_moveType))
        last = m_moveType;
    if (!last)
        return Velkor::OM::UpdateNotHandled;
    SetCompSensitivity();
    keyboard_focus_notify(last, true);
    return Velkor::OM::UpdateHandled;
}

const char* TurnThreadEngageRetract::PictureOf(const Velkor::OM::Object* child)
{
    if (!child || !m_engageRetractType || !m_memoryPool)
        return NcmNoPicture;
    const char* word = IsEngage() ? "engage" : "retract";
    const char* format = nullptr;
    if (child == m_engageRetractType) {
        static const char* const types[] = {"turn_%s_types_automatic", "turn_%s_types_vector",
                                            "turn_%s_types_angle"};
        const int type = m_engageRetractType->ask_value();
        format = type >= 0 && type < 3 ? types[type] : nullptr;
    } else if (child == m_moveType) {
        const int moveType = m_moveType->ask_value();
        // The word is passed twice for the first format: an engage with move type 0 gives
        // "turn_engage_move_types_engage". Formats with a single placeholder use only the first.
        format = moveType == 0 ? "turn_%s_move_types_%s" : moveType == 1 ? "turn_%s_move_types_thread" : nullptr;
    } else if (child == m_vectorXc) {
        format = "turn_%s_vector_xc";
    } else if (child == m_vectorYc) {
        format = "turn_%s_vector_yc";
    } else if (child == m_angle) {
        format = "turn_%s_angle";
    }
    return format ? PooledKey(m_memoryPool, format, word, word) : NcmNoPicture;
}

void TurnThreadEngageRetract::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (gained)
        ShowFocusedPicture(this, PictureOf(child));
}

} // namespace Velkor::CamUI
