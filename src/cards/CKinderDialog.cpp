#include "CKinderDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <initializer_list>

#include "CKundenNrModel.h"
#include "KundenExchange.h"
#include "KundenKarteRules.h"
#include "app/CAuswahlDialog.h"
#include "database/set/CDatabaseSet.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui_CKinderDialog.h"

CKinderDialog::CKinderDialog(const CDatabaseSet& set, const CKinder& kind, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CKinderDialog>()),
      set_(set),
      kind_(kind),
      numbers_(new CKundenNrModel(this)) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  setWindowTitle(QStringLiteral("Kinderdaten bearbeiten ..."));
  SetHelpTopic(QStringLiteral("/kinderdatendialog.htm"));
  TakeCandidates();
  Combo()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  Combo()->setMinimumContentsLength(6);
  Combo()->setModel(numbers_);
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  OnClicked(ui_->customerSearchButton, [this] { OnCustomerSearch(); });
  for (CAutoEdit* edit : {ui_->firstNameEdit, ui_->lastNameEdit}) {
    connect(edit, &QLineEdit::textEdited, this, [this] { OnFieldChanged(); });
    connect(edit, &CAutoEdit::Completed, this, [this] { OnFieldChanged(); });
  }
  connect(Combo(), &QComboBox::activated, this, [this] { OnCustomerChanged(); });
}

CKinderDialog::~CKinderDialog() = default;

QComboBox* CKinderDialog::Combo() const { return ui_->customerCombo; }

void CKinderDialog::TakeCandidates() {
  candidates_ = kunden_karte_rules::ChildCustomerNumbers(set_, kind_);
  numbers_->SetNumbers(candidates_);
}

bool CKinderDialog::OnInitDialog() {
  SetUntinted({ui_->firstNameEdit, ui_->lastNameEdit, ui_->remarksEdit});
  CBasisDialog::OnInitDialog();
  AddNameCandidates();
  SetButtonIcon(ui_->customerSearchButton, 231);
  tips_.AddControlTool(ui_->customerSearchButton, QStringLiteral("Kunden suchen"));
  showing_ = false;
  UpdateControls(false);
  return true;
}

void CKinderDialog::AddNameCandidates() {
  CCompletionCandidates firstNames;
  kunden_karte_rules::AddFirstNames(firstNames, set_);
  ui_->firstNameEdit->SetCandidates(std::move(firstNames));
  CCompletionCandidates lastNames;
  kunden_karte_rules::AddLastNames(lastNames, set_);
  ui_->lastNameEdit->SetCandidates(std::move(lastNames));
}

void CKinderDialog::DoDataExchange(CDataExchange& dx) {
  int own = kind_.GetKindKundenNr();
  DDX_KundenNrCombo(dx, Combo(), *numbers_, own);
  CStr vorname = kind_.GetKindVorname();
  DDX_TextTrim(dx, ui_->firstNameEdit, vorname, kMaxChars);
  CStr nachname = kind_.GetKindNachname();
  DDX_TextTrim(dx, ui_->lastNameEdit, nachname, kMaxChars);
  CDatum birthday = kind_.GetGeburtsdatum();
  DDX_DatePicker(dx, ui_->birthdayPicker, ui_->birthdayCheck, birthday,
                 QStringLiteral("dd.MM.yyyy"), true);
  kunden_karte_rules::DeriveFromBirthday(kind_, birthday, CDatum::GetToday(true));
  CStr remarks = kind_.GetBemerkungen();
  DDX_TextTrim(dx, ui_->remarksEdit, remarks, kMaxRemarkChars);
  if (!dx.save) return;
  kind_.SetKindKundenNr(own);
  kind_.SetKindVorname(vorname);
  kind_.SetKindNachname(nachname);
  kind_.SetGeburtsdatum(birthday);
  kind_.SetBemerkungen(remarks);
}

void CKinderDialog::UpdateControls(bool read) {
  if (read) UpdateData(true);
  const kunden_karte_rules::ChildControls controls =
      kunden_karte_rules::ChildControlsFor(kind_, ui_->birthdayCheck->isChecked());
  for (QWidget* control : std::initializer_list<QWidget*>{ui_->firstNameEdit, ui_->lastNameEdit,
                                                          ui_->remarksEdit, ui_->birthdayCheck}) {
    control->setEnabled(controls.ownData);
  }
  ui_->birthdayPicker->setEnabled(controls.birthday);
  ui_->okButton->setEnabled(controls.ok);
}

void CKinderDialog::OnFieldChanged() {
  if (!showing_) UpdateControls(true);
}

void CKinderDialog::OnCustomerChanged() {
  const int previous = kind_.GetKindKundenNr();
  UpdateData(true);
  const int number = kind_.GetKindKundenNr();
  if (number > 0) {
    const CKunde kunde = set_.Kunden.GetByNumber(number);
    const bool agreed =
        Platform::GetPrompts().Ask(kunden_karte_rules::ChildLinkText(kunde),
                                   "Kundendaten übernehmen ...", PromptIcon::Information,
                                   PromptButtons::OkCancel) == PromptAnswer::Ok;
    kind_ = kunden_karte_rules::AnsweredChildLink(kind_, previous, kunde, agreed);
  }
  showing_ = true;
  UpdateData(false);
  showing_ = false;
  UpdateControls(false);
}

void CKinderDialog::OnCustomerSearch() {
  std::vector<CKunde> offered;
  offered.reserve(candidates_.size());
  for (int number : candidates_) offered.push_back(set_.Kunden.GetByNumber(number));
  const CKunde preselect = set_.Kunden.GetByNumber(ShownKundenNr(Combo(), *numbers_));
  CAuswahlDialog dialog("Kunden suchen ...", offered, static_cast<int>(offered.size()), preselect,
                        this);
  dialog.SetPrompt(
      "Bitte wählen Sie den Kunden aus, der diesen Kinderdaten zugeordnet werden soll:");
  if (dialog.DoModal() != kIdOk) return;
  SelectKundenNr(Combo(), *numbers_, dialog.GetSelectedKunde().GetKundenNr());
  OnCustomerChanged();
}
