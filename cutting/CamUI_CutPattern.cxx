/*
 * Offers the cut patterns as a choice list and keeps the list and a cut pattern builder in
 * agreement. The builder decides which patterns are offered; without one, the mask of the current
 * mode does. The value travels in one of two ways: with curve-offset patterns off, the list is
 * bound to the builder's "cut_pattern", and with them on it is unbound, so the code copies the
 * builder's value in and update() writes the user's choice back. Hiding choices can change the
 * selection, so visibility and value have to be handled together. The property methods expose the
 * label, the mode and the visibility of the options for customisation.
 */
#include "cutting/CamUI_CutPattern.hxx"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "artisan/CutPattern.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Property.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machenv/CamEnvironment.hxx"
#include "framework/CamUI_BoundField.hxx"

namespace Velkor::CamUI {

namespace {

// The property name identifies the option when a property is set, so it must be unique in the
// table. Bitmaps may repeat, as the concentric and radial patterns show.
struct PatternOption {
    const char* label;
    const char* bitmap;
    const char* property;
};

// Index = choice index = the builder's value.
constexpr PatternOption PatternOptions[] = {
    {"##115None", "none", "None"},
    {"Follow Part", "follow_part", "FollowPart"},
    {"Follow Periphery", "follow_periphery", "FollowPeriphery"},
    {"##01Helical", "helical", "Helical"},
    {"Spiral", "cutpattern_spiral", "Spiral"},
    {"Helical or Spiral", "cutpattern_spiral", "HelicalOrSpiral"},
    {"##04Mixed", "cut_mixed", "Mixed"},
    {"##01Profile", "profile", "Profile"},
    {"Standard Drive", "standard_drive", "StandardDrive"},
    {"Trochoidal", "cutpattern_trochoidal", "Trochoidal"},
    {"Zig", "zig", "Zig"},
    {"Zig Zag", "zig_zag", "ZigZag"},
    {"Zig Zag Inside-Out Alternate", "inside_out_alternate", "ZigZagInsideOutAlternate"},
    {"Zig Zag Outside-In Alternate", "outside_in_alternate", "ZigZagOutsideInAlternate"},
    {"Zig Zag with Lifts", "zig_zag_with_lifts", "ZigZagWithLifts"},
    {"Zig with Contour", "zig_with_cont", "ZigWithContour"},
    {"Zig with Stepover", "zig_with_stepover", "ZigWithStepover"},
    {"Concentric Zig", "concentric_arcs", "ConcentricZig"},
    {"Concentric Zig Zag", "concentric_arcs", "ConcentricZigZag"},
    {"Concentric Zig with Contour", "concentric_arcs", "ConcentricZigWithContour"},
    {"Concentric Zig with Stepover", "concentric_arcs", "ConcentricZigWithStepover"},
    {"Radial Zig", "radial_lines", "RadialZig"},
    {"Radial Zig Zag", "radial_lines", "RadialZigZag"},
    {"Radial Zig Zag with Lifts", "radial_lines", "RadialZigZagWithLifts"},
    {"Radial Zig with Contour", "radial_lines", "RadialZigWithContour"},
    {"Radial Zig with Stepover", "radial_lines", "RadialZigWithStepover"},
    {"Crosscut Zig", "crosscut_zig", "CrosscutZig"},
    {"Crosscut Zig Zag", "crosscut_zig_zag", "CrosscutZigZag"},
    {"Crosscut Zig Zag with Lifts", "crosscut_zig_zag_with_lifts", "CrosscutZigZagWithLifts"},
    {"Same as Non-steep", "arrowup", "SameAsNonSteep"},
    {"From Curve with zig", "zig", "FromCurveZig"},
    {"From Curve with zig-zag", "zig_zag", "FromCurveZigZag"},
    {"From Curve with zig-zag and lifts", "zig_zag_with_lifts", "FromCurveZigZagWithLifts"},
};
// The two asserts catch a missing or extra row, but not rows in the wrong order: a new pattern
// needs its row at the position of its builder value.
static_assert(std::size(PatternOptions) == CutPatternCount);
static_assert(CutPatternCount == Velkor::CamBuilder::CutPatternBuilder::CutPatternFromCurveZigZagWithLifts + 1);

// Listed, but never shown with a builder and never settable.
constexpr int InsideOutAlternate = 12;
constexpr int OutsideInAlternate = 13;
// The "From Curve" patterns reach the builder through its own setter.
constexpr int FirstFromCurve = 30;

// Bit n stands for pattern n, so Patterns({3, 4}) is 8 + 16 = 24. The 1 is widened before the
// shift because the patterns run up to 32, one past the last bit of a 32-bit integer.
constexpr std::uint64_t Patterns(std::initializer_list<int> patterns)
{
    std::uint64_t bits = 0;
    for (int pattern : patterns)
        bits |= std::uint64_t{1} << pattern;
    return bits;
}

// Both ends are included: PatternRange(26, 29) sets bits 26, 27, 28 and 29.
constexpr std::uint64_t PatternRange(int first, int last)
{
    std::uint64_t bits = 0;
    for (int pattern = first; pattern <= last; ++pattern)
        bits |= std::uint64_t{1} << pattern;
    return bits;
}

// The row number is the value kept in m_mode and reported as the property's enum value, so
// reordering the rows changes what a given mode number means. The mask counts only while there is
// no builder.
struct PatternMode {
    const char* name;
    std::uint64_t allowed;
};

// The operation families of the customisation property "CutPatternMode".
constexpr PatternMode PatternModes[] = {
    {"All", PatternRange(0, CutPatternCount - 1)},
    {"Planar:FaceMill", Patterns({1, 2, 6, 7, 9, 10, 11, 15})},
    {"Planar:PlanarMill", Patterns({1, 2, 7, 8, 9, 10, 11, 15})},
    {"Planar:FeatureMill", Patterns({3, 4})},
    {"Planar:PlungeMill", Patterns({1, 2, 7, 10, 11, 15})},
    {"Planar:CavityMill", Patterns({1, 2, 7, 9, 10, 11, 15})},
    {"Surface:Boundary", Patterns({2, 7, 8, 10, 11}) | PatternRange(15, 22) | Patterns({24, 25})},
    {"Surface:AreaMilling", Patterns({2, 7, 10, 11}) | PatternRange(14, 25) | Patterns({30, 31, 32})},
    {"Surface:SurfaceArea", Patterns({2, 3, 10, 11, 14})},
    {"Surface:RadialCut", Patterns({10, 11})},
    {"Surface:StreamLine", Patterns({5, 10, 11, 14})},
    {"Surface:FlowCut", Patterns({0, 2, 10, 11, 14}) | PatternRange(26, 29)},
    {"Nocore:Wedm", Patterns({2, 4})},
};

constexpr const char* PatternOptionsGroup = "Cut Pattern Options";
// These names are used both to list the properties and to recognise them in
// implement_set_property, so the two sides must share them.
constexpr const char* LabelProperty = "Label";
constexpr const char* ModeProperty = "CutPatternMode";
constexpr const char* OptionVisibilityGroup = "Option visibility";
constexpr int PropertySource = 1;
// "CAM.CutPatternBuilder" (builder tag, pattern): sets the cut pattern.
constexpr int SetCutPatternOperation = 1;

bool IsFromCurve(int pattern) { return pattern >= FirstFromCurve; }

// The property setter refuses these two outright, while UpdateOptionVisibility can still show one
// that is currently held.
bool IsNeverSettable(int option) { return option == InsideOutAlternate || option == OutsideInAlternate; }

// The option whose visibility property is `name`, or -1.
int OptionOfProperty(const char* name)
{
    for (int option = 0; option < CutPatternCount; ++option)
        if (std::strcmp(PatternOptions[option].property, name) == 0)
            return option;
    return -1;
}

} // namespace

int SetJournalledCutPattern(Velkor::CamBuilder::CutPatternBuilder* builder, int pattern)
{
    // Without a builder nothing is journalled and the result is 0.
    if (!builder)
        return 0;
    return Journalled("CAM.CutPatternBuilder")->Call(SetCutPatternOperation, {OM_ask_object_tag(builder), pattern});
}

// UpdateOptionVisibility comes last because it needs both the builder and the list, and does
// nothing if either is absent.
void CutPattern::InitCreate(Velkor::CamBuilder::CutPatternBuilder* builder)
{
    init(builder);
    SetCutPatternBuilder(builder);
    post_init();
    UpdateOptionVisibility();
}

// Null when there is no builder or it is of another class, so callers test the result before using
// it.
Velkor::CamBuilder::CutPatternBuilder* CutPattern::Builder() const
{
    return dynamic_cast<Velkor::CamBuilder::CutPatternBuilder*>(m_compBuilder);
}

void CutPattern::implement_init(Velkor::OM::MethodicObject* data)
{
    create_tree(m_compBuilder, true);
    auto* held = dynamic_cast<Velkor::CamBuilder::CutPatternBuilder*>(data);
    // Only the unbound list needs the value copied in; otherwise the binding made in
    // SetCutPatternBuilder shows it.
    if (held && m_cutPattern && Velkor::Cam::IsEnableCurveOffset())
        m_cutPattern->set_value(held->GetCutPattern());
}

// The choice list gets its choices when it is made, so that the creator's
// changes that follow (its title, the visibility of its choices) stay when
// the dialog configures its components later.
void CutPattern::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    Configure();
}

