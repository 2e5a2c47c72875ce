#include "ScreenFit.h"

#include <QBoxLayout>
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace screen_fit {

namespace {

// How often the widened lists of a window give back width that takes the
// window beyond the screen, before they go back to their least widths.
// The parts of the width a list lacks that the widening tries, halving.
constexpr int kWideningSteps = 1024;

const QScreen* ScreenOf(const QWidget* window) {
  if (window != nullptr) {
    const QWidget* shown = window;
    if (!window->isVisible() && window->parentWidget() != nullptr) shown = window->parentWidget()->window();
    if (const QScreen* screen = shown->screen()) return screen;
  }
  return QGuiApplication::primaryScreen();
}

QRect AreaOf(const QScreen* screen) {
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The items of a box layout, with their stretch factors, into a new one.
QLayout* TakeBox(QBoxLayout* box) {
  auto* inner = new QBoxLayout(box->direction());
  while (box->count() > 0) {
    const int stretch = box->stretch(0);
    QLayoutItem* item = box->takeAt(0);
    if (QLayout* sub = item->layout()) {
      inner->addLayout(sub, stretch);
    } else {
      inner->addItem(item);
      inner->setStretch(inner->count() - 1, stretch);
    }
  }
  return inner;
}

// The items of a grid layout, in their cells and with the stretch factors
// of their rows and columns, into a new one.
QLayout* TakeGrid(QGridLayout* grid) {
  auto* inner = new QGridLayout;
  for (int row = 0; row < grid->rowCount(); ++row) inner->setRowStretch(row, grid->rowStretch(row));
  for (int column = 0; column < grid->columnCount(); ++column) {
    inner->setColumnStretch(column, grid->columnStretch(column));
  }
  inner->setHorizontalSpacing(grid->horizontalSpacing());
  inner->setVerticalSpacing(grid->verticalSpacing());
  while (grid->count() > 0) {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
    grid->getItemPosition(0, &row, &column, &rows, &columns);
    QLayoutItem* item = grid->takeAt(0);
    if (QLayout* sub = item->layout()) {
      inner->addLayout(sub, row, column, rows, columns, item->alignment());
    } else {
      inner->addItem(item, row, column, rows, columns, item->alignment());
    }
  }
  return inner;
}

}  // namespace

QRect AvailableArea(const QWidget* window) { return AreaOf(ScreenOf(window)); }

QRect AreaAt(const QPoint& point) {
  const QScreen* screen = QGuiApplication::screenAt(point);
  return AreaOf(screen != nullptr ? screen : QGuiApplication::primaryScreen());
}

QSize ClientRoom(const QRect& area) {
  return {std::max(area.width() - 2 * kBorderRoom, 0),
          std::max(area.height() - kTitleBarRoom - kBorderRoom, 0)};
}

QPoint MovedInside(const QPoint& corner, const QSize& frame, const QRect& area) {
  const int right = std::max(area.left(), area.left() + area.width() - frame.width());
  const int bottom = std::max(area.top(), area.top() + area.height() - frame.height());
  return {std::clamp(corner.x(), area.left(), right), std::clamp(corner.y(), area.top(), bottom)};
}

QPoint CentredInside(const QRect& anchor, const QSize& client, const QMargins& frame,
                     const QRect& area) {
  QRect placed(QPoint(0, 0), client);
  placed.moveCenter(anchor.center());
  const QRect framed = placed.marginsAdded(frame);
  return MovedInside(framed.topLeft(), framed.size(), area);
}

QMargins FrameMargins(const QWidget* anchor) {
  const auto marginsOf = [](const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
  };
  if (anchor != nullptr && anchor->isVisible()) return marginsOf(anchor->window());
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) return marginsOf(window);
  }
  return {};
}

int RowsHeight(const QTableView* list, int rows) {
  const QHeaderView* header = list->horizontalHeader();
  const int headerHeight = std::max(header->minimumHeight(), header->sizeHint().height());
  return headerHeight + rows * list->verticalHeader()->defaultSectionSize() + 2 * list->frameWidth();
}

int ColumnsWidth(const QTableView* list) {
  return list->horizontalHeader()->length() + 2 * list->frameWidth();
}

int WidthForColumns(const QTableView* list) {
  int width = ColumnsWidth(list);
  const int rows = list->model() != nullptr ? list->model()->rowCount() : 0;
  if (list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
      RowsHeight(list, rows) > list->height()) {
    width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  }
  return width;
}

namespace {

// The window's least width, its layouts and the sizes they keep of its
// controls asked anew.
int LeastWidth(QWidget* window) {
  for (QWidget* child : window->findChildren<QWidget*>()) child->updateGeometry();
  for (QLayout* layout : window->findChildren<QLayout*>()) layout->invalidate();
  return window->minimumSizeHint().width();
}

}  // namespace

