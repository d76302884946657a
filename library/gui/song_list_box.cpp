// The chooser's list box over a list model of its own.
#include "library/gui/song_list_box.h"

#include <QMouseEvent>

namespace zelto {

void SongListModel::Replace(std::vector<ListItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

int SongListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant SongListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(items_.size())) return {};
  const ListItem& item = items_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole) return item.text;
  if (role == Qt::UserRole) return item.id;
  return {};
}

SortedListBox::SortedListBox(QWidget* parent) : QListView(parent) {
  setModel(&model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every row has the height of one line of the list's font: the view need not measure tens of
  // thousands of rows.
  setUniformItemSizes(true);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SelectionMoved(); });
}

void SortedListBox::Clear() { Fill({}); }

void SortedListBox::Fill(std::vector<ListItem> items) {
  filling_ = true;
  model_.Replace(std::move(items));
  selectionModel()->clear();
  lastIndex_ = -1;
  filling_ = false;
}

int SortedListBox::ListCount() const { return model_.rowCount(); }

int SortedListBox::ListIndex() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void SortedListBox::SetListIndex(int position) {
  if (position < 0 || position >= ListCount()) {
    selectionModel()->clear();
    return;
  }
  setCurrentIndex(model_.index(position));
}

std::int32_t SortedListBox::ItemData(int position) const {
  if (position < 0 || position >= ListCount()) return 0;
  return model_.Items()[static_cast<std::size_t>(position)].id;
}

QString SortedListBox::List(int position) const {
  if (position < 0 || position >= ListCount()) return {};
  return model_.Items()[static_cast<std::size_t>(position)].text;
}

QItemSelectionModel::SelectionFlags SortedListBox::selectionCommand(const QModelIndex& index,
                                                                    const QEvent*) const {
  // A click beside the items leaves the selection, and no key or modifier ever deselects.
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

void SortedListBox::mousePressEvent(QMouseEvent* event) {
  const int before = ListIndex();
  QListView::mousePressEvent(event);
  const bool onItem = indexAt(event->position().toPoint()).isValid();
  if (onItem && event->button() == Qt::LeftButton && ListIndex() == before && onClick) onClick();
}

void SortedListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The item under the pointer is the selected one, whatever the clicks before delivered.
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid()) SetListIndex(index.row());
  if (onDblClick) onDblClick();
}

void SortedListBox::showEvent(QShowEvent* event) {
  QListView::showEvent(event);
  // A selection made while the list was hidden comes into view.
  const int selected = ListIndex();
  if (selected >= 0) scrollTo(model_.index(selected), QAbstractItemView::EnsureVisible);
}

void SortedListBox::SelectionMoved() {
  if (filling_) return;
  const int now = ListIndex();
  if (now == lastIndex_) return;
  lastIndex_ = now;
  if (onClick) onClick();
}

}  // namespace zelto
