// The builders of the turning test cut, dwell, spring passes and stop
// position panels. Every value is a named property that a bound widget
// writes; the getters read what the builder holds.
#pragma once

#include "artisan/Builder.hxx"
#include "artisan/BuilderParts.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamBuilder {

class PostEventsCiBuilder;

// A cut made before the finish pass with a measuring stop: "sequence" (0
// none, 1 test cut and finish, 2 test cut only), "secondary_sequence" (0
// none, 1 diameter, 2 face), "cut_type" (0 axial, 1 contour), "direction",
// "measuring_position", "measuring_point", "number_of_passes", "stock_mode",
// "stock", "stop_position", "stop_point", "stop_distance", "stop_percentage",
// "feed_in", "feed_in_angle", "feed_in_length", "feed_out", "feed_out_angle",
// "feed_out_length", "return_move_option", "return_move_point"; and the
// events of its seven places, each made on first use.
class TurnRoughFinishTestCut : public CamBuilder {
public:
    int GetSequence() const;
#ifdef TESSARO_STANDIN
    int GetSecondarySequence() const;
#endif
    int GetCutType() const;
    int GetDirection() const;
#ifdef TESSARO_STANDIN
    int GetMeasuringPosition() const;
#endif
    int GetNumberOfPasses() const;
#ifdef TESSARO_STANDIN
    int GetStockMode() const;
#endif
    double GetStock() const;
#ifdef TESSARO_STANDIN
    int GetStopPosition() const;
#endif
    double GetStopDistance() const;
    double GetStopPercentage() const;
#ifdef TESSARO_STANDIN
    int GetFeedIn() const;
#endif
    double GetFeedInAngle() const;
    double GetFeedInLength() const;
#ifdef TESSARO_STANDIN
    int GetFeedOut() const;
#endif
    double GetFeedOutAngle() const;
    double GetFeedOutLength() const;
#ifdef TESSARO_STANDIN
    int GetReturnMoveOption() const;
#endif
    OM::tag_t GetMeasuringPoint() const;
    OM::tag_t GetStopPoint() const;
    OM::tag_t GetReturnMovePoint() const;

    PostEventsCiBuilder* GetStartOfTestCut();
    PostEventsCiBuilder* GetEndOfTestCut();
    PostEventsCiBuilder* GetMeasuringStop();
    PostEventsCiBuilder* GetStartOfFinishPass();
    PostEventsCiBuilder* GetSecondaryStartOfTestCut();
    PostEventsCiBuilder* GetSecondaryEndOfTestCut();
    PostEventsCiBuilder* GetSecondaryMeasuringStop();

    PARAM* GetParamObject() const { return m_param; }
#ifdef TESSARO_STANDIN
    void SetUp(PARAM* param) { m_param = param; }
#endif
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    PostEventsCiBuilder* Events(int place);
    PARAM* m_param = nullptr;
    BuilderParts m_events;
};
extern int TurnRoughFinishTestCutClassId;

// "type": 0 none, 1 time, 2 revolutions; "value": seconds or revolutions.
class TurnRoughFinishDwellBuilder : public CamBuilder {
public:
    int GetType() const;
    double GetValue() const;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int TurnRoughFinishDwellBuilderClassId;

// "type": 0 none, 1 maintain cut direction, 2 alternate cut direction;
// "number": how many.
class TurnRoughFinishSpringPassesBuilder : public CamBuilder {
public:
    int GetType() const;
    int GetNumber() const;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int TurnRoughFinishSpringPassesBuilderClassId;

// "type": 0 none, 1 distance, 2 percent of cut, 3 point; "distance",
// "percentage" and "point".
class TurnRoughFinishStopAtBuilder : public CamBuilder {
public:
    int GetType() const;
    double GetDistance() const;
    double GetPercentage() const;
    OM::tag_t GetStopAtPoint() const;
    PARAM* GetParamObject() const { return m_param; }
#ifdef TESSARO_STANDIN
    void SetUp(PARAM* param) { m_param = param; }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    PARAM* m_param = nullptr;
};
extern int TurnRoughFinishStopAtBuilderClassId;

} // namespace Velkor::CamBuilder
