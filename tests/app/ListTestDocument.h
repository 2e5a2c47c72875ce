#pragma once

#include <initializer_list>
#include <memory>

#include "AppTestFolder.h"
#include "ListSampleData.h"
#include "lists/CColumnLayout.h"
#include "app/CPelkDoc.h"

// A document over the list sample data (today is 10 March 2009), for the
// tests of what is made of the shown list: printouts, text and e-mail.
class ListTestDocument : public AppTestBase {
 protected:
  struct ShownColumn {
    int field;
    int width;
    int align = CColumnLayout::kAlignLeft;
  };

  ListTestDocument() {
    platform.clock.Set({2009, 3, 10, 12, 0, 0});
    profile.WriteInt("Setting", "AutoBkup", 0);
    doc = std::make_unique<CPelkDoc>();
    list_sample::Fill(doc->Databases);
    platform.prompts.Reset();
  }
  ~ListTestDocument() override { doc->DiscardAtExit(); }

  // More customers, numbered from 20000, named "Müller-Lüdenscheidt <n>"
  // with the remark "Rabatt 5 €".
  void AddCustomers(int count) {
    for (int i = 0; i < count; ++i) {
      doc->Databases.Kunden.Insert(test_records::Kunde(
          {.nr = 20000 + i, .status = 1, .anrede = 1, .vorname = "Jörg",
           .nachname = CStr("Müller-Lüdenscheidt ") + CStr::CStr_FromInt(i + 1, "%d"),
           .strasse = "Gasse 1", .ort = "Wien", .geburtsdatum = CDatum(1975, 5, 5),
           .bemerkungen = "Rabatt 5 €"}));
    }
  }

  // Shows the list with exactly these columns.
  void Show(int kind, std::initializer_list<ShownColumn> columns) {
    CColumnLayout& layout = doc->Lists[kind].Layout;
    layout.SetDefault(kind);
    int slot = 0;
    for (const ShownColumn& column : columns) {
      layout.SetColumn(slot++, column.field, column.width, column.align);
    }
    layout.SetShown(slot);
    doc->ShowList(kind, CPelkDoc::kModeAll, false);
  }

  void Mark(int first, int last) {
    doc->Lists[doc->ListKind].CurRow = first;
    doc->Lists[doc->ListKind].RangeEnd = last;
  }

  std::unique_ptr<CPelkDoc> doc;
};
