#pragma once
#include <QDialog>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "Dialogs.h"
#include "model/CAlarmRegValues.h"
#include "desktop/Choosers.h"
#include "desktop/DataExchange.h"
#include "desktop/DialogTemplate.h"

class IOptionsTarget;
class QPushButton;
class QTabWidget;

// One page of a property sheet, built from its template. It keeps its values
// in members exchanged with the controls, and a modified mark that any change
// the user makes sets.
class CPropertyPage : public QWidget {
  Q_OBJECT
 public:
  explicit CPropertyPage(const DlgTemplate& tmpl, QWidget* pParent = nullptr);

  virtual void SetValues(const CAlarmRegValues& values) = 0;
  virtual void GetValues(CAlarmRegValues& values) const = 0;

  // Exchanges members and controls; false when a check failed.
  bool UpdateData(bool bSaveAndValidate = true);
  // Runs OnInitDialog once.
  void EnsureInitDialog();

  bool IsModified() const { return m_bModified; }
  void SetModified(bool bModified = true);
  // The control whose check failed in the last UpdateData, or 0.
  int FailedControl() const { return m_nFailedControl; }

  QWidget* GetDlgItem(int nId) const { return platform::GetDlgItem(this, nId); }
  template <class T>
  T* Item(int nId) const
  {
    return platform::GetDlgItemAs<T>(this, nId);
  }

 signals:
  // The user changed a control; the sheet enables Apply.
  void PageChanged();

 protected:
  virtual bool OnInitDialog();
  virtual void DoDataExchange(platform::CDataExchange& dx) = 0;
  // A control changed: page modified.
  void OnPageChanged();
  bool event(QEvent* pEvent) override;

  // Set while the page fills its controls, so that loading is no change.
  bool m_bLoading = false;

 private:
  void WatchControls();

  bool m_bInitDone = false;
  bool m_bModified = false;
  int m_nFailedControl = 0;
};

class CGeneralPage : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CGeneralPage(QWidget* pParent = nullptr);

  void SetValues(const CAlarmRegValues& values) override;
  void GetValues(CAlarmRegValues& values) const override;

  bool m_bStartMinimized = false;
  bool m_bAutoMinimize = false;
  bool m_bAutoDelete = false;
  bool m_bCycleSound = false;
  bool m_bAlwaysOnTop = false;
  bool m_bOpenToCal = false;
  unsigned m_nDefRemindAmt = 0;
  int m_nDefRemindUnits = 0;
  unsigned m_nDefCountdownAmt = 0;
  int m_nDefCountdownUnits = 0;
  QString m_strTimeServer;
  QString m_strSMTPServer;
  QString m_strEmailAddress;
  bool m_bTrayIcon = true;
  bool m_bNotifications = true;
  // Not a stored setting: whether the session's autostart entry exists.
  bool m_bStartAtLogin = false;

  // Writes or removes the autostart entry when the check box asks for a
  // change; a failure is shown and the check box follows the entry again.
  void ApplyStartAtLogin();
  unsigned m_nSMTPPort = 25;
  int m_nSMTPSecurity = 0;
  bool m_bSMTPLogin = false;
  QString m_strSMTPUser;
  bool m_bSMTPAllowPlainLogin = false;
  // Typed on the page; empty keeps the one in the keyring.
  QString m_strSMTPPassword;

  // Puts a typed password into the keyring (or, without one, into memory
  // for this run, and says so).
  void StorePassword();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::CDataExchange& dx) override;

 private:
  void EnableLogin();
};

class CDatePage : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CDatePage(QWidget* pParent = nullptr);
  void SetValues(const CAlarmRegValues& values) override;
  void GetValues(CAlarmRegValues& values) const override;

  int m_nDateFormat = -1;

 protected:
  void DoDataExchange(platform::CDataExchange& dx) override;
};

