#include "app/CSpaltenLayoutDialog.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <filesystem>
#include <fstream>

#include "DocumentFixture.h"
#include "ModalDriver.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "ui/RequiredChild.h"

namespace {

namespace fs = std::filesystem;
using Dialog = CSpaltenLayoutDialog;

constexpr const char* kAvailable = "availableList";
constexpr const char* kShown = "shownList";
constexpr const char* kSaved = "savedList";

QListWidget* List(Dialog* d, const char* name) { return RequiredChild<QListWidget>(d, name); }
QPushButton* Button(Dialog* d, const char* name) { return RequiredChild<QPushButton>(d, name); }

QStringList Texts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

QString Label(int kind, int field) {
  return ToQString(GlobalConstants::Get().FieldLabel(kind, field));
}

QStringList Labels(int kind, std::initializer_list<int> fields) {
  QStringList labels;
  for (int field : fields) labels << Label(kind, field);
  return labels;
}

void Select(Dialog* d, const char* name, std::initializer_list<int> rows) {
  QListWidget* list = List(d, name);
  list->clearSelection();
  for (int row : rows) list->item(row)->setSelected(true);
}

// The enabled state of the buttons: the six arrows, load, save, delete, new
// default, reset and Ok.
std::string Enabled(Dialog* d) {
  std::string states;
  for (const char* name : {"showSelectedButton", "hideSelectedButton", "moveForwardButton",
                           "moveBackButton", "showAllButton", "hideAllButton", "loadButton",
                           "saveButton", "deleteButton", "newDefaultButton", "resetButton",
                           "okButton"}) {
    states += Button(d, name)->isEnabled() ? '1' : '0';
  }
  return states;
}

// The birthday list (kind 3) has nine columns.
class CSpaltenLayoutDialogTest : public DocumentFixture {
 protected:
  fs::path LayoutsFolder() const { return ProgramPath("layouts"); }
  fs::path LayoutFile(const std::string& name) const { return LayoutsFolder() / name; }

