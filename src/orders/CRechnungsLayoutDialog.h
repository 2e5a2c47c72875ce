#pragma once

#include <QMetaObject>
#include <array>
#include <memory>

#include "RechnungsLayoutFields.h"
#include "database/orders/CRechnungsLayoutArray.h"
#include "ui/CBasisDialog.h"

class CRechnungsLayoutPreview;
class CTipCtrl;
class QLineEdit;
class QRadioButton;

namespace Ui {
class CRechnungsLayoutDialog;
}

// Edits the eight invoice layouts, one at a time, on a copy of the layouts
// given. Every position is typed in hundredths of a millimetre or set by a
// click into the preview, which places the field whose edit has the focus.
// OK saves the layouts to the layout file after asking; the working layouts
// are then what the document takes over.
class CRechnungsLayoutDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 208;
  static constexpr int kNameChars = CRechnungsLayout::kNameSize;
  static constexpr int kNumberChars = 5;
  static constexpr int kLinesChars = 2;

  explicit CRechnungsLayoutDialog(const CRechnungsLayoutArray& layouts, QWidget* parent = nullptr);
  ~CRechnungsLayoutDialog() override;

  const CRechnungsLayoutArray& GetLayouts() const { return working_; }
  int GetCurrent() const { return current_; }
  CRechnungsLayoutPreview* Preview() const;

  // Switches to the layout at the index (0 for the first radio); with Ctrl
  // the old layout is copied over it, with Shift the two are exchanged, each
  // after asking.
  void OnLayoutNumber(int index, Qt::KeyboardModifiers modifiers);
  // Sets the position of the field whose edit has the focus from a point on
  // the sheet in hundredths of a millimetre.
  void OnPlaceField(int x, int y);
  void OnDeleteLayout();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;
  void OnCancel() override;
  // The modifiers held at a click on a radio.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetupControls();
  void ConnectControls();
  // Shows the current layout with the focused field in the preview; reads
  // the controls first when fromControls.
  void UpdatePreview(LayoutField focus, bool fromControls);
  void OnFocusChanged(QWidget* now);
  void OnEdited(LayoutField field);
  // Loads the controls from the current layout and shows it.
  void ShowCurrent();
  void AskCopyOrSwap(int old, Qt::KeyboardModifiers modifiers);
  // The field whose edit the widget is, kNone for any other widget.
  LayoutField EditorField(const QWidget* widget) const;
  QLineEdit* Editor(LayoutField field) const;

  std::unique_ptr<Ui::CRechnungsLayoutDialog> ui_;
  // The edit of each field in layout order, and the radio of each layout.
  std::array<QLineEdit*, rechnungs_layout_fields::kFieldCount> editors_{};
  std::array<QRadioButton*, CRechnungsLayoutArray::kLayoutCount> radios_{};

  std::unique_ptr<CTipCtrl> tips_;
  const CRechnungsLayoutArray initial_;
  CRechnungsLayoutArray working_;
  int current_ = 0;
  LayoutField focus_ = LayoutField::kNone;
  bool exchanging_ = false;
  Qt::KeyboardModifiers clickModifiers_;
  QMetaObject::Connection focusConnection_;
};
