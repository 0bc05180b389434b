/*
 * Hands out the child builders of the method groups and keeps them until the method builder is
 * destroyed. The getters for them go through DisplayPart, Feeds or Stock, which fetch a part by
 * number from one shared store and record the call. The colours and feeds builders are also given
 * the method's parameter object each time they are asked for. The cut method, parameter states and
 * collision mode are plain members instead. Destruction removes the parts, then any cut parameters
 * the builder made for itself, then the base.
 */
#include "artisan/MethodBuilders.hxx"

#include <string>
#include <vector>

#include "artisan/DisplayBuilders.hxx"
#include "artisan/FeedsBuilder.hxx"
#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/FeedsWedmBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int methodBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<MethodBuilder>(
    "Velkor::CamBuilder::MethodBuilder", "Velkor::CamBuilder::NCGroupBuilder");
const int millMethodBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<MillMethodBuilder>(
    "Velkor::CamBuilder::MillMethodBuilder", "Velkor::CamBuilder::MethodBuilder");
const int drillMethodBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<DrillMethodBuilder>(
    "Velkor::CamBuilder::DrillMethodBuilder", "Velkor::CamBuilder::MethodBuilder");
const int wedmMethodBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<WedmMethodBuilder>(
    "Velkor::CamBuilder::WedmMethodBuilder", "Velkor::CamBuilder::MethodBuilder");
// Unlike the ids above, this one is used again: operation 2 below checks its builder argument
// against it.
const int turnMethodBuilderClass = OM::registry::add_host_class_of<TurnMethodBuilder>(
    "Velkor::CamBuilder::TurnMethodBuilder", "Velkor::CamBuilder::MethodBuilder");

// The parts a method builder makes on first use.
enum MethodPart : int {
    // The numbers count from 0 and are shared by MethodBuilder and its derived kinds, which use
    // the same store, so each must be unique. FeedsPart is 5, and 6 to 9 are used by the turning
    // kind alone.
    ToolDisplayPart,
    PathDisplayPart,
    PaintDisplayPart,
    SilhouetteDisplayPart,
    ColorsPart,
    FeedsPart,
    StockPartPart,
    FaceStockPart,
    RadialStockPart,
    MinDistancePart,
};

const int methodBuilderJournal [[maybe_unused]] = [] {
    scribe::set_default_handler("CAM.TurnMethodBuilder", 2, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<TurnMethodBuilder>(arguments, turnMethodBuilderClass);
        const int* mode = scribe::argument<int>(arguments, 1);
        // The mode is a pair of bits, so 0 to 3 covers each combination: 3 sets both, while 4 is
        // refused and leaves the old mode in place.
        if (!builder || !mode || *mode < 0 || *mode > 3)
            return 1;
        builder->SetCollisionDisplayMode(*mode);
        return 0;
    });
    return 0;
}();

} // namespace

template <class T>
T* MethodBuilder::DisplayPart(int part, const char* className)
{
    T* made = m_parts.Get<T>(part, className);
    // The record's name is derived from the class name by stepping over the namespace prefix:
    // "Velkor::CamBuilder::DisplayPathBuilder" is recorded as
    // "MethodBuilder::GetDisplayPathBuilder". className must therefore begin with exactly that
    // prefix.
    standin::record(std::string("MethodBuilder::Get") + (className + std::string("Velkor::CamBuilder::").size()),
                    standin::args(this), standin::describe(made));
    return made;
}

DisplayToolBuilder* MethodBuilder::GetDisplayToolBuilder()
{
    return DisplayPart<DisplayToolBuilder>(ToolDisplayPart, "Velkor::CamBuilder::DisplayToolBuilder");
}

DisplayPathBuilder* MethodBuilder::GetDisplayPathBuilder()
{
    return DisplayPart<DisplayPathBuilder>(PathDisplayPart, "Velkor::CamBuilder::DisplayPathBuilder");
}

DisplayPaintBuilder* MethodBuilder::GetDisplayPaintBuilder()
{
    return DisplayPart<DisplayPaintBuilder>(PaintDisplayPart, "Velkor::CamBuilder::DisplayPaintBuilder");
}

DisplaySilhouetteBuilder* MethodBuilder::GetDisplaySilhouetteBuilder()
{
    return DisplayPart<DisplaySilhouetteBuilder>(SilhouetteDisplayPart, "Velkor::CamBuilder::DisplaySilhouetteBuilder");
}

// The colours builder knows whose paths it paints: the pickers it offers depend on it.
PathDisplayColorsBuilder* MethodBuilder::GetPathDisplayColorsBuilder()
{
    auto* colors = DisplayPart<PathDisplayColorsBuilder>(ColorsPart, "Velkor::CamBuilder::PathDisplayColorsBuilder");
    // Set on each call and not just on the first, so a builder made earlier follows the method's
    // current object.
    colors->SetParamObject(GetParamObject());
    return colors;
}

