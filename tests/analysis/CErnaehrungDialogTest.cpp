#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AppTestFolder.h"
#include "FileSizeLimit.h"
#include "InputEvents.h"
#include "ModalDriver.h"
#include "RecordBuilders.h"
#include "analysis/AnalysisDialogs.h"
#include "analysis/CErnaehrungDialog.h"
#include "analysis/QuestionnaireCommand.h"
#include "analysis/TreePictures.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"
#include "records/AnalysisTables.h"
#include "ui/CNotifyTreeCtrl.h"
#include "ui/CSpinButtons.h"
#include "ui/RequiredChild.h"

namespace {

using D = CErnaehrungDialog;

const char* const kCloseText =
    "Wenn Sie den Ernährungsanalysedialog schließen, gehen alle nicht gespeicherten Daten "
    "verloren!\n\nWählen Sie \"Ok\" um den Ernährungsanalysedialog jetzt zu schließen ohne die "
    "Daten zu übernehmen.\nWählen Sie \"Abbrechen\" um zum Ernährungsanalysedialog "
    "zurückzukehren.";
const char* const kInsertText =
    "Möchten Sie die Textvorlage in das Bemerkungsfeld einfügen und den bestehenden\nText "
    "überschreiben?\n\nWählen Sie \"Ja\" um den bestehenden Text mit der Textvorlage zu "
    "überschreiben.\nWählen Sie \"Nein\" um die Textvorlage an den bestehenden Text "
    "anzuhängen.\nWählen Sie \"Abbrechen\" um den Vorgang abzubrechen.";

template <typename W>
W* Find(D* d, const char* name) {
  return RequiredChild<W>(d, name);
}

QPushButton* Button(D* d, const char* name) { return Find<QPushButton>(d, name); }
QPlainTextEdit* Remark(D* d) { return Find<QPlainTextEdit>(d, "remarkEdit"); }
QString Bmi(D* d) { return Find<QLineEdit>(d, "bmiEdit")->text(); }

// Replaces the text of a numeric edit as typed.
void TypeNumber(D* d, const char* name, const QString& digits) {
  auto* edit = Find<QLineEdit>(d, name);
  edit->setFocus();
  edit->selectAll();
  TypeText(edit, digits);
}

QPoint ItemPoint(QTreeWidget* tree, QTreeWidgetItem* item) {
  tree->scrollToItem(item);
  return tree->visualItemRect(item).center();
}

void Select(QTreeWidget* tree, QTreeWidgetItem* item) {
  ClickMouse(tree->viewport(), ItemPoint(tree, item), Qt::LeftButton);
}

void DoubleClick(QTreeWidget* tree, QTreeWidgetItem* item, Qt::MouseButton button,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  DoubleClickMouse(tree->viewport(), ItemPoint(tree, item), button, modifiers);
}

class ErnaehrungDialogTest : public ::testing::Test {
 protected:
  ErnaehrungDialogTest() : folder_("programm") { Platform::SetProgramDir(folder_.Str()); }
  ~ErnaehrungDialogTest() override { Platform::SetProgramDir(std::string()); }

