/*
 * Runs the tabbed options dialog and carries settings between storage, the pages' members and
 * their controls. ShowOptions loads the settings, SetValues copies them into the members, and
 * EnsureInitDialog later fills a page's controls from them. On OK or Apply, ValidatePages reads
 * the controls back with range checks, GetValues lays the members over freshly loaded settings,
 * and ApplyOptions saves them and informs the target. m_bLoading separates the program's own
 * writes to controls from the user's edits, which enable Apply. Passwords and the autostart entry
 * travel outside the settings record and are handled by separate calls.
 */
#include "dialogs/COptionsPropSheet.h"

#include <qdrawutil.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "DialogOptions.h"
#include "Strings.h"
#include "actions/Keyring.h"
#include "clockhook/ClockLook.h"
#include "dialogs/HelpTopics.h"
#include "dialogs/IOptionsTarget.h"
#include "dialogs/TimeServers.h"
#include "editing/SpanUnits.h"
#include "model/CTime.h"
#include "platform/Autostart.h"
#include "platform/BusyCounter.h"
#include "desktop/MessageBox.h"

using namespace platform;

namespace {

// CClockPage's constructor keeps the address of the returned list while it fills the combos, so
// this must be a lasting object and not a temporary.
const QStringList& DatePictures()
{
  static const QStringList list = {
      QStringLiteral("ddd, M/d "),      QStringLiteral("M/d/yyyy "),
      QStringLiteral("M/d/yy "),        QStringLiteral("dd-MMM-yy "),
      QStringLiteral("yyyy-MM-dd "),    QStringLiteral("dddd, MMMM dd, yyyy "),
      QStringLiteral("MMMM dd, yyyy "), QStringLiteral("dd MMMM, yyyy "),
  };
  return list;
}

const QStringList& TimePictures()
{
  static const QStringList list = {QStringLiteral("h:mm"), QStringLiteral("h:mm:ss tt"),
                                   QStringLiteral("hh:mm:ss tt"), QStringLiteral("H:mm:ss"),
                                   QStringLiteral("HH:mm:ss")};
  return list;
}

// Limits the spin button alone. Text typed into the field is checked by the DDV calls in
// DoDataExchange, so a changed limit has to be changed in both places. A page without the spin is
// left as it is.
void SetRange(const CPropertyPage* pPage, int nSpin, int nLower, int nUpper)
{
  if (auto* p = pPage->Item<CUpDown>(nSpin))
    p->SetRange(nLower, nUpper);
}

bool IsChecked(const CPropertyPage* pPage, int nId)
{
  auto* p = pPage->Item<QAbstractButton>(nId);
  return p && p->isChecked();
}

// The direct child of pPage that holds w, or null.
QWidget* PageControl(QWidget* pPage, QWidget* w)
{
  while (w && w->parentWidget() != pPage) w = w->parentWidget();
  return w;
}

}  // namespace

// ---------------------------------------------------------------------------

CPropertyPage::CPropertyPage(const DlgTemplate& tmpl, QWidget* pParent)
    : QWidget(pParent)
{
  // The controls must exist before the loop below and WatchControls look for them, as both search
  // the page's present children. A control added later would not enable Apply.
  BuildDialog(this, tmpl);
  // Qt completes typed text from the list, ignoring case: "HH" would become
  // "hh:mm:ss tt". The classic combo takes what is typed.
  for (auto* p : findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)) {
    if (p->isEditable()) {
      p->setCompleter(nullptr);
      p->setInsertPolicy(QComboBox::NoInsert);
    }
  }
  WatchControls();
}

// Buttons are watched through clicked, which setChecked does not emit, so filling a page cannot
// trigger it. The text and index signals do fire when the program sets a value, and for them
// OnPageChanged relies on m_bLoading.
void CPropertyPage::WatchControls()
{
  for (QObject* o : children()) {
    if (auto* p = qobject_cast<QCheckBox*>(o))
      connect(p, &QAbstractButton::clicked, this, &CPropertyPage::OnPageChanged);
    else if (auto* p = qobject_cast<QRadioButton*>(o))
      connect(p, &QAbstractButton::clicked, this, &CPropertyPage::OnPageChanged);
    else if (auto* p = qobject_cast<QLineEdit*>(o))
      connect(p, &QLineEdit::textChanged, this, &CPropertyPage::OnPageChanged);
    else if (auto* p = qobject_cast<QComboBox*>(o)) {
      connect(p, &QComboBox::currentIndexChanged, this, &CPropertyPage::OnPageChanged);
      if (p->isEditable())
        connect(p, &QComboBox::editTextChanged, this, &CPropertyPage::OnPageChanged);
    }
  }
}

// Runs DoDataExchange in one direction: false fills the controls from the members, true reads and
// checks them. The number of the control last exchanged is kept on failure so that ValidatePages
// can put the focus there; 0 means success. After a failed read some members may already hold new
// values, since the exchange goes field by field.
bool CPropertyPage::UpdateData(bool bSaveAndValidate)
{
  // EnsureInitDialog has m_bLoading set already when OnInitDialog calls this. Restoring the
  // earlier value instead of clearing it keeps the flag set for the lists and ranges filled
  // afterwards, which could otherwise mark the page as modified.
  const bool bWasLoading = m_bLoading;
  if (!bSaveAndValidate)
    m_bLoading = true;
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(dx);
  m_bLoading = bWasLoading;
  m_nFailedControl = dx.Failed() ? dx.LastControl() : 0;
  return !dx.Failed();
}

