#pragma once
// The chooser's sorted list box: items with a text and a 32-bit item datum, in the order they
// are given (the chooser sorts them once, a whole list at a time, which keeps a refill of tens
// of thousands of songs quick), at most one selected. Positions are 0-based; -1 is no
// selection. Changing the selected position raises `onClick`, whether by the mouse, the
// keyboard (arrows, or typing the first letters of an item) or SetListIndex; a mouse click on
// the item already selected raises it too, as list boxes do. Filling raises nothing. A
// double-click raises `onDblClick`, on an item or on the empty part of the list alike.

#include <QAbstractListModel>
#include <QListView>
#include <cstdint>
#include <functional>
#include <vector>

#include "library/chooser_list.h"

namespace zelto {

class SongListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  void Replace(std::vector<ListItem> items);
  const std::vector<ListItem>& Items() const { return items_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<ListItem> items_;
};

class SortedListBox : public QListView {
 public:
  explicit SortedListBox(QWidget* parent);

  // Removes every item; no item is selected afterwards.
  void Clear();
  // Replaces the items by `items`, in that order; no item is selected afterwards.
  void Fill(std::vector<ListItem> items);

  int ListCount() const;
  // The selected position, or -1.
  int ListIndex() const;
  // Selects `position` (-1: none), raising onClick when the selected position changes.
  void SetListIndex(int position);
  // The datum and the text of the item at `position` (0 and "" outside the list).
  std::int32_t ItemData(int position) const;
  QString List(int position) const;

  std::function<void()> onClick;
  std::function<void()> onDblClick;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void SelectionMoved();

  SongListModel model_;
  int lastIndex_ = -1;
  bool filling_ = false;
};

}  // namespace zelto
