#include "CMeldDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <algorithm>
#include <cstdlib>
#include <variant>

#include "ReminderColumns.h"
#include "app/CPelkDoc.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "ui/CSortListCtrl.h"
#include "ui/CSpinButtons.h"
#include "ui/CWaitCursor.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui/DigitsValidator.h"
#include "ui/ScreenFit.h"
#include "ui_CMeldDialog.h"
#include "ui/CRefusalSign.h"

namespace {

constexpr const char* kSection = "MeldDlg";
constexpr int kBoxSize = 12;

// The status list's picture of a box, empty or crossed.
QIcon BoxIcon(bool crossed) {
  QPixmap pixmap(kBoxSize, kBoxSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QColor(64, 64, 64));
  painter.setBrush(Qt::white);
  painter.drawRect(0, 0, kBoxSize - 1, kBoxSize - 1);
  if (crossed) {
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(3, 3, kBoxSize - 4, kBoxSize - 4);
    painter.drawLine(3, kBoxSize - 4, kBoxSize - 4, 3);
  }
  return QIcon(pixmap);
}

}  // namespace

CMeldDialog::CMeldDialog(CPelkDoc& doc, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CMeldDialog>()),
      doc_(doc),
      tips_(this),
      emptyBox_(BoxIcon(false)),
      crossedBox_(BoxIcon(true)) {
  const CWaitCursor wait;
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetOkHandlerNoOp();
  SetHelpTopic(QStringLiteral("/meldefunktionen.htm"));
  // Closed, the window is gone; it never keeps the program running.
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);
  // The program ends with its main window; the windows then closed keep
  // nothing.
  connect(qApp, &QGuiApplication::lastWindowClosed, this, [this] { ending_ = true; });
  settings_ = ReminderSettings::Load();
  today_ = CDatum::GetToday(true);
  for (int kind = 0; kind < kReminderKindCount; ++kind) {
    rows_[static_cast<std::size_t>(kind)] = EmptyReminderRows(kind);
  }
}

CMeldDialog::~CMeldDialog() = default;

bool CMeldDialog::OnInitDialog() {
  const CWaitCursor wait;
  InitControls();
  ShowModeControls();
  SetupColumns();
  UpdateHeader();
  CBasisDialog::OnInitDialog();
  ConnectControls();
  adjustSize();
  MoveToStoredPosition();
  return true;
}

void CMeldDialog::InitControls() {
  SetButtonIcon(ui_->cancelButton, 233);
  SetButtonIcon(ui_->helpButton, 251);
  ui_->headingIcon->setPixmap(
      QIcon::fromTheme(QStringLiteral("preferences-desktop-notification-bell")).pixmap(32));
  tips_.AddControlTool(ui_->cancelButton, QStringLiteral("Meldefunktionendialog schließen"));
  tips_.AddControlTool(ui_->helpButton, QStringLiteral("Hilfe zu den Meldefunktionen"));
  for (const CStr& title : ReminderKinds()) ui_->kindTabs->addTab(ToQString(title));
  ui_->kindTabs->setCurrentIndex(settings_.kind);
  ui_->settingsButton->setChecked(false);
  for (CSpinButtons* spin : {ui_->daysBeforeSpin, ui_->daysAfterSpin}) {
    spin->SetAccel({{0, 1}, {1, 2}, {2, 5}, {3, 10}});
  }
  for (QLineEdit* edit : {ui_->daysBeforeEdit, ui_->daysAfterEdit}) InstallDigitsValidator(edit);
  ui_->reminderList->InitListStyle();
  ui_->reminderList->SetSingleSelection(true);
  BuildStatusList();
}

void CMeldDialog::BuildStatusList() {
  QListWidget* list = ui_->statusList;
  for (const CStr& name : GlobalConstants::Get().CustomerStatusNames) {
    list->addItem(new QListWidgetItem(emptyBox_, ToQString(name)));
  }
  list->setIconSize(QSize(kBoxSize, kBoxSize));
  list->setCurrentRow(-1);
  list->viewport()->installEventFilter(this);
}