bool WidenListsToColumns(QWidget* window, int roomWidth) {
  struct Widened {
    QTableView* list;
    int least;   // the least width it had
    int wanted;  // the width that shows its columns
  };
  std::vector<Widened> widened;
  for (QTableView* list : window->findChildren<QTableView*>()) {
    const int wanted = WidthForColumns(list);
    if (wanted > list->minimumWidth()) widened.push_back({list, list->minimumWidth(), wanted});
  }
  if (widened.empty()) return true;
  // Each list takes the same part of the width it lacks: all of it when the
  // window's least width stays within the room, else the largest part that
  // does (found by halving, as the layout decides how the lists' widths add
  // up), so that the window grows as far as the room lets it.
  const auto widen = [&](int part) {
    for (const Widened& w : widened) {
      w.list->setMinimumWidth(w.least + (w.wanted - w.least) * part / kWideningSteps);
    }
    return LeastWidth(window) <= roomWidth;
  };
  if (widen(kWideningSteps)) return true;
  int fits = 0;
  int fails = kWideningSteps;
  while (fails - fits > 1) {
    const int part = (fits + fails) / 2;
    (widen(part) ? fits : fails) = part;
  }
  widen(fits);
  return false;
}

void GrowToShowLists(QWidget* window) {
  const QRect area = AvailableArea(window);
  const int room = ClientRoom(area).width();
  if (window->width() >= room) return;
  const bool shown = WidenListsToColumns(window, room);
  const int wanted = shown ? std::min(window->minimumSizeHint().width(), room) : room;
  if (wanted <= window->width()) return;
  const QRect frame = window->frameGeometry();
  const int grown = wanted - window->width();
  window->resize(wanted, window->height());
  const QPoint corner = MovedInside(frame.topLeft() - QPoint(grown / 2, 0),
                                    QSize(frame.width() + grown, frame.height()), area);
  window->move(corner);
}

bool ScrollContent(QWidget* window) {
  QLayout* outer = window->layout();
  QLayout* inner = nullptr;
  if (auto* box = qobject_cast<QBoxLayout*>(outer)) {
    inner = TakeBox(box);
  } else if (auto* grid = qobject_cast<QGridLayout*>(outer)) {
    inner = TakeGrid(grid);
  }
  if (inner == nullptr) return false;
  inner->setContentsMargins(outer->contentsMargins());
  if (qobject_cast<QBoxLayout*>(outer) != nullptr) inner->setSpacing(outer->spacing());
  outer->setContentsMargins(0, 0, 0, 0);

  // Made in the window, the content keeps every control's place in the order
  // of the Tab key.
  auto* content = new QWidget(window);
  content->setObjectName(QStringLiteral("scrolledContent"));
  content->setLayout(inner);
  auto* scroll = new QScrollArea(window);
  scroll->setObjectName(QStringLiteral("contentScroller"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  // The content keeps the window's own background.
  scroll->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  if (auto* box = qobject_cast<QBoxLayout*>(outer)) {
    box->addWidget(scroll);
  } else if (auto* grid = qobject_cast<QGridLayout*>(outer)) {
    for (int row = 0; row < grid->rowCount(); ++row) grid->setRowStretch(row, 0);
    for (int column = 0; column < grid->columnCount(); ++column) grid->setColumnStretch(column, 0);
    grid->addWidget(scroll, 0, 0);
  }
  // The layout around a part (a window's field area) takes its new size.
  window->updateGeometry();
  return true;
}

void FitWindow(QWidget* window, const QWidget* anchor, QWidget* scrolledPart) {
  QLayout* layout = window->layout();
  if (layout != nullptr) layout->activate();
  const QRect area = AvailableArea(window);
  const QSize room = ClientRoom(area);
  QSize wanted = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
  wanted = wanted.expandedTo(window->minimumSizeHint());
  // A window as wide as the screen lets it be has no room to give its lists:
  // widening them would only narrow its other controls.
  if (layout != nullptr && wanted.width() < room.width()) {
    // The lists at the height they get tell whether their rows scroll.
    window->resize(wanted.boundedTo(room));
    layout->activate();
    // Lists that cannot show all their columns take the whole room.
    if (!WidenListsToColumns(window, room.width())) wanted.setWidth(room.width());
    wanted = wanted.expandedTo(window->minimumSizeHint());
  }
  if ((wanted.width() > room.width() || wanted.height() > room.height()) &&
      ScrollContent(scrolledPart != nullptr ? scrolledPart : window)) {
    // The scroll bar of the direction that does not fit takes room in the other.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (wanted.height() > room.height()) wanted.rwidth() += bar;
    if (wanted.width() > room.width()) wanted.rheight() += bar;
    window->layout()->activate();
  }
  window->resize(wanted.boundedTo(room));
  PlaceWindow(window, anchor);
}

void PlaceWindow(QWidget* window, const QWidget* anchor) {
  const QRect area = AvailableArea(window);
  const QSize size = window->size();
  const QMargins frame = FrameMargins(anchor);
  if (window->testAttribute(Qt::WA_Moved)) {
    // The place a window was given is its client rectangle's, whether or not
    // the window manager has framed it yet: it stays there unless its frame
    // would leave the screen.
    const QPoint offset(frame.left(), frame.top());
    const QPoint corner = MovedInside(window->geometry().topLeft() - offset,
                                      QRect(QPoint(), size).marginsAdded(frame).size(), area);
    window->setGeometry(QRect(corner + offset, size));
    return;
  }
  const QRect over = anchor != nullptr ? anchor->window()->frameGeometry() : area;
  window->move(CentredInside(over, size, frame, area));
}

}  // namespace screen_fit
