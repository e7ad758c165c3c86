#pragma once
#include <QAbstractButton>
#include <QLineEdit>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>

#include "model/CDate.h"

class QEventLoop;
class CBuddyButton;
class CDateEdit;

// The arrow buttons of the calendar's title row.
class CCalendarNavButton : public QAbstractButton {
  Q_OBJECT
 public:
  CCalendarNavButton(Qt::ArrowType arrow, QWidget* pParent);
  Qt::ArrowType GetArrow() const { return m_arrow; }

 protected:
  void paintEvent(QPaintEvent* pEvent) override;

 private:
  Qt::ArrowType m_arrow;
};

// A month calendar drawn by the program itself. Standalone it is a captioned,
// top-most window run by ShowModal; as a drop-down it opens below a date
// field (through the field's buddy button) and writes the picked day into it.
//
// Coordinates of the layout (cells, title, grid) are client coordinates; the
// drop-down's own frame lies around them (see ClientOffset).
class CCalendarWnd : public QWidget {
  Q_OBJECT
 public:
  enum : int {
    IDC_CAL_YEAR_BACK = 101,
    IDC_CAL_MONTH_BACK = 102,
    IDC_CAL_MONTH_ON = 103,
    IDC_CAL_YEAR_ON = 104,
  };
  static constexpr int kDropDownFrame = 3;  // width of the drop-down's dialog frame
  static constexpr int kEdge = 2;           // height of a sunken edge
  static constexpr int kMaxDateText = 79;

  CCalendarWnd();
  ~CCalendarWnd() override;

  // Creation fails when the layout or the buttons cannot be made.
  virtual bool Create(QWidget* pParent, bool bStandalone);
  // Drop-down only: gives the owner's edit nEditId a date edit and a buddy
  // button that drops this calendar.
  virtual bool AttachDateEdit(int nEditId, int nFormat);
  // With a date, that; without, the edit's date (parsed against the current
  // date) or today.
  virtual void SetDate(const CDate* pDate);
  // nYear -1 keeps the year.
  virtual bool SetMonthYear(int nMonth, int nYear);
  virtual void Scroll(bool bForward, bool bYear);
  // Opens below pEdit, or at pPos (global) when there is no edit.
  virtual void Show(QLineEdit* pEdit, int nFormat, const QPoint* pPos);
  virtual void CloseUp(bool bKeepText);
  // nFlags bit 1: redraw the old highlight normally; bit 2: highlight the new
  // cell (pCell, or without one the current date's cell).
  virtual void SetFocusCell(const QRect* pCell, int nFlags);

  // The standalone run: opens over pMain and returns when the calendar is
  // closed. The program's timers keep running meanwhile.
  int ShowModal(QWidget* pMain);

  bool HitTest(int x, int y, int& nColumn, int& nRow) const;
  QRect GetCellRect(int nColumn, int nRow) const;
  bool GetDateOfCell(int nColumn, int nRow, CDate& date) const;
  bool GetCellOfDate(const CDate& date, QRect& rcCell) const;
  void MoveFocus(int dx, int dy);
  void CopyDateToClipboard(int x, int y);
  // What a screen reader says the calendar shows: the focused day, else the
  // month.
  QString AccessibleValue() const;

  // What the grid shows in a cell (row 0..5 below the weekday band).
  struct DayCell {
    int nDay = 0;  // 0 when nothing is drawn there
    bool bCurrentMonth = false;
  };
  DayCell GetDayCell(int nColumn, int nRow) const { return m_aCells[nRow][nColumn]; }

  bool IsStandalone() const { return m_bStandalone; }
  QLineEdit* GetEdit() const { return m_pEdit; }
  const CDate& GetDate() const { return *m_pDate; }
  int GetMonth() const { return m_nMonth; }
  int GetYear() const { return m_nYear; }
  int GetFormat() const { return m_nFormat; }
  int GetFirstColumn() const { return m_nFirstColumn; }
  int CellWidth() const { return m_rcCell.width(); }
  int CellHeight() const { return m_rcCell.height(); }
  QRect GetTitleRect() const { return m_rcTitle; }
  QRect GetGridRect() const { return m_rcGrid; }
  QPoint GetOrigin() const { return m_ptOrigin; }
  QSize GetClientSize() const { return QSize(m_rcGrid.right() + 1, m_rcGrid.bottom() + 1); }
  QRect GetFocusRect() const { return m_rcFocus; }
  QRect GetTodayRect() const { return m_rcToday; }
  // Top-left of the client area inside the widget.
  QPoint ClientOffset() const;
  CCalendarNavButton* GetNavButton(int nId) const;

  const QPixmap& NormalFace() const { return m_bmpNormal; }
  const QPixmap& PressedFace() const { return m_bmpPressed; }
  const QPixmap& DisabledFace() const { return m_bmpDisabled; }

 protected:
  void paintEvent(QPaintEvent* pEvent) override;
  void keyPressEvent(QKeyEvent* pEvent) override;
  void mousePressEvent(QMouseEvent* pEvent) override;
  void mouseMoveEvent(QMouseEvent* pEvent) override;
  void mouseReleaseEvent(QMouseEvent* pEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
  void closeEvent(QCloseEvent* pEvent) override;
  void hideEvent(QHideEvent* pEvent) override;
  void changeEvent(QEvent* pEvent) override;

 private:
  bool CalcLayout();
  bool CreateButtons();
  void LoadBitmaps();
  void LayOutDays();
  void DrawDay(QPainter& p, const QRect& rcCell, int nDay, int nColumn, bool bHighlight,
               bool bCurrentMonth) const;
  void InvalidateAll();
  void UpdateCell(const QRect& rc);
  CDate DateOfFocusCell() const;
  QPoint ClientPos(const QMouseEvent* pEvent) const;

  QPointer<QWidget> m_pParent;
  bool m_bStandalone = false;
  CCalendarNavButton* m_pButtons[4] = {};
  QPointer<QLineEdit> m_pEdit;
  int m_nFormat = 0;
  QList<QPointer<CBuddyButton>> m_listButtons;
  QList<QPointer<CDateEdit>> m_listEdits;
  QPixmap m_bmpNormal, m_bmpPressed, m_bmpDisabled;
  std::unique_ptr<CDate> m_pDate;
  int m_nYear = 0;
  int m_nMonth = 1;
  int m_nDaysInMonth = 31;
  int m_nFirstColumn = 0;
  int m_nPrevLastDay = 31;
  int m_nTodayDay = 0;
  int m_nTodayMonth = 0;
  QRect m_rcTitle, m_rcGrid, m_rcCell, m_rcChar;
  QPoint m_ptOrigin;
  QRect m_rcToday;
  bool m_bTracking = false;
  QRect m_rcFocus;

  DayCell m_aCells[6][7];
  bool m_bCreated = false;
  bool m_bDropped = false;  // a drop-down showing, not yet closed up
  bool m_bInPaint = false;  // cell updates are part of a full redraw
  QEventLoop* m_pModalLoop = nullptr;
};
