// The journalled interfaces and operations the hole and boss position rows
// and lists use, and what a position-lock field reports.
#pragma once

namespace Velkor::CamUI::HolePositionJournal {

constexpr const char* HoleBossGeom = "CAM.HoleBossGeom";
// (builder, &list): the journalled lists of threaded holes, threaded bosses, holes, bosses.
constexpr int ThreadedHoleList = 14;
constexpr int ThreadedBossList = 15;
constexpr int HoleList = 18;
constexpr int BossList = 19;
// (builder, 1, entity, diameter, depth, 0, ..., &set): a new set.
constexpr int NewThreadedHoleSet = 16;
constexpr int NewThreadedBossSet = 17;
constexpr int NewPlainSet = 20;

// (builder, type); (builder, form-and-pitch source); (builder, form, user
// form name); (builder): the positions reordered by the optimisation.
constexpr int SetType = 2;
constexpr int SetFormPitchSource = 4;
constexpr int SetForm = 6;
constexpr int Reorder = 21;

constexpr const char* HoleBossSet = "CAM.HoleBossSet";
constexpr int SetToolAxis = 4;
constexpr int SetLength = 12;
constexpr int SetSize = 14;
constexpr int AddEntity = 18;
constexpr int ReverseDirection = 21;

constexpr const char* ThreadedHoleSet = "CAM.ThreadedHoleSet";
constexpr int SetTapDrill = 2;
constexpr int SetRadialEngage = 4;
constexpr int SetStandard = 6;

constexpr const char* InferredDouble = "CAM.InferredDouble";
constexpr int SetInferredLock = 2;
constexpr int SetInferredValue = 4;

// What a position-lock field reports after the user typed a value or changed its lock.
constexpr int FieldValueTyped = 1;
constexpr int FieldLockChanged = 2;
// Values closer than this are the same.
constexpr double SameValue = 1e-10;

} // namespace Velkor::CamUI::HolePositionJournal
