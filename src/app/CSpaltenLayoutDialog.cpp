#include "CSpaltenLayoutDialog.h"

#include "database/files/DatabaseMessages.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <new>

#include "CPelkDoc.h"
#include "CriteriaDialogSupport.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "desktop/QtText.h"
#include "records/CArchive.h"
#include "records/CArchiveException.h"
#include "records/GlobalConstants.h"
#include "ui/CPelkFileDialog.h"
#include "ui/CWaitCursor.h"
#include "ui/ControlHelpers.h"
#include "ui_CSpaltenLayoutDialog.h"

using namespace criteria_dialogs;

namespace {

using Form = Ui::CSpaltenLayoutDialog;

// The arrow buttons with their icons, the arrows drawn as text where the
// icon theme has no icon, and their tips.
struct ArrowButton {
  QPushButton* Form::*button;
  int icon;
  const char* arrows;
  const char* tip;
};
constexpr ArrowButton kArrows[] = {
    {&Form::showSelectedButton, 236, "►►", "Ausgewählte Datenfelder einblenden"},
    {&Form::hideSelectedButton, 235, "◄◄", "Ausgewählte Datenfelder ausblenden"},
    {&Form::moveForwardButton, 237, "▲▲", "Ausgewählte Datenfelder nach vorne reihen"},
    {&Form::moveBackButton, 234, "▼▼", "Ausgewählte Datenfelder nach hinten reihen"},
    {&Form::showAllButton, 279, "►►|", "Alle Datenfelder einblenden"},
    {&Form::hideAllButton, 278, "|◄◄", "Alle Datenfelder ausblenden"},
};

constexpr int kFieldRole = Qt::UserRole;  // the field number of a field-list item

const char* const kDeleteCaption = "Spaltenlayout löschen ...";

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

int FieldOf(const QListWidgetItem* item) { return item->data(kFieldRole).toInt(); }

bool HasSelection(const QListWidget* list) { return !list->selectedItems().isEmpty(); }

}  // namespace

CSpaltenLayoutDialog::CSpaltenLayoutDialog(int kind, const CColumnLayout& layout, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CSpaltenLayoutDialog>()),
      layout_(layout),
      kind_(kind) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/spaltenlayout.htm"));
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  OnClicked(ui_->showSelectedButton, [this] { OnShowSelected(); });
  OnClicked(ui_->hideSelectedButton, [this] { OnHideSelected(); });
  OnClicked(ui_->moveForwardButton, [this] { OnMoveForward(); });
  OnClicked(ui_->moveBackButton, [this] { OnMoveBack(); });
  OnClicked(ui_->showAllButton, [this] { OnShowAll(); });
  OnClicked(ui_->hideAllButton, [this] { OnHideAll(); });
  OnClicked(ui_->loadButton, [this] { OnLoadLayout(); });
  OnClicked(ui_->saveButton, [this] { OnSaveLayout(); });
  OnClicked(ui_->deleteButton, [this] { OnDeleteLayout(); });
  OnClicked(ui_->newDefaultButton, [this] { OnNewDefault(); });
  OnClicked(ui_->resetButton, [this] { OnReset(); });
  for (QListWidget* list : {Available(), Shown(), Saved()}) {
    connect(list, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
  }
  connect(Saved(), &QListWidget::itemDoubleClicked, this, [this] { OnLoadLayout(); });
}

CSpaltenLayoutDialog::~CSpaltenLayoutDialog() = default;

QListWidget* CSpaltenLayoutDialog::Available() const { return ui_->availableList; }
QListWidget* CSpaltenLayoutDialog::Shown() const { return ui_->shownList; }
QListWidget* CSpaltenLayoutDialog::Saved() const { return ui_->savedList; }

QString CSpaltenLayoutDialog::LayoutFolder() const {
  return QString::fromStdString(CColumnLayout::LayoutFolder(Platform::GetProgramDir()));
}

QString CSpaltenLayoutDialog::Extension() const {
  return QString::fromStdString(CColumnLayout::FileExtension(kind_));
}

QString CSpaltenLayoutDialog::SavedLayoutPath(const QString& name) const {
  return LayoutFolder() + name + QLatin1Char('.') + Extension();
}