  std::filesystem::path ProgramPath(const std::string& name) const { return folder_.Path() / name; }
  void WriteFile(const std::filesystem::path& path, const std::string& bytes) const {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  TestPlatform platform;
  TempFolder folder_;
  const CKunde anna =
      test_records::Kunde({.nr = 10517, .anrede = 0, .vorname = "Anna", .nachname = "Berger"});
};

}  // namespace

TEST_F(ErnaehrungDialogTest, TreesShowTheTablesWithTheStoredAnswers) {
  CKundeHealthData data;
  data.SetAussageFlag(2, true);
  data.SetAussageFlag(99, true);
  data.SetZaehler(0, 5);
  data.SetZaehler(78, 150);  // beyond what the dialog sets: shown as stored
  D dialog(anna, data);
  RunWith(dialog, [](D* d) {
    EXPECT_EQ(d->windowTitle().left(34), QStringLiteral("Ernährungsanalysedialog für Kunde "));
    EXPECT_EQ(d->GetSectionItem(0)->text(0), QStringLiteral("0. PERSÖNLICHE LEBENSSITUATION:"));
    EXPECT_EQ(D::PictureOf(d->GetSectionItem(10)), kPictureArrowHead);
    EXPECT_TRUE(d->GetSectionItem(10)->isExpanded());
    EXPECT_EQ(D::PictureOf(d->GetStatementItem(2)), kPictureCrossedBox);
    EXPECT_EQ(D::PictureOf(d->GetStatementItem(3)), kPictureEmptyBox);
    EXPECT_EQ(D::PictureOf(d->GetStatementItem(99)), kPictureCrossedBox);
    EXPECT_EQ(d->GetFoodItem(0)->text(0),
              QStringLiteral("01. |  05  |  Einh. Schwarzbrot (Scheibe, 40 g)"));
    EXPECT_EQ(D::PictureOf(d->GetFoodItem(0)), kPictureCrossedBox);
    EXPECT_EQ(D::PictureOf(d->GetFoodItem(1)), kPictureEmptyBox);
    EXPECT_TRUE(d->GetFoodItem(78)->text(0).startsWith(QStringLiteral("79. |  150  |")));
    EXPECT_EQ(d->GetGroupItem(13)->text(0), QStringLiteral("GETRÄNKE:"));
    EXPECT_EQ(d->GetFoodItem(8)->text(0),
              QStringLiteral("09. |  00  |  Einh. Käse unter 40 % Fett (Belag, 35 g)"));
  });
}

TEST_F(ErnaehrungDialogTest, BodyMassIndexFollowsTheTyping) {
  CKundeHealthData data;
  data.SetGroesse(175);
  data.SetGewicht(70);
  D dialog(anna, data);
  RunWith(dialog, [](D* d) {
    EXPECT_EQ(Bmi(d), QStringLiteral("22"));
    TypeNumber(d, "heightEdit", QStringLiteral("180"));
    TypeNumber(d, "weightEdit", QStringLiteral("81"));
    EXPECT_EQ(Bmi(d), QStringLiteral("25"));
    TypeNumber(d, "heightEdit", QStringLiteral("0"));
    EXPECT_EQ(Bmi(d), QStringLiteral("0"));
    // The index keeps the system colours; the dialog is tinted.
    EXPECT_EQ(Find<QLineEdit>(d, "bmiEdit")->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Base));
    d->OkButton()->click();
  });
  EXPECT_EQ(dialog.GetHealthData().GetGroesse(), 0);
  EXPECT_EQ(dialog.GetHealthData().GetGewicht(), 81);
}

TEST_F(ErnaehrungDialogTest, StatementDoubleClicksToggleTheTick) {
  D dialog(anna, CKundeHealthData());
  const int result = RunWith(dialog, [](D* d) {
    CNotifyTreeCtrl* tree = d->GetStatementTree();
    QTreeWidgetItem* item = d->GetStatementItem(2);
    EXPECT_EQ(item->text(0), QStringLiteral("0.3. Konsumiert bis zu 20 Zigaretten pro Tag"));
    DoubleClick(tree, item, Qt::LeftButton);
    EXPECT_EQ(D::PictureOf(item), kPictureCrossedBox);
    DoubleClick(tree, item, Qt::LeftButton);
    EXPECT_EQ(D::PictureOf(item), kPictureEmptyBox);
    DoubleClick(tree, item, Qt::RightButton);  // the right button too
    EXPECT_EQ(D::PictureOf(item), kPictureCrossedBox);
    // A section caption ticks nothing: the left double click folds it.
    QTreeWidgetItem* section = d->GetSectionItem(1);
    DoubleClick(tree, section, Qt::LeftButton);
    EXPECT_EQ(D::PictureOf(section), kPictureArrowHead);
    EXPECT_FALSE(section->isExpanded());
    DoubleClick(tree, section, Qt::LeftButton);
    EXPECT_TRUE(section->isExpanded());
    // A right click neither selects nor changes anything; a right double
    // click acts on the item selected before.
    ClickMouse(tree->viewport(), ItemPoint(tree, d->GetStatementItem(20)), Qt::RightButton);
    EXPECT_EQ(tree->selectedItems().value(0), section);
    Select(tree, item);
    DoubleClick(tree, d->GetStatementItem(20), Qt::RightButton);
    EXPECT_EQ(D::PictureOf(item), kPictureEmptyBox);
    EXPECT_EQ(D::PictureOf(d->GetStatementItem(20)), kPictureEmptyBox);
    DoubleClick(tree, d->GetStatementItem(20), Qt::LeftButton);
    d->OkButton()->click();
  });
  EXPECT_EQ(result, CBasisDialog::kIdOk);
  for (int i = 0; i < kNutritionStatementCount; ++i) {
    EXPECT_EQ(dialog.GetHealthData().GetAussageFlag(i), i == 20) << i;
  }
}

