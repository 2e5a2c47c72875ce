#pragma once

#include <span>

#include "platform/Prompts.h"
#include "records/CDatum.h"
#include "records/CZielPlan.h"
#include "text/CStr.h"

class CZielPlanArray;

// The plan the target plan dialog edits: its working months (month 0 holds
// the plan-wide values the controls edit, each month its planned values) and
// the stored run they were read from (the stored plan's months as far as
// they were read; empty for a new plan).
struct EditedPlan {
  std::span<const CZielPlan> months;
  std::span<const CZielPlan> stored;

  bool IsStored() const { return !stored.empty(); }
};

// What the enabling of the target plan dialog's controls depends on besides
// the plan it edits and the stored plans.
struct PlanDialogState {
  int groupsStored = 0;       // product groups in the database
  bool planListed = false;    // the plan chooser lists a stored plan
  bool groupsMarked = false;  // rows of the group list are selected
  bool monthMarked = false;   // a row of the month list is marked
  int kind = 0;               // the planning kind of the tab shown
};

// The target plan dialog's controls: the warning of a name another plan
// has; the group list and adding groups while the plan is not for all
// groups (adding while a stored group is left to add), removing the marked
// ones; editing the marked month; the two fillers for a target of the shown
// kind above 0; choosing another plan while nothing is changed, a new plan
// as well on a stored plan while the database takes more; the charts and
// the printout of a valid stored plan; restoring a changed plan, deleting a
// stored one and saving a valid change that fits the database.
struct PlanControls {
  bool nameInUse = false;
  bool groupList = false;
  bool addGroups = false;
  bool removeGroups = false;
  bool editMonth = false;
  bool linearIncrease = false;
  bool splitEvenly = false;
  bool plans = false;
  bool newPlan = false;
  bool charts = false;
  bool print = false;
  bool restore = false;
  bool deletePlan = false;
  bool save = false;
};

// Where saving the plan goes: the save question is asked first (kAsk);
// nothing is saved and the caller goes on (kKeep); the caller stays and the
// plan as it is (kStay); the changes are dropped, the stored plan is shown
// again and the caller goes on (kDrop); the plan is saved after the check of
// its targets (kSave).
enum class PlanSaveStep { kAsk, kKeep, kStay, kDrop, kSave };

// The target plan dialog's decisions that need none of its controls: the
// plan it opens on, whether the working months differ from the stored plan,
// the enabling of its controls, and how a save goes with its questions.
namespace ziel_plan_rules {

// The plan the dialog opens on: the plan of the name asked for; with an
// empty name the current plan that comes last in the database, none (an
// empty name: a new plan) when no plan is current.
CStr PlanToOpen(const CZielPlanArray& plans, const CStr& asked);

// A new plan's month: the month of today, for all groups, every value 0.
CZielPlan NewPlanMonth(const CDatum& today);

// How many months the working plan's period covers: 1 to a plan's most.
int MonthCount(const CZielPlan& first);

// Whether the working months differ from the stored plan: a month of the
// period differs from its stored month, or the stored run is shorter than
// the period (saving completes it). A new plan differs when its first month
// is no longer a new plan's month of today.
bool IsModified(const EditedPlan& plan, const CDatum& today);

// Whether no other stored plan has the working plan's name.
bool IsNameFree(const CZielPlanArray& plans, const EditedPlan& plan);

PlanControls ControlsFor(const CZielPlanArray& plans, const EditedPlan& plan,
                         const PlanDialogState& state, const CDatum& today);

// "Zielplandaten speichern ...", the caption of the save question and the
// targets warning.
CStr SaveCaption();
// "Möchten Sie diese Zielplandaten jetzt speichern?"
CStr SaveQuestion();
// The first step of a save: kKeep for an unchanged stored plan, kAsk for a
// changed one, kSave for a new plan (saved without the question).
PlanSaveStep FirstSaveStep(bool stored, bool modified);
// Where the answer to the save question leads: "Abbrechen" kStay, "Nein"
// kDrop, "Ja" kSave.
PlanSaveStep AfterSaveQuestion(PromptAnswer answer);

// The warning before a plan whose planned months miss its targets is saved,
// naming each kind they miss; empty when they meet every target.
CStr MismatchQuestion(const EditedPlan& plan);
// Whether the plan is saved after that warning: only on "Ok".
bool SavesDespiteMismatch(PromptAnswer answer);

}  // namespace ziel_plan_rules
