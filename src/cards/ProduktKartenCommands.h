#pragma once

class CPelkDoc;

// The document commands of the product and product-group cards.
namespace produkt_karten {

// "Neues Produkt anlegen ..." (new) and "Mit Produktkartei arbeiten ...":
// the product of the current row of the product, sales or purchase list,
// else one picked; after the card the product list finds it again.
void OpenProduktKarte(CPelkDoc& doc, bool isNew);

// "Neue Produktgruppe anlegen ..." (new) and "Mit Produktgruppenkartei
// arbeiten ...": the group of the current row of the product, sales, group
// or purchase list, else one picked; after the card the group list finds it
// again.
void OpenGruppenKarte(CPelkDoc& doc, bool isNew);

}  // namespace produkt_karten