// Fills the controls once in the page's life. DoModal, showEvent and ValidatePages all call it,
// and a second filling would overwrite what the user has typed with the members' older values.
void CPropertyPage::EnsureInitDialog()
{
  if (m_bInitDone)
    return;
  m_bInitDone = true;
  m_bLoading = true;
  OnInitDialog();
  m_bLoading = false;
}

bool CPropertyPage::OnInitDialog()
{
  UpdateData(false);
  return true;
}

// Clearing the flag sends no signal: one unmodified page says nothing about the others, so
// ApplyOptions disables the Apply button itself after clearing all pages.
void CPropertyPage::SetModified(bool bModified)
{
  m_bModified = bModified;
  if (bModified)
    emit PageChanged();
}

void CPropertyPage::OnPageChanged()
{
  if (!m_bLoading)
    SetModified(true);
}

bool CPropertyPage::event(QEvent* pEvent)
{
  // The caption's context-help button: a click on a control opens its topic.
  if (pEvent->type() == QEvent::WhatsThis) {
    const auto* pHelp = static_cast<QHelpEvent*>(pEvent);
    bool bId = false;
    // childAt returns the innermost widget, such as the line edit inside an editable combo.
    // PageControl climbs from there to the page's direct child, whose object name is the control
    // number. A click beside the controls, or on one without a numeric name, leaves nId at 0 or
    // bId false and opens the general options topic.
    const int nId = [&] {
      QWidget* w = PageControl(this, childAt(pHelp->pos()));
      return w ? w->objectName().toInt(&bId) : 0;
    }();
    OpenHelpTopic(this, bId && nId > 0 ? HELP_CONTEXT_CONTROL + nId : HELP_TOPIC_OPTIONS);
    return true;
  }
  return QWidget::event(pEvent);
}

// ---------------------------------------------------------------------------

CGeneralPage::CGeneralPage(QWidget* pParent) : CPropertyPage(g_dlgOptionsGeneral, pParent) {}

void CGeneralPage::SetValues(const CAlarmRegValues& v)
{
  m_bStartMinimized = v.m_bStartMinimized;
  m_bAutoMinimize = v.m_bAutoMinimize;
  m_bAutoDelete = v.m_bAutoDelete;
  m_bCycleSound = v.m_bCycleSound;
  m_bAlwaysOnTop = v.m_bAlwaysOnTop;
  m_bOpenToCal = v.m_bOpenToCal;
  m_nDefRemindAmt = static_cast<unsigned>(v.m_nDefRemindAmt);
  m_nDefRemindUnits = v.m_nDefRemindUnits;
  m_nDefCountdownAmt = static_cast<unsigned>(v.m_nDefCountdownAmt);
  m_nDefCountdownUnits = v.m_nDefCountdownUnits;
  m_strTimeServer = v.m_strTimeServer;
  m_strSMTPServer = v.m_strSMTPServer;
  m_strEmailAddress = v.m_strEmailAddress;
  m_bTrayIcon = v.m_bTrayIcon;
  m_bNotifications = v.m_bNotifications;
  // Autostart is read from the system and not from the settings, and GetValues accordingly leaves
  // it out; ApplyStartAtLogin writes it back.
  m_bStartAtLogin = platform::IsAutostartEnabled();
  // A stored port outside the range is pulled to the nearest end, so 0 becomes 1 and 70000 becomes
  // 65535. The security value is an index into the three combo entries filled in OnInitDialog,
  // hence 0 to 2.
  m_nSMTPPort = static_cast<unsigned>(std::clamp(v.m_nSMTPPort, 1, 65535));
  m_nSMTPSecurity = std::clamp(v.m_nSMTPSecurity, 0, 2);
  m_bSMTPLogin = v.m_bSMTPLogin;
  m_strSMTPUser = v.m_strSMTPUser;
  m_bSMTPAllowPlainLogin = v.m_bSMTPAllowPlainLogin;
}

void CGeneralPage::GetValues(CAlarmRegValues& v) const
{
  v.m_bStartMinimized = m_bStartMinimized;
  v.m_bAutoMinimize = m_bAutoMinimize;
  v.m_bAutoDelete = m_bAutoDelete;
  v.m_bCycleSound = m_bCycleSound;
  v.m_bAlwaysOnTop = m_bAlwaysOnTop;
  v.m_bOpenToCal = m_bOpenToCal;
  v.m_nDefRemindAmt = static_cast<std::int32_t>(m_nDefRemindAmt);
  v.m_nDefRemindUnits = m_nDefRemindUnits;
  v.m_nDefCountdownAmt = static_cast<std::int32_t>(m_nDefCountdownAmt);
  v.m_nDefCountdownUnits = m_nDefCountdownUnits;
  v.m_strTimeServer = m_strTimeServer;
  v.m_strSMTPServer = m_strSMTPServer;
  v.m_strEmailAddress = m_strEmailAddress;
  v.m_bTrayIcon = m_bTrayIcon;
  v.m_bNotifications = m_bNotifications;
  v.m_nSMTPPort = static_cast<std::int32_t>(m_nSMTPPort);
  v.m_nSMTPSecurity = m_nSMTPSecurity;
  v.m_bSMTPLogin = m_bSMTPLogin;
  v.m_strSMTPUser = m_strSMTPUser;
  v.m_bSMTPAllowPlainLogin = m_bSMTPAllowPlainLogin;
}