void CutPattern::Configure()
{
    if (!m_cutPattern)
        return;
    const char* labels[CutPatternCount];
    const char* bitmaps[CutPatternCount];
    // One table row fills the same index in both arrays, which keeps title, bitmap and builder
    // value aligned.
    for (int option = 0; option < CutPatternCount; ++option) {
        labels[option] = PatternOptions[option].label;
        bitmaps[option] = PatternOptions[option].bitmap;
    }
    m_cutPattern->set_label("Cut Pattern");
    Velkor::UI::FW::SetStringsProperty(m_cutPattern, "Titles_1", CutPatternCount, labels);
    m_cutPattern->set_bitmaps(CutPatternCount, bitmaps);
    m_cutPattern->SetHQBitmap(false);
    m_cutPattern->SetShowShortcutsAllowed(true);
}

void CutPattern::SetCutPatternBuilder(Velkor::CamBuilder::CutPatternBuilder* builder)
{
    // A null builder is ignored and does not detach the current one.
    if (!builder)
        return;
    if (MACH__checking_level > 0)
        OM_check_ptr_class(__FILE__, __LINE__, builder, Velkor::OM::MethodicObjectClassId);
    SetCompBuilder(builder);
    // With curve-offset patterns on, the list stays unbound because a choice may need the separate
    // "From Curve" setter, which WriteCutPattern selects.
    if (m_cutPattern && !Velkor::Cam::IsEnableCurveOffset())
        BindShowingHeld(m_cutPattern, builder, "cut_pattern");
}

