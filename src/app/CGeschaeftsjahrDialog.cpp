#include "CGeschaeftsjahrDialog.h"

#include <QComboBox>

#include "CPelkDoc.h"
#include "CriteriaDialogSupport.h"
#include "DialogCommand.h"
#include "database/set/CDatabaseSet.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "records/GlobalConstants.h"
#include "ui/ControlHelpers.h"
#include "ui_CGeschaeftsjahrDialog.h"

namespace {

constexpr int kMonths = 12;

}  // namespace

CGeschaeftsjahrDialog::CGeschaeftsjahrDialog(CDatabaseSet& databases, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CGeschaeftsjahrDialog>()),
      databases_(databases),
      monthIndex_(databases.GJMonat - 1) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  if (monthIndex_ < 0 || monthIndex_ >= kMonths) monthIndex_ = 0;
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
}

CGeschaeftsjahrDialog::~CGeschaeftsjahrDialog() = default;

bool CGeschaeftsjahrDialog::OnInitDialog() {
  criteria_dialogs::SetHeadingIcon(HeadingIcon(), QStringLiteral("office-calendar"));
  FillCombo(ui_->monthCombo, GlobalConstants::Get().MonthNames);
  return CBasisDialog::OnInitDialog();
}

void CGeschaeftsjahrDialog::DoDataExchange(CDataExchange& dx) {
  QComboBox* months = ui_->monthCombo;
  if (!dx.save) {
    months->setCurrentIndex(monthIndex_);
  } else if (months->currentIndex() >= 0 && months->currentIndex() < kMonths) {
    monthIndex_ = months->currentIndex();
  }
}

void CGeschaeftsjahrDialog::OnOK() {
  if (!UpdateData(true)) return;
  done(QDialog::Accepted);
  databases_.GJMonat = monthIndex_ + 1;
  databases_.ComputeObservationPeriods(databases_.BzrMode, databases_.BZR1, databases_.BZR2);
  databases_.ComputeStatistics();
}

bool CGeschaeftsjahrDialog::Run(CPelkDoc& doc, QWidget* parent) {
  return RunDialogCommand<CGeschaeftsjahrDialog>(
      [&doc](const CGeschaeftsjahrDialog&) {
        Platform::GetProfile().WriteInt(CPelkDoc::kOptionSection, kProfileValue,
                                        doc.Databases.GJMonat);
        doc.ShowList(doc.ListKind, doc.ListMode, false);
      },
      doc.Databases, parent);
}
