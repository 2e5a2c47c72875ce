#include "GlobalConstants.h"

namespace {
const CStr kEmpty;
}

const GlobalConstants& GlobalConstants::Get() {
  static const GlobalConstants constants;
  return constants;
}

GlobalConstants::GlobalConstants()
    : VersionString("3.2.1.0"),
      CurrencySuffix("[€]"),
      SupportMailAddress("support@pelk.example"),
      WebPageAddress("https://www.pelk.example/"),
      DataFolderNames{"backup/", "bestellungen/", "fragebogen/", "layouts/", "signature/",
                      "textlisten/"},
      DatabaseFileNames{"pelkkun.dat", "pelkpro.dat", "pelkums.dat", "", "pelkgrp.dat", "",
                        "pelkkin.dat", "pelkter.dat", "pelkurl.dat", "pelkzpl.dat"},
      DatabaseMagics{"pelk-kundbase", "pelk-prodbase", "pelk-umsdbase", "", "pelk-grpdbase", "",
                     "pelk-kindbase", "pelk-terdbase", "pelk-urldbase", "pelk-zpldbase"},
      FileExtensions{"dat", "bkm", "bst", "bmp", "txt", "tmp", "lay", "htm"},
      CustomerStatusNames{"Geschäftspartner", "Stammkunde", "Laufkunde", "Neukunde",
                          "Gelegentlicher Kunde", "Ehemaliger Kunde", "Übernommener Kunde",
                          "Potential", "Messebesucher", "Unauffindbares Potential",
                          "Besonderer Kunde", "Vermittelter Kunde", "Desinteressierter Kunde",
                          "Verschiedener Kunde"},
      ProductStatusNames{"Aktives Produkt", "Inaktives Produkt"},
      GroupStatusNames{"Aktive Produktgruppe", "Inaktive Produktgruppe"},
      AppointmentStatusNames{"Durchgeführter Termin", "Fixierter Termin", "Geplanter Termin",
                             "Verfallener Termin"},
      TargetPlanStatusNames{"Zukünftige Zielplanung", "Aktuelle Zielplanung",
                            "Abgelaufene Zielplanung"},
      ChildFilterNames{"Kinder ohne Kundennummer", "Kinder mit Kundennummer", "Alle Kinder"},
      SalutationNames{"Frau", "Herr", ""},
      PlanningKinds{CStr("Umsatzplanung ") + CurrencySuffix, "Terminplanung", "Neukundenplanung",
                    "Geschäftspartnerplanung"},
      RecordDataNames{"Kundendaten", "Produktdaten", "Umsatzdaten", "", "Produktgruppendaten", "",
                      "Kinderdaten", "Termindaten", "Urlaubsdaten", "Zielplandaten"},
      DatabaseNames{"Kundendatenbank", "Produktdatenbank", "Umsatzdatenbank", "",
                    "Produktgruppendatenbank", "", "Kinderdatenbank", "Termindatenbank",
                    "Urlaubsdatenbank", "Zielplandatenbank"},
      RecordTypeAbbrevs{"Kun", "Pro", "Ums", "Geb", "Grp", "Kau", "Kin", "Ter", "Url", "Zpl"},
      ListNames{"Kundenliste", "Produktliste", "Umsatzdatenliste", "Geburtstagsliste",
                "Produktgruppenliste", "Liste vermittelter Produkte", "Kinderliste",
                "Terminliste", "Kundenurlaubsliste", "Zielplanliste"},
      MonthNames{"Jänner", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
                 "September", "Oktober", "November", "Dezember"},
      CompareOperators{"(Kein)", "Gleich", "Ungleich", "Kleiner", "Kleinergleich", "Größer",
                       "Größergleich", "Enthält"},
      DefaultMarker("%%DEFAULT%%"),
      ListFieldCounts{60, 34, 18, 10, 28, 15, 17, 15, 10, 47},
      ListTabOrder{0, 6, 3, 5, 7, 8, 1, 4, 2, 9} {
  FillFieldTexts(FieldLabels, FieldHeaders, CurrencySuffix);

  MinDate = CDatum(1796, 1, 1, 0, 0, 0);
  MaxDate = CDatum(2704, 12, 31, 23, 59, 59);
  SeasonStarts = {CDatum(1796, 3, 20), CDatum(1796, 6, 21), CDatum(1796, 9, 23),
                  CDatum(1796, 12, 21)};
}

int GlobalConstants::TabOfRecordType(int type) const {
  for (int tab = 0; tab < kRecordTypeCount; ++tab) {
    if (ListTabOrder[tab] == type) return tab;
  }
  return -1;
}

const CStr& GlobalConstants::FieldLabel(int type, int field) const {
  if (type < 0 || type >= kRecordTypeCount || field < 0 || field >= kFieldSlots) return kEmpty;
  return FieldLabels[type * kFieldSlots + field];
}

const CStr& GlobalConstants::FieldHeader(int type, int field) const {
  if (type < 0 || type >= kRecordTypeCount || field < 0 || field >= kFieldSlots) return kEmpty;
  return FieldHeaders[type * kFieldSlots + field];
}