void CGeneralPage::ApplyStartAtLogin()
{
  if (m_bStartAtLogin == platform::IsAutostartEnabled())
    return;
  if (platform::SetAutostart(m_bStartAtLogin, QCoreApplication::applicationFilePath()))
    return;
  platform::MessageBox(
      this,
      (m_bStartAtLogin ? QCoreApplication::translate("COptionsPropSheet",
                                                     "Unable to write the autostart entry %1.")
                       : QCoreApplication::translate("COptionsPropSheet",
                                                     "Unable to remove the autostart entry %1."))
          .arg(QDir::toNativeSeparators(platform::AutostartEntryPath())),
      QString(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
  // After a failure the real state is read back, so that the box shows what is in force and a
  // later Apply does not repeat the attempt unless the user changes the box again.
  m_bStartAtLogin = platform::IsAutostartEnabled();
  if (auto* pBox = Item<QAbstractButton>(IDC_GEN_AUTOSTART)) {
    const QSignalBlocker block(pBox);
    pBox->setChecked(m_bStartAtLogin);
  }
}

void CGeneralPage::EnableLogin()
{
  // The box is read directly because m_bSMTPLogin is still the old value while the click is being
  // handled.
  const bool bLogin = IsChecked(this, IDC_GEN_SMTPLOGIN);
  for (int nId : {IDC_GEN_SMTPUSER, IDC_GEN_SMTPPASSWORD, IDC_GEN_SMTPPLAINLOGIN}) {
    if (QWidget* p = GetDlgItem(nId))
      p->setEnabled(bLogin);
  }
}

// Expects the members filled by UpdateData(true). An empty field means that the stored password
// stays, not that it is to be removed, as the field's placeholder says.
void CGeneralPage::StorePassword()
{
  if (!m_bSMTPLogin || m_strSMTPPassword.isEmpty())
    return;
  QString strError;
  const KeyringResult r =
      WriteSmtpPassword(m_strSMTPUser, m_strSMTPServer, m_strSMTPPassword, strError);
  if (r != KeyringResult::Ok) {
    SetSessionSmtpPassword(m_strSMTPUser, m_strSMTPServer, m_strSMTPPassword);
    MessageBox(this,
               QCoreApplication::translate(
                   "COptionsPropSheet",
                   "The password could not be stored in the keyring (%1). It is kept "
                   "until the program ends and must be typed again after that.")
                   .arg(strError),
               LoadString(AFX_IDS_APP_TITLE), MB_OK | MB_ICONEXCLAMATION);
  }
  // Both copies of the password go. Were the field left filled, the next UpdateData(true) would
  // read it back and store it again. clear() emits textChanged, so m_bLoading is raised around it
  // to keep an applied page from counting as edited.
  m_strSMTPPassword.clear();
  if (auto* p = Item<QLineEdit>(IDC_GEN_SMTPPASSWORD)) {
    const bool bWasLoading = m_bLoading;
    m_bLoading = true;
    p->clear();
    m_bLoading = bWasLoading;
  }
}

bool CGeneralPage::OnInitDialog()
{
  // Runs before the combos get their entries, so selections set by the exchange do not last; the
  // combos below are given their values again once their lists are filled.
  UpdateData(false);
  SetRange(this, IDC_GEN_REMINDSPIN, 1, 99);
  SetRange(this, IDC_GEN_COUNTDOWNSPIN, 1, 99);
  const std::pair<int, int> units[] = {{IDC_GEN_REMINDUNITS, m_nDefRemindUnits},
                                       {IDC_GEN_COUNTDOWNUNITS, m_nDefCountdownUnits}};
  for (const auto& [nId, nIndex] : units) {
    FillSpanUnits(Item<QComboBox>(nId), nIndex);
  }
  if (auto* p = Item<QComboBox>(IDC_GEN_SMTPSECURITY)) {
    p->clear();
    p->addItems({QCoreApplication::translate("COptionsPropSheet", "None"),
                 QStringLiteral("STARTTLS"), QStringLiteral("TLS")});
    p->setCurrentIndex(m_nSMTPSecurity);
  }
  if (auto* p = Item<QLineEdit>(IDC_GEN_SMTPPASSWORD))
    p->setPlaceholderText(
        QCoreApplication::translate("COptionsPropSheet", "kept in the keyring; type to change"));
  if (auto* p = Item<QAbstractButton>(IDC_GEN_SMTPLOGIN))
    connect(p, &QAbstractButton::clicked, this, [this] { EnableLogin(); });
  EnableLogin();
  if (auto* p = Item<QComboBox>(IDC_GEN_TIMESERVER)) {
    p->clear();
    p->addItems(TimeServerList());
    // The stored name stays as typed even when the list lacks it; an empty
    // one shows the list's first entry.
    p->setEditText(m_strTimeServer.isEmpty() ? TimeServerList().first() : m_strTimeServer);
  }
  return true;
}

// One list serves both directions, and its order matters: a DDV check must directly follow the
// DDX_Text of its field, since a failure is reported for the control exchanged last. Reminder and
// countdown amounts take 1 to 99, so 0 or 100 keeps the sheet open.
void CGeneralPage::DoDataExchange(CDataExchange& dx)
{
  DDX_Check(dx, IDC_GEN_STARTMIN, m_bStartMinimized);
  DDX_Check(dx, IDC_GEN_AUTOMINIMIZE, m_bAutoMinimize);
  DDX_Check(dx, IDC_GEN_AUTODELETE, m_bAutoDelete);
  DDX_Check(dx, IDC_GEN_CYCLESOUND, m_bCycleSound);
  DDX_Check(dx, IDC_GEN_STAYONTOP, m_bAlwaysOnTop);
  DDX_Check(dx, IDC_GEN_OPENTOCAL, m_bOpenToCal);
  DDX_Text(dx, IDC_GEN_REMINDAMT, m_nDefRemindAmt);
  DDV_MinMaxUInt(dx, m_nDefRemindAmt, 1, 99);
  DDX_CBIndex(dx, IDC_GEN_REMINDUNITS, m_nDefRemindUnits);
  DDX_Text(dx, IDC_GEN_COUNTDOWNAMT, m_nDefCountdownAmt);
  DDV_MinMaxUInt(dx, m_nDefCountdownAmt, 1, 99);
  DDX_CBIndex(dx, IDC_GEN_COUNTDOWNUNITS, m_nDefCountdownUnits);
  DDX_Text(dx, IDC_GEN_TIMESERVER, m_strTimeServer);
  DDX_Text(dx, IDC_GEN_SMTPSERVER, m_strSMTPServer);
  DDX_Text(dx, IDC_GEN_EMAIL, m_strEmailAddress);
  DDX_Check(dx, IDC_GEN_TRAYICON, m_bTrayIcon);
  DDX_Check(dx, IDC_GEN_NOTIFICATIONS, m_bNotifications);
  DDX_Check(dx, IDC_GEN_AUTOSTART, m_bStartAtLogin);
  DDX_Text(dx, IDC_GEN_SMTPPORT, m_nSMTPPort);
  DDV_MinMaxUInt(dx, m_nSMTPPort, 1, 65535);
  DDX_CBIndex(dx, IDC_GEN_SMTPSECURITY, m_nSMTPSecurity);
  DDX_Check(dx, IDC_GEN_SMTPLOGIN, m_bSMTPLogin);
  DDX_Text(dx, IDC_GEN_SMTPUSER, m_strSMTPUser);
  // SetValues does not set this member, so the field starts empty and a stored password is not
  // shown.
  DDX_Text(dx, IDC_GEN_SMTPPASSWORD, m_strSMTPPassword);
  DDX_Check(dx, IDC_GEN_SMTPPLAINLOGIN, m_bSMTPAllowPlainLogin);
}

// ---------------------------------------------------------------------------

CDatePage::CDatePage(QWidget* pParent) : CPropertyPage(g_dlgOptionsDate, pParent) {}

void CDatePage::SetValues(const CAlarmRegValues& v)
{
  m_nDateFormat = v.m_nDateFormat;
}

void CDatePage::GetValues(CAlarmRegValues& v) const
{
  v.m_nDateFormat = m_nDateFormat;
}

void CDatePage::DoDataExchange(CDataExchange& dx)
{
  DDX_Radio(dx, IDC_DATE_LONG, m_nDateFormat);
}

CTimePage::CTimePage(QWidget* pParent) : CPropertyPage(g_dlgOptionsTime, pParent) {}

void CTimePage::SetValues(const CAlarmRegValues& v)
{
  m_nTimeFormat = v.m_nTimeFormat;
}

void CTimePage::GetValues(CAlarmRegValues& v) const
{
  v.m_nTimeFormat = m_nTimeFormat;
}

void CTimePage::DoDataExchange(CDataExchange& dx)
{
  DDX_Radio(dx, IDC_TIME_SYSTEM, m_nTimeFormat);
}

// ---------------------------------------------------------------------------

platform::CustomColors CClockPage::s_customColors{};

CClockPage::CClockPage(QWidget* pParent) : CPropertyPage(g_dlgOptionsClock, pParent)
{
  platform::SetControlName(GetDlgItem(IDC_CLK_PREVIEW), tr("Preview"));
  // The picture lists are part of the page, as the template's list data was.
  m_bLoading = true;
  // WatchControls has already connected these combos in the base constructor. Adding the first
  // entry to an empty combo moves its index from -1 to 0 and would report an edit, hence the flag
  // around the loop.
  const std::pair<int, const QStringList*> lists[] = {{IDC_CLK_DATEFORMAT, &DatePictures()},
                                                      {IDC_CLK_TIMEFORMAT, &TimePictures()}};
  for (const auto& [nId, pList] : lists) {
    if (auto* p = Item<QComboBox>(nId)) {
      p->addItems(*pList);
      // The edit's focus goes through the combo, so that is where it leaves.
      p->installEventFilter(this);
    }
  }
  m_bLoading = false;

  if (auto* p = Item<QAbstractButton>(IDC_CLK_TIMEFIRST))
    connect(p, &QAbstractButton::clicked, this, [this] { DrawPreview(); });
  for (int nId : {IDC_CLK_SYSFONT, IDC_CLK_TRANSPARENT}) {
    if (auto* p = Item<QAbstractButton>(nId))
      connect(p, &QAbstractButton::clicked, this, [this] {
        EnableButtons();
        DrawPreview();
      });
  }
  if (auto* p = Item<QAbstractButton>(IDC_CLK_FONT))
    connect(p, &QAbstractButton::clicked, this, [this] { OnFont(); });
  if (auto* p = Item<QAbstractButton>(IDC_CLK_BACKGROUND))
    connect(p, &QAbstractButton::clicked, this, [this] { OnBackground(); });
}

// The font and the two colours have no control that holds them on the page: from here on they
// change through the OnFont and OnBackground pickers, not through DoDataExchange.
void CClockPage::SetValues(const CAlarmRegValues& v)
{
  m_strClDateFormat = v.m_strClDateFormat;
  m_strClTimeFormat = v.m_strClTimeFormat;
  m_bTimeFirst = v.m_bTimeFirst;
  m_strFaceName = v.m_strFaceName;
  m_nFontWeight = v.m_nFontWeight;
  m_byItalic = v.m_byItalic;
  m_byCharSet = v.m_byCharSet;
  m_nPointSize = v.m_nPointSize;
  m_crFontColor = v.m_crFontColor;
  m_crFontBkColor = v.m_crFontBkColor;
  m_bNoFontBkColor = v.m_bNoFontBkColor;
  m_bSysFont = v.m_bSysFont;
  m_nExtraClockWidth = v.m_nExtraClockWidth;
  m_nVDiff = v.m_nVDiff;
  m_nExtraClockHeight = v.m_nExtraClockHeight;
}

void CClockPage::GetValues(CAlarmRegValues& v) const
{
  v.m_strClDateFormat = m_strClDateFormat;
  v.m_strClTimeFormat = m_strClTimeFormat;
  v.m_bTimeFirst = m_bTimeFirst;
  v.m_strFaceName = m_strFaceName;
  v.m_nFontWeight = m_nFontWeight;
  v.m_byItalic = m_byItalic;
  v.m_byCharSet = m_byCharSet;
  v.m_nPointSize = m_nPointSize;
  v.m_crFontColor = m_crFontColor;
  v.m_crFontBkColor = m_crFontBkColor;
  v.m_bNoFontBkColor = m_bNoFontBkColor;
  v.m_bSysFont = m_bSysFont;
  v.m_nExtraClockWidth = m_nExtraClockWidth;
  v.m_nVDiff = m_nVDiff;
  v.m_nExtraClockHeight = m_nExtraClockHeight;
}

bool CClockPage::OnInitDialog()
{
  UpdateData(false);
  SetRange(this, IDC_CLK_EXTRAWIDTHSPIN, 0, 100);
  SetRange(this, IDC_CLK_EXTRAHEIGHTSPIN, 0, 50);
  SetRange(this, IDC_CLK_VDIFFSPIN, -20, 20);
  EnableButtons();
  return true;
}

void CClockPage::DoDataExchange(CDataExchange& dx)
{
  // Editable combos exchange their typed text: a stored picture is shown as
  // it is, never replaced by a list entry it happens to begin.
  DDX_Text(dx, IDC_CLK_DATEFORMAT, m_strClDateFormat);
  DDV_MaxChars(dx, m_strClDateFormat, 80);
  DDX_Text(dx, IDC_CLK_TIMEFORMAT, m_strClTimeFormat);
  DDV_MaxChars(dx, m_strClTimeFormat, 80);
  DDX_Check(dx, IDC_CLK_TIMEFIRST, m_bTimeFirst);
  DDX_Check(dx, IDC_CLK_TRANSPARENT, m_bNoFontBkColor);
  DDX_Check(dx, IDC_CLK_SYSFONT, m_bSysFont);
  // The limits repeat those of the spins set in OnInitDialog. Of the three numbers only m_nVDiff
  // may be negative: -20 passes and -21 is refused.
  DDX_Text(dx, IDC_CLK_EXTRAWIDTH, m_nExtraClockWidth);
  DDV_MinMaxInt(dx, m_nExtraClockWidth, 0, 100);
  DDX_Text(dx, IDC_CLK_VDIFF, m_nVDiff);
  DDV_MinMaxInt(dx, m_nVDiff, -20, 20);
  DDX_Text(dx, IDC_CLK_EXTRAHEIGHT, m_nExtraClockHeight);
  DDV_MinMaxInt(dx, m_nExtraClockHeight, 0, 50);
}

void CClockPage::EnableButtons()
{
  if (auto* p = GetDlgItem(IDC_CLK_FONT))
    p->setEnabled(!IsChecked(this, IDC_CLK_SYSFONT));
  if (auto* p = GetDlgItem(IDC_CLK_BACKGROUND))
    p->setEnabled(!IsChecked(this, IDC_CLK_TRANSPARENT));
}

void CClockPage::DrawPreview()
{
  // Only what the preview shows, and without the checks: a half-typed
  // number elsewhere on the page must not raise a message at every redraw.
  m_strClDateFormat = GetDlgItemText(this, IDC_CLK_DATEFORMAT);
  m_strClTimeFormat = GetDlgItemText(this, IDC_CLK_TIMEFORMAT);
  m_bTimeFirst = IsChecked(this, IDC_CLK_TIMEFIRST);
  m_bNoFontBkColor = IsChecked(this, IDC_CLK_TRANSPARENT);
  m_bSysFont = IsChecked(this, IDC_CLK_SYSFONT);
  // Repaints later through the event loop; paintEvent then works from the members just read. They
  // are unchecked here, and ValidatePages reads the fields again with checks before anything is
  // saved.
  update(PreviewRect());
}

QString CClockPage::PreviewText() const
{
  return clockhook::FormatClockText(CTime::GetCurrentTime().GetTime(), m_strClDateFormat,
                                    m_strClTimeFormat, m_bTimeFirst);
}

QFont CClockPage::PreviewFont() const
{
  if (m_bSysFont)
    return QApplication::font();
  clockhook::CClockLook look;
  look.m_bSysFont = false;
  look.m_strFaceName = m_strFaceName;
  look.m_nFontWeight = m_nFontWeight;
  look.m_byItalic = m_byItalic;
  look.m_byCharSet = m_byCharSet;
  look.m_nPointSize = m_nPointSize;
  QFont font = clockhook::ClockFont(look);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

QColor CClockPage::PreviewBackground() const
{
  return m_bNoFontBkColor ? palette().color(QPalette::Button)
                          : clockhook::ColorFromRef(m_crFontBkColor);
}

QRect CClockPage::PreviewRect() const
{
  QWidget* p = GetDlgItem(IDC_CLK_PREVIEW);
  return p ? p->geometry() : QRect();
}

void CClockPage::paintEvent(QPaintEvent* pEvent)
{
  CPropertyPage::paintEvent(pEvent);
  // The preview is painted on the page itself at the place of the preview control. An absent
  // control gives an empty rectangle and nothing is drawn.
  const QRect r = PreviewRect();
  if (r.isEmpty())
    return;
  QPainter painter(this);
  painter.fillRect(r, PreviewBackground());
  painter.setFont(PreviewFont());
  painter.setPen(clockhook::ColorFromRef(m_crFontColor));
  painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, PreviewText());
  qDrawWinPanel(&painter, r, palette(), true, nullptr);
}

bool CClockPage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
  // Typing in a picture combo does not redraw at each key; the preview catches up when the focus
  // leaves. The event is passed on, so the combo handles it as usual.
  if (pEvent->type() == QEvent::FocusOut && qobject_cast<QComboBox*>(pWatched))
    DrawPreview();
  return CPropertyPage::eventFilter(pWatched, pEvent);
}

void CClockPage::OnFont()
{
  // The picker works on a copy, so cancelling it leaves the members untouched. OnPageChanged has
  // to be called by hand below, since no watched control changes.
  platform::FontChoice choice;
  choice.strFaceName = m_strFaceName;
  choice.nWeight = m_nFontWeight;
  choice.bItalic = m_byItalic != 0;
  choice.byCharSet = m_byCharSet;
  choice.nPointSize = m_nPointSize;
  choice.crColor = m_crFontColor;
  if (!platform::ChooseFont(this, choice))
    return;
  OnPageChanged();
  m_strFaceName = choice.strFaceName;
  m_nFontWeight = choice.nWeight;
  m_byItalic = choice.bItalic ? 1 : 0;
  m_byCharSet = choice.byCharSet;
  m_nPointSize = choice.nPointSize;
  m_crFontColor = choice.crColor;
  DrawPreview();
}

void CClockPage::OnBackground()
{
  // Again a copy, taken over on success alone. s_customColors belongs to the class, so it outlasts
  // the sheet and is handed to the picker again next time.
  std::uint32_t cr = m_crFontBkColor;
  if (!platform::ChooseColor(this, cr, s_customColors))
    return;
  OnPageChanged();
  m_crFontBkColor = cr;
  DrawPreview();
}

// ---------------------------------------------------------------------------

// A day at most between syncs.
constexpr unsigned kMaxSyncMinutes = 24 * 60;

CCalendarPage::CCalendarPage(QWidget* pParent) : CPropertyPage(g_dlgOptionsCalendar, pParent) {}

void CCalendarPage::SetValues(const CAlarmRegValues& v)
{
  m_strUrl = v.m_strCalDavUrl;
  m_strUser = v.m_strCalDavUser;
  // At most 1440 minutes: a stored 2000 becomes 1440 and a negative value 0, which also keeps the
  // cast to unsigned from wrapping round to a huge number.
  m_nMinutes = static_cast<unsigned>(
      std::clamp(v.m_nCalDavSyncMinutes, 0, static_cast<int>(kMaxSyncMinutes)));
}

void CCalendarPage::GetValues(CAlarmRegValues& v) const
{
  // Blanks around a pasted address or name are dropped on saving. StorePassword trims the same
  // way, so that the password is filed under the same user and address as the settings name.
  v.m_strCalDavUrl = m_strUrl.trimmed();
  v.m_strCalDavUser = m_strUser.trimmed();
  v.m_nCalDavSyncMinutes = static_cast<std::int32_t>(m_nMinutes);
}

bool CCalendarPage::OnInitDialog()
{
  UpdateData(false);
  SetRange(this, IDC_CAL_MINUTESSPIN, 0, static_cast<int>(kMaxSyncMinutes));
  if (auto* p = Item<QLineEdit>(IDC_CAL_URL))
    p->setPlaceholderText(QStringLiteral("https://calendar.example.org/dav/"));
  if (auto* p = Item<QLineEdit>(IDC_CAL_PASSWORD))
    p->setPlaceholderText(
        QCoreApplication::translate("COptionsPropSheet", "kept in the keyring; type to change"));
  return true;
}

void CCalendarPage::DoDataExchange(CDataExchange& dx)
{
  DDX_Text(dx, IDC_CAL_URL, m_strUrl);
  DDX_Text(dx, IDC_CAL_USER, m_strUser);
  DDX_Text(dx, IDC_CAL_PASSWORD, m_strPassword);
  DDX_Text(dx, IDC_CAL_MINUTES, m_nMinutes);
  DDV_MinMaxUInt(dx, m_nMinutes, 0, kMaxSyncMinutes);
}

void CCalendarPage::StorePassword()
{
  const QString strUrl = m_strUrl.trimmed();
  const QString strUser = m_strUser.trimmed();
  // Without a user or an address there is nothing to file the password under, and it then stays in
  // the field. An empty password means no change.
  if (m_strPassword.isEmpty() || strUser.isEmpty() || strUrl.isEmpty())
    return;
  QString strError;
  if (WriteCalDavPassword(strUser, strUrl, m_strPassword, strError) == KeyringResult::Ok) {
    // The sync looks in memory first: an older one typed in this run must not win.
    SetSessionCalDavPassword(strUser, strUrl, m_strPassword);
  } else {
    SetSessionCalDavPassword(strUser, strUrl, m_strPassword);
    MessageBox(this,
               QCoreApplication::translate(
                   "COptionsPropSheet",
                   "The password could not be stored in the keyring (%1). It is kept "
                   "until the program ends and must be typed again after that.")
                   .arg(strError),
               LoadString(AFX_IDS_APP_TITLE), MB_OK | MB_ICONEXCLAMATION);
  }
  m_strPassword.clear();
  if (auto* p = Item<QLineEdit>(IDC_CAL_PASSWORD)) {
    const bool bWasLoading = m_bLoading;
    m_bLoading = true;
    p->clear();
    m_bLoading = bWasLoading;
  }
}

// ---------------------------------------------------------------------------

COptionsPropSheet::COptionsPropSheet(const QString& strCaption, QWidget* pParent, int nStartPage,
                                     IOptionsTarget* pTarget)
    : QDialog(pParent), m_pTarget(pTarget)
{
  setWindowTitle(strCaption);
  setWindowFlag(Qt::WindowContextHelpButtonHint, true);

  m_pTabs = new QTabWidget(this);
  m_pGeneral = new CGeneralPage;
  m_pDate = new CDatePage;
  m_pTime = new CTimePage;
  m_pClock = new CClockPage;
  m_pCalendar = new CCalendarPage;
  // GetPage returns the members, so the pages must be created above. Its numbers are also the tab
  // positions, which SetActivePage and ValidatePages rely on. addTab gives the page a parent
  // within the sheet, so no page needs deleting here.
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* p = GetPage(i);
    m_pTabs->addTab(p, p->windowTitle());
    connect(p, &CPropertyPage::PageChanged, this, &COptionsPropSheet::OnPageModified);
  }

  auto* pButtons = new QHBoxLayout;
  pButtons->addStretch(1);
  const std::pair<int, const char*> buttons[] = {
      {IDOK, QT_TRANSLATE_NOOP("COptionsPropSheet", "OK")},
      {IDCANCEL, QT_TRANSLATE_NOOP("COptionsPropSheet", "Cancel")},
      {ID_APPLY_NOW, QT_TRANSLATE_NOOP("COptionsPropSheet", "&Apply")},
      {ID_HELP, QT_TRANSLATE_NOOP("COptionsPropSheet", "Help")}};
  for (const auto& [nId, pszText] : buttons) {
    auto* b = new QPushButton(QCoreApplication::translate("COptionsPropSheet", pszText), this);
    b->setObjectName(QString::number(nId));
    // Push buttons in a dialog are autoDefault unless told otherwise and would take over Enter
    // when focused; this keeps the key with OK.
    b->setAutoDefault(nId == IDOK);
    b->setDefault(nId == IDOK);
    pButtons->addWidget(b);
  }
  m_pApply = Button(ID_APPLY_NOW);
  m_pApply->setEnabled(false);
  connect(Button(IDOK), &QPushButton::clicked, this, &COptionsPropSheet::accept);
  connect(Button(IDCANCEL), &QPushButton::clicked, this, &COptionsPropSheet::reject);
  connect(m_pApply, &QPushButton::clicked, this, [this] { ApplyOptions(); });
  connect(Button(ID_HELP), &QPushButton::clicked, this,
          [this] { OpenHelpTopic(this, HELP_TOPIC_OPTIONS); });

  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(m_pTabs);
  pLayout->addLayout(pButtons);
  pLayout->setSizeConstraint(QLayout::SetFixedSize);

  SetActivePage(nStartPage);
}

