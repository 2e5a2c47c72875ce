#include "orders/OrderPrintout.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "OrderSamples.h"
#include "PdfFile.h"
#include "PdfReadBack.h"
#include "TempFolder.h"
#include "database/orders/CBestellung.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"
#include "ui/AppPrinter.h"
#include "ui/CPainterSurface.h"
#include "ui/CRecordingSurface.h"
#include "ui/PrintHelpers.h"

namespace {

using Kind = CRecordingSurface::Kind;
using Step = CRecordingSurface::Step;

constexpr PrintColor kRed{200, 0, 0};
constexpr PrintColor kGrey{170, 170, 170};

// An order with count positions "N-001", "N-002", ... of 1, 2, ... units.
CBestellung OrderWith(int count, int payment = CBestellung::kUeberweisung, int delivery = CBestellung::kVersand) {
  CBestellung order = order_samples::ValidOrder();
  while (order.GetCount() > 0) order.RemovePosition(0);
  for (int i = 1; i <= count; ++i) {
    order.AddPosition(order_samples::Position(CStr::Format("N-%03d", i).c_str(), i, 2.5));
  }
  order.ComputeTotals();
  order.SetZahlungsart(payment);
  order.SetLieferart(delivery);
  return order;
}

class OrderPrintoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(QString::fromStdString(dir_.Str())).mkpath(QStringLiteral("signature")));
    Platform::SetProgramDir(dir_.Str());
    SetPrintTitle("PELK - Kontura");
    ChoosePages(std::nullopt);
    pdf_.Use(printer_);
  }
  void TearDown() override {
    SetPrintDialogRunner({});
    SetPrintTitle(CStr());
    Platform::SetProgramDir("");
  }

  // The print dialog answered with OK and the range (all pages without one).
  static void ChoosePages(std::optional<std::pair<int, int>> range) {
    SetPrintDialogRunner([range](QPrinter& printer, bool, bool& selection) {
      selection = false;
      if (range) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(range->first, range->second);
      }
      return true;
    });
  }

  QString PdfPath() const { return pdf_.Path(); }
  // A file in the program directory.
  QString FilePath(const QString& name) const {
    return QDir(QString::fromStdString(dir_.Str())).filePath(name);
  }

  // Prints on the recording surface; the origin of the form below the header.
  bool Print(CBestellung& order) {
    const bool printed = PrintOrder(order, printer_, surface_);
    PrintRect page;
    CRecordingSurface measuring;
    EXPECT_TRUE(CheckPrintableArea(measuring, page));
    const PrintRect inner = GetHeaderBodyRect(measuring, page, false);
    page_ = page;
    origin_ = {inner.left + 250, inner.top - 900};
    return printed;
  }

  // A step relative to the origin: (x, d) as the form tables them.
  int X(const Step& step) const { return step.x1 - origin_.x; }
  int D(const Step& step) const { return origin_.y - step.y1; }

  const Step* TextOnPage(int page, const CStr& text) const {
    for (const Step& step : surface_.Steps()) {
      if (step.kind == Kind::Text && step.page == page && step.text == text) return &step;
    }
    return nullptr;
  }
  std::vector<Step> OnPage(Kind kind, int page) const {
    std::vector<Step> steps;
    for (const Step& step : surface_.StepsOf(kind)) {
      if (step.page == page) steps.push_back(step);
    }
    return steps;
  }
  // The top-left corners (x, d) of the crossed check boxes of a page.
  std::set<std::pair<int, int>> CrossedBoxes(int page) const {
    std::set<std::pair<int, int>> crossed;
    for (const Step& box : OnPage(Kind::Rectangle, page)) {
      if (box.x2 - box.x1 != 600 || box.y1 - box.y2 != 600) continue;
      for (const Step& line : OnPage(Kind::Line, page)) {
        if (line.state.pen == PrintPen{90, kRed, true} && line.x1 == box.x1 + 150 && line.y1 == box.y1 - 150) {
          crossed.insert({X(box), D(box)});
        }
      }
    }
    return crossed;
  }

  TestPlatform platform_;
  TempFolder dir_{"orders"};
  PdfFile pdf_{"order.pdf"};
  QPrinter printer_{QPrinter::HighResolution};
  CRecordingSurface surface_;
  PrintRect page_;
  PrintPoint origin_;
};

}  // namespace