  void WriteLayout(const std::string& name, int kind, const CColumnLayout& layout) {
    fs::create_directories(LayoutsFolder());
    ASSERT_TRUE(layout.SaveToFile(LayoutFile(name).string(), kind));
  }
};

TEST_F(CSpaltenLayoutDialogTest, ShowsTheLayoutAndResetFollowsTheDefault) {
  Dialog dialog(kGebListe, CColumnLayout(kGebListe));
  RunWith(dialog, [](Dialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Spaltenlayout für die Geburtstagsliste bearbeiten ..."));
    EXPECT_EQ(Texts(List(d, kShown)), Labels(kGebListe, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(List(d, kAvailable)->count(), 0);
    EXPECT_EQ(List(d, kSaved)->count(), 0);
    EXPECT_EQ(Enabled(d), "000001010101");
    Select(d, kShown, {2});
    Button(d, "hideSelectedButton")->click();
    EXPECT_EQ(Texts(List(d, kAvailable)), Labels(kGebListe, {3}));
    EXPECT_TRUE(Button(d, "resetButton")->isEnabled());
    Button(d, "resetButton")->click();
    EXPECT_EQ(List(d, kShown)->count(), 9);
    EXPECT_FALSE(Button(d, "resetButton")->isEnabled());
  });
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(CSpaltenLayoutDialogTest, MovedFieldsKeepTheirWidthsAndAlignments) {
  CColumnLayout layout(kGebListe);
  layout.SetWidth(2, 250);  // field 3, dragged wider in the view
  Dialog dialog(kGebListe, layout);
  const int result = RunWith(dialog, [](Dialog* d) {
    Select(d, kShown, {2, 5});
    EXPECT_EQ(Enabled(d), "011101010111");  // the width differs from the default
    Button(d, "hideSelectedButton")->click();
    EXPECT_EQ(Texts(List(d, kAvailable)), Labels(kGebListe, {3, 6}));
    Select(d, kAvailable, {0});
    Button(d, "showSelectedButton")->click();
    EXPECT_EQ(Texts(List(d, kShown)), Labels(kGebListe, {1, 2, 4, 5, 7, 8, 9, 3}));
    Button(d, "okButton")->click();
  });
  ASSERT_EQ(result, CBasisDialog::kIdOk);
  const CColumnLayout& chosen = dialog.GetLayout();
  EXPECT_TRUE(chosen.IsValid(kGebListe));
  EXPECT_EQ(chosen.GetShown(), 8);
  const int fields[] = {1, 2, 4, 5, 7, 8, 9, 3, 6};
  for (int slot = 0; slot < 9; ++slot) {
    const int field = fields[slot];
    EXPECT_EQ(chosen.GetFieldId(slot), field) << slot;
    EXPECT_EQ(chosen.GetWidth(slot), field == 3 ? 250 : layout.GetWidth(field - 1)) << slot;
    EXPECT_EQ(chosen.GetAlign(slot), CColumnLayout::GetDefaultAlign(kGebListe, field)) << slot;
  }
}

TEST_F(CSpaltenLayoutDialogTest, SelectedFieldsMoveForwardAndBackTogether) {
  Dialog dialog(kGebListe, CColumnLayout(kGebListe));
  RunWith(dialog, [](Dialog* d) {
    Select(d, kShown, {1, 3});
    Button(d, "moveForwardButton")->click();
    EXPECT_EQ(Texts(List(d, kShown)), Labels(kGebListe, {2, 1, 4, 3, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(List(d, kShown)->item(0)->isSelected());
    EXPECT_TRUE(List(d, kShown)->item(2)->isSelected());
    // The first item is among the selected.
    EXPECT_FALSE(Button(d, "moveForwardButton")->isEnabled());
    Button(d, "moveBackButton")->click();
    Button(d, "moveBackButton")->click();
    EXPECT_EQ(Texts(List(d, kShown)), Labels(kGebListe, {1, 3, 2, 5, 4, 6, 7, 8, 9}));
    Select(d, kShown, {3, 8});
    EXPECT_FALSE(Button(d, "moveBackButton")->isEnabled());
    EXPECT_TRUE(Button(d, "moveForwardButton")->isEnabled());
  });
}

TEST_F(CSpaltenLayoutDialogTest, WithoutShownFieldsTheLayoutCannotLeave) {
  Dialog dialog(kGebListe, CColumnLayout(kGebListe));
  const int result = RunWith(dialog, [](Dialog* d) {
    Button(d, "hideAllButton")->click();
    EXPECT_EQ(List(d, kShown)->count(), 0);
    EXPECT_EQ(List(d, kAvailable)->count(), 9);
    EXPECT_EQ(Enabled(d), "000010000010");
    d->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d, &enter);
    EXPECT_TRUE(d->isVisible());
    Button(d, "showAllButton")->click();
    EXPECT_EQ(Texts(List(d, kShown)), Labels(kGebListe, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(Button(d, "resetButton")->isEnabled());
  });
  EXPECT_EQ(result, CBasisDialog::kIdCancel);
}

TEST_F(CSpaltenLayoutDialogTest, LayoutsAreSavedListedLoadedAndDeleted) {
  WriteLayout("Alt.lay0", kProdukt, CColumnLayout(kProdukt));      // another list's data
  WriteLayout("Meine.lay1", kProdukt, CColumnLayout(kProdukt));    // another list's file
  Dialog dialog(kKunde, CColumnLayout(kKunde));
  RunWith(dialog, [&](Dialog* d) {
    EXPECT_EQ(List(d, kSaved)->count(), 0);
    Select(d, kShown, {0, 1, 2});
    Button(d, "hideSelectedButton")->click();
    QString proposed;
    QTimer::singleShot(0, qApp, [&proposed] {
      auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (files == nullptr) return;
      EXPECT_EQ(files->windowTitle(), QStringLiteral("Spaltenlayout speichern ..."));
      proposed = files->selectedFiles().value(0);
      // The name edit has the focus, where selectFile() leaves its text alone.
      auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (name == nullptr) {
        ADD_FAILURE() << "no name edit";
        files->reject();
        return;
      }
      name->setText(QStringLiteral("Meine"));
      static_cast<QDialog*>(files)->accept();
    });
    Button(d, "saveButton")->click();
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("/layouts/Benutzerdefiniert.lay0"))) << proposed.toStdString();
    EXPECT_TRUE(fs::exists(LayoutFile("Meine.lay0")));
    EXPECT_EQ(Texts(List(d, kSaved)), QStringList{QStringLiteral("Meine")});
    EXPECT_FALSE(Button(d, "loadButton")->isEnabled());

    Button(d, "resetButton")->click();
    EXPECT_EQ(List(d, kShown)->count(), 59);
    Select(d, kSaved, {0});
    EXPECT_TRUE(Button(d, "loadButton")->isEnabled());
    EXPECT_TRUE(Button(d, "deleteButton")->isEnabled());
    Button(d, "loadButton")->click();
    EXPECT_EQ(List(d, kShown)->count(), 56);
    EXPECT_EQ(Texts(List(d, kAvailable)), Labels(kKunde, {1, 2, 3}));

    platform.prompts.Script(PromptAnswer::No);
    Button(d, "deleteButton")->click();
    EXPECT_TRUE(fs::exists(LayoutFile("Meine.lay0")));
    Select(d, kSaved, {0});
    platform.prompts.Script(PromptAnswer::Yes);
    Button(d, "deleteButton")->click();
    EXPECT_FALSE(fs::exists(LayoutFile("Meine.lay0")));
    EXPECT_EQ(List(d, kSaved)->count(), 0);
    Button(d, "okButton")->click();
  });
  ASSERT_EQ(platform.prompts.Boxes().size(), 2u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text,
            CStr("Möchten Sie das Spaltenlayout \"Meine\" jetzt löschen?"));
  EXPECT_EQ(platform.prompts.Boxes()[0].caption, CStr("Spaltenlayout löschen ..."));
  EXPECT_EQ(dialog.GetLayout().GetShown(), 56);

  // The product list's dialog lists its own file only.
  Dialog products(kProdukt, CColumnLayout(kProdukt));
  RunWith(products, [](Dialog* d) {
    EXPECT_EQ(Texts(List(d, kSaved)), QStringList{QStringLiteral("Meine")});
  });
}

TEST_F(CSpaltenLayoutDialogTest, AnUnreadableFileIsReportedAndTheOthersAreListed) {
  fs::create_directories(LayoutsFolder());
  std::ofstream(LayoutFile("Kaputt.lay3")) << "\x03\x01";
  WriteLayout("Zweite.lay3", kGebListe, CColumnLayout(kGebListe));
  Dialog dialog(kGebListe, CColumnLayout(kGebListe));
  RunWith(dialog, [](Dialog* d) {
    EXPECT_EQ(Texts(List(d, kSaved)), QStringList{QStringLiteral("Zweite")});
  });
  ASSERT_EQ(platform.prompts.Boxes().size(), 2u);
  EXPECT_EQ(platform.prompts.Boxes()[1].text,
            CStr("Beim Erstellen der Liste mit den Layoutdateien ist ein Fehler aufgetreten!"));
  EXPECT_EQ(platform.prompts.Boxes()[1].caption, CStr("Fehler beim Lesen der Layoutdateien ..."));
  EXPECT_EQ(platform.prompts.Boxes()[1].icon, PromptIcon::Error);
}

TEST_F(CSpaltenLayoutDialogTest, NewDefaultStoresTheListsLayoutAfterTheQuestion) {
  CPelkDoc& doc = Doc();
  doc.ShowList(kGebListe, CPelkDoc::kModeAll, false);
  std::vector<std::pair<bool, bool>> repaints;
  doc.AddViewListener([&](bool select, bool reset) { repaints.emplace_back(select, reset); });
  CColumnLayout built;
  WhenOpen<Dialog>([&](Dialog* d) {
    Select(d, kShown, {8});
    Button(d, "moveForwardButton")->click();
    built = d->BuildLayout();
    platform.prompts.Script(PromptAnswer::No);
    Button(d, "newDefaultButton")->click();
    EXPECT_TRUE(Writes().empty());
    platform.prompts.Script(PromptAnswer::Yes);
    Button(d, "newDefaultButton")->click();
    EXPECT_EQ(doc.Lists[kGebListe].Layout, CColumnLayout(kGebListe));  // not before Ok
    Button(d, "okButton")->click();
  });
  ASSERT_TRUE(Dialog::Run(doc, nullptr));
  ASSERT_EQ(platform.prompts.Boxes().size(), 2u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text,
            CStr("Soll das aktuelle Spaltenlayout als Standard für die\nGeburtstagsliste "
                 "herangezogen werden?"));
  EXPECT_EQ(platform.prompts.Boxes()[0].caption, CStr("Neuen Standard festlegen ..."));
  EXPECT_EQ(Writes(), std::vector<std::string>{"SpLay/Geb_SpLay"});
  CColumnLayout stored;
  stored.LoadFromProfile("SpLay", kGebListe);
  EXPECT_EQ(stored, built);
  EXPECT_EQ(doc.Lists[kGebListe].Layout, built);
  EXPECT_EQ(built.GetFieldId(7), 9);
  EXPECT_EQ(repaints, (std::vector<std::pair<bool, bool>>{{false, true}}));
}

}  // namespace
