/*
 * Edits a turning method: three stocks, a minimum distance and how collisions are displayed. The
 * builder keeps the collision display as one mode number, while the dialog shows it as two
 * choices; ChoicesOfMode() and ModeOfChoices() convert between them. Initialisation shows the
 * builder's mode, update() sends a changed choice through ChangeMode() to a journalled call, and
 * the component queries hand out the stored widgets by item code, leaving other codes to Method.
 */
#include "operations/CamUI_TurnMethod.hxx"

#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/MethodBuilders.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.TurnMethodBuilder" operation 2 (builder tag, mode): the collision display mode.
constexpr int SetCollisionDisplayMode = 2;

// The factory takes a non-const label, hence the cast.
InheritableDouble* TurnMethodStock(const char* label, Velkor::CamBuilder::InheritableDoubleBuilder* builder)
{
    return InheritableDoubleFactory::Create(const_cast<char*>(nat110(label)), builder);
}

} // namespace

Velkor::CamBuilder::TurnMethodBuilder* TurnMethod::GetTurnMethodBuilder() const
{
    return KindBuilder<Velkor::CamBuilder::TurnMethodBuilder>(Velkor::CamBuilder::TurnMethodBuilderClassId);
}

// Splits a mode into two list indexes: 0 gives 0 and 0, 1 gives 1 and 0, 2 gives 0 and 1, 3 gives
// 1 and 1. Mode 2 thus keeps "Insert and Holder" chosen although display is "None". Any other mode
// gives 0 and 0.
void TurnMethod::ChoicesOfMode(int mode, int& display, int& check)
{
    display = mode == 1 || mode == 3 ? 1 : 0;
    check = mode == 2 || mode == 3 ? 1 : 0;
}

// Inverse of ChoicesOfMode() for modes 0 to 3: check contributes 2 and display 1, so display 1
// with check 1 gives 3. A check index other than 0 or 1 gives mode 0.
int TurnMethod::ModeOfChoices(int display, int check)
{
    if (check == 0)
        return display;
    return check == 1 ? 2 + display : 0;
}

void TurnMethod::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TurnMethodBuilder* builder = GetTurnMethodBuilder();
    if (!builder || !m_paramObject)
        return;
    set_m_stockPart(TurnMethodStock("Part", builder->GetStockPartBuilder()));
    set_m_faceStock(TurnMethodStock("Face", builder->GetFaceStockBuilder()));
    set_m_radStock(TurnMethodStock("Radial", builder->GetRadStockBuilder()));
    set_m_turnEngRetMinDist(TurnMethodStock("Min Distance", builder->GetTurnEngRetMinDistBuilder()));

    const char* const displays[] = {"##242None", "Specify"};
    set_m_turnDispCollTog(Velkor::UICOMP_enumFactory::Create("Display Collisions", 2, displays));
    const char* const checks[] = {"Insert only", "Insert and Holder"};
    set_m_turnDispCollOpt(Velkor::UICOMP_enumFactory::Create("Check", 2, checks));
    // Both choices must exist by now, since ShowMode() uses them without a null test; the group
    // below also needs them already stored.
    ShowMode(builder->GetCollisionDisplayMode());
    Velkor::UICOMP* members[] = {m_turnDispCollTog, m_turnDispCollOpt};
    set_m_turnDispGroup(Velkor::UICOMP_groupFactory::Create("", 2, members));
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

// Sets both choices from one mode and hides the check choice unless display is "Specify". Its
// value is set even while hidden, so it reappears with the check part of the mode.
void TurnMethod::ShowMode(int mode)
{
    int display = 0;
    int check = 0;
    ChoicesOfMode(mode, display, check);
    m_turnDispCollTog->set_value(display);
    m_turnDispCollOpt->set_value(check);
    m_turnDispCollOpt->set_visibility(display == 1);
}

bool TurnMethod::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::TurnMethodBuilderClassId);
}

namespace {
// Shared by both component queries so that they agree. The array parameter accepts exactly three
// stocks, matching the 3 passed to OfEach; their order in the callers is part, face, radial.
LayerComponents TurnMethodComponents(int code, Velkor::UICOMP* const (&stocks)[3], Velkor::UICOMP* distance,
                                     Velkor::UICOMP* group)
{
    switch (code) {
    case TurnMethod::CollisionItem: return LayerComponents::Of({group});
    case TurnMethod::MinDistanceItem: return LayerComponents::Of({distance});
    case TurnMethod::StockItem: return LayerComponents::OfEach(stocks, 3);
    default: return {};
    }
}
} // namespace

int TurnMethod::GetComponentCount(int code)
{
    Velkor::UICOMP* const stocks[3] = {m_stockPart, m_faceStock, m_radStock};
    const LayerComponents layer = TurnMethodComponents(code, stocks, m_turnEngRetMinDist, m_turnDispGroup);
    return layer.own ? layer.Count() : Method::GetComponentCount(code);
}

void TurnMethod::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    Velkor::UICOMP* const stocks[3] = {m_stockPart, m_faceStock, m_radStock};
    if (!AnswerLayer(TurnMethodComponents(code, stocks, m_turnEngRetMinDist, m_turnDispGroup), components, count))
        Method::GetComponents(code, itemIndex, components, count);
}

// A mode the builder refuses is shown, and the choices show the mode it kept.
void TurnMethod::ChangeMode(bool displayChanged)
{
    Velkor::CamBuilder::TurnMethodBuilder* builder = GetTurnMethodBuilder();
    if (!builder)
        return;
    const int display = m_turnDispCollTog->ask_value();
    const int mode = ModeOfChoices(display, m_turnDispCollOpt->ask_value());
    // An unchanged mode skips the call, so nothing is journalled for it. Only a real change
    // reaches the builder, and a refusal leaves through ShowMode(), which resets both values and
    // the visibility.
    if (mode != builder->GetCollisionDisplayMode() &&
        RefusedAndReported(
            this,
            Journalled("CAM.TurnMethodBuilder")->Call(SetCollisionDisplayMode, {OM_ask_object_tag(builder), mode}))) {
        ShowMode(builder->GetCollisionDisplayMode());
        return;
    }
    // Only a change of the display choice can alter whether the check choice is shown.
    if (displayChanged)
        m_turnDispCollOpt->set_visibility(display != 0);
}

// The feeds button takes precedence: when it has an event, the collision choices are not looked at
// in that call. Method::update() runs in either case, but its result is returned only if nothing
// was handled here.
Velkor::OM::UpdateResult TurnMethod::update()
{
    bool handled = false;
    Velkor::UICOMP_button* feeds = GetParamFeed();
    if (feeds && feeds->ask_event()) {
        OpenFeeds<Velkor::CamBuilder::TurnMethodBuilder>(Velkor::CamBuilder::TurnMethodBuilderClassId,
                                                         "Velkor::CamUI::FeedsTurn");
        handled = true;
    } else if (m_turnDispCollTog && m_turnDispCollOpt &&
               (m_turnDispCollTog->ask_event() || m_turnDispCollOpt->ask_event())) {
        ChangeMode(m_turnDispCollTog->ask_event() != 0);
        handled = true;
    }
    const Velkor::OM::UpdateResult methodResult = Method::update();
    return handled ? Velkor::OM::UpdateHandled : methodResult;
}

} // namespace Velkor::CamUI