void CutPattern::UpdateOptionVisibility()
{
    Velkor::CamBuilder::CutPatternBuilder* builder = Builder();
    if (!builder || !m_cutPattern)
        return;
    // An alternate pattern the builder holds stays offered while it is held,
    // so that the list never shows a choice it does not offer.
    const int held = m_cutPattern->ask_value();
    // If the list holds 12 and the builder accepts it, 12 is shown and 13 hidden; if it holds 10,
    // both are hidden even when the builder accepts them.
    for (int option = 0; option < CutPatternCount; ++option)
        m_cutPattern->set_option_visibility(option, (!IsNeverSettable(option) || option == held) &&
                                                        builder->IsCutPatternAccepted(option));
    if (builder->IsCutPatternAccepted(held))
        return;
    // The held pattern is not accepted, so the builder goes back to its own choice first and the
    // list then shows whatever that turned out to be.
    builder->ResetCutPattern();
    ShowBuilderValue();
}

// An alternate pattern offered only while the builder held it goes once the
// list shows another.
void CutPattern::HideAlternatesLeft()
{
    // The caller must have checked m_cutPattern. The widget is called directly because the option
    // being hidden is not the selected one, so no replacement has to be found.
    for (int option : {InsideOutAlternate, OutsideInAlternate})
        if (option != m_cutPattern->ask_value() && m_cutPattern->ask_enum_visibility(option))
            m_cutPattern->set_option_visibility(option, false);
}