TEST_F(OrderPrintoutTest, PrintsTwoPagesUnderTheOrderNumber) {
  CBestellung order = order_samples::ValidOrder();
  ASSERT_TRUE(Print(order));
  EXPECT_EQ(surface_.PageCount(), 2);
  EXPECT_EQ(surface_.DocName(), CStr("Pelk-Bestellung 200903_01"));
  for (int page = 1; page <= 2; ++page) {
    EXPECT_NE(TextOnPage(page, "Bestellung 200903_01"), nullptr) << page;
    EXPECT_NE(TextOnPage(page, CStr::Format("15.01.2026 10:30 / Blatt %d von 2", page)), nullptr) << page;
  }
  EXPECT_TRUE(platform_.prompts.Boxes().empty());
}

TEST_F(OrderPrintoutTest, TextsStandWhereTheFormPlacesThem) {
  CBestellung order = order_samples::ValidOrder();
  ASSERT_TRUE(Print(order));
  struct Case {
    int page;
    CStr text;
    int x;
    int d;
    int align;
    CPrintFont font;
    PrintColor color;
  };
  const CPrintFont b13{"Arial Fett", 130, 0};
  const CPrintFont i14{"Arial Kursiv", 140, 0};
  const CPrintFont a10{"Arial", 100, 0};
  const Case cases[] = {
      {1, "Fax-Nr.: 01 999 88", 0, 150, kAlignLeft, b13, kBlack},
      {1, "Vertrieb", 0, 1700, kAlignLeft, b13, kBlack},
      {1, "1010 Wien", 0, 3250, kAlignLeft, {"Arial", 130, 0}, kBlack},
      {1, "F A X - O R D E R", 13750, 80, kAlignCenter, {"Arial Fett", 160, 0}, kWhite},
      {1, "Lieferadresse:", 10400, 1400, kAlignLeft, {"Arial Fett", 100, 0}, kBlack},
      {1, "PLZ, Ort", 10400, 5450, kAlignLeft, {"Arial", 80, 0}, kBlack},
      {1, "Hauptplatz 3", 10520, 3450, kAlignLeft, i14, kRed},
      {1, "NATURAL-ORDER", 9450, 7050, kAlignLeft, b13, kBlack},
      {1, "Fax-Nummer", 8550, 8130, kAlignCenter, b13, kWhite},
      {1, "Partnernummer", 16750, 8130, kAlignRight, b13, kWhite},
      {1, "01 234 56", 8550, 9300, kAlignCenter, i14, kRed},
      {1, "P-4711", 16750, 9300, kAlignRight, i14, kRed},
      {1, "für Abrechnungsmonat"_c, 8550, 10330, kAlignCenter, b13, kWhite},
      {1, "200903_01", 350, 11500, kAlignLeft, i14, kRed},
      {1, "März"_c, 8550, 11500, kAlignCenter, i14, kRed},
      {1, "14.03.2009", 16750, 11500, kAlignRight, i14, kRed},
      {1, "Abholer", 4300, 12700, kAlignLeft, a10, kBlack},
      {1, "GESAMTBETRAG:", 8850, 12700, kAlignLeft, a10, kBlack},
      {1, "312,50   [€]"_c, 8850, 13550, kAlignLeft, i14, kRed},
      {1, "Natural-Guthaben", 8850, 15500, kAlignLeft, a10, kBlack},
      {1, "einverstanden.", 0, 18300, kAlignLeft, a10, kBlack},
      {1, "14.03.09", 0, 20400, kAlignLeft, i14, kRed},
      {1, "Unterschrift", 2575, 21050, kAlignLeft, a10, kBlack},
      {1, "VK: 300,00", 17100, 21300, kAlignRight, i14, kRed},
      {1, "BV: 125,00", 17100, 21900, kAlignRight, i14, kRed},
      {1, "Punkte: 30,00", 17100, 22500, kAlignRight, i14, kRed},
      {1, "(einschließlich dieser Seite)"_c, 4600, 22600, kAlignLeft, a10, kBlack},
      {1, "2", 3550, 22500, kAlignLeft, i14, kRed},
      {2, "Direkt-Order", 8400, 30, kAlignLeft, b13, kWhite},
      {2, "Müller, Anna"_c, 350, 1200, kAlignLeft, i14, kRed},
      {2, "Anzahl", 2600, 2450, kAlignCenter, {"Arial", 80, 0}, kBlack},
      {2, "A-100", 1000, 2930, kAlignCenter, i14, kRed},
      {2, "3", 2600, 2930 + 600, kAlignCenter, i14, kRed},
      {2, "300,00", 4450, 2930 + 600, kAlignCenter, i14, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.ToUtf8());
    const Step* step = TextOnPage(c.page, c.text);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(X(*step), c.x);
    EXPECT_EQ(D(*step), c.d);
    EXPECT_EQ(step->state.align, c.align);
    EXPECT_EQ(step->state.font, c.font);
    EXPECT_EQ(step->state.textColor, c.color);
  }
}