QString CSpaltenLayoutDialog::CurrentSavedName() const {
  const QList<QListWidgetItem*> selected = Saved()->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

bool CSpaltenLayoutDialog::OnInitDialog() {
  CWaitCursor wait;
  CBasisDialog::OnInitDialog();
  SetHeadingIcon(HeadingIcon(), QStringLiteral("view-split-left-right"));
  for (const ArrowButton& arrow : kArrows) {
    QPushButton* button = (*ui_).*arrow.button;
    SetButtonIcon(button, arrow.icon);
    if (button->icon().isNull()) button->setText(QString::fromUtf8(arrow.arrows));
    tips_.AddControlTool(button, QString::fromUtf8(arrow.tip));
  }
  setWindowTitle(QStringLiteral("Spaltenlayout für die ") + ToQString(ListName(kind_)) +
                 QStringLiteral(" bearbeiten ..."));
  FillSavedLayouts();
  FillFieldLists();
  return true;
}

// ---- the field lists

void CSpaltenLayoutDialog::AddField(QListWidget* list, int field) {
  auto* item = new QListWidgetItem(ToQString(GlobalConstants::Get().FieldLabel(kind_, field)), list);
  item->setData(kFieldRole, field);
}

// Both lists keep slot order: the shown slots, then the hidden ones.
void CSpaltenLayoutDialog::FillFieldLists() {
  Shown()->clear();
  Available()->clear();
  const int count = FieldCount(kind_);
  for (int slot = 0; slot < count - 1; ++slot) {
    const int field = layout_.GetFieldId(slot);
    if (field < 1 || field >= count) continue;
    AddField(slot < layout_.GetShown() ? Shown() : Available(), field);
  }
  UpdateButtons();
}

CColumnLayout CSpaltenLayoutDialog::BuildLayout() const {
  CColumnLayout built;
  if (Shown()->count() == 0) return built;
  std::vector<int> fields;
  for (const QListWidget* list : {Shown(), Available()}) {
    for (int i = 0; i < list->count(); ++i) fields.push_back(FieldOf(list->item(i)));
  }
  built.SetShown(Shown()->count());
  for (int position = 0; position < static_cast<int>(fields.size()); ++position) {
    const int field = fields[static_cast<std::size_t>(position)];
    for (int slot = 0; slot < CColumnLayout::kSlotCount; ++slot) {
      if (layout_.GetFieldId(slot) != field) continue;
      built.SetColumn(position, field, layout_.GetWidth(slot), layout_.GetAlign(slot));
      break;
    }
  }
  return built;
}

void CSpaltenLayoutDialog::UpdateButtons() {
  const bool anyShown = Shown()->count() > 0;
  const bool shownSelected = HasSelection(Shown());
  ui_->showSelectedButton->setEnabled(HasSelection(Available()));
  ui_->hideSelectedButton->setEnabled(shownSelected);
  ui_->moveForwardButton->setEnabled(shownSelected && !Shown()->item(0)->isSelected());
  ui_->moveBackButton->setEnabled(shownSelected &&
                                  !Shown()->item(Shown()->count() - 1)->isSelected());
  ui_->showAllButton->setEnabled(Available()->count() > 0);
  ui_->hideAllButton->setEnabled(anyShown);
  ui_->loadButton->setEnabled(!CurrentSavedName().isEmpty());
  ui_->deleteButton->setEnabled(!CurrentSavedName().isEmpty());
  ui_->saveButton->setEnabled(anyShown);
  ui_->newDefaultButton->setEnabled(anyShown);
  ui_->okButton->setEnabled(anyShown);
  ui_->resetButton->setEnabled(BuildLayout() != CColumnLayout(kind_));
}

void CSpaltenLayoutDialog::MoveListItem(QListWidget* from, QListWidget* to, int index) {
  QListWidgetItem* item = from->takeItem(index);
  if (item != nullptr) to->addItem(item);
}

void CSpaltenLayoutDialog::MoveSelected(QListWidget* from, QListWidget* to) {
  for (int i = 0; i < from->count();) {
    if (from->item(i)->isSelected()) {
      MoveListItem(from, to, i);
    } else {
      ++i;
    }
  }
  to->clearSelection();
  from->scrollToTop();
}

void CSpaltenLayoutDialog::MoveAll(QListWidget* from, QListWidget* to) {
  while (from->count() > 0) MoveListItem(from, to, 0);
  to->clearSelection();
}

void CSpaltenLayoutDialog::OnShowSelected() {
  MoveSelected(Available(), Shown());
  UpdateButtons();
}

void CSpaltenLayoutDialog::OnHideSelected() {
  MoveSelected(Shown(), Available());
  UpdateButtons();
}

void CSpaltenLayoutDialog::OnShowAll() {
  MoveAll(Available(), Shown());
  Shown()->scrollToTop();
  UpdateButtons();
}

void CSpaltenLayoutDialog::OnHideAll() {
  MoveAll(Shown(), Available());
  Available()->scrollToTop();
  UpdateButtons();
}

// Top down, each selected item goes one place up and stays selected.
void CSpaltenLayoutDialog::OnMoveForward() {
  QListWidget* list = Shown();
  if (list->count() == 0 || list->item(0)->isSelected()) return;
  for (int i = 1; i < list->count(); ++i) {
    if (!list->item(i)->isSelected()) continue;
    QListWidgetItem* item = list->takeItem(i);
    list->insertItem(i - 1, item);
    item->setSelected(true);
  }
  UpdateButtons();
}

// Bottom up, each selected item goes one place down and stays selected.
void CSpaltenLayoutDialog::OnMoveBack() {
  QListWidget* list = Shown();
  const int last = list->count() - 1;
  if (last < 0 || list->item(last)->isSelected()) return;
  for (int i = last - 1; i >= 0; --i) {
    if (!list->item(i)->isSelected()) continue;
    QListWidgetItem* item = list->takeItem(i);
    list->insertItem(i + 1, item);
    item->setSelected(true);
  }
  UpdateButtons();
}

// ---- saved layouts

bool CSpaltenLayoutDialog::IsLayoutOfList(const QString& path) const {
  CArchive ar = CArchive::LoadFromFile(LocalPath(path));
  ar.Read<std::int32_t>();  // the version is checked when the layout is loaded
  const CStr magic = ar.ReadString();
  const std::int32_t kind = ar.Read<std::int32_t>();
  return magic == CStr(CColumnLayout::kFileMagic) && kind == kind_;
}

// Files that cannot be read are reported once, after the others are listed.
void CSpaltenLayoutDialog::FillSavedLayouts() {
  Saved()->clear();
  const QDir folder(LayoutFolder());
  const QStringList files = folder.entryList({QStringLiteral("*.") + Extension()},
                                             QDir::Files | QDir::CaseSensitive, QDir::Name);
  QString failure;
  for (const QString& file : files) {
    try {
      if (IsLayoutOfList(folder.filePath(file))) {
        Saved()->addItem(file.left(file.size() - Extension().size() - 1));
      }
    } catch (const CArchiveException& e) {
      if (failure.isEmpty()) failure = QString::fromUtf8(e.what());
    } catch (const std::bad_alloc&) {
      if (failure.isEmpty()) failure = QString::fromUtf8(kOutOfMemoryText);
    }
  }
  Saved()->scrollToTop();
  if (failure.isEmpty()) return;
  const CStr caption("Fehler beim Lesen der Layoutdateien ...");
  Platform::GetPrompts().ShowError(FromQString(failure), caption);
  Platform::GetPrompts().ShowError(
      CStr("Beim Erstellen der Liste mit den Layoutdateien ist ein Fehler aufgetreten!"), caption);
}

// A file the layout refuses leaves the working layout and the field lists as they were.
void CSpaltenLayoutDialog::OnLoadLayout() {
  const QString name = CurrentSavedName();
  if (name.isEmpty()) return;
  CWaitCursor wait;
  if (layout_.LoadFromFile(LocalPath(SavedLayoutPath(name)), kind_)) FillFieldLists();
}

void CSpaltenLayoutDialog::OnSaveLayout() {
  if (Shown()->count() == 0) return;
  CWaitCursor wait;
  const QString name = CurrentSavedName();
  CPelkFileDialog files(false, this, QStringLiteral("Spaltenlayout speichern ..."), Extension(),
                        QStringLiteral("PELK-Spaltenlayouts"), LayoutFolder(),
                        (name.isEmpty() ? QStringLiteral("Benutzerdefiniert") : name) +
                            QLatin1Char('.') + Extension());
  if (files.DoModal() == CPelkFileDialog::kIdOk) {
    layout_ = BuildLayout();
    layout_.SaveToFile(LocalPath(files.GetPathName()), kind_);
  }
  FillSavedLayouts();
  UpdateButtons();
}

void CSpaltenLayoutDialog::OnDeleteLayout() {
  const QString name = CurrentSavedName();
  if (name.isEmpty()) return;
  Prompts& prompts = Platform::GetPrompts();
  const CStr caption(kDeleteCaption);
  if (!prompts.AskYesNo(CStr("Möchten Sie das Spaltenlayout \"") + FromQString(name) +
                            CStr("\" jetzt löschen?"),
                        caption)) {
    return;
  }
  if (!QFile::remove(SavedLayoutPath(name))) {
    prompts.ShowError(CStr("Beim Löschen des Spaltenlayouts ist ein Fehler aufgetreten!"), caption);
  }
  FillSavedLayouts();
  UpdateButtons();
}

// ---- standard, reset, OK

void CSpaltenLayoutDialog::OnNewDefault() {
  if (Shown()->count() == 0) return;
  if (!AskNewDefault(CStr("Soll das aktuelle Spaltenlayout als Standard für die\n") +
                     ListName(kind_) + CStr(" herangezogen werden?"))) {
    return;
  }
  layout_ = BuildLayout();
  newDefault_ = layout_;
}

void CSpaltenLayoutDialog::OnReset() {
  layout_.SetDefault(kind_);
  FillFieldLists();
}

// Enter reaches this also while "Ok" is disabled.
void CSpaltenLayoutDialog::OnOK() {
  if (Shown()->count() == 0) return;
  layout_ = BuildLayout();
  done(QDialog::Accepted);
}

bool CSpaltenLayoutDialog::Run(CPelkDoc& doc, QWidget* parent) {
  const int kind = doc.ListKind;
  CListState& list = doc.Lists[kind];
  CSpaltenLayoutDialog dialog(kind, list.Layout, parent);
  const bool ok = dialog.DoModal() == kIdOk;
  if (dialog.GetNewDefault()) CListState::SaveSetting(kind, *dialog.GetNewDefault());
  if (!ok) return false;
  list.Layout = dialog.GetLayout();
  doc.UpdateViews(false, true);
  return true;
}