TEST_F(ErnaehrungDialogTest, FoodCountersStepWithinTheirRange) {
  struct Case {
    int stored;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    int expected;
  };
  const Case cases[] = {
      {97, Qt::LeftButton, Qt::ControlModifier, 99},  {2, Qt::RightButton, Qt::ControlModifier, 0},
      {0, Qt::LeftButton, Qt::NoModifier, 1},         {0, Qt::RightButton, Qt::NoModifier, 0},
      {125, Qt::LeftButton, Qt::ControlModifier, 99}, {200, Qt::RightButton, Qt::NoModifier, 99},
  };
  for (const Case& c : cases) {
    CKundeHealthData data;
    data.SetZaehler(10, static_cast<std::uint8_t>(c.stored));
    D dialog(anna, data);
    RunWith(dialog, [&c](D* d) {
      Select(d->GetFoodTree(), d->GetFoodItem(10));
      DoubleClick(d->GetFoodTree(), d->GetFoodItem(10), c.button, c.modifiers);
    });
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(dialog.GetHealthData().GetZaehler(10), c.expected);
    const QString text = dialog.GetFoodItem(10)->text(0);
    EXPECT_EQ(text.mid(7, 2), QString::asprintf("%02d", c.expected));
    EXPECT_EQ(D::PictureOf(dialog.GetFoodItem(10)),
              c.expected == 0 ? kPictureEmptyBox : kPictureCrossedBox);
  }
}

TEST_F(ErnaehrungDialogTest, StepButtonsAndResetFollowTheSelectedFood) {
  CKundeHealthData data;
  data.SetZaehler(3, 4);
  D dialog(anna, data);
  RunWith(dialog, [](D* d) {
    CSpinButtons* step = d->GetStepButtons();
    QPushButton* reset = Button(d, "zeroUnitsButton");
    EXPECT_FALSE(step->isEnabled());  // nothing selected
    EXPECT_FALSE(reset->isEnabled());
    Select(d->GetFoodTree(), d->GetGroupItem(0));
    EXPECT_FALSE(step->isEnabled());
    EXPECT_FALSE(reset->isEnabled());
    Select(d->GetFoodTree(), d->GetFoodItem(4));  // counter 0
    EXPECT_TRUE(step->isEnabled());
    EXPECT_FALSE(reset->isEnabled());
    Select(d->GetFoodTree(), d->GetFoodItem(3));
    EXPECT_TRUE(reset->isEnabled());
    // Right raises, left lowers; held, the steps grow to 5 after one second
    // and to 10 after two.
    EXPECT_EQ(step->GetOrientation(), Qt::Horizontal);
    qint64 now = 0;
    step->SetTimeSource([&now] { return now; });
    step->Press(+1);
    EXPECT_EQ(d->GetHealthData().GetZaehler(3), 5);
    now = 1000;
    step->Repeat();
    EXPECT_EQ(d->GetHealthData().GetZaehler(3), 10);
    now = 2000;
    step->Repeat();
    EXPECT_EQ(d->GetHealthData().GetZaehler(3), 20);
    step->Release();
    step->Press(-1);
    EXPECT_EQ(d->GetHealthData().GetZaehler(3), 19);
    EXPECT_EQ(d->GetFoodItem(3)->text(0).mid(7, 2), QStringLiteral("19"));
    step->Release();
    emit step->Stepped(100);
    EXPECT_EQ(d->GetHealthData().GetZaehler(3), 99);
    reset->click();
    EXPECT_EQ(d->GetHealthData().GetZaehler(3), 0);
    EXPECT_EQ(D::PictureOf(d->GetFoodItem(3)), kPictureEmptyBox);
    EXPECT_FALSE(reset->isEnabled());
  });
}

