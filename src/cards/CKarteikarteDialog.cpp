#include "CKarteikarteDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <utility>

#include "desktop/QtText.h"
#include "lists/CommandTable.h"
#include "ui/CRefusalSign.h"
#include "ui/ControlHelpers.h"
#include "ui_CKarteikarteDialog.h"

namespace {

constexpr int kButtonIconSize = 24;

// Ticks under the slider at most every few pixels: one tick per card would
// draw tens of thousands of lines at each step through a large card set.
constexpr int kMostSliderTicks = 100;

int SliderTickInterval(int cardCount) {
  return std::max(1, (cardCount + kMostSliderTicks - 1) / kMostSliderTicks);
}

}  // namespace

CKarteikarteDialog::CKarteikarteDialog(int templateId, CPelkDoc* doc)
    : CBasisDialog(templateId), doc_(doc),
      ui_(std::make_unique<Ui::CKarteikarteDialog>()) {
  ++openCards_;
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(templateId));
  // No window may start another card while this one is open.
  setWindowModality(Qt::ApplicationModal);
  SetUntinted({ui_->cardSlider});
  SetHeadingIconTinted();
  // Enter does nothing on a card.
  SetOkHandlerNoOp();
  ConnectCommonControls();
}

CKarteikarteDialog::~CKarteikarteDialog() { --openCards_; }

QWidget* CKarteikarteDialog::CardArea() const { return ui_->cardArea; }

QLabel* CKarteikarteDialog::WarningIcon() const { return ui_->warningIcon; }

QSlider* CKarteikarteDialog::Slider() const { return ui_->cardSlider; }

std::vector<CKarteikarteDialog::CommonControl> CKarteikarteDialog::CommonControls() const {
  return {
      {ui_->previousButton, 268, "Vorherige Karteikarte"},
      {ui_->cardSlider, 0, "Karteikarte auswählen"},
      {ui_->nextButton, 264, "Nächste Karteikarte"},
      {ui_->sortButton, 274, "Karteikarten sortieren"},
      {ui_->searchButton, 280, nullptr},
      {ui_->extractButton, 241, nullptr},
      {ui_->filterButton, 242, nullptr},
      {ui_->printButton, 240, "Karteikarte drucken"},
      {ui_->newButton, 0, nullptr},
      {ui_->copyButton, 256, "Karteikarte kopieren"},
      {ui_->restoreButton, 286, "Daten wiederherstellen"},
      {ui_->deleteButton, 238, "Karteikarte löschen"},
      {ui_->helpButton, 251, "Hilfe zu dieser Karteikarte"},
      {ui_->saveButton, 271, "Daten speichern"},
      {ui_->cancelButton, 233, "Karteikarten schließen"},
  };
}

bool CKarteikarteDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  SetCommonIcons();
  AddCommonTips();
  UpdateSlider();
  return true;
}

// Every card is centred over the main window (over the screen without one);
// each card opened over others stands further right by the stack offset.
void CKarteikarteDialog::PlaceOnScreen() {
  CBasisDialog::PlaceOnScreen();
  move(pos() + QPoint(kStackOffset * (openCards_ - 1), 0));
}

// A button with its picture shows no text; its tip tells what it does.
void CKarteikarteDialog::SetPictureOnButton(QPushButton* button, int icon) {
  SetButtonIcon(button, icon);
  if (!button->icon().isNull()) {
    button->setAccessibleName(button->text());
    button->setText(QString());
    button->setIconSize(QSize(kButtonIconSize, kButtonIconSize));
  }
}

void CKarteikarteDialog::SetNewCardButton(int icon, const QString& tip) {
  SetPictureOnButton(ui_->newButton, icon);
  tips_.AddControlTool(ui_->newButton, tip);
}