TEST_F(OrderPrintoutTest, BoxesAndLinesOfBothPages) {
  CBestellung order = order_samples::ValidOrder();
  ASSERT_TRUE(Print(order));
  // Grey rounded boxes: page 1 outlined with the default pen, page 2 without.
  struct Box {
    int page;
    int x1, d1, x2, d2, corner;
  };
  const Box boxes[] = {{1, 10400, 0, 17100, 800, 750},
                       {1, 0, 8100, 17100, 8700, 550},
                       {1, 0, 10300, 17100, 10900, 550},
                       {2, 0, 0, 17100, 600, 550}};
  for (int page = 1; page <= 2; ++page) {
    std::vector<Box> drawn;
    for (const Step& s : OnPage(Kind::RoundRect, page)) {
      EXPECT_EQ(s.corner.cx, s.corner.cy);
      EXPECT_EQ(s.state.brush, (PrintBrush{kGrey, false}));
      EXPECT_EQ(s.state.pen, page == 1 ? PrintPen{} : (PrintPen{0, kBlack, false}));
      drawn.push_back({page, X(s), D(s), s.x2 - origin_.x, origin_.y - s.y2, s.corner.cx});
    }
    std::vector<Box> expected;
    std::copy_if(std::begin(boxes), std::end(boxes), std::back_inserter(expected),
                 [page](const Box& b) { return b.page == page; });
    ASSERT_EQ(drawn.size(), expected.size()) << page;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].x1, expected[i].x1);
      EXPECT_EQ(drawn[i].d1, expected[i].d1);
      EXPECT_EQ(drawn[i].x2, expected[i].x2);
      EXPECT_EQ(drawn[i].d2, expected[i].d2);
      EXPECT_EQ(drawn[i].corner, expected[i].corner);
    }
  }
  // Frames of the total and the page count, hollow with the line pen.
  std::vector<std::vector<int>> frames;
  for (const Step& s : OnPage(Kind::Rectangle, 1)) {
    if (s.x2 - s.x1 == 600) continue;  // check boxes
    if (s.state.pen != PrintPen{30, kBlack, true}) continue;  // the page header's box
    EXPECT_TRUE(s.state.brush.hollow);
    frames.push_back({X(s), D(s), s.x2 - origin_.x, origin_.y - s.y2});
  }
  EXPECT_EQ(frames, (std::vector<std::vector<int>>{{8550, 12600, 17100, 14400}, {3100, 22400, 4300, 23200}}));

  // A sample of the lines: (page, x1, d1, x2, d2, width).
  struct Line {
    int page, x1, d1, x2, d2, width;
  };
  const Line lines[] = {
      {1, 10400, 2700, 17100, 2700, 30}, {1, 0, 9900, 17100, 9900, 30},   {1, 0, 12100, 17100, 12100, 30},
      {1, 0, 21000, 8550, 21000, 30},    {2, 0, 1800, 17100, 1800, 30},   {2, 0, 2300, 17100, 2300, 50},
      {2, 0, 2900, 17100, 2900, 50},     {2, 5700, 2300, 5700, 23900, 50}, {2, 11400, 2300, 11400, 23900, 50},
      {2, 2000, 2300, 2000, 23900, 30},  {2, 14600, 2300, 14600, 23900, 30}, {2, 0, 3500, 17100, 3500, 30},
      {2, 0, 23900, 17100, 23900, 30},
  };
  for (const Line& l : lines) {
    const auto drawn = OnPage(Kind::Line, l.page);
    const bool found = std::any_of(drawn.begin(), drawn.end(), [&](const Step& s) {
      return X(s) == l.x1 && D(s) == l.d1 && s.x2 - origin_.x == l.x2 && origin_.y - s.y2 == l.d2 &&
             s.state.pen == PrintPen{l.width, kBlack, true};
    });
    EXPECT_TRUE(found) << l.page << ": " << l.x1 << "," << l.d1 << " - " << l.x2 << "," << l.d2;
  }
  // Page 2: two heading lines, the 35 row lines and the header line.
  int horizontal = 0;
  for (const Step& s : OnPage(Kind::Line, 2)) {
    if (s.y1 == s.y2 && X(s) == 0 && s.x2 - origin_.x == 17100) ++horizontal;
  }
  EXPECT_EQ(horizontal, 2 + 35 + 1);
}

