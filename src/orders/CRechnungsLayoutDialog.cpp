#include "CRechnungsLayoutDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "CRechnungsLayoutPreview.h"
#include "RechnungsLayoutFields.h"
#include "RechnungsLayoutRules.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "ui/CTipCtrl.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui/DigitsValidator.h"
#include "ui_CRechnungsLayoutDialog.h"

namespace {

namespace fields = rechnungs_layout_fields;
namespace rules = rechnungs_layout_rules;

constexpr int kLayoutCount = CRechnungsLayoutArray::kLayoutCount;
constexpr const char* kSaveCaption = "Rechnungslayout speichern ...";

Prompts& Ask() { return Platform::GetPrompts(); }

}  // namespace

CRechnungsLayoutDialog::CRechnungsLayoutDialog(const CRechnungsLayoutArray& layouts,
                                               QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CRechnungsLayoutDialog>()),
      tips_(std::make_unique<CTipCtrl>()),
      initial_(layouts),
      working_(layouts) {
  ui_->setupUi(this);
  BindControls(*ui_);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/rechnungslayout.htm"));
}

// The controls are deleted after this destructor and move the focus as they
// go; the dialog no longer follows it.
CRechnungsLayoutDialog::~CRechnungsLayoutDialog() { disconnect(focusConnection_); }

CRechnungsLayoutPreview* CRechnungsLayoutDialog::Preview() const { return preview_; }

bool CRechnungsLayoutDialog::OnInitDialog() {
  SetupControls();
  Control<QRadioButton>(kFirstRadio + current_)->setChecked(true);
  CBasisDialog::OnInitDialog();
  ConnectControls();
  UpdatePreview(-1, false);
  return true;
}

void CRechnungsLayoutDialog::SetupControls() {
  SetButtonIcon(this, kHelpButton, 251);
  tips_->Create(this);
  for (int n = 0; n < kLayoutCount; ++n) {
    tips_->AddControlTool(kFirstRadio + n,
                          QStringLiteral("Gehe zu %1. Rechnungslayout").arg(n + 1));
  }
  for (const fields::Slot& slot : fields::Slots(working_[current_])) {
    if (slot.value != nullptr) InstallDigitsValidator(Control<QLineEdit>(slot.id));
  }
}

