// The builder of the simulation options: the options record of the run it
// edits (display, collision checking, in-process workpiece, interpolation
// and other options) and the collision configuration of the machine.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor {
class UICOMPJA_list;
class SV_KIM_component;
namespace Sim {
class KinematicConfigurator;
} // namespace Sim
} // namespace Velkor

namespace Velkor::CamBuilder {

// A collision pair as the machine stores it. A side's kind: 0 a component,
// 1 a class of components, 2 a component with everything below it.
struct CollisionPairRecord {
    char firstName[32] = {};
    int firstKind = 0;
    char secondName[32] = {};
    int secondKind = 0;
    double clearance = 0.0;
    unsigned char check = 1;
};

// What the collision configuration knows of the machine: its stored pairs,
// the names a side may take (system classes first, then `userClasses` user
// classes), and the clearance the clearance field last wrote.
struct CollisionOptData {
    std::vector<CollisionPairRecord> pairs;
    std::vector<std::string> componentNames;
    std::vector<std::string> classNames;
    int userClasses = 0;
    bool parentsWithoutGeometry = false;
    double clearance = 0.0;
    // The machine model's root component (simulo/MachineModel.hxx): its
    // components by name or by a picked object, and their classes, children,
    // junctions and geometry.
    Velkor::SV_KIM_component* machineRoot = nullptr;
};

// One collision pair. "CAM.CollisionPairBuilder", each operation after the
// builder's tag: 2 first kind, 4 second kind (ints), 6 first name, 8 second
// name (texts), 10 clearance (double), 12 check flag (bool).
class CollisionPairBuilder : public JAX_BUILDER {
public:
    int GetFirstKind() const { return m_firstKind; }
    int GetSecondKind() const { return m_secondKind; }
    const std::string& GetFirstName() const { return m_firstName; }
    const std::string& GetSecondName() const { return m_secondName; }
    double GetCollisionClearance() const { return m_clearance; }
    bool GetCollisionEnable() const { return m_check; }
    int GetPosition() const { return m_position; }
    CollisionOptData* GetCollisionOptData() const { return m_data; }

    // Unjournalled.
    void SetFirstKind(int kind);
    void SetSecondKind(int kind);
    void SetFirstName(const char* name);
    void SetSecondName(const char* name);

    void SetCollisionClearance(double clearance);
    void SetCollisionEnable(bool check);
    void SetPosition(int position);
    void SetCollisionOptData(CollisionOptData* data) { m_data = data; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    int m_firstKind = 0;
    int m_secondKind = 0;
    std::string m_firstName = "None";
    std::string m_secondName = "None";
    double m_clearance = 0.0;
    bool m_check = true;
    int m_position = 0;
    CollisionOptData* m_data = nullptr;
};
extern int CollisionPairBuilderClassId;

struct CollisionPairBuilderFactory {
    static CollisionPairBuilder* Create();
};

// The machine's collision pairs, which the "Specify Collision Pairs" dialog
// edits: the option data it hands every pair builder, and the journalled
// object list of the pair builders, "CAM.CollisionConfigurationBuilder" 1
// (builder, out list tag), which the dialog's row list keeps in step with its
// rows (host/artisan/CollisionPairList.cxx).
class CollisionConfigurationBuilder : public JAX_BUILDER {
public:
    CollisionOptData& GetCollisionOptData() { return m_data; }
#ifdef TESSARO_STANDIN
    UICOMPJA_list* GetPairList();
    // The pair builders of the list, in its order.
    std::vector<CollisionPairBuilder*> GetPairs() const;
    // Stand-in set-up: a new pair builder on this option data, entered in the list.
    CollisionPairBuilder* CreatePair();
#endif
    // Makes the pair builders while simulation debugging ("SIM.KinematicConfigurator" 37).
    Sim::KinematicConfigurator* GetKinematicConfigurator();

