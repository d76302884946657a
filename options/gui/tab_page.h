#pragma once
// A page of the options dialog's tab control. Its controls are placed in twips from the tab
// control's top-left corner, as the dialog is drawn, wherever the tab control puts the page.

#include <QWidget>
#include <vector>

namespace zelto {

class TabPage : public QWidget {
 public:
  // `tabControl` is the tab control the page is (or will be) shown in.
  TabPage(QWidget* tabControl, const char* name);

  // `control` (a child of this page) at the rectangle given from the tab control's corner; a
  // label sized to its text takes the size its text needs.
  void Place(QWidget* control, double left, double top, double width, double height,
             bool sizedToText = false);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Item {
    QWidget* control;
    double left, top, width, height;
    bool sizedToText;
  };
  void Relayout();

  QWidget* tabControl_;
  std::vector<Item> items_;
};

}  // namespace zelto
