// The turning method group dialog: the method items, the part, face and
// radial stocks, the minimum engage/retract distance, and how collisions are
// displayed ("Display Collisions", and what "Check" takes in); its feeds
// button opens the turning feeds and speeds of the method.
#pragma once

#include "CamUI_Method_SchemaRegistrant.hxx"
#include "operations/CamUI_Method.hxx"

namespace Velkor::CamBuilder {
class TurnMethodBuilder;
}

namespace Velkor::CamUI {

class TurnMethod : public Method {
    CAMUI_CLASS(TurnMethod)
public:
    static constexpr int BuilderOperation = 10;
    static constexpr int CollisionItem = 0;
    static constexpr int MinDistanceItem = 1;
    static constexpr int StockItem = 2;

    // The builder's collision display mode as the two choices show it, and back.
    static void ChoicesOfMode(int mode, int& display, int& check);
    static int ModeOfChoices(int display, int check);

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetDisplayCollisions() const { return m_turnDispCollTog; }
    Velkor::UICOMP_enum* GetCheck() const { return m_turnDispCollOpt; }
    Velkor::UICOMP_group* GetCollisionGroup() const { return m_turnDispGroup; }
    InheritableDouble* GetPartStock() const { return m_stockPart; }
    InheritableDouble* GetFaceStock() const { return m_faceStock; }
    InheritableDouble* GetRadialStock() const { return m_radStock; }
    InheritableDouble* GetMinDistance() const { return m_turnEngRetMinDist; }

private:
    Velkor::CamBuilder::TurnMethodBuilder* GetTurnMethodBuilder() const;
    // Sets both choices from the builder's mode, "Check" shown with collisions only.
    void ShowMode(int mode);
    void ChangeMode(bool displayChanged);
};

} // namespace Velkor::CamUI
