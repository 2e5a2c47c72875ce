#include "KundenAnalysePictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "analysis/CAnalyseTagArray.h"
#include "analysis/CKundenAnalyse.h"

namespace analyse_pictures {

namespace {

using Tag = CAnalyseTagArray;
using View = CKundenAnalyse;

// The bits that choose the event icons, in the order of their indices.
constexpr std::array<int, kEventIconCount> kIconBits = {
    Tag::kDone,          Tag::kFixed,          Tag::kPlanned,      Tag::kExpired,
    Tag::kBirthday,      Tag::kPartnerBirthday, Tag::kChildBirthday, Tag::kAnniversary,
    Tag::kWedding,       Tag::kLastContact,    Tag::kNextContact,  Tag::kTA,
    Tag::kGV,            Tag::kGP,             Tag::kVacationStart};

struct GroupColour {
  int group;
  QColor colour;
};
const std::array<GroupColour, kEventColourCount>& GroupColours() {
  static const std::array<GroupColour, kEventColourCount> colours = {{
      {View::kViewAppointments, QColor(0, 0, 200)},
      {View::kViewBirthdays, QColor(150, 0, 0)},
      {View::kViewAnniversary, QColor(80, 120, 50)},
      {View::kViewWedding, QColor(200, 0, 0)},
      {View::kViewContacts, QColor(120, 120, 120)},
      {View::kViewPromotions, QColor(0, 0, 0)},
      {View::kViewVacations, QColor(0, 200, 0)},
  }};
  return colours;
}

// Each pattern's rows, top row first, bit 7 the leftmost pixel; a 0 pixel
// takes the event colour, a 1 pixel the background.
constexpr std::array<std::array<std::uint8_t, 8>, kPatternCount> kPatternRows = {{
    {0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD},
    {0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC},
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
    {0xEE, 0xEE, 0xDD, 0xDD, 0xBB, 0xBB, 0x77, 0x77},
    {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF},
    {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF},
    {0xAA, 0xAA, 0x55, 0x55, 0xAA, 0xAA, 0x55, 0x55},
}};

const QColor kAppointmentBlue(0, 0, 200);

QPixmap Blank(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// A calendar sheet: white page, blue head band, dark border.
void DrawSheet(QPainter& p) {
  p.setPen(QColor(60, 60, 60));
  p.setBrush(Qt::white);
  p.drawRect(1, 2, 13, 12);
  p.fillRect(2, 3, 12, 3, kAppointmentBlue);
}

void DrawCheck(QPainter& p, const QColor& colour, const QRectF& box) {
  p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  const QPolygonF tick({QPointF(box.left(), box.center().y()),
                        QPointF(box.left() + box.width() * 0.4, box.bottom()),
                        QPointF(box.right(), box.top())});
  p.drawPolyline(tick);
}

void DrawCross(QPainter& p, const QColor& colour, const QRectF& box) {
  p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(box.topLeft(), box.bottomRight());
  p.drawLine(box.bottomLeft(), box.topRight());
}

// Appointment status marks on the sheet: 0 done, 1 fixed, 2 planned, 3 expired.
void DrawAppointment(QPainter& p, int status) {
  DrawSheet(p);
  const QRectF mark(4.5, 7.5, 7, 5);
  switch (status) {
    case 0: DrawCheck(p, QColor(0, 140, 0), mark); break;
    case 1:
      p.setPen(Qt::NoPen);
      p.setBrush(kAppointmentBlue);
      p.drawEllipse(QRectF(5, 7, 6, 6));
      break;
    case 2:
      p.setPen(QPen(kAppointmentBlue, 1.3));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(5, 7, 6, 6));
      break;
    default: DrawCross(p, QColor(200, 0, 0), mark); break;
  }
}

// A cake with candles: one for the customer, two for the partner, a small
// one with one candle for a child.
void DrawCake(QPainter& p, int candles, bool small) {
  const QColor cake(150, 0, 0);
  const QRectF body = small ? QRectF(4, 9, 8, 5) : QRectF(2, 8, 12, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(cake);
  p.drawRoundedRect(body, 1.5, 1.5);
  p.fillRect(QRectF(body.left(), body.top() + 2, body.width(), 1), QColor(255, 220, 220));
  const double step = body.width() / (candles + 1);
  for (int i = 1; i <= candles; ++i) {
    const double x = body.left() + step * i;
    p.fillRect(QRectF(x - 0.75, body.top() - 4, 1.5, 4), QColor(80, 80, 200));
    p.setBrush(QColor(255, 170, 0));
    p.drawEllipse(QPointF(x, body.top() - 5.5), 1.3, 1.8);
  }
}

void DrawStar(QPainter& p, const QColor& colour) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? 7.0 : 3.0;
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    star << QPointF(8 + radius * std::cos(angle), 8.5 + radius * std::sin(angle));
  }
  p.setPen(QPen(colour.darker(140), 1));
  p.setBrush(colour);
  p.drawPolygon(star);
}

void DrawRings(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(5.5, 9), 3.8, 3.8);
  p.drawEllipse(QPointF(10.5, 9), 3.8, 3.8);
}

