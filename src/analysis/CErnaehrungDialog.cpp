#include "CErnaehrungDialog.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <algorithm>
#include <optional>

#include "ErnaehrungRules.h"
#include "QuestionnaireCommand.h"
#include "TreePictures.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "records/AnalysisTables.h"
#include "ui/CNotifyTreeCtrl.h"
#include "ui/CSpinButtons.h"
#include "ui/CZahlEdit.h"
#include "ui/DdxHelpers.h"
#include "ui/WindowCaption.h"
#include "ui_CErnaehrungDialog.h"

namespace {

constexpr const char* kSection = "HlthDlg";
constexpr const char* kTemplateValue = "Template";

const char* const kCloseQuestion =
    "Wenn Sie den Ernährungsanalysedialog schließen, gehen alle nicht gespeicherten Daten "
    "verloren!\n\nWählen Sie \"Ok\" um den Ernährungsanalysedialog jetzt zu schließen ohne die "
    "Daten zu übernehmen.\nWählen Sie \"Abbrechen\" um zum Ernährungsanalysedialog "
    "zurückzukehren.";

// The selected text of a multi-line edit with CR LF line breaks.
CStr SelectedText(const QPlainTextEdit* edit) {
  QString text = edit->textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return FromQString(text);
}

QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const CStr& text, int index) {
  auto* item = new QTreeWidgetItem(parent, QStringList(ToQString(text)));
  item->setData(0, CErnaehrungDialog::kIndexRole, index);
  return item;
}

}  // namespace

CErnaehrungDialog::CErnaehrungDialog(const CKunde& kunde, const CKundeHealthData& data,
                                     QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CErnaehrungDialog>()),
      kunde_(kunde),
      initial_(data),
      working_(data),
      template_(
          Platform::GetProfile().GetString(kSection, kTemplateValue, NutritionRemarkTemplate())) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  ui_->heightEdit->SetFormat(3, 0, false);
  ui_->weightEdit->SetFormat(3, 0, false);
  ui_->headingIcon->setPixmap(QIcon::fromTheme(QStringLiteral("food")).pixmap(16));
  CreateStepButtons();
  SetHelpTopic(QStringLiteral("/ernaehrungsanalyse.htm"));
  ConnectControls();
}

CErnaehrungDialog::~CErnaehrungDialog() = default;

CNotifyTreeCtrl* CErnaehrungDialog::GetStatementTree() const { return ui_->statementTree; }
CNotifyTreeCtrl* CErnaehrungDialog::GetFoodTree() const { return ui_->foodTree; }

void CErnaehrungDialog::CreateStepButtons() {
  stepButtons_ = new CSpinButtons(Qt::Horizontal, ui_->spinHost);
  stepButtons_->setObjectName(QStringLiteral("counterSpin"));
  auto* layout = new QHBoxLayout(ui_->spinHost);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(stepButtons_);
}

void CErnaehrungDialog::ConnectControls() {
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  OnClicked(ui_->zeroUnitsButton, [this] { OnResetCounter(); });
  OnClicked(ui_->insertTemplateButton, [this] { OnInsertTemplate(); });
  OnClicked(ui_->newTemplateButton, [this] { OnNewTemplate(); });
  OnClicked(ui_->questionnaireButton, [this] { OnCreateQuestionnaire(); });
  connect(ui_->heightEdit, &QLineEdit::textChanged, this, [this] { OnBodyChanged(); });
  connect(ui_->weightEdit, &QLineEdit::textChanged, this, [this] { OnBodyChanged(); });
  connect(ui_->statementTree, &CNotifyTreeCtrl::DoubleClicked, this,
          [this] { OnStatementDoubleClick(); });
  connect(ui_->foodTree, &CNotifyTreeCtrl::DoubleClicked, this,
          [this](int button) { OnFoodDoubleClick(button); });
  connect(ui_->foodTree, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateEnabling(); });
  connect(stepButtons_, &CSpinButtons::Stepped, this, [this](int delta) { OnStep(delta); });
  ui_->statementTree->viewport()->installEventFilter(this);
  ui_->foodTree->viewport()->installEventFilter(this);
}

// The trees select with every button press, whatever keys are held (a
// Ctrl click would otherwise take the selection away); the keys held at a
// double click are kept for the food counters.
bool CErnaehrungDialog::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonDblClick:
      clickModifiers_ = static_cast<QMouseEvent*>(event)->modifiers();
      [[fallthrough]];
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      mouse->setModifiers(mouse->modifiers() & ~(Qt::ControlModifier | Qt::ShiftModifier));
      break;
    }
    default:
      break;
  }
  return CBasisDialog::eventFilter(watched, event);
}