TEST_F(OrderPrintoutTest, CheckBoxesAreCrossedByPaymentAndDelivery) {
  struct Case {
    int payment;
    int delivery;
    std::set<std::pair<int, int>> page1;
    std::set<std::pair<int, int>> page2;
  };
  const std::pair<int, int> direct{0, 7000}, natural{8550, 7000}, shipping{0, 12600}, collection{3400, 12600};
  const std::pair<int, int> transfer{4600, 15400}, debit{4600, 16200}, credit{13450, 15400};
  const std::pair<int, int> direct2{8400, 1050}, natural2{12900, 1050};
  const Case cases[] = {
      {0, 0, {direct, shipping, transfer}, {direct2}},
      {1, 0, {direct, shipping, debit}, {direct2}},
      {2, 1, {natural, collection, credit}, {natural2}},
      {1, 1, {direct, collection, debit}, {direct2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payment * 10 + c.delivery);
    surface_ = CRecordingSurface();
    CBestellung order = OrderWith(2, c.payment, c.delivery);
    ASSERT_TRUE(Print(order));
    EXPECT_EQ(CrossedBoxes(1), c.page1);
    EXPECT_EQ(CrossedBoxes(2), c.page2);
    EXPECT_EQ(OnPage(Kind::Rectangle, 1).size(), 7U + 2U + 1U);  // boxes, frames, page header
    EXPECT_EQ(OnPage(Kind::Rectangle, 2).size(), 2U + 1U);
  }
}

TEST_F(OrderPrintoutTest, ACheckBoxCrossKeepsInsideAndGivesThePenBack) {
  CRecordingSurface surface;
  surface.SelectPen(PrintPen{7, kWhite, true});
  surface.SelectBrush(PrintBrush{kGrey, false});
  DrawCheckBox(surface, 1000, 5000, 600, true);
  DrawCheckBox(surface, 3000, 5000, 600, false);
  const auto boxes = surface.StepsOf(Kind::Rectangle);
  ASSERT_EQ(boxes.size(), 2U);
  EXPECT_EQ(boxes[0].x1, 1000);
  EXPECT_EQ(boxes[0].y1, 5000);
  EXPECT_EQ(boxes[0].x2, 1600);
  EXPECT_EQ(boxes[0].y2, 4400);
  EXPECT_EQ(boxes[0].state.pen, (PrintPen{30, kBlack, true}));
  EXPECT_TRUE(boxes[0].state.brush.hollow);
  const auto cross = surface.StepsOf(Kind::Line);
  ASSERT_EQ(cross.size(), 2U);
  EXPECT_EQ((std::vector<int>{cross[0].x1, cross[0].y1, cross[0].x2, cross[0].y2}),
            (std::vector<int>{1150, 4850, 1450, 4550}));
  EXPECT_EQ((std::vector<int>{cross[1].x1, cross[1].y1, cross[1].x2, cross[1].y2}),
            (std::vector<int>{1150, 4550, 1450, 4850}));
  EXPECT_EQ(cross[0].state.pen, (PrintPen{90, kRed, true}));
  EXPECT_EQ(surface.GetState().pen, (PrintPen{7, kWhite, true}));
  EXPECT_EQ(surface.GetState().brush, (PrintBrush{kGrey, false}));
}

TEST_F(OrderPrintoutTest, PositionsFillThreeBlocksOf35Rows) {
  CBestellung order = OrderWith(105);
  ASSERT_TRUE(Print(order));
  struct Case {
    const char* nr;
    const char* units;
    int x0;
    int row;
  };
  const Case cases[] = {{"N-001", "1", 0, 0}, {"N-035", "35", 0, 34}, {"N-036", "36", 5700, 0},
                        {"N-071", "71", 11400, 0}, {"N-105", "105", 11400, 34}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nr);
    const Step* nr = TextOnPage(2, c.nr);
    const Step* units = TextOnPage(2, c.units);
    ASSERT_NE(nr, nullptr);
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(X(*nr), c.x0 + 1000);
    EXPECT_EQ(D(*nr), 2930 + 600 * c.row);
    EXPECT_EQ(X(*units), c.x0 + 2600);
    EXPECT_EQ(D(*units), 2930 + 600 * c.row);
  }
  const Step* amount = TextOnPage(2, "262,50");  // 105 units of 2.50
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(X(*amount), 11400 + 4450);
}

