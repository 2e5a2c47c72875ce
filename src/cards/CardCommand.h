#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "CardRecords.h"
#include "app/CAuswahlDialog.h"
#include "app/CPelkDoc.h"
#include "lists/ListEngine.h"
#include "text/CStr.h"
#include "ui/CWaitCursor.h"

// What a document command that opens a record card of type T needs of its
// card. Each card fills one in and runs it with RunCardCommand.
template <typename T>
struct CardCommand {
  // Caption and prompt of the record selection dialog.
  CStr caption;
  CStr prompt;
  // A new record from the database set (the new-record commands).
  std::function<T(CPelkDoc& doc)> newRecord;
  // The stored record of the shown list's current row; an empty record on a
  // list kind the card does not accept, without a current row or when the
  // row's key is not found.
  std::function<T(const CPelkDoc& doc)> recordOfRow;
  // Runs the card modally on the record and returns its current record once
  // it has closed.
  std::function<T(CPelkDoc& doc, const T& record, bool isNew)> runCard;
};

namespace card_command {

// Runs the card modally on the record and gives its current record once it
// has closed.
template <typename Card, typename T>
T RunCard(CPelkDoc& doc, const T& record, bool isNew) {
  Card card(&doc, record, isNew);
  card.DoModal();
  return card.GetCurrentRecord();
}

// The same on a stored record, for the windows of other features that open
// a card.
template <typename Card, typename T>
T RunStoredCard(CPelkDoc& doc, const T& record) {
  return RunCard<Card>(doc, record, false);
}

// The record picked in the selection dialog over the database set's records
// of type T; none when the dialog was not closed with OK.
template <typename T>
std::optional<T> PickRecord(CPelkDoc& doc, const CardCommand<T>& command) {
  const CDatabaseSet& db = doc.Databases;
  auto pick = [&command](CAuswahlDialog& dialog) -> std::optional<T> {
    dialog.SetPrompt(command.prompt);
    if (dialog.DoModal() != CAuswahlDialog::kIdOk) return std::nullopt;
    if constexpr (std::is_same_v<T, CKunde>) return dialog.GetSelectedKunde();
    if constexpr (std::is_same_v<T, CProdukt>) return dialog.GetSelectedProdukt();
    if constexpr (std::is_same_v<T, CGruppe>) return dialog.GetSelectedGruppe();
    if constexpr (std::is_same_v<T, CUmsatz>) return dialog.GetSelectedUmsatz();
  };
  if constexpr (std::is_same_v<T, CUmsatz>) {
    CAuswahlDialog dialog(command.caption, db, T());
    return pick(dialog);
  } else {
    CAuswahlDialog dialog(command.caption, db, T(), CAuswahlDialog::kDataFilterMask);
    return pick(dialog);
  }
}

// The record the card opens on: a new one, the current row's, or one picked;
// none when the user cancelled the selection.
template <typename T>
std::optional<T> RecordToShow(CPelkDoc& doc, bool isNew, const CardCommand<T>& command) {
  T record;
  {
    CWaitCursor wait;
    record = isNew ? command.newRecord(doc) : command.recordOfRow(doc);
  }
  if (!card_records::IsEmptyRecord(record)) return record;
  return PickRecord(doc, command);
}

// After the card: the shown list as the card's changes left it (each save
// rebuilt what it touched; the list is fetched again only when the card
// changed its criteria); on the card's own list kind the card's record
// becomes the current row and the marked range (none when it is no longer
// in the list).
template <typename T>
void ShowListAfterCard(CPelkDoc& doc, const T& current) {
  CWaitCursor wait;
  doc.ShowListAfterDialog(current);
}

}  // namespace card_command

// The frame of every document command that opens a record card: find the
// record (new, the current row's or picked), run the card, then find the
// card's record in the shown list (ShowListAfterCard). A cancelled selection
// opens nothing and rebuilds nothing.
template <typename T>
void RunCardCommand(CPelkDoc& doc, bool isNew, const CardCommand<T>& command) {
  const std::optional<T> record = card_command::RecordToShow(doc, isNew, command);
  if (!record) return;
  const T current = command.runCard(doc, *record, isNew);
  card_command::ShowListAfterCard(doc, current);
}
