#include "cards/CardCommand.h"

#include <gtest/gtest.h>

#include <QMouseEvent>

#include "ui/CSortListCtrl.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CardTestFixture.h"

namespace {

// The command of a fake group card: it notes what the frame asked of it, and
// its card "edits" the record by renaming it in the databases (or deleting
// it) through the edits of the database set, and returns the result as its
// current record.
class CardCommandTest : public CardTestFixture {
 protected:
  void SetUp() override {
    CardTestFixture::SetUp();
    Doc().AddViewListener([this](bool, bool) { ++viewUpdates; });
    command.caption = "Produktgruppe auswählen ...";
    command.prompt = "Bitte wählen Sie eine Produktgruppe:";
    command.newRecord = [this](CPelkDoc& doc) {
      calls.push_back("new");
      return doc.Databases.Gruppen.NewGruppe(nullptr);
    };
    command.recordOfRow = [this](const CPelkDoc& doc) {
      calls.push_back("row");
      const int row = doc.Lists[kGruppe].CurRow;
      if (doc.ListKind != kGruppe || row < 0) return CGruppe();
      return card_records::StoredByKey(doc.Databases, doc.CopyRow<CGruppe>(row));
    };
    command.runCard = [this](CPelkDoc& doc, const CGruppe& record, bool isNew) {
      calls.push_back((isNew ? "card new " : "card ") + record.GetName().ToUtf8());
      CDatabaseSet& db = doc.Databases;
      if (deleteOnCard) {
        db.DeleteGruppe(record, false);
        return record;
      }
      CGruppe renamed = record;
      renamed.SetName("Umbenannt");
      db.ReplaceGruppe(record, renamed, false);
      return db.Gruppen.GetByNumber(record.GetGruppenNr());
    };
  }

  void ShowWithCurrentRow(int kind, int row) {
    Doc().ShowList(kind, CPelkDoc::kModeAll, false);
    Doc().SetListState(kind, {Doc().Lists[kind].RowCount, row, row});
    viewUpdates = 0;
  }

  CardCommand<CGruppe> command;
  std::vector<std::string> calls;
  int viewUpdates = 0;
  bool deleteOnCard = false;
};

TEST_F(CardCommandTest, TheOwnListsRowOpensAndIsFoundAgain) {
  ShowWithCurrentRow(kGruppe, 2);
  RunCardCommand(Doc(), false, command);
  EXPECT_EQ(calls, (std::vector<std::string>{"row", "card Gruppe 3"}));
  const CListState& list = Doc().Lists[kGruppe];
  ASSERT_EQ(list.CurRow, 2);
  EXPECT_EQ(list.RangeEnd, 2);
  EXPECT_EQ(Doc().CopyRow<CGruppe>(2).GetName(), CStr("Umbenannt"));
  EXPECT_GT(viewUpdates, 0);
}

TEST_F(CardCommandTest, ANewRecordNeverLooksAtTheList) {
  ShowWithCurrentRow(kGruppe, 1);
  command.runCard = [this](CPelkDoc&, const CGruppe& record, bool isNew) {
    calls.push_back(isNew ? "card new" : "card");
    EXPECT_EQ(record.GetGruppenNr(), 6);
    return record;
  };
  RunCardCommand(Doc(), true, command);
  EXPECT_EQ(calls, (std::vector<std::string>{"new", "card new"}));
  // The new record was not stored: no row is current afterwards.
  EXPECT_EQ(Doc().Lists[kGruppe].CurRow, -1);
}

// Another list kind or an empty list asks with the selection dialog; its
// Cancel opens no card and rebuilds nothing.
TEST_F(CardCommandTest, WithoutARowTheSelectionAsks) {
  const struct {
    const char* what;
    int kind;
    int row;
  } cases[] = {{"another kind", kKunde, -1}, {"no current row", kGruppe, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShowWithCurrentRow(c.kind, c.row);
    calls.clear();
    bool asked = false;
    WhenOpen<CAuswahlDialog>([&](CAuswahlDialog* dialog) {
      asked = true;
      EXPECT_EQ(dialog->windowTitle(), "Produktgruppe auswählen ...");
      dialog->reject();
    });
    RunCardCommand(Doc(), false, command);
    EXPECT_TRUE(asked);
    EXPECT_EQ(calls, std::vector<std::string>{"row"});
    EXPECT_EQ(viewUpdates, 0);
  }
}

// The record picked in the selection dialog opens; the shown list of another
// kind, which shows nothing of the groups, is left as it was.
TEST_F(CardCommandTest, APickedRecordOpens) {
  ShowWithCurrentRow(kKunde, -1);
  WhenOpen<CAuswahlDialog>([](CAuswahlDialog* dialog) {
    auto* list = RequiredChild<CSortListCtrl>(dialog, "recordList");
    const QPoint at(5, list->rowViewportPosition(1) + 2);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(list->viewport(), &event);
    }
    dialog->OkButton()->click();
  });
  RunCardCommand(Doc(), false, command);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].rfind("card Gruppe ", 0), 0u) << calls[1];
  EXPECT_EQ(viewUpdates, 0);
  EXPECT_EQ(Doc().ListKind, kKunde);
  EXPECT_EQ(Doc().Lists[kGruppe].CurRow, -1);
}

