#include "platform/widgets/qt_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <map>

#include "platform/widgets/msgbox_style.h"

namespace zelto {
namespace {

QString ButtonText(int answer) {
  switch (answer) {
    case vbOK:
      return QStringLiteral("OK");
    case vbCancel:
      return QStringLiteral("Cancel");
    case vbAbort:
      return QStringLiteral("&Abort");
    case vbRetry:
      return QStringLiteral("&Retry");
    case vbIgnore:
      return QStringLiteral("&Ignore");
    case vbYes:
      return QStringLiteral("&Yes");
    case vbNo:
      return QStringLiteral("&No");
    default:
      return QString();
  }
}

QMessageBox::ButtonRole ButtonRole(int answer) {
  switch (answer) {
    case vbOK:
    case vbRetry:
      return QMessageBox::AcceptRole;
    case vbYes:
      return QMessageBox::YesRole;
    case vbNo:
      return QMessageBox::NoRole;
    case vbCancel:
      return QMessageBox::RejectRole;
    default:
      return QMessageBox::ActionRole;
  }
}

QMessageBox::Icon QtIcon(MsgBoxIcon icon) {
  switch (icon) {
    case MsgBoxIcon::kCritical:
      return QMessageBox::Critical;
    case MsgBoxIcon::kQuestion:
      return QMessageBox::Question;
    case MsgBoxIcon::kExclamation:
      return QMessageBox::Warning;
    case MsgBoxIcon::kInformation:
      return QMessageBox::Information;
    case MsgBoxIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

// Message texts break lines with CR LF; the label wants plain line feeds.
QString ScreenText(const std::string& utf8) {
  QString text = QString::fromUtf8(utf8);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// Keeps a box that demands a choice open on Escape and on its close box: only one of its
// buttons answers it.
class ChoiceOnly : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      event->ignore();
      return true;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// The window a box stands over: the active one, else the one that holds the screen (the splash
// or the main window while the program starts and no window has the focus yet), so the box
// stacks above it under any window manager.
QWidget* BoxParent() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QWidget* shown = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
    // A dialog shown over the main window wins over it.
    if (shown == nullptr || w->windowType() == Qt::Dialog) shown = w;
  }
  return shown;
}

}  // namespace

int QtUi::MsgBox(const std::string& text, int style, const std::string& title) {
  const MsgBoxLayout layout = DescribeMsgBox(style);
  QMessageBox box(BoxParent());
  box.setWindowTitle(QString::fromUtf8(title));
  box.setTextFormat(Qt::PlainText);
  box.setText(ScreenText(text));
  box.setIcon(QtIcon(layout.icon));
  std::map<QAbstractButton*, int> answers;
  for (int answer : layout.buttons) {
    QPushButton* button = box.addButton(ButtonText(answer), ButtonRole(answer));
    answers[button] = answer;
    if (answer == layout.defaultAnswer) box.setDefaultButton(button);
    if (answer == layout.escapeAnswer) box.setEscapeButton(button);
  }
  // A short text makes a box narrower than its caption, which the frame would cut; the caption
  // is measured in bold, as title bars draw it.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    QFont captionFont = box.font();
    captionFont.setBold(true);
    const int captionWidth =
        QFontMetrics(captionFont).horizontalAdvance(box.windowTitle()) + kCaptionFrameRoom;
    grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  ChoiceOnly choiceOnly;
  if (layout.escapeAnswer == 0) box.installEventFilter(&choiceOnly);
  box.exec();
  const auto found = answers.find(box.clickedButton());
  // A box closed without a button (which Escape cannot do where it has no answer) gives the
  // answer Escape would give, else the default.
  if (found == answers.end()) return layout.escapeAnswer != 0 ? layout.escapeAnswer : layout.defaultAnswer;
  return found->second;
}

void QtUi::SetMousePointer(int shape) {
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  pointer_ = shape;
  if (shape == vbHourglass) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else if (shape == vbArrow) {
    QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
  }
}

void QtUi::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtUi::WaitEvents(int maxMillis) {
  // The timer's expiry is itself an event, so the wait below never lasts longer than it.
  QTimer wake;
  wake.setSingleShot(true);
  wake.start(maxMillis);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtUi::Beep() { QApplication::beep(); }

}  // namespace zelto
