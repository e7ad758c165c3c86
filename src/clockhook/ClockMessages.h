#pragma once
#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <cstdint>

// The messages between the clock library and the tray object's hidden
// receiver. They keep the window-message numbers of the old contract so the
// receiver's dispatch reads the same; each is a QEvent delivered to a QObject.
namespace clockhook {

enum : unsigned {
  WM_USER = 0x0400,
  WM_CLOCK_REFRESH = WM_USER + 1,  // to the clock: re-read "Clock" and redraw
  WM_TRAY_CALLBACK = WM_USER + 4,
  WM_CLOCK_HOOKWND = WM_USER + 6,  // to the receiver: Window() takes refresh requests

  // Clicks forwarded from the clock to the receiver.
  WM_CONTEXTMENU = 0x007B,  // right click; Pos() is the screen point
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,  // double click; Pos() is the screen point
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_RBUTTONDBLCLK = 0x0206,
  WM_MBUTTONDOWN = 0x0207,
  WM_MBUTTONUP = 0x0208,
};

class CClockMessage : public QEvent {
 public:
  CClockMessage(unsigned nMsg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0,
                QObject* pWindow = nullptr, QPoint ptScreen = {})
      : QEvent(EventType()),
        m_nMsg(nMsg),
        m_wParam(wParam),
        m_lParam(lParam),
        m_pWindow(pWindow),
        m_ptScreen(ptScreen)
  {
  }

  // The one event type all clock messages share.
  static QEvent::Type EventType()
  {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }

  unsigned Message() const { return m_nMsg; }
  std::uintptr_t WParam() const { return m_wParam; }
  std::intptr_t LParam() const { return m_lParam; }
  // The announced window of WM_CLOCK_HOOKWND; null once it is gone.
  QObject* Window() const { return m_pWindow.data(); }
  QPoint Pos() const { return m_ptScreen; }

 private:
  unsigned m_nMsg;
  std::uintptr_t m_wParam;
  std::intptr_t m_lParam;
  QPointer<QObject> m_pWindow;
  QPoint m_ptScreen;
};

// The message a receiver got, or null when the event is no clock message.
inline const CClockMessage* AsClockMessage(const QEvent* pEvent)
{
  return pEvent && pEvent->type() == CClockMessage::EventType()
             ? static_cast<const CClockMessage*>(pEvent)
             : nullptr;
}

}  // namespace clockhook