TEST_F(ErnaehrungDialogTest, CancelAsksOnlyAfterAChange) {
  CKundeHealthData data;
  data.SetGroesse(1200);  // beyond the edit's three digits: kept unless typed over
  data.SetZaehler(5, 180);
  data.SetNotiz("  Erstgespräch\r\n");
  data.SetAussageWord(3, 0xFFFFFFF0U);  // bits beyond the 100 statements stay
  struct Case {
    const char* what;
    void (*change)(D*);
    int questions;
  };
  const Case cases[] = {
      {"unchanged", [](D*) {}, 0},
      {"a statement ticked",
       [](D* d) { DoubleClick(d->GetStatementTree(), d->GetStatementItem(0), Qt::LeftButton); }, 1},
      {"the remark edited", [](D* d) { Remark(d)->appendPlainText(QStringLiteral("x")); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.prompts.Reset();
    platform.prompts.Script(PromptAnswer::Cancel);
    platform.prompts.Script(PromptAnswer::Ok);
    CKundeHealthData cardData = data;
    WhenOpen<D>([&c](D* d) {
      c.change(d);
      d->CancelButton()->click();
      if (c.questions > 0) {
        EXPECT_TRUE(d->isVisible());  // "Abbrechen": back to the dialog
        d->CancelButton()->click();
      }
      EXPECT_FALSE(d->isVisible());
    });
    EXPECT_FALSE(RunNutritionAnalysis(nullptr, anna, cardData));
    EXPECT_TRUE(cardData == data);
    const auto& boxes = platform.prompts.Boxes();
    ASSERT_EQ(static_cast<int>(boxes.size()), 2 * c.questions);
    for (const auto& box : boxes) {
      EXPECT_EQ(box.caption, CStr("Ernährungsanalysedialog schließen ..."));
      EXPECT_EQ(box.text, CStr(kCloseText));
      EXPECT_EQ(box.icon, PromptIcon::Warning);
      EXPECT_EQ(box.buttons, PromptButtons::OkCancel);
    }
  }
  // "Ok" without a change gives the data back exactly as stored.
  CKundeHealthData cardData = data;
  WhenOpen<D>([](D* d) { d->OkButton()->click(); });
  EXPECT_TRUE(RunNutritionAnalysis(nullptr, anna, cardData));
  EXPECT_TRUE(cardData == data);
}

TEST_F(ErnaehrungDialogTest, TemplateInsertion) {
  platform.profile.WriteString("HlthDlg", "Template", "Vorlage\nZeile 2");
  struct Case {
    const char* what;
    const char* remark;
    PromptAnswer answer;
    int questions;
    const char* result;
  };
  const Case cases[] = {
      {"empty remark, no question", "", PromptAnswer::Ok, 0, "Vorlage\r\nZeile 2"},
      {"Ja replaces", "Alt", PromptAnswer::Yes, 1, "Vorlage\r\nZeile 2"},
      {"Nein appends after an empty line", "Alt", PromptAnswer::No, 1,
       "Alt\r\n\r\nVorlage\r\nZeile 2"},
      {"Abbrechen leaves the remark", "Alt", PromptAnswer::Cancel, 1, "Alt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.prompts.Reset();
    if (c.questions > 0) platform.prompts.Script(c.answer);
    CKundeHealthData data;
    data.SetNotiz(c.remark);
    D dialog(anna, data);
    RunWith(dialog, [](D* d) {
      Button(d, "insertTemplateButton")->click();
      d->OkButton()->click();
    });
    EXPECT_EQ(dialog.GetHealthData().GetNotiz(), CStr(c.result));
    ASSERT_EQ(static_cast<int>(platform.prompts.Boxes().size()), c.questions);
    if (c.questions > 0) {
      const auto& box = platform.prompts.Boxes()[0];
      EXPECT_EQ(box.caption, CStr("Textvorlage einfügen ..."));
      EXPECT_EQ(box.text, CStr(kInsertText));
      EXPECT_EQ(box.icon, PromptIcon::Question);
      EXPECT_EQ(box.buttons, PromptButtons::YesNoCancel);
    }
  }
}

TEST_F(ErnaehrungDialogTest, DefaultTemplateAndANewOne) {
  {
    D dialog(anna, CKundeHealthData());
    EXPECT_EQ(dialog.GetTemplate(), NutritionRemarkTemplate());
  }
  platform.prompts.Script(PromptAnswer::Yes);
  CKundeHealthData data;
  data.SetNotiz("Vitamin C\r\nZink");
  D dialog(anna, data);
  RunWith(dialog, [](D* d) {
    QPlainTextEdit* edit = Remark(d);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(12, QTextCursor::KeepAnchor);  // "Vitamin C" + line break + "Zi"
    edit->setTextCursor(cursor);
    Button(d, "newTemplateButton")->click();
    EXPECT_EQ(edit->textCursor().selectionEnd(), 12);  // the selection is given back
  });
  ASSERT_EQ(platform.prompts.Boxes().size(), 1U);
  EXPECT_EQ(platform.prompts.Boxes()[0].caption, CStr("Neue Textvorlage definieren ..."));
  EXPECT_EQ(platform.prompts.Boxes()[0].text,
            CStr("Möchten Sie die derzeitige Markierung des Bemerkungsfeldes als Textvorlage "
                 "definieren?\nDie bisherige Textvorlage geht dabei verloren."));
  EXPECT_EQ(platform.prompts.Boxes()[0].buttons, PromptButtons::YesNo);
  EXPECT_EQ(platform.profile.GetString("HlthDlg", "Template", ""), CStr("Vitamin C\r\nZi"));

  // The next dialog, for another customer, offers it.
  CKunde other = anna;
  other.SetKundenNr(10999);
  D next(other, CKundeHealthData());
  RunWith(next, [](D* d) {
    Button(d, "insertTemplateButton")->click();
    EXPECT_EQ(Remark(d)->toPlainText(), QStringLiteral("Vitamin C\nZi"));
  });

  // Nothing selected and "Nein": the template stays.
  platform.prompts.Reset();
  platform.prompts.Script(PromptAnswer::No);
  D third(other, data);
  RunWith(third, [](D* d) { Button(d, "newTemplateButton")->click(); });
  EXPECT_EQ(platform.prompts.Boxes()[0].text,
            CStr("Möchten Sie den derzeitigen Inhalt des Bemerkungsfeldes als Textvorlage "
                 "definieren?\nDie bisherige Textvorlage geht dabei verloren."));
  EXPECT_EQ(platform.profile.GetString("HlthDlg", "Template", ""), CStr("Vitamin C\r\nZi"));
}

TEST_F(ErnaehrungDialogTest, ButtonsNeedATemplateAndTheQuestionnaireFile) {
  platform.profile.WriteString("HlthDlg", "Template", "");
  D dialog(anna, CKundeHealthData());
  RunWith(dialog, [this](D* d) {
    EXPECT_FALSE(Button(d, "insertTemplateButton")->isEnabled());
    EXPECT_FALSE(Button(d, "questionnaireButton")->isEnabled());
    WriteFile(ProgramPath("pelkqust.dat"), "x");
    Select(d->GetFoodTree(), d->GetFoodItem(0));  // any update of the enabling
    EXPECT_TRUE(Button(d, "questionnaireButton")->isEnabled());
  });
}

TEST_F(ErnaehrungDialogTest, EnterConfirmsExceptInTheRemark) {
  D dialog(anna, CKundeHealthData());
  const int result = RunWith(dialog, [](D* d) {
    Remark(d)->setFocus();
    TypeText(Remark(d), QStringLiteral("a"));
    PressKey(Remark(d), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    TypeText(Remark(d), QStringLiteral("b"));
    EXPECT_TRUE(d->isVisible());
    PressKey(Find<QLineEdit>(d, "heightEdit"), Qt::Key_Return, Qt::NoModifier,
             QStringLiteral("\r"));
    EXPECT_FALSE(d->isVisible());
  });
  EXPECT_EQ(result, CBasisDialog::kIdOk);
  EXPECT_EQ(dialog.GetHealthData().GetNotiz(), CStr("a\r\nb"));
}

namespace {

// What the save dialog offered, and the file chosen in it (none: cancelled).
struct SaveAnswer {
  QString choose;
  bool opened = false;
  QString title;
  QString folder;
  QString proposed;
};

// Answers the next file dialog once it opens (within three seconds).
void AnswerSaveDialog(SaveAnswer& answer, int tries = 0) {
  QTimer::singleShot(tries == 0 ? 0 : 10, qApp, [&answer, tries] {
    auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (files == nullptr) {
      if (tries < 300) AnswerSaveDialog(answer, tries + 1);
      return;
    }
    answer.opened = true;
    answer.title = files->windowTitle();
    answer.folder = files->directory().absolutePath();
    answer.proposed = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    if (answer.choose.isEmpty()) {
      files->reject();
      return;
    }
    files->setDirectory(QFileInfo(answer.choose).absolutePath());
    files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(QFileInfo(answer.choose).fileName());
    QTimer::singleShot(0, qApp, [] {  // replacing a file: "Yes"
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        box->button(QMessageBox::Yes)->click();
      }
    });
    static_cast<QDialog*>(files)->accept();
  });
}

// A template with each placeholder once: the first name and the first food.
std::string SmallTemplate(bool complete) {
  std::string text = "<html>\n<p>###VNAMEKU###|###E1###</p>\n";
  for (const char* name : {"NNAMEKU", "ADDR", "PLZ", "ORT", "TELEFON", "EMAIL", "ALTER", "HERRKU",
                           "FRAUKU", "GROESSE", "GEWICHT", "Q0.1_X", "Q0.2_X", "Q0.5_X", "Q0.6_X",
                           "Q0.7_J", "Q0.7_N", "Q0.8_J", "Q0.8_N"}) {
    text += std::string("###") + name + "###\n";
  }
  if (complete) text += "###Q0.4_X###\n";
  const int counts[] = {9, 8, 8, 10, 8, 10, 9, 10, 10, 10};
  for (int s = 1; s <= 10; ++s) {
    for (int j = 1; j <= counts[s - 1]; ++j) {
      const std::string q = "###Q" + std::to_string(s) + "." + std::to_string(j);
      text += q + "_J###" + q + "_N###\n";
    }
    text += "###SUMME" + std::to_string(s) + "###\n";
  }
  for (int i = 2; i <= 79; ++i) text += "###E" + std::to_string(i) + "###\n";
  return text + "</html>\n";
}

}  // namespace

TEST_F(ErnaehrungDialogTest, QuestionnaireSavedWhereTheUserChose) {
  WriteFile(ProgramPath("pelkqust.dat"), SmallTemplate(true));
  CKundeHealthData data;
  data.SetZaehler(0, 5);
  D dialog(anna, data);
  SaveAnswer answer;
  const std::filesystem::path target = ProgramPath("fragebogen") / "anna.htm";
  answer.choose = QString::fromStdString(target.string());
  RunWith(dialog, [&answer](D* d) {
    EXPECT_TRUE(Button(d, "questionnaireButton")->isEnabled());
    AnswerSaveDialog(answer);
    Button(d, "questionnaireButton")->click();
  });
  EXPECT_TRUE(answer.opened);
  EXPECT_EQ(answer.title, QStringLiteral("Offline-Fragebogen erstellen ..."));
  EXPECT_EQ(answer.folder, QString::fromStdString(ProgramPath("fragebogen").string()));
  EXPECT_EQ(answer.proposed, QStringLiteral("Frau Anna Berger.htm"));
  const std::string saved = ReadFile(target);
  EXPECT_EQ(saved.substr(0, 23), "<html>\r\n<p>Anna|5</p>\r\n");
  EXPECT_EQ(saved.find("###"), std::string::npos);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  EXPECT_TRUE(dialog.GetHealthData() == data);
}

TEST_F(ErnaehrungDialogTest, QuestionnaireFailures) {
  struct Case {
    const char* what;
    const char* templateText;  // null: no template file; "large": one byte beyond 16 MiB
    bool completeTemplate;
    bool limitWrites;
    bool saveDialog;
    const char* message;
  };
  const char* const kFileError =
      "Beim Erstellen des Offline-Fragebogens ist ein Fehler aufgetreten!";
  const Case cases[] = {
      {"no template", nullptr, false, false, false, kFileError},
      {"a placeholder missing", "", false, false, false,
       "Beim Erstellen des Fragebogens ist ein Fehler aufgetreten!"},
      {"the file cannot be written", "", true, true, true, kFileError},
      {"a template beyond 16 MiB", "large", true, false, false, kFileError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.prompts.Reset();
    std::filesystem::remove(ProgramPath("pelkqust.dat"));
    if (c.templateText != nullptr) {
      WriteFile(ProgramPath("pelkqust.dat"), SmallTemplate(c.completeTemplate));
      if (std::string(c.templateText) == "large") {
        std::filesystem::resize_file(ProgramPath("pelkqust.dat"), (std::uintmax_t{16} << 20) + 1);
      }
    }
    const std::filesystem::path target = ProgramPath("fragebogen") / "alt.htm";
    WriteFile(target, "alt\r\n");
    SaveAnswer answer;
    answer.choose = QString::fromStdString(target.string());
    D dialog(anna, CKundeHealthData());
    RunWith(dialog, [&answer, &c](D* d) {
      AnswerSaveDialog(answer);
      if (c.limitWrites) {
        const FileSizeLimit limit(16);
        d->OnCreateQuestionnaire();
      } else {
        d->OnCreateQuestionnaire();
      }
      if (!answer.opened) {  // the answer still waits: take it away
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (files != nullptr) files->reject();
      }
    });
    EXPECT_EQ(answer.opened, c.saveDialog);
    EXPECT_EQ(ReadFile(target), "alt\r\n");
    ASSERT_EQ(platform.prompts.Boxes().size(), 1U);
    EXPECT_EQ(platform.prompts.Boxes()[0].text, CStr(c.message));
    EXPECT_EQ(platform.prompts.Boxes()[0].caption, CStr("Offline-Fragebogen erstellen ..."));
    EXPECT_EQ(platform.prompts.Boxes()[0].icon, PromptIcon::Error);
  }
}

TEST(ProposedQuestionnaireName, DisplayNameMadeFitForAFile) {
  struct Case {
    int anrede;
    const char* vorname;
    const char* nachname;
    const char* name;
  };
  const Case cases[] = {{1, "Max", "Huber", "Herr Max Huber.htm"},
                        {2, "", "", "Unbenannt.htm"},
                        {2, "A/B", "C\tD", "A_B C_D.htm"}};
  for (const Case& c : cases) {
    CKunde kunde;
    kunde.SetAnrede(static_cast<std::int8_t>(c.anrede));
    kunde.SetVorname(c.vorname);
    kunde.SetNachname(c.nachname);
    EXPECT_EQ(ProposedQuestionnaireName(kunde), CStr(c.name)) << c.name;
  }
}