CPropertyPage* COptionsPropSheet::GetPage(int nPage) const
{
  switch (nPage) {
    case 0:
      return m_pGeneral;
    case 1:
      return m_pDate;
    case 2:
      return m_pTime;
    case 3:
      return m_pClock;
    case 4:
      return m_pCalendar;
    default:
      return nullptr;
  }
}

int COptionsPropSheet::GetActiveIndex() const
{
  return m_pTabs->currentIndex();
}

void COptionsPropSheet::SetActivePage(int nPage)
{
  if (nPage >= 0 && nPage < GetPageCount())
    m_pTabs->setCurrentIndex(nPage);
}

QPushButton* COptionsPropSheet::Button(int nId) const
{
  // Direct children only, so that a page control with the same number is not mistaken for a sheet
  // button.
  return findChild<QPushButton*>(QString::number(nId), Qt::FindDirectChildrenOnly);
}

void COptionsPropSheet::SetValues(const CAlarmRegValues& values)
{
  // Has to come before the sheet is shown: EnsureInitDialog fills the controls once, and values
  // set after that would not appear in them.
  for (int i = 0; i < GetPageCount(); ++i) GetPage(i)->SetValues(values);
}

void COptionsPropSheet::GetValues(CAlarmRegValues& values) const
{
  for (int i = 0; i < GetPageCount(); ++i) GetPage(i)->GetValues(values);
}