TEST_F(OrderPrintoutTest, TheSignatureIsStretchedIntoItsRectangle) {
  QImage signature(120, 40, QImage::Format_RGB32);
  signature.fill(Qt::blue);
  ASSERT_TRUE(signature.save(FilePath(QStringLiteral("signature/Sig.BMP")), "BMP"));
  CBestellung order = order_samples::ValidOrder();
  order.SetSignaturePath(CStr(FilePath(QStringLiteral("signature/Sig.BMP")).toStdString().c_str()));
  ASSERT_TRUE(Print(order));
  const auto images = surface_.StepsOf(Kind::Image);
  ASSERT_EQ(images.size(), 1U);
  EXPECT_EQ(images[0].page, 1);
  EXPECT_EQ(X(images[0]), 1900);
  EXPECT_EQ(D(images[0]), 18600);
  EXPECT_EQ(images[0].x2 - images[0].x1, 7200);
  EXPECT_EQ(images[0].y1 - images[0].y2, 2400);
  EXPECT_EQ(images[0].image, (PrintSize{120, 40}));
  EXPECT_EQ(order.GetStoredSignaturePath(), CStr("%%DEFAULT%%Sig.BMP"));
  EXPECT_TRUE(platform_.prompts.Boxes().empty());
}

TEST_F(OrderPrintoutTest, NoPictureWithoutASignatureOrWithAnUnreadableOne) {
  CBestellung plain = order_samples::ValidOrder();
  ASSERT_TRUE(Print(plain));
  EXPECT_TRUE(surface_.StepsOf(Kind::Image).empty());
  EXPECT_TRUE(platform_.prompts.Boxes().empty());

  // A PNG under a BMP name is not a bitmap: the message, the path cleared,
  // the form printed without it.
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(FilePath(QStringLiteral("signature/png.bmp")), "PNG"));
  // A bitmap header announcing 30000 x 30000 pixels (beyond the image
  // allocation limit) and holding none.
  {
    QByteArray header("BM");
    const auto put = [&header](quint32 value, int bytes) {
      for (int i = 0; i < bytes; ++i) header.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    put(54, 4), put(0, 4), put(54, 4);           // file size (as stored), reserved, offset
    put(40, 4), put(30000, 4), put(30000, 4);    // info size, width, height
    put(1, 2), put(32, 2), put(0, 4), put(0, 4);  // planes, bits, no compression, image size
    put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
    QFile huge(FilePath(QStringLiteral("signature/huge.bmp")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(header);
  }
  for (const char* name : {"png.bmp", "missing.bmp", "huge.bmp"}) {
    surface_ = CRecordingSurface();
    platform_.prompts.Reset();
    CBestellung order = order_samples::ValidOrder();
    order.SetSignaturePath(CStr((dir_.Str() + "/signature/" + name).c_str()));
    ASSERT_TRUE(Print(order)) << name;
    EXPECT_TRUE(surface_.StepsOf(Kind::Image).empty()) << name;
    EXPECT_TRUE(order.GetStoredSignaturePath().IsEmpty()) << name;
    ASSERT_EQ(platform_.prompts.Boxes().size(), 1U);
    EXPECT_EQ(platform_.prompts.Boxes()[0].text,
              CStr("Beim Laden der Unterschriftdatei ist ein Fehler aufgetreten!\n"
                   "Entweder die angegebene Datei kann nicht geöffnet werden\n"
                   "oder sie hat kein Bitmapformat (.bmp)."));
    EXPECT_EQ(platform_.prompts.Boxes()[0].caption, CStr("Unterschrift laden..."));
    EXPECT_EQ(platform_.prompts.Boxes()[0].icon, PromptIcon::Error);
  }
}

// A signature that is no regular file (a FIFO would keep a plain open
// waiting for good) is refused at once and says why before the signature's
// message. The test has a short CTest timeout (see CMakeLists.txt).
TEST_F(OrderPrintoutTest, ASignatureThatIsNoRegularFileSaysWhy) {
  const std::string fifo = dir_.Str() + "/signature/fifo.bmp";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  CBestellung order = order_samples::ValidOrder();
  order.SetSignaturePath(CStr(fifo.c_str()));
  ASSERT_TRUE(Print(order));
  EXPECT_TRUE(surface_.StepsOf(Kind::Image).empty());
  EXPECT_TRUE(order.GetStoredSignaturePath().IsEmpty());
  ASSERT_EQ(platform_.prompts.Boxes().size(), 2U);
  EXPECT_EQ(platform_.prompts.Boxes()[0].text.ToUtf8(),
            "Die Datei \"" + fifo + "\" konnte nicht geöffnet werden. (keine gewöhnliche Datei)");
  EXPECT_EQ(platform_.prompts.Boxes()[1].text.ToUtf8().rfind("Beim Laden der Unterschriftdatei", 0), 0u);
  for (const auto& box : platform_.prompts.Boxes()) EXPECT_EQ(box.caption, CStr("Unterschrift laden..."));
}

TEST_F(OrderPrintoutTest, ThePageRangeChoosesThePages) {
  struct Case {
    std::optional<std::pair<int, int>> range;
    std::vector<int> sheets;
  };
  const Case cases[] = {{std::nullopt, {1, 2}}, {std::pair{2, 2}, {2}}, {std::pair{1, 1}, {1}}, {std::pair{1, 9}, {1, 2}}};
  for (const Case& c : cases) {
    surface_ = CRecordingSurface();
    ChoosePages(c.range);
    CBestellung order = order_samples::ValidOrder();
    ASSERT_TRUE(Print(order));
    ASSERT_EQ(surface_.PageCount(), static_cast<int>(c.sheets.size()));
    for (std::size_t i = 0; i < c.sheets.size(); ++i) {
      const int page = static_cast<int>(i) + 1;
      EXPECT_NE(TextOnPage(page, CStr::Format("15.01.2026 10:30 / Blatt %d von 2", c.sheets[i])), nullptr);
      EXPECT_EQ(TextOnPage(page, "F A X - O R D E R") != nullptr, c.sheets[i] == 1);
      EXPECT_EQ(TextOnPage(page, "Best.-Nr.") != nullptr, c.sheets[i] == 2);
    }
    EXPECT_EQ(printer_.printRange(), QPrinter::AllPages);
  }
}

TEST_F(OrderPrintoutTest, EveryElementLiesInsideTheBody) {
  QImage signature(50, 20, QImage::Format_RGB32);
  signature.fill(Qt::black);
  ASSERT_TRUE(signature.save(FilePath(QStringLiteral("signature/s.bmp")), "BMP"));
  CBestellung order = OrderWith(105, CBestellung::kNaturalGuthaben, CBestellung::kAbholer);
  order.SetSignaturePath(CStr(FilePath(QStringLiteral("signature/s.bmp")).toStdString().c_str()));
  ASSERT_TRUE(Print(order));
  const auto inside = [this](int x, int y) {
    return x >= page_.left && x <= page_.right && y <= page_.top && y >= page_.bottom;
  };
  int checked = 0;
  for (const Step& s : surface_.Steps()) {
    if (s.page == 0 || s.kind > Kind::Fill) continue;
    EXPECT_TRUE(inside(s.x1, s.y1)) << static_cast<int>(s.kind) << " " << s.text.ToUtf8();
    if (s.kind == Kind::Text) {
      // The text's bottom: its top less the recording font's height.
      EXPECT_TRUE(inside(s.x1, s.y1 - s.state.font.size * 4)) << s.text.ToUtf8();
    } else {
      EXPECT_TRUE(inside(s.x2, s.y2)) << static_cast<int>(s.kind);
    }
    ++checked;
  }
  EXPECT_GT(checked, 400);
  EXPECT_EQ(surface_.GetPaperSize(), (PrintSize{21000, 29700}));
}

TEST_F(OrderPrintoutTest, ThePdfHoldsTwoA4PortraitPagesWithTheFormsTexts) {
  // A signature: a stroke on white, drawn smoothly scaled into its place.
  QImage signature(360, 120, QImage::Format_RGB32);
  signature.fill(Qt::white);
  for (int x = 20; x < 340; ++x) {
    const int y = 60 + static_cast<int>(30 * std::sin(x / 25.0));
    for (int w = -2; w <= 2; ++w) signature.setPixel(x, y + w, qRgb(20, 20, 120));
  }
  ASSERT_TRUE(signature.save(FilePath(QStringLiteral("signature/Unterschrift.bmp")), "BMP"));
  CBestellung order = OrderWith(40, CBestellung::kAbbuchung, CBestellung::kVersand);
  order.SetSignaturePath(CStr(FilePath(QStringLiteral("signature/Unterschrift.bmp")).toStdString().c_str()));
  {
    CPainterSurface surface(printer_);
    ASSERT_TRUE(PrintOrder(order, printer_, surface));
  }
  const PdfFacts facts = PdfInfo(PdfPath());
  EXPECT_EQ(facts.pages, 2);
  EXPECT_NEAR(facts.widthPt, 595, 1);
  EXPECT_NEAR(facts.heightPt, 842, 1);
  const QString text = PdfText(PdfPath());
  if (qEnvironmentVariableIsSet("PELK_KEEP_PDF")) QFile::copy(PdfPath(), qEnvironmentVariable("PELK_KEEP_PDF"));
  // Laid out, the letter-spaced title closes up; in drawing order its gaps stay.
  EXPECT_TRUE(PdfRawText(PdfPath()).contains(QStringLiteral("F A X - O R D E R")));
  for (const char* wanted : {"FAX-ORDER", "DIREKT-ORDER", "Überweisung", "200903_01", "[€]",
                             "Blatt 2 von 2", "Best.-Nr.", "N-040", "100,00"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(wanted))) << wanted;
  }
}
