// The builders of the method groups: what every kind holds (cut parameters,
// the display builders, the cut method chosen from the library) and the
// feeds of each kind; the turning kind's stocks and collision display mode.
// The group collection makes them (operations 9 to 12, artisan/GroupCollection.cxx)
// for a method dialog that opens without one.
#pragma once

#include <map>

#include "artisan/Builder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor::CamBuilder {

class DisplayToolBuilder;
class DisplayPathBuilder;
class DisplayPaintBuilder;
class DisplaySilhouetteBuilder;
class PathDisplayColorsBuilder;
class FeedsBuilder;
class FeedsTurnBuilder;
class FeedsWedmBuilder;
class InheritableDoubleBuilder;

class MethodBuilder : public NCGroupBuilder {
public:
    // Made on first use for the method's own object and deleted with the builder.
    DisplayToolBuilder* GetDisplayToolBuilder();
    DisplayPathBuilder* GetDisplayPathBuilder();
    DisplayPaintBuilder* GetDisplayPaintBuilder();
    DisplaySilhouetteBuilder* GetDisplaySilhouetteBuilder();
    PathDisplayColorsBuilder* GetPathDisplayColorsBuilder();
    // The tag of the method's cut method (0: none).
    OM::tag_t GetCutMethod() const;
    void SetCutMethod(OM::tag_t cutMethod);
    // The state of one of the method's parameters: 2 when it does not apply
    // to the method (1 until set).
    int GetParameterState(int index) const;

#ifdef TESSARO_STANDIN
    // Stand-in set-up: cut parameters of the builder's own (kept when it has some).
    void HoldOwnCutParameters();
    void SetParameterState(int index, int state) { m_states[index] = state; }
#endif

    void cascade_destroy() override;

protected:
    using NCGroupBuilder::NCGroupBuilder;
    friend struct OM::detail::RegistryAccess;
    // The feeds builder of `className` for the method's object.
    template <class T>
    T* Feeds(const char* className);
    OwnedParts& Parts() { return m_parts; }

private:
    template <class T>
    T* DisplayPart(int part, const char* className);

    OwnedParts m_parts;
    OM::tag_t m_cutMethod = 0;
    OM::tag_t m_ownCutParameters = 0;
    std::map<int, int> m_states;
};
extern int MethodBuilderClassId;

class MillMethodBuilder : public MethodBuilder {
public:
    FeedsBuilder* GetFeedsBuilder();

protected:
    using MethodBuilder::MethodBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int MillMethodBuilderClassId;

class DrillMethodBuilder : public MethodBuilder {
public:
    FeedsBuilder* GetFeedsBuilder();

protected:
    using MethodBuilder::MethodBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int DrillMethodBuilderClassId;

class WedmMethodBuilder : public MethodBuilder {
public:
    FeedsWedmBuilder* GetFeedsBuilder();

protected:
    using MethodBuilder::MethodBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int WedmMethodBuilderClassId;

// "CAM.TurnMethodBuilder" operation 2 (builder tag, mode 0 to 3) sets the
// collision display mode.
class TurnMethodBuilder : public MethodBuilder {
public:
    FeedsTurnBuilder* GetFeedsBuilder();
    InheritableDoubleBuilder* GetStockPartBuilder();
    InheritableDoubleBuilder* GetFaceStockBuilder();
    InheritableDoubleBuilder* GetRadStockBuilder();
    InheritableDoubleBuilder* GetTurnEngRetMinDistBuilder();
    // Bit 0: collisions displayed; bit 1: the holder is checked with the insert.
    int GetCollisionDisplayMode() const;
#ifdef TESSARO_STANDIN
    void SetCollisionDisplayMode(int mode) { m_collisionMode = mode; }
#endif

protected:
    using MethodBuilder::MethodBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableDoubleBuilder* Stock(int part, const char* name);
    int m_collisionMode = 0;
};
extern int TurnMethodBuilderClassId;

} // namespace Velkor::CamBuilder
