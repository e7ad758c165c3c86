#pragma once
#include <QAbstractButton>
#include <QPointer>

class QLineEdit;
class CCalendarWnd;

// The small button inside the right end of a date field that drops the
// calendar below the field. Its faces belong to the calendar.
class CBuddyButton : public QAbstractButton {
  Q_OBJECT
 public:
  static constexpr int kFaceSize = 19;

  CBuddyButton();
  // Places the button (control id nId) inside pEdit's right end, as a child
  // of the field's dialog. False without a calendar, dialog or field, for a
  // field without area, or when the calendar has no normal face.
  bool Create(int nId, QLineEdit* pEdit, int nStyle, CCalendarWnd* pCalendar);

  QLineEdit* m_pEdit = nullptr;
  int m_nStyle = 0;
  CCalendarWnd* m_pCalendar = nullptr;

 protected:
  void paintEvent(QPaintEvent* pEvent) override;

 private:
  void OnClicked();
};