// A bound list reads the builder again; an unbound one (curve-offset patterns)
// is given the builder's value, so that it never shows a pattern left behind.
void CutPattern::ShowBuilderValue()
{
    m_cutPattern->refresh_dialog();
    if (Velkor::Cam::IsEnableCurveOffset())
        if (Velkor::CamBuilder::CutPatternBuilder* builder = Builder())
            m_cutPattern->set_value(builder->GetCutPattern());
}

bool CutPattern::IsOptionAllowed(int option)
{
    // This test comes first because the option is later used as a shift count, where a negative
    // value would be undefined.
    if (option < 0 || option >= CutPatternCount)
        return false;
    if (Velkor::CamBuilder::CutPatternBuilder* builder = Builder())
        return builder->IsCutPatternAccepted(option);
    if (m_mode < 0 || m_mode >= static_cast<int>(std::size(PatternModes)))
        return false;
    // In mode 3 the mask is 24: option 4 gives (24 >> 4) & 1 = 1 and is allowed, while option 5
    // gives 0. A mode outside the table allows nothing.
    return (PatternModes[m_mode].allowed >> option) & 1u;
}

void CutPattern::AskAllowedOptions(int** options, int* count)
{
    // The outputs are cleared before anything else, so an early return leaves null and 0. Unlike
    // IsOptionAllowed, this does not fall back on the mode when there is no builder.
    if (options)
        *options = nullptr;
    if (count)
        *count = 0;
    Velkor::CamBuilder::CutPatternBuilder* builder = Builder();
    if (!builder)
        return;
    // Sized for the case that every pattern is accepted. On success the caller owns the array and
    // releases it with SM_free.
    auto* allowed = static_cast<int*>(SM_alloc(sizeof(int) * CutPatternCount));
    int found = 0;
    for (int option = 0; option < CutPatternCount; ++option)
        if (builder->IsCutPatternAccepted(option))
            allowed[found++] = option;
    // An empty result is reported as null and 0, not as an empty array. With either output missing
    // the caller could not use the array, so it is freed here.
    if (found == 0 || !options || !count) {
        SM_free(allowed);
        return;
    }
    *options = allowed;
    *count = found;
}

void CutPattern::SetLabel(const char* label)
{
    if (m_cutPattern)
        m_cutPattern->set_label(label);
}

// Hiding the selected pattern selects the lowest other one allowed and still
// offered, so that the list never shows a hidden choice.
void CutPattern::SetOptionVisibility(int option, bool visible)
{
    if (!m_cutPattern || m_cutPattern->ask_enum_visibility(option) == visible)
        return;
    // The selection moves before the option is hidden. If 1 is selected and 2 and 10 are both
    // allowed and shown, 2 is chosen.
    if (!visible && option == m_cutPattern->ask_value()) {
        for (int other = 0; other < CutPatternCount; ++other) {
            if (other == option || !IsOptionAllowed(other) || !m_cutPattern->ask_enum_visibility(other))
                continue;
            m_cutPattern->set_value(other);
            // An unbound list does not carry the new selection to the builder, so it is written
            // explicitly.
            if (Velkor::Cam::IsEnableCurveOffset())
                WriteCutPattern(other);
            break;
        }
    }
    m_cutPattern->set_option_visibility(option, visible);
}

// Without curve-offset patterns the binding carries the value.
void CutPattern::WriteCutPattern(int pattern)
{
    Velkor::CamBuilder::CutPatternBuilder* builder = Builder();
    if (!builder)
        return;
    if (IsFromCurve(pattern)) {
        builder->SetJaCutPattern(pattern);
    } else {
        // The first lambda returns the result of the journalled call; the second sets the list to
        // the pattern the builder holds. It uses m_cutPattern untested, so callers must have
        // checked it.
        WrittenOrShowingHeld(
            this, [&] { return SetJournalledCutPattern(builder, pattern); },
            [&] { m_cutPattern->set_value(builder->GetCutPattern()); });
    }
}

