#include "CKarteikarteDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <array>
#include <utility>

#include "desktop/QtText.h"
#include "lists/CommandTable.h"
#include "ui/CRefusalSign.h"
#include "ui/ControlHelpers.h"
#include "ui_CKarteikarteDialog.h"

namespace {

struct CommonControl {
  int id;
  int icon;         // 0: none
  const char* tip;  // null: none or set elsewhere
};

// The common controls with their icons and tips; the new-card button's icon
// and tip are the derived card's.
constexpr std::array<CommonControl, 17> kCommonControls{{
    {card_buttons::kPrevious, 268, "Vorherige Karteikarte"},
    {card_buttons::kSlider, 0, "Karteikarte auswählen"},
    {card_buttons::kNext, 264, "Nächste Karteikarte"},
    {card_buttons::kSort, 274, "Karteikarten sortieren"},
    {card_buttons::kSearch, 280, nullptr},
    {card_buttons::kExtract, 241, nullptr},
    {card_buttons::kFilter, 242, nullptr},
    {card_buttons::kPrint, 240, "Karteikarte drucken"},
    {card_buttons::kNew, 0, nullptr},
    {card_buttons::kCopy, 256, "Karteikarte kopieren"},
    {card_buttons::kRestore, 286, "Daten wiederherstellen"},
    {card_buttons::kDelete, 238, "Karteikarte löschen"},
    {CBasisDialog::kHelpButton, 251, "Hilfe zu dieser Karteikarte"},
    {card_buttons::kSave, 271, "Daten speichern"},
    {CBasisDialog::kIdCancel, 233, "Karteikarten schließen"},
    {CKarteikarteDialog::kPosition, 0, nullptr},
    {CKarteikarteDialog::kWarning, 0, nullptr},
}};

// The buttons whose tips are those of the list commands of the same names.
constexpr std::array<std::pair<int, int>, 3> kCommandTips{{
    {card_buttons::kSearch, CommandId::kSuchen},
    {card_buttons::kExtract, CommandId::kExtrahieren},
    {card_buttons::kFilter, CommandId::kDatenfilter},
}};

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
  SetUntintedIds({kSlider});
  SetHeadingIconTinted();
  // Enter does nothing on a card.
  SetOkHandlerNoOp();
  ConnectCommonControls();
}

CKarteikarteDialog::~CKarteikarteDialog() { --openCards_; }

QWidget* CKarteikarteDialog::CardArea() const { return ui_->cardArea; }

QSlider* CKarteikarteDialog::Slider() const { return Control<QSlider>(kSlider); }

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
void CKarteikarteDialog::SetPictureOnButton(int id, int icon) {
  SetButtonIcon(this, id, icon);
  auto* button = Control<QPushButton>(id);
  if (button != nullptr && !button->icon().isNull()) {
    button->setAccessibleName(button->text());
    button->setText(QString());
    button->setIconSize(QSize(kButtonIconSize, kButtonIconSize));
  }
}

void CKarteikarteDialog::SetNewCardButton(int icon, const QString& tip) {
  SetPictureOnButton(kNew, icon);
  tips_.AddControlTool(kNew, tip);
}

void CKarteikarteDialog::SetCommonIcons() {
  for (const CommonControl& control : kCommonControls) {
    if (control.icon != 0) SetPictureOnButton(control.id, control.icon);
  }
  // No button is pressed by Enter.
  for (auto* button : findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
}

void CKarteikarteDialog::AddCommonTips() {
  tips_.Create(this);
  for (const CommonControl& control : kCommonControls) {
    if (control.tip != nullptr) tips_.AddControlTool(control.id, QString::fromUtf8(control.tip));
  }
  for (const auto& [id, command] : kCommandTips) {
    if (const CommandInfo* info = CommandTable::Find(command)) {
      tips_.AddControlToolRes(id, QString::fromUtf8(info->prompt));
    }
  }
}

void CKarteikarteDialog::ConnectCommonControls() {
  OnClicked(kPrevious, [this] { Step(-1); });
  OnClicked(kNext, [this] { Step(+1); });
  OnClicked(kSort, [this] { SortCards(); });
  OnClicked(kSearch, [this] { SearchCards(); });
  OnClicked(kExtract, [this] { ExtractCards(); });
  OnClicked(kFilter, [this] { FilterCards(); });
  OnClicked(kPrint, [this] { PrintCard(); });
  OnClicked(kNew, [this] { NewCard(kNewEmpty); });
  OnClicked(kCopy, [this] { NewCard(kNewCopy); });
  OnClicked(kRestore, [this] { OnRestore(); });
  OnClicked(kDelete, [this] { DeleteCard(); });
  OnClicked(kHelpButton, [this] { ShowHelp(); });
  OnClicked(kSave, [this] { QuerySave(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
  if (QSlider* slider = Slider()) {
    connect(slider, &QSlider::valueChanged, this, [this](int position) { OnSliderMoved(position); });
  }
}

void CKarteikarteDialog::RefuseIncompleteCard() {
  CRefusalSign::Show(Control<QWidget>(kSave),
                     QStringLiteral("Bitte zuerst alle Pflichtangaben (*) vollständig eintragen"));
}

void CKarteikarteDialog::UpdateButtons(bool valid, bool modified, bool full) {
  const CCardPosition& at = Position();
  buttons_ = {valid,           modified,           full, at.IsNewCard(),
              at.GetCardCount(), at.GetCurrentCard(), at.GetLinkCount()};
  for (int id : card_buttons::kRuledControls) {
    if (auto* control = Control<QWidget>(id)) control->setEnabled(card_buttons::IsEnabled(id, buttons_));
  }
}

void CKarteikarteDialog::SetSliderQuietly(int position) {
  QSlider* slider = Slider();
  if (slider == nullptr) return;
  movingSlider_ = true;
  slider->setValue(position);
  movingSlider_ = false;
}

void CKarteikarteDialog::UpdateSlider() {
  if (QSlider* slider = Slider()) {
    movingSlider_ = true;
    slider->setRange(0, std::max(GetCardCount() - 1, 0));
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setTickInterval(SliderTickInterval(GetCardCount()));
    movingSlider_ = false;
    SetSliderQuietly(GetCurrentCard());
  }
  UpdateCaption();
}

void CKarteikarteDialog::UpdateCaption() {
  auto* position = Control<QLabel>(kPosition);
  if (position == nullptr) return;
  position->setText(ToQString(Position().PositionText()));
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