int COptionsPropSheet::DoModal()
{
  // A test's modal hook may answer without showing the sheet; it must still
  // find the pages filled.
  for (int i = 0; i < GetPageCount(); ++i) GetPage(i)->EnsureInitDialog();
  // QDialog::Rejected is 0 while IDCANCEL is 2, so the result is translated. Anything but Accepted
  // counts as Cancel.
  return RunModal(*this) == QDialog::Accepted ? IDOK : IDCANCEL;
}

void COptionsPropSheet::showEvent(QShowEvent* pEvent)
{
  for (int i = 0; i < GetPageCount(); ++i) GetPage(i)->EnsureInitDialog();
  QDialog::showEvent(pEvent);
}

void COptionsPropSheet::keyPressEvent(QKeyEvent* pEvent)
{
  if (pEvent->key() == Qt::Key_F1 && pEvent->modifiers() == Qt::NoModifier) {
    OpenHelpTopic(this, HELP_TOPIC_OPTIONS);
    return;
  }
  // Ctrl+Tab turns the page wherever the focus is in the sheet; the tab
  // widget sees it by itself only while the focus is on a page.
  if ((pEvent->key() == Qt::Key_Tab || pEvent->key() == Qt::Key_Backtab) &&
      (pEvent->modifiers() & Qt::ControlModifier)) {
    QCoreApplication::sendEvent(m_pTabs, pEvent);
    return;
  }
  QDialog::keyPressEvent(pEvent);
}

