#pragma once

#include "CDatabaseSet.h"

// Loading and saving the database set as a whole.
namespace database_storage {

// The flag bit of a database.
int FlagOf(int recordType);

CDatabaseSet::LoadOutcome Load(CDatabaseSet& set);
bool Save(CDatabaseSet& set, int flags);
bool WriteEmpty(const CDatabaseSet& set, int recordType);

}  // namespace database_storage