// An arrow pointing left (last contact) or right (next contact) under a
// speech bubble's outline.
void DrawContact(QPainter& p, bool next) {
  const QColor grey(120, 120, 120);
  p.setPen(QPen(grey, 1.2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(1.5, 1.5, 13, 9), 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(grey);
  const double tip = next ? 12.5 : 3.5;
  const double base = next ? 8.5 : 7.5;
  p.drawPolygon(QPolygonF({QPointF(tip, 6), QPointF(base, 3), QPointF(base, 9)}));
  p.fillRect(QRectF(next ? 3.5 : 7.5, 5, 5, 2), grey);
  p.drawPolygon(QPolygonF({QPointF(4, 10), QPointF(8, 10), QPointF(4, 14)}));
}

// A black tag with two letters (TA, GV, GP).
void DrawLetters(QPainter& p, const char* letters) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawRoundedRect(QRectF(0.5, 3, 15, 10), 2, 2);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(8);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 3, 16, 10), Qt::AlignCenter, QString::fromLatin1(letters));
}

// A sun over a green wave: the first day of a vacation.
void DrawVacation(QPainter& p) {
  const QColor green(0, 200, 0);
  p.setPen(QPen(QColor(230, 150, 0), 1.2));
  for (int i = 0; i < 8; ++i) {
    const double angle = i * std::numbers::pi / 4;
    p.drawLine(QPointF(8 + 4.5 * std::cos(angle), 6 + 4.5 * std::sin(angle)),
               QPointF(8 + 6.5 * std::cos(angle), 6 + 6.5 * std::sin(angle)));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 200, 0));
  p.drawEllipse(QPointF(8, 6), 3.2, 3.2);
  QPainterPath wave(QPointF(0, 12));
  wave.cubicTo(QPointF(4, 9), QPointF(8, 15), QPointF(16, 11));
  wave.lineTo(16, 16);
  wave.lineTo(0, 16);
  p.setBrush(green);
  p.drawPath(wave);
}

void DrawEventIcon(QPainter& p, int index) {
  switch (index) {
    case 0: case 1: case 2: case 3: DrawAppointment(p, index); break;
    case 4: DrawCake(p, 1, false); break;
    case 5: DrawCake(p, 2, false); break;
    case 6: DrawCake(p, 1, true); break;
    case 7: DrawStar(p, QColor(80, 120, 50)); break;
    case 8: DrawRings(p, QColor(200, 0, 0)); break;
    case 9: DrawContact(p, false); break;
    case 10: DrawContact(p, true); break;
    case 11: DrawLetters(p, "TA"); break;
    case 12: DrawLetters(p, "GV"); break;
    case 13: DrawLetters(p, "GP"); break;
    case 14: DrawVacation(p); break;
    default: break;
  }
}

}  // namespace

int EventIconIndex(int shownBits) {
  for (int index = 0; index < kEventIconCount; ++index) {
    if ((shownBits & kIconBits[static_cast<std::size_t>(index)]) != 0) return index;
  }
  return -1;
}

int EventColourIndex(int shownBits) {
  for (int index = 0; index < kEventColourCount; ++index) {
    if ((shownBits & GroupColours()[static_cast<std::size_t>(index)].group) != 0) return index;
  }
  return -1;
}

QColor EventColour(int index) {
  return index < 0 || index >= kEventColourCount
             ? QColor(Qt::black)
             : GroupColours()[static_cast<std::size_t>(index)].colour;
}

int StatusIconIndex(int status) {
  switch (status) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    default: return kStatusIconNone;
  }
}

QBitmap PatternBitmap(int pattern) {
  std::array<uchar, 8> set{};
  const auto& rows = kPatternRows[static_cast<std::size_t>(pattern % kPatternCount)];
  for (std::size_t row = 0; row < rows.size(); ++row) set[row] = static_cast<uchar>(~rows[row]);
  return QBitmap::fromData(QSize(8, 8), set.data(), QImage::Format_Mono);
}

QPixmap PatternPicture(int pattern) {
  QPixmap pixmap(kEventIconSize, kEventIconSize);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.fillRect(pixmap.rect(), QBrush(Qt::black, PatternBitmap(pattern)));
  p.setPen(QColor(80, 80, 80));
  p.drawRect(0, 0, kEventIconSize - 1, kEventIconSize - 1);
  return pixmap;
}

QPixmap EventIcon(int index) {
  QPixmap pixmap = Blank(kEventIconSize);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  DrawEventIcon(p, index);
  return pixmap;
}

}  // namespace analyse_pictures
