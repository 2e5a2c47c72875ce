#include "ProduktKartenCommands.h"

#include <optional>

#include "CGruppenKarteDialog.h"
#include "CProduktKarteDialog.h"
#include "CardCommand.h"
#include "records/CKaufListe.h"

namespace produkt_karten {

namespace {

// A value of the current row of the product, sales or purchase list, read
// by the getter; none on another list or without a current row.
template <typename Value, typename Get>
std::optional<Value> OfProductRow(const CPelkDoc& doc, Get&& get) {
  const int row = doc.ShownList().CurRow;
  if (row < 0) return std::nullopt;
  switch (doc.ListKind) {
    case kProdukt: return get(doc.CopyRow<CProdukt>(row));
    case kUmsatz: return get(doc.CopyRow<CUmsatz>(row));
    case kKaufListe: return get(doc.CopyRow<CKaufListe>(row));
    default: return std::nullopt;
  }
}

const auto kBestellNr = [](const auto& record) -> CStr { return record.GetBestellNr(); };
const auto kGruppenNr = [](const auto& record) -> short { return record.GetGruppenNr(); };

// The group number of the current row of the group list or of a list that
// names a product; 0 when there is none.
short GruppenNrOfRow(const CPelkDoc& doc) {
  const int row = doc.ShownList().CurRow;
  if (doc.ListKind == kGruppe && row >= 0) return doc.CopyRow<CGruppe>(row).GetGruppenNr();
  return OfProductRow<short>(doc, kGruppenNr).value_or(0);
}

}  // namespace

void OpenProduktKarte(CPelkDoc& doc, bool isNew) {
  CardCommand<CProdukt> command;
  command.caption = "Mit Produktkartei arbeiten ...";
  command.prompt =
      "Bitte wählen Sie das Produkt aus, für das die Produktkarteikarte geöffnet werden soll:";
  command.newRecord = [](CPelkDoc& d) { return d.Databases.Produkte.NewProdukt(nullptr); };
  command.recordOfRow = [](const CPelkDoc& d) {
    const CStr number = OfProductRow<CStr>(d, kBestellNr).value_or(CStr());
    return number.IsEmpty() ? CProdukt() : d.Databases.Produkte.GetByNumber(number);
  };
  command.runCard = &card_command::RunCard<CProduktKarteDialog, CProdukt>;
  RunCardCommand(doc, isNew, command);
}

void OpenGruppenKarte(CPelkDoc& doc, bool isNew) {
  CardCommand<CGruppe> command;
  command.caption = "Mit Produktgruppenkartei arbeiten ...";
  command.prompt =
      "Bitte wählen Sie die Produktgruppe aus, für die die Produktgruppenkarteikarte geöffnet "
      "werden soll:";
  command.newRecord = [](CPelkDoc& d) { return d.Databases.Gruppen.NewGruppe(nullptr); };
  command.recordOfRow = [](const CPelkDoc& d) {
    const short number = GruppenNrOfRow(d);
    return number == 0 ? CGruppe() : d.Databases.Gruppen.GetByNumber(number);
  };
  command.runCard = &card_command::RunCard<CGruppenKarteDialog, CGruppe>;
  RunCardCommand(doc, isNew, command);
}

}  // namespace produkt_karten
