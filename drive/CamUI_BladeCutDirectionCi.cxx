/*
 * Offers the cut directions a blade can have and keeps the blade on one of them.
 * OfferedBladeCutDirections is the table of rules; SetCompSensitivity feeds it the builder's drive
 * method, pattern and roughing start, shows the matching options and, if the held direction is
 * gone, moves builder and widget to another. InitCreate must store the builder before init, since
 * implement_init ignores its argument and reads the stored one.
 */
#include "drive/CamUI_BladeCutDirectionCi.hxx"

#include "artisan/BladeBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int BladeDirectionCount = 5;

Velkor::CamBuilder::Blade* BladeOf(const CamCiBaseComp* panel)
{
    // The cast is unchecked and relies on InitCreate having stored a Blade as the panel's builder.
    return static_cast<Velkor::CamBuilder::Blade*>(panel->GetCompBuilder());
}

} // namespace

// Drive methods 150 and 160 go by the pattern alone; for others the start decides as well. With
// method 130 and start 3, pattern 2 offers climb only and pattern 7 mixed only. A start outside 1
// to 6 offers nothing.
BladeCutDirections OfferedBladeCutDirections(int driveMethod, int pattern, int start)
{
    const bool parallel = pattern == 1 || pattern == 7;
    BladeCutDirections offered;
    if (driveMethod == 150 || driveMethod == 160) {
        offered.climb = offered.conventional = pattern == 30 || pattern == 2;
        offered.mixed = parallel;
        return offered;
    }
    switch (start) {
    case 1:
    case 6:
        offered.conventional = pattern == 2;
        offered.mixed = parallel;
        break;
    case 2:
    case 5:
        offered.climb = offered.conventional = parallel;
        offered.mixed = pattern == 2;
        break;
    case 3:
    case 4:
        offered.climb = pattern == 2;
        offered.mixed = parallel;
        break;
    default:
        break;
    }
    return offered;
}

void BladeCutDirectionCi::InitCreate(Velkor::CamBuilder::Blade* builder, int driveMethod)
{
    if (!builder || !builder->GetParamObject())
        return;
    SetCompBuilder(builder);
    set_m_driveMethod(driveMethod);
    init(builder->GetParamObject());
    post_init();
}

void BladeCutDirectionCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::Blade* builder = BladeOf(this);
    if (!builder)
        return;
    const char* const directions[BladeDirectionCount] = {"Climb", "Conventional", "##01Forward", "Reverse",
                                                         "##03Mixed"};
    set_m_bladeCutDirection(Velkor::UICOMP_enumFactory::Create("Cut Direction", BladeDirectionCount, directions));
    m_bladeCutDirection->set_value(builder->GetCutDirectionValue());
    m_bladeCutDirection->set_parent_builder(builder, "cut_direction");
    m_bladeCutDirection->set_option_visibility(Forward, false);
    m_bladeCutDirection->set_option_visibility(Reverse, false);
    SetCompSensitivity();
}

// With none of the three offered the blade keeps its direction: the search
// for another ends with the fifth choice.
void BladeCutDirectionCi::SetCompSensitivity()
{
    Velkor::CamBuilder::Blade* builder = BladeOf(this);
    if (!builder || !m_bladeCutDirection)
        return;
    // A blade without a cut direction object counts as start 0, for which the table offers nothing
    // unless the drive method is 150 or 160.
    const int start = builder->GetCutDirection() ? builder->GetCutDirection()->GetCutStart() : 0;
    const BladeCutDirections directions =
        OfferedBladeCutDirections(builder->GetDriveMethodType(), builder->GetCutPattern(), start);
    // Indexed by Direction, so the two false entries keep Forward and Reverse hidden on every
    // pass.
    const bool offered[BladeDirectionCount] = {directions.climb, directions.conventional, false, false,
                                               directions.mixed};
    for (int option = 0; option < BladeDirectionCount; ++option)
        m_bladeCutDirection->set_option_visibility(option, offered[option]);
    const int current = builder->GetCutDirectionValue();
    // The range test comes first because the held value is used as an index into `offered`.
    if (current >= 0 && current < BladeDirectionCount && offered[current]) {
        m_bladeCutDirection->set_value(current);
        return;
    }
    // The search runs in option order: a blade holding Mixed (4) whose pattern now allows climb
    // and conventional gets Climb (0), in the builder as well as in the widget.
    for (int option = 0; option < BladeDirectionCount; ++option)
        if (offered[option]) {
            builder->SetCutDirectionValue(option);
            m_bladeCutDirection->set_value(option);
            return;
        }
}

Velkor::OM::UpdateResult BladeCutDirectionCi::update() { return UpdateOnFirstWidget(m_bladeCutDirection); }

int BladeCutDirectionCi::ask_num_dialog_items() { return OneDialogItem(); }

void BladeCutDirectionCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_bladeCutDirection); }

} // namespace Velkor::CamUI
