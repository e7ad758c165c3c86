#pragma once
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "clockhook/ClockLook.h"
#include "platform/ScreenStrut.h"

namespace clockhook {

// The stand-alone clock: a small frameless window, on top and out of the
// task list, that shows the clock text in the "Clock" look and forwards right
// clicks and double clicks to the receiver. Dragging it with the left button
// moves it; its place is kept in the "ClockWindow" settings section.
// Shown near an edge of the screen, it reserves the strip between itself and
// that edge, so that a maximised window leaves it uncovered.
class CClockWnd : public QWidget {
  Q_OBJECT
 public:
  explicit CClockWnd(QObject* pReceiver);
  ~CClockWnd() override;

  // Re-reads the "Clock" settings, resizes and redraws (WM_CLOCK_REFRESH).
  void Refresh();
  const CClockLook& Look() const { return m_look; }
  QString Text() const { return m_strText; }
  QObject* Receiver() const { return m_pReceiver.data(); }

  // Where the window was left last time, or the lower right corner of the
  // primary screen when that place is on no screen any more.
  QPoint StoredPosition() const;
  void SavePosition();

  // The strip the clock should reserve where it is now (none when hidden or
  // away from the edges), and the one it has set.
  platform::ScreenStrut WantedStrut() const;
  const platform::ScreenStrut& ReservedStrut() const { return m_strut; }

 protected:
  bool event(QEvent* pEvent) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* pEvent) override;
  void mouseMoveEvent(QMouseEvent* pEvent) override;
  void mouseReleaseEvent(QMouseEvent* pEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
  void moveEvent(QMoveEvent* pEvent) override;
  void resizeEvent(QResizeEvent* pEvent) override;
  void showEvent(QShowEvent* pEvent) override;
  void hideEvent(QHideEvent* pEvent) override;

 private:
  void Tick();
  void ScheduleTick();
  void Forward(unsigned nMsg, QPoint ptScreen);
  void FitText(bool bMayShrink);
  QRect WorkArea(const QScreen* pScreen) const;
  void UpdateStrut(bool bForce);

  QPointer<QObject> m_pReceiver;
  CClockLook m_look;
  QFont m_font;
  QString m_strText;
  QTimer m_tick;
  QTimer m_saveLater;
  QTimer m_strutLater;
  platform::ScreenStrut m_strut;
  QPoint m_ptPress;
  QPoint m_ptPressWindow;
  bool m_bPressed = false;
  bool m_bDragging = false;
};

}  // namespace clockhook