void COptionsPropSheet::OnPageModified()
{
  m_pApply->setEnabled(true);
}

// Reads the controls of every page into the members and stops at the first page that fails. Pages
// the user never opened are read too, because GetValues takes its data from all of them.
bool COptionsPropSheet::ValidatePages()
{
  // The visible page goes first, so that its errors are reported before those of hidden pages.
  // With page 3 active the order is 3, 0, 1, 2, 4.
  const int nActive = GetActiveIndex();
  std::vector<int> order{nActive};
  for (int i = 0; i < GetPageCount(); ++i)
    if (i != nActive)
      order.push_back(i);
  for (int i : order) {
    CPropertyPage* p = GetPage(i);
    // Reading controls that were never filled would replace the members with blanks.
    p->EnsureInitDialog();
    if (!p->UpdateData(true)) {
      // The check focused its field while the page may have been hidden.
      SetActivePage(i);
      if (QWidget* w = p->GetDlgItem(p->FailedControl())) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(w))
          e->selectAll();
        else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
          c->lineEdit()->selectAll();
      }
      return false;
    }
  }
  return true;
}

void COptionsPropSheet::accept()
{
  // A failed check leaves the dialog open, with the focus on the field concerned. Nothing is saved
  // here; ShowOptions does that after the sheet has closed.
  if (ValidatePages())
    QDialog::accept();
}