    ~CollisionConfigurationBuilder() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    CollisionOptData m_data;
    UICOMPJA_list* m_pairList = nullptr;
    Sim::KinematicConfigurator* m_configurator = nullptr;
};

// The host options record the builder carries: what decides which options
// are offered, then the options themselves.
struct SimulationOptionsRecord {
    // 3 the inspection application, 2 the machine-line configuration, 1 or 0.
    int applicationKind = 0;
    bool machineCode = false;
    bool contactContour = false;
    bool ipwPermitted = true;
    bool ipwActivatedByDefault = false;
    bool collisionOffered = true;
    int display = 1;
    int stationary = 0;
    int historyBuffer = 1000;
    bool stopOnHistoryBuffer = false;
    int collision = 0;
    int ipw = 0;
    int ipwResolution = 1;
    int animationAccuracy = 0;
    int ipwColor = 6;
    int translucency = 0;
    bool saveAsPartfile = false;
    bool checkToolHolder = false;
    bool stopOnRapidCut = false;
    double maxLengthIncrement = 5.0;
    double maxAngularIncrement = 2.0;
    bool displayByTime = false;
    // The time step of a display by time, which "Minimum Simulation Time" shows.
    double timeIncrement = 0.0;
    double chordalTolerance = 0.01;
    double gougeTolerance = 0.0;
    bool stopOnCollision = false;
    bool stopOnLimitViolation = false;
    bool cacheNcProgram = false;
    int cacheNcProgramNext = 0;
    bool interpretContactContour = false;
};

// "CAM.SimulationOptionsBuilder", each operation after the builder's tag:
// 4 stationary, 6 history buffer, 8 stop on history-buffer overflow, 14 IPW
// resolution, 16 animation accuracy, 18 IPW colour, 20 translucency (ints),
// 22 save as part file, 24 check tool holder (bools), 26 maximum length and
// 28 maximum angular increment (doubles), 30 display by time (bool), 32
// minimum simulation time, 34 chordal tolerance (doubles), 36 stop on
// collision, 38 on limit violation, 40 cache NC program, 42 contact contour
// (bools); 43 answers the collision configuration builder's tag (tag_t*).
class SimulationOptionsBuilder : public JAX_BUILDER {
public:
    SimulationOptionsRecord& GetOptions() { return m_options; }
    const SimulationOptionsRecord& GetOptions() const { return m_options; }
    CollisionConfigurationBuilder* GetCollisionConfigurationBuilder();

    bool IsDisplayEnabled() const { return m_options.display != 0; }
    bool IsCollisionEnabled() const { return m_options.collision != 0; }
    bool IsIpwEnabled() const { return m_options.ipw != 0; }
    bool IsCollisionOffered() const { return m_options.collisionOffered; }

    void SetEnableDisplay(int value);
    void SetStationary(int value);
    void SetHistoryBuffer(int value);
    void SetStopOnHistoryBuffer(bool value);
    void SetEnableCollision(int value);
    void SetEnableIpw(int value);
    void SetIpwResolution(int value);
    void SetAnimationAccuracy(int value);
    void SetIpwColor(int value);
    void SetTranslucencyValue(int value);
    void SetSaveAsPartfile(bool value);
    void SetCheckToolHolder(bool value);
    void SetStopOnRapidCut(bool value);
    void SetMaxLengthIncr(double value);
    void SetMaxAngularIncr(double value);
    void SetDisplayByTime(bool value);
    void SetMinSimulationTime(double seconds);
    double GetMinSimulationTime() const { return m_options.timeIncrement; }
    void SetChordalTolerance(double value);
    void SetGougeTolerance(double value);
    void SetStopOnCollision(bool value);
    void SetStopOnLimitViolation(bool value);
    void SetCacheNcProgram(bool value);
    void SetInterpretContactContour(bool value);

    ~SimulationOptionsBuilder() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    SimulationOptionsRecord m_options;
    CollisionConfigurationBuilder* m_collisionConfiguration = nullptr;
};

} // namespace Velkor::CamBuilder
