// What the turning avoidance group and the turning operations draw of
// their avoidance settings: the approach and departure path points, and
// the labels of the from, go-home, start and return points.
#pragma once

namespace Velkor {
class JAX_BASE_BUILDER;
class PARAM;
class UICOMP_enum;
} // namespace Velkor

namespace Velkor::CamUI {

class PreviewBlock;
class TurnAvoidanceApproach;
class TurnAvoidanceDeparture;

// The items of the turning avoidance group, in either of its forms, and the
// motion choices it offers only to some operations.
struct TurnAvoidanceGroupItems {
    enum Item : int {
        PictureItem = 5000,
        FromItem = 5001,
        StartItem = 5002,
        ApproachItem = 5003,
        StartOfEngageItem = 5004,
        DepartureItem = 5005,
        ReturnItem = 5006,
        GohomeItem = 5007,
        PreviewItem = 5008,
        ClearanceItem = 5013,
    };
    static constexpr int AutomaticStartOfEngage = 0;
    static constexpr int AutomaticReturn = 1;
};

// Refreshes the display, then labels the approach points (in pairs when
// the departure follows the approach) and the departure points; nothing
// unless both panels exist.
void DisplayAvoidancePaths(const TurnAvoidanceApproach* approach, const TurnAvoidanceDeparture* departure);

// The sub-builders that hold the avoidance points, as the point panels bind them.
struct TurnAvoidancePointBuilders {
    const Velkor::JAX_BASE_BUILDER* from = nullptr;
    const Velkor::JAX_BASE_BUILDER* gohome = nullptr;
    const Velkor::JAX_BASE_BUILDER* start = nullptr;
    const Velkor::JAX_BASE_BUILDER* ret = nullptr;
};

// " FR=GH" or " FR", " GH", " ST=RT" or " ST", and " RT" at the points the
// builders hold and use.
void DisplayAvoidancePointLabels(const TurnAvoidancePointBuilders& builders);

// Offers or withdraws `choice` of a menu; a menu that holds the withdrawn
// choice goes on showing it, and the builder keeps it until the user picks.
void OfferAvoidanceChoice(Velkor::UICOMP_enum* menu, int choice, bool offered);

// Whether the group's parameter object offers "Automatic" motions: a rough,
// finish or teach-mode turning one, or of a class derived from them.
bool OffersAutomaticAvoidance(const Velkor::PARAM* param);

// The preview item of an avoidance dialog: the block shows, open, with its toggle.
void ShowAvoidancePreviewBlock(PreviewBlock* preview);

} // namespace Velkor::CamUI
