#include "CRechnungsLayoutDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <iterator>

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

using Form = Ui::CRechnungsLayoutDialog;

// The edit of each field, in layout order.
constexpr QLineEdit* Form::*kEditors[] = {
    &Form::nameEdit,
    &Form::offsetXEdit,
    &Form::offsetYEdit,
    &Form::customerNameXEdit,
    &Form::customerNameYEdit,
    &Form::customerNameWidthEdit,
    &Form::streetXEdit,
    &Form::streetYEdit,
    &Form::streetWidthEdit,
    &Form::phoneXEdit,
    &Form::phoneYEdit,
    &Form::phoneWidthEdit,
    &Form::cityXEdit,
    &Form::cityYEdit,
    &Form::cityWidthEdit,
    &Form::appointmentDateXEdit,
    &Form::appointmentDateYEdit,
    &Form::purchaseDateXEdit,
    &Form::purchaseDateYEdit,
    &Form::linesEdit,
    &Form::spacingEdit,
    &Form::unitsXEdit,
    &Form::unitsYEdit,
    &Form::articleXEdit,
    &Form::articleYEdit,
    &Form::articleWidthEdit,
    &Form::vatRateXEdit,
    &Form::vatRateYEdit,
    &Form::totalXEdit,
    &Form::totalYEdit,
    &Form::vatAmountXEdit,
    &Form::vatAmountYEdit,
    &Form::netSumXEdit,
    &Form::netSumYEdit,
    &Form::grossSumXEdit,
    &Form::grossSumYEdit,
    &Form::text1Edit,
    &Form::text1XEdit,
    &Form::text1YEdit,
    &Form::text2Edit,
    &Form::text2XEdit,
    &Form::text2YEdit,
    &Form::text3Edit,
    &Form::text3XEdit,
    &Form::text3YEdit,
};
static_assert(std::size(kEditors) == fields::kFieldCount);

// The radio of each layout, the first layout's first.
constexpr QRadioButton* Form::*kRadios[] = {&Form::layout1Radio, &Form::layout2Radio, &Form::layout3Radio,
                                            &Form::layout4Radio, &Form::layout5Radio, &Form::layout6Radio,
                                            &Form::layout7Radio, &Form::layout8Radio};
static_assert(std::size(kRadios) == kLayoutCount);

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
  for (std::size_t i = 0; i < editors_.size(); ++i) editors_[i] = (*ui_).*kEditors[i];
  for (std::size_t i = 0; i < radios_.size(); ++i) radios_[i] = (*ui_).*kRadios[i];
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/rechnungslayout.htm"));
}

// The controls are deleted after this destructor and move the focus as they
// go; the dialog no longer follows it.
CRechnungsLayoutDialog::~CRechnungsLayoutDialog() { disconnect(focusConnection_); }

CRechnungsLayoutPreview* CRechnungsLayoutDialog::Preview() const { return ui_->sheetPreview; }

QLineEdit* CRechnungsLayoutDialog::Editor(LayoutField field) const {
  return editors_.at(static_cast<std::size_t>(fields::IndexOf(field)));
}

bool CRechnungsLayoutDialog::OnInitDialog() {
  SetupControls();
  radios_[static_cast<std::size_t>(current_)]->setChecked(true);
  CBasisDialog::OnInitDialog();
  ConnectControls();
  UpdatePreview(LayoutField::kNone, false);
  return true;
}

void CRechnungsLayoutDialog::SetupControls() {
  SetButtonIcon(ui_->helpButton, 251);
  for (int n = 0; n < kLayoutCount; ++n) {
    tips_->AddControlTool(radios_[static_cast<std::size_t>(n)],
                          QStringLiteral("Gehe zu %1. Rechnungslayout").arg(n + 1));
  }
  for (const fields::Slot& slot : fields::Slots(working_[current_])) {
    if (slot.value != nullptr) InstallDigitsValidator(Editor(slot.field));
  }
}

void CRechnungsLayoutDialog::ConnectControls() {
  for (int i = 0; i < fields::kFieldCount; ++i) {
    const LayoutField field = fields::FieldAt(i);
    connect(Editor(field), &QLineEdit::textChanged, this, [this, field] { OnEdited(field); });
  }
  for (int n = 0; n < kLayoutCount; ++n) {
    QRadioButton* radio = radios_[static_cast<std::size_t>(n)];
    radio->installEventFilter(this);
    connect(radio, &QRadioButton::clicked, this, [this, n] {
      const Qt::KeyboardModifiers modifiers = clickModifiers_;
      clickModifiers_ = Qt::NoModifier;
      OnLayoutNumber(n, modifiers);
    });
  }
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
  connect(Preview(), &CRechnungsLayoutPreview::FieldPlaced, this,
          [this](int x, int y) { OnPlaceField(x, y); });
  OnClicked(ui_->deleteButton, [this] { OnDeleteLayout(); });
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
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
  DDX_TextBuffer(dx, ui_->nameEdit, layout.Name.data(), CRechnungsLayout::kNameSize);
  for (int i = 0; i < CRechnungsLayout::kTextCount; ++i) {
    DDX_TextBuffer(dx, Editor(fields::FieldAfter(LayoutField::kText1, 3 * i)),
                   layout.Texte[static_cast<std::size_t>(i)].text.data(),
                   CRechnungsLayout::kTextSize);
  }
  for (const fields::Slot& slot : fields::Slots(layout)) {
    if (slot.value == nullptr) continue;
    int value = *slot.value;
    DDX_IntEdit(dx, Editor(slot.field), value,
                slot.field == LayoutField::kLines ? kLinesChars : kNumberChars);
    if (dx.save) *slot.value = value;
  }
  exchanging_ = false;
}

// ---------------------------------------------------------------------------
// Preview and focus

void CRechnungsLayoutDialog::UpdatePreview(LayoutField focus, bool fromControls) {
  if (fromControls) UpdateData(true);
  Preview()->SetLayout(&working_[current_], focus);
  Preview()->repaint();
  ui_->deleteButton->setEnabled(rules::CanDelete(working_[current_]));
}

void CRechnungsLayoutDialog::OnEdited(LayoutField field) {
  if (!exchanging_) UpdatePreview(field, true);
}

// Only the focus moving within this dialog counts; a message box taking it
// for a while leaves the tracked control as it was.
void CRechnungsLayoutDialog::OnFocusChanged(QWidget* now) {
  if (now == nullptr || !isAncestorOf(now)) return;
  focus_ = EditorField(now);
  if (focus_ != LayoutField::kNone) UpdatePreview(focus_, true);
}

LayoutField CRechnungsLayoutDialog::EditorField(const QWidget* widget) const {
  const auto found = std::find(editors_.begin(), editors_.end(), widget);
  if (found == editors_.end()) return LayoutField::kNone;
  return fields::FieldAt(static_cast<int>(found - editors_.begin()));
}

void CRechnungsLayoutDialog::ShowCurrent() {
  UpdateData(false);
  UpdatePreview(LayoutField::kNone, false);
}

// ---------------------------------------------------------------------------
// Handlers

void CRechnungsLayoutDialog::OnLayoutNumber(int index, Qt::KeyboardModifiers modifiers) {
  UpdateData(true);
  const int old = current_;
  current_ = std::clamp(index, 0, kLayoutCount - 1);
  radios_[static_cast<std::size_t>(current_)]->setChecked(true);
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
  const LayoutField focus = focus_;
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