void CRechnungsLayoutDialog::ConnectControls() {
  for (int id = fields::kName; id <= fields::kLast; ++id) {
    connect(Control<QLineEdit>(id), &QLineEdit::textChanged, this, [this, id] { OnEdited(id); });
  }
  for (int n = 0; n < kLayoutCount; ++n) {
    auto* radio = Control<QRadioButton>(kFirstRadio + n);
    radio->installEventFilter(this);
    connect(radio, &QRadioButton::clicked, this, [this, n] {
      const Qt::KeyboardModifiers modifiers = clickModifiers_;
      clickModifiers_ = Qt::NoModifier;
      OnLayoutNumber(kFirstRadio + n, modifiers);
    });
  }
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
  connect(Preview(), &CRechnungsLayoutPreview::FieldPlaced, this,
          [this](int x, int y) { OnPlaceField(x, y); });
  OnClicked(kDeleteLayout, [this] { OnDeleteLayout(); });
  OnClicked(kIdOk, [this] { OnOK(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
}

bool CRechnungsLayoutDialog::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      clickModifiers_ = static_cast<QInputEvent*>(event)->modifiers();
      break;
    default:
      break;
  }
  return CBasisDialog::eventFilter(watched, event);
}

void CRechnungsLayoutDialog::DoDataExchange(CDataExchange& dx) {
  exchanging_ = true;
  CRechnungsLayout& layout = working_[current_];
  DDX_TextBuffer(dx, this, fields::kName, layout.Name.data(), CRechnungsLayout::kNameSize);
  for (int i = 0; i < CRechnungsLayout::kTextCount; ++i) {
    DDX_TextBuffer(dx, this, fields::kFirstText + 3 * i,
                   layout.Texte[static_cast<std::size_t>(i)].text.data(),
                   CRechnungsLayout::kTextSize);
  }
  for (const fields::Slot& slot : fields::Slots(layout)) {
    if (slot.value == nullptr) continue;
    int value = *slot.value;
    DDX_IntEdit(dx, this, slot.id, value, slot.id == fields::kLines ? kLinesChars : kNumberChars);
    if (dx.save) *slot.value = value;
  }
  exchanging_ = false;
}

// ---------------------------------------------------------------------------
// Preview and focus

void CRechnungsLayoutDialog::UpdatePreview(int focusId, bool fromControls) {
  if (fromControls) UpdateData(true);
  Preview()->SetLayout(&working_[current_], focusId);
  Preview()->repaint();
  Control<QWidget>(kDeleteLayout)->setEnabled(rules::CanDelete(working_[current_]));
}

void CRechnungsLayoutDialog::OnEdited(int id) {
  if (!exchanging_) UpdatePreview(id, true);
}

// Only the focus moving within this dialog counts; a message box taking it
// for a while leaves the tracked control as it was.
void CRechnungsLayoutDialog::OnFocusChanged(QWidget* now) {
  if (now == nullptr || !isAncestorOf(now)) return;
  focusId_ = EditorId(now);
  if (focusId_ != -1) UpdatePreview(focusId_, true);
}

int CRechnungsLayoutDialog::EditorId(const QWidget* widget) const {
  if (qobject_cast<const QLineEdit*>(widget) == nullptr) return -1;
  const QString name = widget->objectName();
  bool ok = false;
  const int id = name.startsWith(QLatin1Char('c')) ? name.mid(1).toInt(&ok) : -1;
  return ok && id >= fields::kName && id <= fields::kLast ? id : -1;
}

void CRechnungsLayoutDialog::ShowCurrent() {
  UpdateData(false);
  UpdatePreview(-1, false);
}

// ---------------------------------------------------------------------------
// Handlers

void CRechnungsLayoutDialog::OnLayoutNumber(int radioId, Qt::KeyboardModifiers modifiers) {
  UpdateData(true);
  const int old = current_;
  current_ = std::clamp(radioId - kFirstRadio, 0, kLayoutCount - 1);
  Control<QRadioButton>(kFirstRadio + current_)->setChecked(true);
  if (old != current_) AskCopyOrSwap(old, modifiers);
  ShowCurrent();
}

// Ctrl copies the old layout over the new one; Shift, unless a copy was
// made, exchanges the two.
void CRechnungsLayoutDialog::AskCopyOrSwap(int old, Qt::KeyboardModifiers modifiers) {
  for (const LayoutOffer& offer :
       rules::Offers(working_, old, current_, modifiers.testFlag(Qt::ControlModifier),
                     modifiers.testFlag(Qt::ShiftModifier))) {
    if (Ask().AskYesNo(offer.question, offer.caption)) {
      rules::Apply(working_, offer.move, old, current_);
      return;
    }
  }
}

void CRechnungsLayoutDialog::OnPlaceField(int x, int y) {
  UpdateData(true);
  const int focus = focusId_;
  rules::PlaceField(working_[current_], focus, x, y);
  UpdateData(false);
  UpdatePreview(focus, false);
}

void CRechnungsLayoutDialog::OnDeleteLayout() {
  UpdateData(true);
  if (Ask().AskYesNo(CStr("Möchten Sie dieses Rechnungslayout jetzt löschen?"),
                     CStr("Rechnungslayout löschen ..."))) {
    working_[current_].Clear();
  }
  ShowCurrent();
}

// The orders' core says whether the answer closes the dialog (see
// rechnungs_layout_rules::CloseAfter).
void CRechnungsLayoutDialog::OnOK() {
  if (!UpdateData(true)) return;
  if (rules::HasChanges(working_, initial_)) {
    const LayoutSaveAnswer answer = rules::AfterSaveQuestion(
        Ask().Ask(CStr("Möchten Sie die Änderungen im Rechnungslayout jetzt speichern?"),
                  CStr(kSaveCaption), PromptIcon::Question, PromptButtons::YesNoCancel));
    if (!rules::CloseAfter(answer, working_, initial_)) return;
    if (answer == LayoutSaveAnswer::kRestore) ShowCurrent();
  }
  done(QDialog::Accepted);
}

void CRechnungsLayoutDialog::OnCancel() {
  UpdateData(true);
  if (rules::HasChanges(working_, initial_) &&
      Ask().Ask(CStr("Wenn Sie den Rechnungslayoutdialog schließen, gehen alle nicht "
                     "gespeicherten Daten verloren!\n\nWählen Sie \"Ok\" um den "
                     "Rechnungslayoutdialog jetzt zu schließen ohne die Daten zu speichern.\n"
                     "Wählen Sie \"Abbrechen\" um zum Rechnungslayoutdialog zurückzukehren."),
                CStr("Rechnungslayoutdialog schließen ..."), PromptIcon::Warning,
                PromptButtons::OkCancel) != PromptAnswer::Ok) {
    return;
  }
  done(QDialog::Rejected);
}