Velkor::OM::UpdateResult CutPattern::update()
{
    if (!m_cutPattern || !m_cutPattern->ask_event())
        return Velkor::OM::UpdateNotHandled;
    // Writing comes before hiding because the write may put the builder's pattern back in the
    // list. HideAlternatesLeft then tests the value finally shown, so an alternate that was put
    // back stays offered.
    if (Velkor::Cam::IsEnableCurveOffset())
        WriteCutPattern(m_cutPattern->ask_value());
    if (Builder())
        HideAlternatesLeft();
    return Velkor::OM::UpdateHandled;
}

void CutPattern::on_hijack()
{
    CamCiBaseComp::on_hijack();
    Velkor::CamBuilder::CutPatternBuilder* builder = Builder();
    // The unbound list is given the builder's current value again, since no binding refreshes it.
    if (m_cutPattern && builder && Velkor::Cam::IsEnableCurveOffset())
        m_cutPattern->set_value(builder->GetCutPattern());
}

const char* CutPattern::AskBlockName()
{
    // Only this exact class has the fixed name; a derived class gets the base class's answer.
    return GetClassId() == CutPatternClassId ? "Cut Pattern" : CamCiBaseComp::AskBlockName();
}

void CutPattern::implement_ask_properties(Velkor::Property::List* list)
{
    if (!list)
        return;
    const char* label = m_cutPattern ? m_cutPattern->ask_label() : "";
    list->Add(PatternOptionsGroup, LabelProperty, Velkor::Property::Value::String(LabelProperty, label),
              PropertySource);
    // Each mode is paired with its row number, the integer that implement_set_property later
    // stores in m_mode.
    std::vector<std::pair<std::string, int>> modes;
    for (int mode = 0; mode < static_cast<int>(std::size(PatternModes)); ++mode)
        modes.emplace_back(PatternModes[mode].name, mode);
    list->Add(PatternOptionsGroup, ModeProperty, Velkor::Property::Value::Enum(ModeProperty, m_mode, modes),
              PropertySource);
    list->SetGrouping(OptionVisibilityGroup);
    for (int option = 0; option < CutPatternCount; ++option) {
        if (!IsOptionAllowed(option))
            continue;
        // The two alternates are reported as hidden even while the list shows one, matching the
        // setter, which ignores them. Before the list exists, the other allowed options count as
        // visible.
        const bool visible = !IsNeverSettable(option) && (!m_cutPattern || m_cutPattern->ask_enum_visibility(option));
        const char* name = PatternOptions[option].property;
        list->Add(PatternOptionsGroup, name, Velkor::Property::Value::Logical(name, visible), PropertySource);
    }
    list->EndGrouping();
}

void CutPattern::implement_set_property(const Velkor::Property::Value* value)
{
    if (!value)
        return;
    const char* name = value->GetPrivateName();
    if (std::strcmp(name, LabelProperty) == 0) {
        if (value->AskKind() == Velkor::Property::KindString)
            SetLabel(value->AskString());
        return;
    }
    if (std::strcmp(name, ModeProperty) == 0) {
        // The mode is stored first because IsOptionAllowed reads it in the loop below. With a
        // builder attached, the builder's answer decides and the new mode leaves the offered
        // patterns unaffected.
        set_m_mode(value->AskInteger());
        // With a builder the two alternate patterns stay hidden.
        for (int option = 0; option < CutPatternCount; ++option)
            SetOptionVisibility(option, IsOptionAllowed(option) && !(Builder() && IsNeverSettable(option)));
        return;
    }
    // What remains must be an option name: "ZigZag" gives 11. Unknown names, the two alternates
    // and values that are not logical are ignored.
    const int option = OptionOfProperty(name);
    if (option < 0 || IsNeverSettable(option) || value->AskKind() != Velkor::Property::KindLogical)
        return;
    SetOptionVisibility(option, value->AskLogical());
}

} // namespace Velkor::CamUI
