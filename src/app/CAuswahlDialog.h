#pragma once

#include <memory>
#include <vector>

#include "records/CGruppe.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "text/CStr.h"
#include "records/CUmsatz.h"
#include "ui/CBasisDialog.h"

class CDatabaseSet;
class CSortListCtrl;

namespace Ui {
class CAuswahlDialog;
}

// Lets the user pick one customer, product, product group or sale (or
// several product groups) from a sortable list. The dialog works on its own
// copies of the records; the caller reads a copy of the chosen record after
// OK. Column widths, column order and sort keys are kept per record kind in
// the profile section "AwlDlg" (saved on OK and on Cancel alike).
//
// Callers: construct, SetPrompt, DoModal, then on kIdOk GetSelectedKunde (or
// ...Produkt, ...Gruppe, ...Umsatz), or with several groups GetSelectedCount
// and GetSelectedGruppeAt.
class CAuswahlDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 181;
  // The status mask that stands for the data filter's mask.
  static constexpr int kDataFilterMask = 0;

  // Over a caller's customers (one may be chosen).
  CAuswahlDialog(const CStr& caption, const std::vector<CKunde>& kunden, int count,
                 const CKunde& preselect, QWidget* parent = nullptr);
  // Over a caller's groups (several may be chosen).
  CAuswahlDialog(const CStr& caption, const std::vector<CGruppe>& gruppen, int count,
                 const CGruppe& preselect, QWidget* parent = nullptr);
  // Over the database set's records whose status shares a bit with the mask
  // (kDataFilterMask: the data filter's).
  CAuswahlDialog(const CStr& caption, const CDatabaseSet& set, const CKunde& preselect,
                 int kundenMask, QWidget* parent = nullptr);
  CAuswahlDialog(const CStr& caption, const CDatabaseSet& set, const CProdukt& preselect,
                 int produktMask, QWidget* parent = nullptr);
  CAuswahlDialog(const CStr& caption, const CDatabaseSet& set, const CGruppe& preselect,
                 int gruppenMask, QWidget* parent = nullptr);
  // The sales under the data filter's customer mask and age selector.
  CAuswahlDialog(const CStr& caption, const CDatabaseSet& set, const CUmsatz& preselect,
                 QWidget* parent = nullptr);
  ~CAuswahlDialog() override;

  // The text above the list; empty keeps the standard prompt.
  void SetPrompt(const CStr& prompt) { prompt_ = prompt; }

  // Copies of the chosen record; an empty record when none was chosen or the
  // dialog holds another kind.
  CKunde GetSelectedKunde() const;
  CProdukt GetSelectedProdukt() const;
  CGruppe GetSelectedGruppe() const;
  CUmsatz GetSelectedUmsatz() const;
  // With several: the chosen rows in list order.
  int GetSelectedCount() const { return static_cast<int>(selectedRows_.size()); }
  CGruppe GetSelectedGruppeAt(int i) const;

  // The record kind (kKunde, kProdukt, kUmsatz or kGruppe) and the index of
  // the chosen record in the dialog's array (-1 none).
  int GetKind() const { return kind_; }
  int GetSelectedIndex() const { return selected_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  CAuswahlDialog(int kind, bool several, const CStr& caption, QWidget* parent);

  // Calls f with the array of the dialog's kind.
  template <typename F>
  void VisitRecords(F&& f);
  template <typename T>
  void TakeRecords(std::vector<T>& target, std::vector<T> records, int count, const T& preselect);

  CSortListCtrl* List() const;
  void InsertColumns();
  void ShowCount();
  bool HasSelection() const { return selected_ >= 0 && selected_ < count_; }
  void UpdateSelection();
  void OnListClicked(Qt::MouseButton button, bool doubleClick);
  void OnColumnClicked(int column);
  void SaveLayout() const;

  std::unique_ptr<Ui::CAuswahlDialog> ui_;

  int kind_;
  bool several_;
  CStr caption_;
  CStr prompt_;
  std::vector<CKunde> kunden_;
  std::vector<CProdukt> produkte_;
  std::vector<CGruppe> gruppen_;
  std::vector<CUmsatz> umsaetze_;
  int count_ = 0;
  int selected_ = -1;
  std::vector<int> selectedRows_;
};
