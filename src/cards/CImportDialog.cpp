#include "CImportDialog.h"

#include <QPushButton>

#include "ui/CSortListCtrl.h"

namespace {

constexpr const char* kSection = "ImportDlg";

}  // namespace

CImportDialog::CImportDialog(int templateId, const char* layoutPrefix, CDatabaseSet& set,
                             const std::string& path, QWidget* parent)
    : CBasisDialog(templateId, parent), set_(set), path_(path), layoutPrefix_(layoutPrefix) {}

void CImportDialog::InitButtons(const char* helpTopic, CSortListCtrl* list,
                                QPushButton* removeButton, QPushButton* resetButton) {
  setObjectName(QStringLiteral("d%1").arg(GetTemplateId()));
  SetHelpTopic(QString::fromUtf8(helpTopic));
  list_ = list;
  OnClicked(OkButton(), [this] { OnOK(); });
  OnClicked(CancelButton(), [this] { OnCancel(); });
  OnClicked(removeButton, [this] { OnRemove(); });
  OnClicked(resetButton, [this] { OnReset(); });
}

CSortListCtrl* CImportDialog::List() const { return list_; }

bool CImportDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  loaded_ = LoadFile();
  if (!loaded_) {
    ClearLoaded();
    done(QDialog::Rejected);
    return false;
  }
  InsertColumns();
  List()->LoadLayout(kSection, layoutPrefix_);
  connect(List(), &CSortListCtrl::ItemChanged, this, [this] { OnListChanged(); });
  connect(List(), &CSortListCtrl::ListClicked, this, [this] { OnListChanged(); });
  connect(List(), &CSortListCtrl::ColumnClicked, this, [this](int column) { OnColumnClicked(column); });
  OnReset();
  return true;
}

void CImportDialog::SaveLayout() const { List()->SaveLayout(kSection, layoutPrefix_); }

void CImportDialog::OnCancel() {
  if (loaded_) SaveLayout();
  done(QDialog::Rejected);
}