bool CErnaehrungDialog::OnInitDialog() {
  SetUntinted({ui_->bmiEdit});
  SetWindowCaption(this, ToQString(CStr("Ernährungsanalysedialog für Kunde ") +
                                   kunde_.GetDisplayName(true, true)));
  FillStatementTree();
  FillFoodTree();
  stepButtons_->SetAccel({{0, 1}, {1, 5}, {2, 10}});
  CBasisDialog::OnInitDialog();
  UpdateEnabling();
  return true;
}

void CErnaehrungDialog::SetPicture(QTreeWidgetItem* item, int picture) {
  item->setData(0, kPictureRole, picture);
  item->setIcon(0, TreePictureIcon(picture));
}

int CErnaehrungDialog::PictureOf(const QTreeWidgetItem* item) {
  return item == nullptr ? -1 : item->data(0, kPictureRole).toInt();
}

void CErnaehrungDialog::FillStatementTree() {
  CNotifyTreeCtrl* tree = ui_->statementTree;
  const GroupedTextTable table = NutritionTable();
  for (int s = 0; s < table.GroupCount(); ++s) {
    auto* section = new QTreeWidgetItem(tree, QStringList(ToQString(table.captions[s])));
    section->setData(0, kIndexRole, -1);
    SetPicture(section, kPictureArrowHead);
    sectionItems_.at(s) = section;
    for (int i = table.FirstItem(s); i < table.FirstItem(s) + table.RunLength(s); ++i) {
      QTreeWidgetItem* item = AddItem(section, table.items[i], i);
      SetPicture(item, working_.GetAussageFlag(i) ? kPictureCrossedBox : kPictureEmptyBox);
      statementItems_.at(i) = item;
    }
    section->setExpanded(true);
  }
  tree->scrollToItem(sectionItems_[0]);
}

void CErnaehrungDialog::FillFoodTree() {
  CNotifyTreeCtrl* tree = ui_->foodTree;
  const GroupedTextTable table = FoodTable();
  for (int g = 0; g < table.GroupCount(); ++g) {
    auto* group = new QTreeWidgetItem(tree, QStringList(ToQString(table.captions[g])));
    group->setData(0, kIndexRole, -1);
    SetPicture(group, kPictureArrowHead);
    groupItems_.at(g) = group;
    for (int i = table.FirstItem(g); i < table.FirstItem(g) + table.RunLength(g); ++i) {
      const int counter = working_.GetZaehler(i);
      QTreeWidgetItem* item = AddItem(group, FoodItemText(i, counter), i);
      SetPicture(item, counter != 0 ? kPictureCrossedBox : kPictureEmptyBox);
      foodItems_.at(i) = item;
    }
    group->setExpanded(true);
  }
  tree->scrollToItem(groupItems_[0]);
}

void CErnaehrungDialog::DoDataExchange(CDataExchange& dx) {
  loading_ = !dx.save;
  CStr remark = working_.GetNotiz();
  DDX_TextTrim(dx, ui_->remarkEdit, remark, kMaxRemarkChars);
  working_.SetNotiz(remark);
  std::int16_t height = working_.GetGroesse();
  std::int16_t weight = working_.GetGewicht();
  DDX_Short(dx, ui_->heightEdit, height);
  DDX_Short(dx, ui_->weightEdit, weight);
  working_.SetGroesse(height);
  working_.SetGewicht(weight);
  ui_->bmiEdit->setText(QString::number(working_.GetBMI()));
  if (dx.save) ReadStatementFlags();
  loading_ = false;
}

void CErnaehrungDialog::ReadStatementFlags() {
  for (int i = 0; i < kNutritionStatementCount; ++i) {
    working_.SetAussageFlag(i, PictureOf(statementItems_[i]) == kPictureCrossedBox);
  }
}

int CErnaehrungDialog::SelectedFood() const {
  const QList<QTreeWidgetItem*> selected = ui_->foodTree->selectedItems();
  if (selected.isEmpty()) return -1;
  const int food = selected.front()->data(0, kIndexRole).toInt();
  return food >= 0 && food < kFoodItemCount ? food : -1;
}

