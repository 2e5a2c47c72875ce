#pragma once

#include <QApplication>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "CCardPosition.h"
#include "CardButtonRules.h"
#include "app/CPelkDoc.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"
#include "ui/CWaitCursor.h"

class QLabel;
class QPushButton;
class QSlider;

namespace Ui {
class CKarteikarteDialog;
}

// The base of the record cards: a modal dialog that shows one record at a
// time out of a card set (copies of the records of one type), browses the set
// with the slider and the previous and next buttons, and edits a working copy
// of the shown record. The base owns the common controls with their icons,
// tips and enabling, the close question and the stacking of cards open at
// the same time; the typed base CKarteikarteDialogT runs the card-set
// operations over its card browser (CCardBrowser), and the derived card adds
// its fields to CardArea() and implements the operations that depend on its
// type.
class CKarteikarteDialog : public CBasisDialog {
  Q_OBJECT

 public:
  // Modes of NewCard: an empty new record, a copy of the shown one.
  static constexpr int kNewEmpty = card_new::kEmpty;
  static constexpr int kNewCopy = card_new::kCopy;
  // Each card opened over another one stands this many pixels further right.
  static constexpr int kStackOffset = 4;

  // A card over the document (the card browser, CKarteikarteDialogT, knows
  // whether it is a new card).
  CKarteikarteDialog(int templateId, CPelkDoc* doc);
  ~CKarteikarteDialog() override;

  // The number of card dialogs that exist at the moment.
  static int GetOpenCardCount() { return openCards_; }

  bool IsNewCard() const { return Position().IsNewCard(); }
  int GetCardCount() const { return Position().GetCardCount(); }
  int GetCurrentCard() const { return Position().GetCurrentCard(); }
  int GetLinkCount() const { return Position().GetLinkCount(); }
  // Whether the card wrote to the databases (a save, a deletion, a record
  // saved on a card opened from this one).
  bool WasSaved() const { return saved_; }

  // Enables the common controls for the working copy's state: valid (it may
  // be saved), modified (it differs from its card-set record), full (the
  // card's database takes no further record).
  void UpdateButtons(bool valid, bool modified, bool full);
  // The slider over the card set at the current card, then the caption.
  void UpdateSlider();
  // "Neue Karteikarte" or "Karteikarte <n> von <count>".
  void UpdateCaption();
  // Previous (-1) or next (+1) card, after the shown one was settled.
  void Step(int delta);

  // ---- The operations of the derived card, in this order.
  // Copies the card-set record at the current card into the working copy and
  // shows it; sets the link count and the enabling.
  virtual void ShowCard() = 0;
  // Takes the controls into the working copy and settles unsaved changes;
  // false when the operation that asked must stop.
  virtual bool QuerySave() = 0;
  virtual void NewCard(int mode) = 0;
  virtual void SortCards() = 0;
  virtual void SearchCards() = 0;
  virtual void ExtractCards() = 0;
  virtual void FilterCards() = 0;
  virtual void PrintCard() = 0;
  virtual bool DeleteCard() = 0;
  virtual void ShowHelp() = 0;
  // Builds the card set anew when the records it names moved other than by
  // this card's own writes (see CCardBrowser::Resync).
  virtual void KeepCardsInStep() = 0;

 protected:
  bool OnInitDialog() override;
  // Closes the card, asking first while there are changes to restore.
  void OnCancel() override;
  void keyPressEvent(QKeyEvent* event) override;
  void PlaceOnScreen() override;
  // Where a card cannot fit the screen its fields scroll; the browsing
  // controls above them and the buttons below stay in view.
  QWidget* ScrolledPart() override { return CardArea(); }

  // Where the derived card puts its own controls.
  QWidget* CardArea() const;
  // The sign beside the heading icon that warns of a card not ready to save.
  QLabel* WarningIcon() const;
  // The slider over the card set.
  QSlider* Slider() const;
  // The picture and tip of the new-card button, which are the card's own
  // (called after the base's OnInitDialog).
  void SetNewCardButton(int icon, const QString& tip);
  void SetLinkCount(int count) { Position().SetLinkCount(count); }
  // Closes the card without a question.
  void CloseCard() { done(QDialog::Rejected); }

  // A card that cannot be saved yet: the refusal sign at the save button.
  void RefuseIncompleteCard();
  // Where the card browser of the derived card stands.
  virtual CCardPosition& Position() = 0;
  virtual const CCardPosition& Position() const = 0;

  CPelkDoc* doc_;
  CTipCtrl tips_;
  bool saved_ = false;

 private:
  // A common control with its icon (0: none) and tip (null: none or set
  // elsewhere).
  struct CommonControl {
    QWidget* control;
    int icon;
    const char* tip;
  };
  // The common controls with their icons and tips, in the order they are
  // set up; the new-card button's icon and tip are the derived card's.
  std::vector<CommonControl> CommonControls() const;
  void SetCommonIcons();
  void SetPictureOnButton(QPushButton* button, int icon);
  void AddCommonTips();
  void ConnectCommonControls();
  void OnSliderMoved(int position);
  void OnRestore();
  void SetSliderQuietly(int position);

  static inline int openCards_ = 0;
  std::unique_ptr<Ui::CKarteikarteDialog> ui_;
  // The state the common controls were last enabled for.
  CardButtonState buttons_;
  bool movingSlider_ = false;
};
