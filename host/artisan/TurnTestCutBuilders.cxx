/*
 * Reads the settings of the turning test cut, dwell, spring passes and stop position from named
 * properties, and hands out the post events of the test cut. The value getters keep no copy: each
 * looks up its property when called, so a caller sees what the builder holds at that moment.
 * Selector properties and the values they select are read independently, and it is the caller who
 * combines them. The test cut alone owns further builders, one set of events per place, which it
 * deletes before its base class is destroyed.
 */
#include "artisan/TurnTestCutBuilders.hxx"

#include "artisan/PostEvents.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"

namespace Velkor::CamBuilder {

namespace {

// The places of a test cut's events, in the order the builder hands them out.
enum TurnTestCutEventPlace {
    // These values, 0 to 6, are the keys under which the event builders are kept in m_events. Two
    // places with the same value would share one builder.
    StartOfTestCutPlace,
    EndOfTestCutPlace,
    MeasuringStopPlace,
    StartOfFinishPassPlace,
    SecondaryStartOfTestCutPlace,
    SecondaryEndOfTestCutPlace,
    SecondaryMeasuringStopPlace,
};

// Runs during static initialization and registers the four panel classes, each directly under
// CamBuilder. The event builder is not among them; it is only used here by its class name.
const int turnTestCutBuilderClasses = [] {
    namespace R = OM::registry;
    R::add_host_class_of<TurnRoughFinishTestCut>("Velkor::CamBuilder::TurnRoughFinishTestCut",
                                                 "Velkor::CamBuilder::CamBuilder");
    R::add_host_class_of<TurnRoughFinishDwellBuilder>("Velkor::CamBuilder::TurnRoughFinishDwellBuilder",
                                                      "Velkor::CamBuilder::CamBuilder");
    R::add_host_class_of<TurnRoughFinishSpringPassesBuilder>("Velkor::CamBuilder::TurnRoughFinishSpringPassesBuilder",
                                                             "Velkor::CamBuilder::CamBuilder");
    R::add_host_class_of<TurnRoughFinishStopAtBuilder>("Velkor::CamBuilder::TurnRoughFinishStopAtBuilder",
                                                       "Velkor::CamBuilder::CamBuilder");
    return 0;
}();

} // namespace

// The property names in these getters must match, letter for letter, the names the bound widgets
// write.
int TurnRoughFinishTestCut::GetSequence() const { return IntProperty(*this, "sequence", 0); }
int TurnRoughFinishTestCut::GetSecondarySequence() const { return IntProperty(*this, "secondary_sequence", 0); }
int TurnRoughFinishTestCut::GetCutType() const { return IntProperty(*this, "cut_type", 0); }
int TurnRoughFinishTestCut::GetDirection() const { return IntProperty(*this, "direction", 0); }
int TurnRoughFinishTestCut::GetMeasuringPosition() const { return IntProperty(*this, "measuring_position", 0); }
// Falls back to 1, where the other integer getters fall back to 0, so an unset count still means
// one pass.
int TurnRoughFinishTestCut::GetNumberOfPasses() const { return IntProperty(*this, "number_of_passes", 1); }
int TurnRoughFinishTestCut::GetStockMode() const { return IntProperty(*this, "stock_mode", 0); }
// Returned whatever "stock_mode" says; a caller has to read the mode to know how to take the
// number.
double TurnRoughFinishTestCut::GetStock() const { return DoubleProperty(*this, "stock", 0.0); }
int TurnRoughFinishTestCut::GetStopPosition() const { return IntProperty(*this, "stop_position", 0); }
// Distance, percentage and stop point are separate properties, so a value for one choice remains
// readable while "stop_position" selects another.
double TurnRoughFinishTestCut::GetStopDistance() const { return DoubleProperty(*this, "stop_distance", 0.0); }
double TurnRoughFinishTestCut::GetStopPercentage() const { return DoubleProperty(*this, "stop_percentage", 0.0); }
int TurnRoughFinishTestCut::GetFeedIn() const { return IntProperty(*this, "feed_in", 0); }
// The angle and length do not depend on "feed_in" here, so they can be nonzero while the option is
// 0. The feed-out getters work the same way.
double TurnRoughFinishTestCut::GetFeedInAngle() const { return DoubleProperty(*this, "feed_in_angle", 0.0); }
double TurnRoughFinishTestCut::GetFeedInLength() const { return DoubleProperty(*this, "feed_in_length", 0.0); }
int TurnRoughFinishTestCut::GetFeedOut() const { return IntProperty(*this, "feed_out", 0); }
double TurnRoughFinishTestCut::GetFeedOutAngle() const { return DoubleProperty(*this, "feed_out_angle", 0.0); }
double TurnRoughFinishTestCut::GetFeedOutLength() const { return DoubleProperty(*this, "feed_out_length", 0.0); }
int TurnRoughFinishTestCut::GetReturnMoveOption() const { return IntProperty(*this, "return_move_option", 0); }
// The point getters return a tag, not coordinates, and unlike the number getters they pass no
// fallback of their own.
OM::tag_t TurnRoughFinishTestCut::GetMeasuringPoint() const { return TagProperty(*this, "measuring_point"); }
OM::tag_t TurnRoughFinishTestCut::GetStopPoint() const { return TagProperty(*this, "stop_point"); }
OM::tag_t TurnRoughFinishTestCut::GetReturnMovePoint() const { return TagProperty(*this, "return_move_point"); }

// Shared by the seven getters below. The place is the key, so asking twice for one place gives the
// same builder as long as the parts are not deleted.
PostEventsCiBuilder* TurnRoughFinishTestCut::Events(int place)
{
    auto* events = m_events.Get<PostEventsCiBuilder>(place, "Velkor::CamBuilder::PostEventsCiBuilder");
    // Done on every call, so events made earlier also receive the present m_param.
    events->SetParamObject(m_param);
    return events;
}

PostEventsCiBuilder* TurnRoughFinishTestCut::GetStartOfTestCut() { return Events(StartOfTestCutPlace); }
PostEventsCiBuilder* TurnRoughFinishTestCut::GetEndOfTestCut() { return Events(EndOfTestCutPlace); }
PostEventsCiBuilder* TurnRoughFinishTestCut::GetMeasuringStop() { return Events(MeasuringStopPlace); }
PostEventsCiBuilder* TurnRoughFinishTestCut::GetStartOfFinishPass() { return Events(StartOfFinishPassPlace); }
// The secondary places have keys 4 to 6, apart from the primary ones, so changing the events of
// one cut leaves those of the other alone.
PostEventsCiBuilder* TurnRoughFinishTestCut::GetSecondaryStartOfTestCut() { return Events(SecondaryStartOfTestCutPlace); }
PostEventsCiBuilder* TurnRoughFinishTestCut::GetSecondaryEndOfTestCut() { return Events(SecondaryEndOfTestCutPlace); }
PostEventsCiBuilder* TurnRoughFinishTestCut::GetSecondaryMeasuringStop() { return Events(SecondaryMeasuringStopPlace); }

void TurnRoughFinishTestCut::cascade_destroy()
{
    // Must come before the base call, while this object is still whole. Event pointers handed out
    // earlier are no longer valid after it.
    m_events.DeleteAll();
    CamBuilder::cascade_destroy();
}

int TurnRoughFinishDwellBuilder::GetType() const { return IntProperty(*this, "type", 0); }
// One property serves both units, so the number means nothing without the type: 2.0 is two seconds
// with type 1 and two revolutions with type 2.
double TurnRoughFinishDwellBuilder::GetValue() const { return DoubleProperty(*this, "value", 0.0); }

int TurnRoughFinishSpringPassesBuilder::GetType() const { return IntProperty(*this, "type", 0); }
// The number is not cleared or hidden by type 0: a held 3 is still returned, so check the type
// before using it.
int TurnRoughFinishSpringPassesBuilder::GetNumber() const { return IntProperty(*this, "number", 0); }

// Tells which of the next three getters applies: 1 goes with the distance, 2 with the percentage
// and 3 with the point. None of them checks the type itself.
int TurnRoughFinishStopAtBuilder::GetType() const { return IntProperty(*this, "type", 0); }
double TurnRoughFinishStopAtBuilder::GetDistance() const { return DoubleProperty(*this, "distance", 0.0); }
double TurnRoughFinishStopAtBuilder::GetPercentage() const { return DoubleProperty(*this, "percentage", 0.0); }
OM::tag_t TurnRoughFinishStopAtBuilder::GetStopAtPoint() const { return TagProperty(*this, "point"); }

} // namespace Velkor::CamBuilder