OM::tag_t MethodBuilder::GetCutMethod() const
{
    standin::record("MethodBuilder::GetCutMethod", standin::args(this), std::to_string(m_cutMethod));
    return m_cutMethod;
}

// Only the tag is kept; the cut method behind it is not looked up here.
void MethodBuilder::SetCutMethod(OM::tag_t cutMethod)
{
    standin::record("MethodBuilder::SetCutMethod", standin::args(this, cutMethod));
    m_cutMethod = cutMethod;
}

int MethodBuilder::GetParameterState(int index) const
{
    auto found = m_states.find(index);
    // An index that was never set reads as 1. Using find leaves the map unchanged, where
    // operator[] would add a 0 entry and could not be used in a const method.
    const int state = found == m_states.end() ? 1 : found->second;
    standin::record("MethodBuilder::GetParameterState", standin::args(this, index), std::to_string(state));
    return state;
}

void MethodBuilder::HoldOwnCutParameters()
{
    // Cut parameters that are already there are kept, whoever set them, so a second call makes
    // nothing new.
    if (GetCutParameters())
        return;
    auto* cut = host_create<CutParameters>("Velkor::CamBuilder::CutParameters");
    // The tag marks these cut parameters as the builder's own. For a set that came from elsewhere
    // it stays 0, and cascade_destroy then leaves that set alone.
    m_ownCutParameters = OM_ask_object_tag(cut);
    SetCutParameters(cut);
}

// The kinds can share FeedsPart because a method builder is of one kind and so asks for one feeds
// class.
template <class T>
T* MethodBuilder::Feeds(const char* className)
{
    T* feeds = m_parts.Get<T>(FeedsPart, className);
    feeds->SetParamObject(GetParamObject());
    standin::record("MethodBuilder::GetFeedsBuilder", standin::args(this), standin::describe(feeds));
    return feeds;
}

void MethodBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    OM::Object* cut = m_ownCutParameters ? OM_ask_object_of_tag(m_ownCutParameters) : nullptr;
    // Cleared before the deletion, so a repeated call does not delete the same cut parameters
    // twice.
    m_ownCutParameters = 0;
    if (cut) {
        // The base may still point at the object about to be deleted, and its own teardown runs
        // afterwards, so the pointer is cleared first. If another set has replaced it meanwhile,
        // that set stays and only the builder's own is deleted.
        if (GetCutParameters() == cut)
            SetCutParameters(nullptr);
        OM_delete_object(cut);
    }
    NCGroupBuilder::cascade_destroy();
}

// MethodBuilder declares no GetFeedsBuilder, as the return type differs by kind; milling and
// drilling use the same feeds class.
FeedsBuilder* MillMethodBuilder::GetFeedsBuilder() { return Feeds<FeedsBuilder>("Velkor::CamBuilder::FeedsBuilder"); }

FeedsBuilder* DrillMethodBuilder::GetFeedsBuilder() { return Feeds<FeedsBuilder>("Velkor::CamBuilder::FeedsBuilder"); }

FeedsWedmBuilder* WedmMethodBuilder::GetFeedsBuilder()
{
    return Feeds<FeedsWedmBuilder>("Velkor::CamBuilder::FeedsWedmBuilder");
}

FeedsTurnBuilder* TurnMethodBuilder::GetFeedsBuilder()
{
    return Feeds<FeedsTurnBuilder>("Velkor::CamBuilder::FeedsTurnBuilder");
}

// The stocks share one class and differ only by part number. The name serves the record alone, so
// a getter must pair its number and name correctly or the record would point to another stock.
InheritableDoubleBuilder* TurnMethodBuilder::Stock(int part, const char* name)
{
    auto* stock = Parts().Get<InheritableDoubleBuilder>(part, "Velkor::CamBuilder::InheritableDoubleBuilder");
    standin::record(std::string("TurnMethodBuilder::") + name, standin::args(this), standin::describe(stock));
    return stock;
}

InheritableDoubleBuilder* TurnMethodBuilder::GetStockPartBuilder() { return Stock(StockPartPart, "GetStockPartBuilder"); }
InheritableDoubleBuilder* TurnMethodBuilder::GetFaceStockBuilder() { return Stock(FaceStockPart, "GetFaceStockBuilder"); }
InheritableDoubleBuilder* TurnMethodBuilder::GetRadStockBuilder() { return Stock(RadialStockPart, "GetRadStockBuilder"); }
InheritableDoubleBuilder* TurnMethodBuilder::GetTurnEngRetMinDistBuilder()
{
    return Stock(MinDistancePart, "GetTurnEngRetMinDistBuilder");
}

int TurnMethodBuilder::GetCollisionDisplayMode() const
{
    standin::record("TurnMethodBuilder::GetCollisionDisplayMode", standin::args(this), std::to_string(m_collisionMode));
    return m_collisionMode;
}

} // namespace Velkor::CamBuilder