bool COptionsPropSheet::ApplyOptions()
{
  // Checks again even after accept, which also covers a modal hook that reports Accepted without
  // pressing OK.
  if (!ValidatePages())
    return false;
  // Settings no page shows keep their stored values.
  CAlarmRegValues values;
  LoadSettings(values);
  GetValues(values);
  if (m_pTarget)
    m_pTarget->SetStayOnTop(values.m_bAlwaysOnTop);
  SaveSettings(values);
  // These three calls need the values just read, and each may show a message box. The passwords
  // and the autostart entry are kept apart from the settings record, so a failure here does not
  // undo what SaveSettings has written.
  m_pGeneral->ApplyStartAtLogin();
  m_pGeneral->StorePassword();
  m_pCalendar->StorePassword();
  if (m_pTarget) {
    m_pTarget->ApplySettings(values);
    m_pTarget->SaveAlarms();
    m_pTarget->RefillList();
    m_pTarget->SetDefaultTrayItem(values.m_bOpenToCal);
    m_pTarget->RefreshClock();
  }
  for (int i = 0; i < GetPageCount(); ++i) GetPage(i)->SetModified(false);
  m_pApply->setEnabled(false);
  return true;
}

int ShowOptions(IOptionsTarget& target, QWidget* pParent, int nPage)
{
  CAlarmRegValues values;
  LoadSettings(values);
  COptionsPropSheet sheet(QCoreApplication::translate("COptionsPropSheet", "Options"), pParent,
                          nPage, &target);
  sheet.SetValues(values);
  // The scope lasts to the end of the function, so it covers the dialog, the applying and the
  // final refresh.
  const platform::CBusyScope busy(target.Busy());
  const int nResult = sheet.DoModal();
  if (nResult == IDOK)
    sheet.ApplyOptions();
  // Runs after Cancel too, as Apply may have changed settings before the sheet was cancelled.
  target.UpdateAllViews();
  return nResult;
}
