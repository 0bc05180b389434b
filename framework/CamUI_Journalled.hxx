// The host's journalled interface of a name: a component changes builders
// and lists through it so that the journal records the change.
#pragma once

#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

inline Velkor::JAM::Interface* Journalled(const char* name)
{
    return Velkor::JAM::ClassInitializer::GetJournalledInterface(name);
}

// The journalled "Builder" interface, which every builder answers.
constexpr const char* BuilderInterface = "Builder";
constexpr int BuilderCommitOperation = 1; // builder

// Commits the builder through the journal; answers the interface's result.
inline int CommitBuilder(const Velkor::OM::Object* builder)
{
    return Journalled(BuilderInterface)->Call(BuilderCommitOperation, {OM_ask_object_tag(builder)});
}

// ---- Operations of interfaces that the operation dialogs share with other
// components (the first argument is the tag of the object named first).

// "CAM.CutParameters", read unjournalled.
constexpr const char* CutParametersInterface = "CAM.CutParameters";
constexpr int CutParametersAskIpwType = 1;        // cut parameters, &type
constexpr int CutParametersAskIpwGeometryUse = 5; // cut parameters, &use: how the IPW serves as geometry

// "CAM.OperationBuilder".
constexpr const char* OperationBuilderInterface = "CAM.OperationBuilder";
constexpr int OperationBuilderSetHoleAxis = 8; // builder, 3, i, j, k
constexpr int OperationBuilderSetChannel = 21; // builder, channel name

// "CAM.FeedsBuilder".
constexpr const char* FeedsBuilderInterface = "CAM.FeedsBuilder";
constexpr int FeedsBuilderSetMachiningData = 19; // feeds builder -> the number of failures

// "CAM.CAMSetup".
constexpr const char* CamSetupInterface = "CAM.CAMSetup";
constexpr int CamSetupGenerate = 5; // setup, count, tags
constexpr int CamSetupList = 7;     // setup, count, tag

} // namespace Velkor::CamUI
