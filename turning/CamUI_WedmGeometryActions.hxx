// What the wire-EDM operation and geometry-group dialogs do with the
// operation's geometry: the temporary geometry feature the host reads the
// boundaries into, the sensitivity of the geometry rows it decides, the
// host's legacy geometry, inner-boundary and slug-checking actions, and the
// cut-direction markers. Each dialog hands in what differs between them.
#pragma once

#include <functional>

namespace Velkor {
class PARAM;
class UICOMP;
class JAX_BASE_BUILDER;
struct WE_feature_s;
namespace OM {
class Object;
}
} // namespace Velkor

namespace Velkor::CamUI {

class Cstd;
class GeometryItems;

// Dialog item codes the legacy actions are handed.
constexpr int WedmInnerBoundaryItem = 4140;
constexpr int WedmSlugCheckingItem = 4144;

// The wire-EDM cut type of the parameter object (0 without one).
int WedmCutType(Velkor::PARAM* param);

// Where a dialog keeps the feature while it exists: the operation stores it
// in the parameter object's attribute, the geometry group hands it over
// through the object's IWedmFeatureGeom. `store` with a null feature clears
// the place; it answers false when the parameter object has no such place:
// then no feature is made, since the host deletes only the one it holds.
// `held` names the feature the boundary rings are read from once it is
// stored (null: the one made).
using WedmFeatureStore = bool (*)(Velkor::PARAM* param, Velkor::WE_feature_s* feature);
struct WedmFeaturePlace {
    WedmFeatureStore store = nullptr;
    Velkor::WE_feature_s* (*held)(Velkor::PARAM* param, Velkor::WE_feature_s* made) = nullptr;
};
bool StoreWedmFeatureInAttribute(Velkor::PARAM* param, Velkor::WE_feature_s* feature);
bool StoreWedmFeatureInGeom(Velkor::PARAM* param, Velkor::WE_feature_s* feature);
inline constexpr WedmFeaturePlace WedmAttributePlace{&StoreWedmFeatureInAttribute, nullptr};
extern const WedmFeaturePlace WedmFeatureGeomPlace;

// The temporary geometry feature: any feature the parameter object still
// holds is deleted, a new one stored and the geometry read into it; it goes
// again, and its place is cleared, when this ends, also when a host call
// raises meanwhile.
class WedmGeometryFeature {
public:
    explicit WedmGeometryFeature(Velkor::PARAM* param, const WedmFeaturePlace& place = WedmAttributePlace);
    ~WedmGeometryFeature();
    WedmGeometryFeature(const WedmGeometryFeature&) = delete;
    WedmGeometryFeature& operator=(const WedmGeometryFeature&) = delete;

    // The feature the rings are read from (the place's, else the one made).
    Velkor::WE_feature_s* Feature() const { return m_read; }
    // Whether the feature's first boundary ring exists.
    bool HoldsGeometry() const;

private:
    Velkor::PARAM* m_param = nullptr;
    WedmFeaturePlace m_place;
    Velkor::WE_feature_s* m_feature = nullptr;
    Velkor::WE_feature_s* m_read = nullptr;
};

// Deletes a feature the parameter object may still hold and clears its place
// (a dialog's destruction).
void DeleteWedmGeometryFeature(Velkor::PARAM* param, const WedmFeaturePlace& place = WedmAttributePlace);

// The widgets whose sensitivity follows the geometry; any may be missing.
struct WedmGeometryRows {
    GeometryItems* geometry = nullptr;
    GeometryItems* innerBoundary = nullptr;
    Velkor::UICOMP* slugChecking = nullptr;
};

// Re-reads the geometry into a temporary feature and sets the rows'
// sensitivity by it; without a parameter object every button is insensitive.
void ReadWedmGeometry(Velkor::PARAM* param, const WedmGeometryRows& rows,
                      const WedmFeaturePlace& place = WedmAttributePlace);

// What a dialog hands the geometry actions.
struct WedmGeometryTarget {
    Cstd* dialog = nullptr;                    // its legacy UI object, undo log and rebuild
    Velkor::PARAM* param = nullptr;            // the operation's (or group's) parameter object
    Velkor::JAX_BASE_BUILDER* builder = nullptr; // committed before the host edits the geometry
    Velkor::OM::Object* customBoundaryData = nullptr; // the builder's custom-boundary-data list
    WedmFeaturePlace place = WedmAttributePlace;
    // The dialog's own re-read of the geometry (its ReadGeometry).
    std::function<void()> readGeometry;
};

enum class WedmGeometryOutcome {
    None,      // nothing to do (no event of the row's buttons, or no parameter object)
    Displayed, // the boundaries were drawn
    Refused,   // the builder's commit was refused and shown; the host action did not run
    Accepted,  // the host accepted the edit: list copied, dialog rebuilt
    Rejected,  // the host did not accept it: builder and dialog as they were
};

// The geometry row fired: select-or-edit (button 1) or Display (button 2).
WedmGeometryOutcome RunWedmGeometryAction(const WedmGeometryTarget& target, int button);

// The inner-boundary row fired: button 1 select or edit, 2 Display.
// Answers whether the host action ran.
bool RunWedmInnerBoundaryAction(const WedmGeometryTarget& target, int button);

// The slug-checking button fired. Answers whether the host action ran.
bool RunWedmSlugChecking(const WedmGeometryTarget& target);

// Draws the cut-direction markers of a choice (0 both, 1 clockwise, 2 counter-clockwise).
void DisplayWedmCutDirection(int choice);

} // namespace Velkor::CamUI