void CKarteikarteDialog::SetCommonIcons() {
  for (const CommonControl& control : CommonControls()) {
    if (control.icon != 0) {
      SetPictureOnButton(qobject_cast<QPushButton*>(control.control), control.icon);
    }
  }
  // No button is pressed by Enter.
  for (auto* button : findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
}

void CKarteikarteDialog::AddCommonTips() {
  for (const CommonControl& control : CommonControls()) {
    if (control.tip != nullptr) {
      tips_.AddControlTool(control.control, QString::fromUtf8(control.tip));
    }
  }
  // The buttons whose tips are those of the list commands of the same names.
  const std::pair<QWidget*, int> commandTips[] = {
      {ui_->searchButton, CommandId::kSuchen},
      {ui_->extractButton, CommandId::kExtrahieren},
      {ui_->filterButton, CommandId::kDatenfilter},
  };
  for (const auto& [button, command] : commandTips) {
    if (const CommandInfo* info = CommandTable::Find(command)) {
      tips_.AddControlToolRes(button, QString::fromUtf8(info->prompt));
    }
  }
}

void CKarteikarteDialog::ConnectCommonControls() {
  OnClicked(ui_->previousButton, [this] { Step(-1); });
  OnClicked(ui_->nextButton, [this] { Step(+1); });
  OnClicked(ui_->sortButton, [this] { SortCards(); });
  OnClicked(ui_->searchButton, [this] { SearchCards(); });
  OnClicked(ui_->extractButton, [this] { ExtractCards(); });
  OnClicked(ui_->filterButton, [this] { FilterCards(); });
  OnClicked(ui_->printButton, [this] { PrintCard(); });
  OnClicked(ui_->newButton, [this] { NewCard(kNewEmpty); });
  OnClicked(ui_->copyButton, [this] { NewCard(kNewCopy); });
  OnClicked(ui_->restoreButton, [this] { OnRestore(); });
  OnClicked(ui_->deleteButton, [this] { DeleteCard(); });
  OnClicked(ui_->helpButton, [this] { ShowHelp(); });
  OnClicked(ui_->saveButton, [this] { QuerySave(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  connect(Slider(), &QSlider::valueChanged, this,
          [this](int position) { OnSliderMoved(position); });
}

void CKarteikarteDialog::RefuseIncompleteCard() {
  CRefusalSign::Show(ui_->saveButton,
                     QStringLiteral("Bitte zuerst alle Pflichtangaben (*) vollständig eintragen"));
}

void CKarteikarteDialog::UpdateButtons(bool valid, bool modified, bool full) {
  const CCardPosition& at = Position();
  buttons_ = {valid,           modified,           full, at.IsNewCard(),
              at.GetCardCount(), at.GetCurrentCard(), at.GetLinkCount()};
  const CardButtons on = card_buttons::ButtonsFor(buttons_);
  const std::pair<QWidget*, bool> enabling[] = {
      {ui_->cardSlider, on.slider},     {ui_->previousButton, on.previous},
      {ui_->nextButton, on.next},       {ui_->sortButton, on.sort},
      {ui_->searchButton, on.search},   {ui_->extractButton, on.extract},
      {ui_->filterButton, on.filter},   {ui_->printButton, on.print},
      {ui_->newButton, on.newCard},     {ui_->copyButton, on.copy},
      {ui_->restoreButton, on.restore}, {ui_->deleteButton, on.deleteCard},
      {ui_->saveButton, on.save},
  };
  for (const auto& [control, enabled] : enabling) control->setEnabled(enabled);
}

void CKarteikarteDialog::SetSliderQuietly(int position) {
  movingSlider_ = true;
  Slider()->setValue(position);
  movingSlider_ = false;
}

void CKarteikarteDialog::UpdateSlider() {
  QSlider* slider = Slider();
  movingSlider_ = true;
  slider->setRange(0, std::max(GetCardCount() - 1, 0));
  slider->setSingleStep(1);
  slider->setPageStep(1);
  slider->setTickInterval(SliderTickInterval(GetCardCount()));
  movingSlider_ = false;
  SetSliderQuietly(GetCurrentCard());
  UpdateCaption();
}

void CKarteikarteDialog::UpdateCaption() {
  ui_->positionLabel->setText(ToQString(Position().PositionText()));
}

void CKarteikarteDialog::Step(int delta) {
  if (!QuerySave()) return;
  KeepCardsInStep();
  Position().Step(delta);
  SetSliderQuietly(GetCurrentCard());
  UpdateCaption();
  ShowCard();
}

void CKarteikarteDialog::OnSliderMoved(int position) {
  if (movingSlider_) return;
  if (!QuerySave()) {
    SetSliderQuietly(GetCurrentCard());
    return;
  }
  KeepCardsInStep();
  Position().MoveTo(position);
  UpdateCaption();
  ShowCard();
}

void CKarteikarteDialog::OnRestore() {
  if (Platform::GetPrompts().AskYesNo(
          "Sollen die Änderungen verworfen und der ursprüngliche Datensatz wieder hergestellt "
          "werden?",
          "Daten wiederherstellen ...")) {
    ShowCard();
  }
}

void CKarteikarteDialog::OnCancel() {
  if (card_buttons::AsksBeforeClosing(buttons_)) {
    const PromptAnswer answer = Platform::GetPrompts().Ask(
        "Wenn Sie die Karteikarte schließen, gehen alle nicht gespeicherten Daten verloren!\n\n"
        "Wählen Sie \"Ok\" um die Karteikarte jetzt zu schließen ohne die Daten zu speichern.\n"
        "Wählen Sie \"Abbrechen\" um zur Karteikarte zurückzukehren.",
        "Karteikarte schließen ...", PromptIcon::Warning, PromptButtons::OkCancel);
    if (answer != PromptAnswer::Ok) return;
  }
  CloseCard();
}

void CKarteikarteDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowHelp();
    return;
  }
  CBasisDialog::keyPressEvent(event);
}
