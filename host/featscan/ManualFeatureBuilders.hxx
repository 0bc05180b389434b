// Manual machining features: the builder of one manual feature (a name and
// a floor and a wall face collector, through the journalled
// "CAM.ManualFeatureBuilder"), which "CAM.FeatureRecognitionBuilder" 29 makes
// and 31 turns into a feature.
#pragma once

#include <string>

#include "artisan/Builder.hxx"

namespace Velkor {
class SC_collector;
}

namespace Velkor::CamBuilder {

class ManualFeatureBuilder : public JAX_BUILDER {
public:
    const std::string& AskName() const { return m_name; }
    SC_collector* AskFloorFaces() const { return m_floorFaces; }
    SC_collector* AskWallFaces() const { return m_wallFaces; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
    friend struct ManualFeatureJournal;

private:
    std::string m_name;
    SC_collector* m_floorFaces = nullptr;
    SC_collector* m_wallFaces = nullptr;
};

} // namespace Velkor::CamBuilder