void CMeldDialog::ConnectControls() {
  connect(ui_->kindTabs, &QTabBar::currentChanged, this, [this](int tab) { OnTabChanged(tab); });
  connect(ui_->settingsButton, &QPushButton::toggled, this, [this](bool on) { OnSettingsMode(on); });
  for (QLineEdit* edit : {ui_->daysBeforeEdit, ui_->daysAfterEdit}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { OnDaysEdited(); });
  }
  connect(ui_->daysBeforeSpin, &CSpinButtons::Stepped, this,
          [this](int delta) { OnDaysStepped(DaysBefore(), delta); });
  connect(ui_->daysAfterSpin, &CSpinButtons::Stepped, this,
          [this](int delta) { OnDaysStepped(DaysAfter(), delta); });
  connect(ui_->reminderList, &CSortListCtrl::ListClicked, this, [this](Qt::MouseButton button, bool twice) {
    if (twice && (button == Qt::LeftButton || button == Qt::RightButton)) OnListDoubleClick();
  });
  connect(ui_->reminderList, &CSortListCtrl::ColumnClicked, this, [this](int column) { OnColumnClick(column); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
}

void CMeldDialog::MoveToStoredPosition() {
  const QPoint corner(settings_.x, settings_.y);
  move(screen_fit::MovedInside(corner, frameGeometry().size(), screen_fit::AreaAt(corner)));
}

std::string CMeldDialog::LayoutPrefix() const {
  return "MeldList[" + std::to_string(settings_.kind) + "]";
}

void CMeldDialog::SaveListLayout() const { ui_->reminderList->SaveLayout(kSection, LayoutPrefix()); }

void CMeldDialog::ShowModeControls() {
  ui_->reminderList->setVisible(settingsMode_ == 0);
  ui_->settingsBox->setVisible(settingsMode_ != 0);
}

void CMeldDialog::SetupColumns() {
  const CWaitCursor wait;
  CSortListCtrl* list = ui_->reminderList;
  list->DeleteAllColumns();
  reminder_columns::Insert(*list, settings_.kind);
  list->LoadLayout(kSection, LayoutPrefix());
  list->SetTintedBkColor();
  BuildList();
}

void CMeldDialog::BuildList() {
  const CWaitCursor wait;
  ReminderRows& rows = CurrentRows();
  rows = SelectReminderRows(doc_.Databases, settings_.kind, DaysBefore(), DaysAfter(),
                            StatusMask(), today_);
  std::visit([this](auto& r) { ui_->reminderList->FillList(r, static_cast<int>(r.size()), -1); }, rows);
}

void CMeldDialog::UpdateHeader() {
  ui_->headingLabel->setText(ToQString(ReminderHeading(settings_.kind, today_, DaysBefore(), DaysAfter())));
}

void CMeldDialog::DoDataExchange(CDataExchange& dx) {
  exchanging_ = true;
  DDX_IntEdit(dx, ui_->daysBeforeEdit, DaysBefore(), kDayChars);
  DDX_IntEdit(dx, ui_->daysAfterEdit, DaysAfter(), kDayChars);
  exchanging_ = false;
  if (dx.save) return;
  for (int status = 0; status < ui_->statusList->count(); ++status) {
    ui_->statusList->item(status)->setIcon((StatusMask() >> status) & 1 ? crossedBox_ : emptyBox_);
  }
}

// ---------------------------------------------------------------------------
// Handlers

void CMeldDialog::OnTabChanged(int tab) {
  if (tab < 0 || tab >= kReminderKindCount) return;
  if (settingsMode_ == 0) SaveListLayout();
  settings_.kind = tab;
  if (settingsMode_ == 0) SetupColumns();
  UpdateHeader();
  UpdateData(false);
}

void CMeldDialog::OnSettingsMode(bool on) {
  if (on && settingsMode_ == 0) SaveListLayout();
  settingsMode_ = on ? 1 : 0;
  ShowModeControls();
  if (!on) SetupColumns();
}

// Either edit changed: both are taken over; the list waits for the end of
// settings mode.
void CMeldDialog::OnDaysEdited() {
  if (exchanging_) return;
  UpdateData(true);
  UpdateHeader();
}

void CMeldDialog::OnDaysStepped(int& days, int delta) {
  days = std::clamp(days + delta, 0, kReminderMaxDays);
  UpdateData(false);
  UpdateHeader();
}

// The status with the selection mark goes in or out of the kind's mask.
void CMeldDialog::OnStatusDoubleClick() {
  const QListWidgetItem* marked = ui_->statusList->currentItem();
  if (marked == nullptr || !marked->isSelected()) return;
  StatusMask() ^= 1 << ui_->statusList->row(marked);
  UpdateData(false);
}

void CMeldDialog::OnListDoubleClick() {
  const int mark = ui_->reminderList->GetSelectionMark();
  if (mark < 0) {
    CRefusalSign::Show(ui_->reminderList, QStringLiteral("Bitte zuerst eine Zeile markieren"));
    return;
  }
  const int number = std::atoi(ui_->reminderList->GetItemText(mark, 0).c_str());
  doc_.OpenKundenKarte(false, doc_.Databases.Kunden.GetByNumber(number));
}

void CMeldDialog::OnColumnClick(int column) {
  std::visit([&](auto& r) { ui_->reminderList->SortByColumn(column, r, static_cast<int>(r.size())); },
             CurrentRows());
}

void CMeldDialog::OnCancel() {
  settings_.x = pos().x();
  settings_.y = pos().y();
  settings_.SavePosition();
  if (settingsMode_ == 0) SaveListLayout();
  settings_.Save();
  CBasisDialog::OnCancel();
}

// ---------------------------------------------------------------------------
// Events

// Each activation lists anew, so edits made elsewhere show; settings mode
// only repaints.
bool CMeldDialog::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    if (settingsMode_ == 0) {
      BuildList();
    } else {
      repaint();
    }
  }
  return CBasisDialog::event(event);
}

// The caption's close box closes as "Schließen" does, and the window goes;
// when the program ends with the main window, it goes without writing.
void CMeldDialog::closeEvent(QCloseEvent* event) {
  if (!ending_) OnCancel();
  event->accept();
}

bool CMeldDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->statusList->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    OnStatusDoubleClick();
    return true;
  }
  return CBasisDialog::eventFilter(watched, event);
}
