#include "database/files/DatabaseStorage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "database/files/DatabaseFile.h"
#include "database/files/FailedSaveReport.h"
#include "database/files/SaveJournal.h"
#include "database/slots/DatabaseFlags.h"
#include "database/slots/RecordKinds.h"
#include "database/threads/SideThread.h"
#include "database/threads/WorkerPool.h"
#include "platform/Progress.h"
#include "platform/Prompts.h"
#include "records/SafeFileWriter.h"

namespace database_storage {
namespace {

const CStr kCheckCaption("Überprüfung der Datenbanken ...");

bool AnyDatabaseFileExists(CDatabaseData& set) {
  bool any = false;
  set.ForEachSlot([&](auto& slot) {
    using Record = typename std::remove_reference_t<decltype(slot.At(0))>;
    std::error_code error;
    any = any || std::filesystem::exists(set.PathOf(Record::kRecordType), error);
  });
  return any;
}

// After a failed check at loading: true when the user chooses to end the program.
bool AskEndAfterFailedCheck() {
  const CStr text(
      "Bei der Überprüfung der Datenbanken ist mindestens ein Fehler aufgetreten!\n\n"
      "Wählen Sie \"Ok\" um die Anwendung zu schließen.\n"
      "Wählen Sie \"Abbrechen\" um das Programm fortzusetzen.\n\n"
      "Es wird empfohlen, auf das letzte Backup der Daten zurückzugreifen. Wenn Sie\n"
      "weiter mit diesen Daten arbeiten, kann es zu unvorhersehbaren Fehlfunktionen,\n"
      "Programmabstürzen und Datenverlust kommen.");
  return Platform::GetPrompts().Ask(text, kCheckCaption, PromptIcon::Error,
                                    PromptButtons::OkCancel) == PromptAnswer::Ok;
}

void ReportRefusedSave() {
  Platform::GetPrompts().ShowError(
      CStr("Bei der Überprüfung der Datenbanken ist mindestens ein Fehler aufgetreten!\n\n"
           "Die Datenbanken werden deshalb aus Sicherheitsgründen nicht gespeichert!\n"
           "Es wird empfohlen, die Anwendung neu zu starten und den Vorgang zu\n"
           "wiederholen!"),
      kCheckCaption);
}

void ReportUnreadableNotSaved(int type, const std::string& path) {
  Platform::GetPrompts().ShowError(
      CStr("Die ") + DatabaseName(type) +
          CStr(" konnte beim Start nicht geladen werden und wird daher nicht gespeichert,\n"
               "damit die Datei \"") +
          CStr(path.c_str()) + CStr("\" erhalten bleibt."),
      SaveCaption(type));
}

// Reads the files into their slots as far as that goes without the user:
// the largest on this thread, beside it the others one after the other on
// the side thread (one thread more, and always the same one, so the records'
// memory comes from few of the allocator's arenas, and a load after another
// finds the memory the one before freed). A file of many records has them
// read on the shared workers (see chunked_parse), their block still taken by
// the thread that reads the file. True for each slot (in ForEachSlot's order)
// whose file was read so.
std::vector<char> ReadQuietlySideBySide(CDatabaseData& set) {
  std::vector<std::function<bool()>> reads;
  std::size_t largest = 0;
  std::uintmax_t most = 0;
  set.ForEachSlot([&](auto& slot) {
    using Record = typename std::remove_reference_t<decltype(slot.At(0))>;
    std::string path = set.PathOf(Record::kRecordType);
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (!error && bytes > most) {
      most = bytes;
      largest = reads.size();
    }
    reads.emplace_back(
        [&slot, path = std::move(path)] { return ReadDatabaseQuietly(slot, path); });
  });
  std::vector<char> read(reads.size(), 0);
  const auto readAll = [&](bool largestOnly) {
    for (std::size_t i = 0; i < reads.size(); ++i) {
      if ((i == largest) == largestOnly) read[i] = reads[i]() ? 1 : 0;
    }
  };
  SideThread::Shared().Run([&] { readAll(true); }, [&] { readAll(false); });
  return read;
}

// Loads a slot in its turn: one read quietly already only shows its step.
template <typename T>
bool LoadSlot(CDatabaseData& set, CRecordSlot<T>& slot, bool readAlready) {
  const std::string path = set.PathOf(T::kRecordType);
  ShowProgressStep(DatabaseName(T::kRecordType) + CStr(" laden ..."));
  const bool read = readAlready || ReadDatabase(slot, path);
  std::error_code error;
  slot.SetUnreadable(!read && std::filesystem::exists(path, error));
  slot.SetLoadFailed(!read);
  return read;
}

// Gives a slot whose file a save did not write what that file holds: read
// again, or empty as its failed load left it.
template <typename T>
void PutBack(CDatabaseData& set, CRecordSlot<T>& slot) {
  if (slot.IsLoadFailed()) {
    slot.Clear();
    return;
  }
  RereadDatabase(slot, set.PathOf(T::kRecordType));
}

// Calls f with each slot whose flag is among the flags.
template <typename F>
void ForEachFlaggedSlot(CDatabaseData& set, int flags, F&& f) {
  set.ForEachSlot([&](auto& slot) {
    using Record = typename std::remove_reference_t<decltype(slot.At(0))>;
    if ((flags & RecordKind<Record::kRecordType>::kFlag) != 0) f(slot);
  });
}

using Cause = FailedSaveReport::Cause;

// One flagged database on its way to disk: written to its temporary file,
// then synced and put in place. What went wrong is kept to be told in order.
struct PendingWrite {
  int type = 0;
  int flag = 0;
  bool committed = false;                // its file is in place
  bool unreadable = false;               // not saved, its file is kept
  std::unique_ptr<SafeFileWriter> file;  // none when writing failed
  std::optional<Cause> failure;          // writing or syncing
  std::optional<Cause> commitFailure;    // putting the file in place

