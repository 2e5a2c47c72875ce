#pragma once

class CGruppe;
class CPelkDoc;
class CProdukt;
class QWidget;

// The document commands of the analyses: each runs its dialog modally on the
// document's database set.
namespace analysis_commands {

// These two change no data; the lists are not rebuilt afterwards.
void OnPerformanceIndikatoren(CPelkDoc& doc);
void OnDatenbankStatistik(CPelkDoc& doc);
// The observation periods may have changed: the current list is shown again.
void OnProGrpAnalyse(CPelkDoc& doc);
// The reminder window, without a parent, kept by the document while it is
// open; nothing when it is open already.
void OnMeldefunktionen(CPelkDoc& doc);
// The top customer list of the current row's product or group; the shown
// list is fetched again afterwards (the customer cards may have changed it).
void OnTopKundenliste(CPelkDoc& doc);

// The top customer list from a product's or a group's card, over the card;
// the record as the list left it.
void TopKundenProdukt(CPelkDoc& doc, QWidget* parent, CProdukt& produkt);
void TopKundenGruppe(CPelkDoc& doc, QWidget* parent, CGruppe& gruppe);

}  // namespace analysis_commands
