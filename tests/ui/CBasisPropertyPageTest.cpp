#include "ui/CBasisPropertyPage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ui/CBasisDialog.h"

namespace {

class SamplePage : public CBasisPropertyPage {
 public:
  SamplePage() : CBasisPropertyPage(901) {
    edit = new QLineEdit(this);
    list = new QListWidget(this);
    label = new QLabel(QStringLiteral("Text"), this);
  }
  int loads = 0;
  QLineEdit* edit;
  QListWidget* list;
  QLabel* label;

 protected:
  void DoDataExchange(CDataExchange& dx) override {
    if (!dx.save) ++loads;
  }
};

}  // namespace

TEST(CBasisPropertyPage, OnlyEditsKeepTheSystemColours) {
  SamplePage page;
  const QColor tint = ShiftColor(QApplication::palette().color(QPalette::Button), -18);
  EXPECT_EQ(page.GetTint(), tint);
  page.show();
  page.hide();
  page.show();
  EXPECT_EQ(page.loads, 1);  // loaded once, at the first showing
  EXPECT_EQ(page.palette().color(QPalette::Window), tint);
  EXPECT_EQ(page.label->palette().color(QPalette::Window), tint);
  EXPECT_EQ(page.list->palette().color(QPalette::Base), tint);
  EXPECT_EQ(page.edit->palette().color(QPalette::Base),
            QApplication::palette().color(QPalette::Base));
}