class CTimePage : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CTimePage(QWidget* pParent = nullptr);
  void SetValues(const CAlarmRegValues& values) override;
  void GetValues(CAlarmRegValues& values) const override;

  int m_nTimeFormat = -1;

 protected:
  void DoDataExchange(platform::CDataExchange& dx) override;
};

// The clock's look, with a preview of the text as the clock would draw it.
class CClockPage : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CClockPage(QWidget* pParent = nullptr);
  void SetValues(const CAlarmRegValues& values) override;
  void GetValues(CAlarmRegValues& values) const override;

  // Takes the pictures and switches from the controls and redraws the
  // preview.
  void DrawPreview();
  // What the preview shows now, and in which font and colours.
  QString PreviewText() const;
  QFont PreviewFont() const;
  QColor PreviewBackground() const;
  QRect PreviewRect() const;

  // Kept while the program runs; they start black.
  static platform::CustomColors s_customColors;

  QString m_strClDateFormat;
  QString m_strClTimeFormat;
  bool m_bTimeFirst = false;
  QString m_strFaceName;
  int m_nFontWeight = 400;
  std::uint8_t m_byItalic = 0;
  std::uint8_t m_byCharSet = 0;
  int m_nPointSize = 100;
  std::uint32_t m_crFontColor = 0;
  std::uint32_t m_crFontBkColor = 0xFFFFFF;
  bool m_bNoFontBkColor = true;
  bool m_bSysFont = true;
  int m_nExtraClockWidth = 0;
  int m_nVDiff = 0;
  int m_nExtraClockHeight = 0;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::CDataExchange& dx) override;
  void paintEvent(QPaintEvent* pEvent) override;
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  void OnFont();
  void OnBackground();
  void EnableButtons();
};

// The calendar server the list syncs with. The password goes to the
// keyring, never to the settings.
class CCalendarPage : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CCalendarPage(QWidget* pParent = nullptr);
  void SetValues(const CAlarmRegValues& values) override;
  void GetValues(CAlarmRegValues& values) const override;

  QString m_strUrl;
  QString m_strUser;
  unsigned m_nMinutes = 0;
  // Typed on the page; empty keeps the one in the keyring.
  QString m_strPassword;

  // As the General page's for the mail password.
  void StorePassword();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::CDataExchange& dx) override;
};

// The Options sheet: General, Date, Time, Clock and Calendar, with OK, Cancel, Apply
// and Help. Apply (and OK, once the sheet has closed) goes through
// ApplyOptions, which pushes the values to pTarget.
class COptionsPropSheet : public QDialog {
  Q_OBJECT
 public:
  COptionsPropSheet(const QString& strCaption, QWidget* pParent, int nStartPage,
                    IOptionsTarget* pTarget);

  void SetValues(const CAlarmRegValues& values);
  void GetValues(CAlarmRegValues& values) const;

  // Runs the sheet modally; IDOK or IDCANCEL.
  int DoModal();
  // The apply steps; false when a page's check failed (the sheet then shows
  // that page with the field focused).
  bool ApplyOptions();

  int GetPageCount() const { return 5; }
  CPropertyPage* GetPage(int nPage) const;
  int GetActiveIndex() const;
  void SetActivePage(int nPage);
  QPushButton* Button(int nId) const;

  CGeneralPage* m_pGeneral;
  CDatePage* m_pDate;
  CTimePage* m_pTime;
  CClockPage* m_pClock;
  CCalendarPage* m_pCalendar;

  void accept() override;

 protected:
  void showEvent(QShowEvent* pEvent) override;
  void keyPressEvent(QKeyEvent* pEvent) override;

 private:
  // Each page takes and checks its controls, the shown page first.
  bool ValidatePages();
  void OnPageModified();

  IOptionsTarget* m_pTarget;
  QTabWidget* m_pTabs;
  QPushButton* m_pApply;
};

// The Options command: loads the settings, runs the sheet on nPage with the
// target's busy mark set, applies on OK and lets the views redraw. Returns
// IDOK or IDCANCEL.
int ShowOptions(IOptionsTarget& target, QWidget* pParent, int nPage = 0);