  // Its file was not written (one unreadable at loading is told apart).
  bool IsUnsaved() const { return !unreadable && (!committed || commitFailure); }
};

// Writes a flagged slot to its temporary file, without waiting for the disk.
template <typename T>
PendingWrite Write(CDatabaseData& set, CRecordSlot<T>& slot) {
  PendingWrite write;
  write.type = T::kRecordType;
  write.flag = RecordKind<T::kRecordType>::kFlag;
  if (slot.IsUnreadable()) {
    write.unreadable = true;
    return write;
  }
  try {
    FileImage image = database_file::StoreImage(std::as_const(slot).Block(), slot.GetCount(),
                                                slot.GetCurrencyLabel());
    auto file = std::make_unique<SafeFileWriter>(set.PathOf(T::kRecordType));
    image.WriteTo(*file);
    write.file = std::move(file);
  } catch (const CArchiveException& e) {
    write.failure = Cause::Of(e);
  } catch (const std::bad_alloc&) {
    write.failure = Cause::OutOfMemory();
  }
  return write;
}

// Syncs every written file; true when all are whole on disk.
bool SyncAll(std::vector<PendingWrite>& pending) {
  bool ready = true;
  for (PendingWrite& write : pending) {
    if (!write.file) {
      ready = ready && write.unreadable;
      continue;
    }
    try {
      write.file->Finish();
    } catch (const CArchiveException& e) {
      write.failure = Cause::Of(e);
      ready = false;
    }
  }
  return ready;
}

// Replaces the old files by the new ones together (see save_journal). After
// the commit point the files count as written, since the next load finishes
// their renames. The failure of putting the commit record in place (then no
// file was replaced), or nothing; a single file, which needs no record, keeps
// the failure of putting it in place as its own.
std::optional<Cause> Commit(const std::string& folder, std::vector<PendingWrite>& pending) {
  std::vector<PendingWrite*> writes;
  std::vector<SafeFileWriter*> writers;
  for (PendingWrite& write : pending) {
    if (!write.file) continue;
    writes.push_back(&write);
    writers.push_back(write.file.get());
  }
  if (writers.empty()) return {};
  try {
    const auto failures = save_journal::CommitTogether(folder, writers);
    for (std::size_t i = 0; i < writes.size(); ++i) {
      writes[i]->committed = true;
      if (failures[i]) writes[i]->commitFailure = Cause::Of(*failures[i]);
    }
  } catch (const CArchiveException& e) {
    if (writes.size() > 1) return Cause::Of(e);
    writes.front()->failure = Cause::Of(e);
  }
  return std::nullopt;
}

// Syncs every written file and, when all are whole on disk, replaces the old
// files by the new ones: files that belong together are replaced only when
// every one is ready. Runs without the user: failures are only kept; the one
// of the commit record is returned.
std::optional<Cause> SyncAndCommit(const std::string& folder, std::vector<PendingWrite>& pending) {
  return SyncAll(pending) ? Commit(folder, pending) : std::nullopt;
}

// Tells what went wrong: each database kept because it could not be read at
// loading, then each cause of a failure once and the databases left unsaved
// (see FailedSaveReport); true when every flagged database was saved.
// recordFailure: why the commit record could not be put in place, or nothing.
bool ReportWrites(const CDatabaseData& set, const std::vector<PendingWrite>& pending,
                  const std::optional<Cause>& recordFailure) {
  bool all = true;
  for (const PendingWrite& write : pending) {
    if (!write.unreadable) continue;
    ReportUnreadableNotSaved(write.type, set.PathOf(write.type));
    all = false;
  }
  FailedSaveReport report;
  if (recordFailure) report.AddFailure(FailedSaveReport::kWholeSave, *recordFailure);
  for (const PendingWrite& write : pending) {
    if (write.failure) report.AddFailure(write.type, *write.failure);
    if (write.commitFailure) report.AddFailure(write.type, *write.commitFailure);
    if (write.IsUnsaved()) report.AddUnsaved(write.type);
  }
  report.Tell();
  return all && !report.HasFailures();
}

}  // namespace

LoadOutcome Load(CDatabaseData& set, const std::function<bool()>& check,
                 const std::function<void()>& derive) {
  ReportRecovery(save_journal::Recover(set.GetProgramDir()), save_journal::RecordPath(set.GetProgramDir()));
  if (!AnyDatabaseFileExists(set)) {
    for (int type = 0; type < kRecordTypeCount; ++type) WriteEmpty(set, type);
  }
  // What needs the user (damage, older or converted files) is read again in
  // order, with the questions and messages of one file after the other.
  const std::vector<char> readAlready = ReadQuietlySideBySide(set);
  bool complete = true;
  std::size_t next = 0;
  set.ForEachSlot([&](auto& slot) {
    complete = LoadSlot(set, slot, readAlready[next++] != 0) && complete;
  });
  ShowProgressStep(CStr("Datenbanken überprüfen ..."));
  if (!check()) {
    if (AskEndAfterFailedCheck()) return LoadOutcome::kEndProgram;
    complete = false;
  }
  ShowProgressStep(CStr("Datenbanken ergänzen ..."));
  derive();
  return complete ? LoadOutcome::kLoaded : LoadOutcome::kIncomplete;
}

namespace {

// An earlier save's files could not be put in place: this save writes
// nothing, so as not to replace that save's commit record.
void ReportUnfinishedSave(CDatabaseData& set, int flags, const CArchiveException& failure) {
  FailedSaveReport report;
  report.AddFailure(FailedSaveReport::kWholeSave, Cause::Of(failure));
  ForEachFlaggedSlot(set, flags, [&](auto& slot) {
    using Record = typename std::remove_reference_t<decltype(slot.At(0))>;
    report.AddUnsaved(Record::kRecordType);
  });
  report.Tell();
}

// The flags of the files now in place; their slots are no longer those of a failed load.
int TakeWritten(CDatabaseData& set, const std::vector<PendingWrite>& pending) {
  int written = 0;
  for (const PendingWrite& write : pending) {
    if (write.committed) written |= write.flag;
  }
  ForEachFlaggedSlot(set, written, [](auto& slot) { slot.SetLoadFailed(false); });
  return written;
}

// Writes the flagged slots and puts their files in place; derive runs while
// the disk syncs (the files hold the records' bytes already).
// True when every one was written; written gets the flags of those that were.
bool WriteAll(CDatabaseData& set, int flags, const std::function<void(bool)>& derive,
              int& written) {
  if (const auto failure = save_journal::FinishPending(set.GetProgramDir())) {
    ReportUnfinishedSave(set, flags, *failure);
    return false;
  }
  std::vector<PendingWrite> pending;
  ForEachFlaggedSlot(set, flags, [&](auto& slot) { pending.push_back(Write(set, slot)); });
  if (pending.empty()) {
    derive(false);
    return true;
  }
  const std::string& folder = set.GetProgramDir();
  std::optional<Cause> recordFailure;
  // The derived data on this thread, the disk on a shared worker (or here
  // afterwards when none is to be had).
  WorkerPool::Shared().Run(2, [&](std::size_t job) {
    if (job == 0) {
      derive(false);
    } else {
      recordFailure = SyncAndCommit(folder, pending);
    }
  });
  written = TakeWritten(set, pending);
  return ReportWrites(set, pending, recordFailure);
}

}  // namespace

bool Save(CDatabaseData& set, int flags, const std::function<bool()>& check,
          const std::function<void(bool)>& derive, int& written) {
  written = 0;
  if (!check()) {
    ReportRefusedSave();
  } else if (WriteAll(set, flags, derive, written)) {
    return true;
  }
  // Memory equals the files again: what was not written is read back. Only
  // this path copies anything; the derived data follow the records read.
  ForEachFlaggedSlot(set, flags & ~written, [&set](auto& slot) { PutBack(set, slot); });
  derive(true);
  return false;
}

bool WriteEmpty(const CDatabaseData& set, int recordType) {
  bool written = false;
  record_kinds::Visit(recordType, [&](auto kind) {
    if constexpr (record_kinds::kStored<kind.value>) {
      std::vector<record_kinds::RowOf<kind.value>> none;
      written = WriteDatabase(none, 0, set.PathOf(recordType), CurrencyLabelOf(recordType));
    }
  });
  return written;
}

}  // namespace database_storage