TEST_F(CardCommandTest, AVanishedRecordLeavesNoCurrentRow) {
  deleteOnCard = true;
  ShowWithCurrentRow(kGruppe, 2);
  RunCardCommand(Doc(), false, command);
  EXPECT_EQ(Doc().Lists[kGruppe].RowCount, 4);
  EXPECT_EQ(Doc().Lists[kGruppe].CurRow, -1);
  EXPECT_EQ(Doc().Lists[kGruppe].RangeEnd, -1);
}

// A card that changed neither data nor criteria leaves the list as it was
// built: its close fetches nothing and only marks the card's record; one
// whose filter or sort keys changed fetches the list once.
TEST_F(CardCommandTest, ClosingACardRebuildsOnlyWhenItChangedWhatTheListShows) {
  const struct {
    const char* what;
    std::function<void(CPelkDoc&)> change;
    int fetches;
  } cases[] = {
      {"nothing", [](CPelkDoc&) {}, 0},
      {"the data filter", [](CPelkDoc& doc) { doc.Databases.DatFilter.SetGrpFilter(3); }, 1},
      {"the sort keys",
       [](CPelkDoc& doc) { doc.Lists[kGruppe].SortKeys = CSortKeys(1, 0, 0, -1, 1, 1); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShowWithCurrentRow(kGruppe, 2);
    Doc().SetListState(kGruppe, {Doc().Lists[kGruppe].RowCount, 1, 3});
    command.runCard = [&c](CPelkDoc& doc, const CGruppe& record, bool) {
      c.change(doc);
      return record;
    };
    command.recordOfRow = [](const CPelkDoc& doc) {
      return card_records::StoredByKey(doc.Databases, test_records::Gruppe(3));
    };
    const int fetches = Doc().GetFetchCount();
    RunCardCommand(Doc(), false, command);
    EXPECT_EQ(Doc().GetFetchCount() - fetches, c.fetches);
    const CListState& list = Doc().Lists[kGruppe];
    ASSERT_GE(list.CurRow, 0);
    EXPECT_EQ(list.RangeEnd, list.CurRow);
    EXPECT_EQ(Doc().CopyRow<CGruppe>(list.CurRow).GetGruppenNr(), 3);
  }
}

// On another list kind made of the groups the list is rebuilt by the card's
// change, but no row is chosen again.
TEST_F(CardCommandTest, AnotherListKindIsOnlyRebuilt) {
  Doc().ShowList(kProdukt, CPelkDoc::kModeAll, false);
  command.recordOfRow = [](const CPelkDoc& doc) {
    return card_records::StoredByKey(doc.Databases, test_records::Gruppe(4));
  };
  viewUpdates = 0;
  RunCardCommand(Doc(), false, command);
  EXPECT_EQ(calls, std::vector<std::string>{"card Gruppe 4"});
  EXPECT_EQ(Doc().ListKind, kProdukt);
  EXPECT_GT(viewUpdates, 0);
  EXPECT_EQ(Doc().Lists[kGruppe].CurRow, -1);
}

}  // namespace