// The new value is clamped to 0..kMaxCounter and kept in the working data at once.
void CErnaehrungDialog::SetCounter(int food, int value) {
  const int counter = std::clamp(value, 0, kMaxCounter);
  working_.SetZaehler(food, static_cast<std::uint8_t>(counter));
  QTreeWidgetItem* item = foodItems_.at(food);
  item->setText(0, ToQString(FoodItemText(food, counter)));
  SetPicture(item, counter != 0 ? kPictureCrossedBox : kPictureEmptyBox);
}

void CErnaehrungDialog::UpdateEnabling() {
  const int food = SelectedFood();
  ui_->zeroUnitsButton->setEnabled(food >= 0 && working_.GetZaehler(food) != 0);
  stepButtons_->setEnabled(food >= 0);
  ui_->insertTemplateButton->setEnabled(!template_.IsEmpty());
  ui_->questionnaireButton->setEnabled(QuestionnaireTemplateExists());
}

void CErnaehrungDialog::OnBodyChanged() {
  if (loading_) return;
  UpdateData(true);
}

void CErnaehrungDialog::OnStatementDoubleClick() {
  const QList<QTreeWidgetItem*> selected = ui_->statementTree->selectedItems();
  if (!selected.isEmpty()) {
    QTreeWidgetItem* item = selected.front();
    const int picture = PictureOf(item);
    if (picture == kPictureEmptyBox || picture == kPictureCrossedBox) {
      SetPicture(item, picture == kPictureEmptyBox ? kPictureCrossedBox : kPictureEmptyBox);
    }
  }
  UpdateEnabling();
}

void CErnaehrungDialog::OnFoodDoubleClick(int button) {
  const int food = SelectedFood();
  if (food >= 0) {
    const int step = clickModifiers_.testFlag(Qt::ControlModifier) ? 5 : 1;
    const int counter = working_.GetZaehler(food);
    SetCounter(food, button == CNotifyTreeCtrl::kLeftButton ? counter + step : counter - step);
  }
  UpdateEnabling();
}

void CErnaehrungDialog::OnStep(int delta) {
  const int food = SelectedFood();
  if (food >= 0) SetCounter(food, working_.GetZaehler(food) + delta);
  UpdateEnabling();
}

void CErnaehrungDialog::OnResetCounter() {
  const int food = SelectedFood();
  if (food >= 0) SetCounter(food, 0);
  UpdateEnabling();
}

void CErnaehrungDialog::OnInsertTemplate() {
  UpdateData(true);
  const CStr& remark = working_.GetNotiz();
  std::optional<PromptAnswer> answer;
  if (ernaehrung_rules::AsksBeforeInsert(remark)) {
    answer = Platform::GetPrompts().Ask(ernaehrung_rules::InsertQuestion(),
                                        ernaehrung_rules::InsertCaption(), PromptIcon::Question,
                                        PromptButtons::YesNoCancel);
  }
  const std::optional<CStr> inserted =
      ernaehrung_rules::RemarkAfterInsert(remark, template_, answer);
  if (!inserted) return;
  working_.SetNotiz(*inserted);
  UpdateData(false);
  UpdateEnabling();
}

void CErnaehrungDialog::OnNewTemplate() {
  UpdateData(true);
  QPlainTextEdit* edit = ui_->remarkEdit;
  const QTextCursor selection = edit->textCursor();
  const bool nothingSelected = !selection.hasSelection();
  const CStr text =
      CStr("Möchten Sie ") +
      (nothingSelected ? CStr("den derzeitigen Inhalt") : CStr("die derzeitige Markierung")) +
      CStr(
          " des Bemerkungsfeldes als Textvorlage definieren?\nDie bisherige Textvorlage geht "
          "dabei verloren.");
  if (Platform::GetPrompts().Ask(text, "Neue Textvorlage definieren ...", PromptIcon::Question,
                                 PromptButtons::YesNo) == PromptAnswer::Yes) {
    template_ = nothingSelected ? working_.GetNotiz() : SelectedText(edit);
    Platform::GetProfile().WriteString(kSection, kTemplateValue, template_);
  }
  edit->setTextCursor(selection);
  UpdateEnabling();
}

void CErnaehrungDialog::OnCancel() {
  UpdateData(true);
  if (working_ != initial_ &&
      Platform::GetPrompts().Ask(kCloseQuestion, "Ernährungsanalysedialog schließen ...",
                                 PromptIcon::Warning,
                                 PromptButtons::OkCancel) != PromptAnswer::Ok) {
    return;
  }
  done(QDialog::Rejected);
}

void CErnaehrungDialog::OnCreateQuestionnaire() {
  UpdateData(true);
  CreateQuestionnaire(this, kunde_, working_);
}
