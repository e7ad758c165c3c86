/*
 * Turns a dialog's static text into a clickable link and opens its target. SubclassDlgItem takes
 * over the static's place, font and text. The first mouse move makes the link hot, and the timer
 * or a leave event ends that through LeaveHot; UpdateColors picks the colour from the hot and
 * opened flags. A left click goes through Open to OpenTarget, which asks the hook or the desktop
 * and answers with a number where above 32 means success. Failures end in a beep and a message
 * box.
 */
#include "dialogs/CHyperLink.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMouseEvent>
#include <QUrl>

#include "desktop/DesktopOpen.h"
#include "desktop/DialogTemplate.h"
#include "desktop/MessageBox.h"

namespace {
std::function<int(const QString&, int)>& OpenHook()
{
  static std::function<int(const QString&, int)> hook;
  return hook;
}

// The shell's failure codes that the message names.
enum : int {
  // Open compares with 32, so 42 counts as success while 2 and 31 count as failures.
  SE_ERR_FNF = 2,
  SE_ERR_NOASSOC = 31,
  kOpenSucceeded = 42,
};
}  // namespace

CHyperLink::CHyperLink(QWidget* pParent) : QLabel(pParent)
{
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  // Without tracking, move events would arrive only while a button is held down, and the link
  // would not turn hot by hovering.
  setMouseTracking(true);
  // The background is the dialog's button-face colour.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  setPalette(pal);
  m_hoverTimer.setInterval(100);
  connect(&m_hoverTimer, &QTimer::timeout, this, &CHyperLink::OnHoverTimer);
  TakeFont();
  UpdateColors();
}

CHyperLink::~CHyperLink()
{
  m_hoverTimer.stop();
}

bool CHyperLink::SubclassDlgItem(int nId, QWidget* pDialog)
{
  auto* pStatic = platform::GetDlgItemAs<QLabel>(pDialog, nId);
  // Once the link carries the number it may be found here itself; the comparison keeps it from
  // deleting itself.
  if (!pStatic || pStatic == this)
    return false;
  setParent(pDialog);
  setGeometry(pStatic->geometry());
  setAlignment(pStatic->alignment());
  setFont(pStatic->font());
  setText(pStatic->text());
  // isHidden and not isVisible: before the dialog is shown its children are not visible, yet not
  // hidden either.
  setVisible(!pStatic->isHidden());
  stackUnder(pStatic);
  delete pStatic;
  setObjectName(QString::number(nId));

  if (m_strTarget.isEmpty())
    m_strTarget = text();
  if (text().isEmpty())
    setText(m_strTarget);
  TakeFont();
  setFont(m_nUnderlineMode == 1 ? m_fontUnderlined : m_fontPlain);
  FitToText();
  setToolTip(m_strTarget);
  UpdateColors();
  return true;
}

void CHyperLink::TakeFont()
{
  m_fontPlain = font();
  m_fontPlain.setUnderline(false);
  m_fontUnderlined = m_fontPlain;
  m_fontUnderlined.setUnderline(true);
}

void CHyperLink::SetTarget(const QString& strTarget)
{
  m_strTarget = strTarget;
  if (text().isEmpty())
    setText(m_strTarget);
  FitToText();
  setToolTip(m_strTarget);
}

void CHyperLink::SetUnderlineMode(int nMode)
{
  if (nMode == m_nUnderlineMode)
    return;
  m_nUnderlineMode = nMode;
  setFont(nMode == 1 || (nMode == -1 && m_bHot) ? m_fontUnderlined : m_fontPlain);
  update();
}

void CHyperLink::SetOpened(bool bOpened)
{
  m_bOpened = bOpened;
  UpdateColors();
}

// Fits the label to one line of text plus its frame and margins. Take a label at x 10, 100 wide,
// with text 60 wide and no frame: centred it starts at 10 + (100 - 60) / 2 = 30, right-aligned at
// 109 + 1 - 60 = 50, otherwise at 10. setTop and setLeft move one edge and keep the other, so the
// height and width have to be set after them.
void CHyperLink::FitToText()
{
  const QSize text = QFontMetrics(m_fontUnderlined).size(Qt::TextSingleLine, this->text());
  const QRect rc = geometry();
  const QRect client = contentsRect();
  const int cx = text.width() + (rc.width() - client.width());
  const int cy = text.height() + (rc.height() - client.height());
  QRect r = rc;
  const Qt::Alignment a = alignment();
  if (a & Qt::AlignVCenter)
    r.setTop(rc.top() + (rc.height() - cy) / 2);
  r.setHeight(cy);
  if (a & Qt::AlignHCenter)
    r.setLeft(rc.left() + (rc.width() - cx) / 2);
  else if (a & Qt::AlignRight)
    r.setLeft(rc.right() + 1 - cx);
  r.setWidth(cx);
  setGeometry(r);
}

QColor CHyperLink::TextColor() const
{
  return palette().color(QPalette::WindowText);
}

void CHyperLink::UpdateColors()
{
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, m_bHot ? m_clrHot : m_bOpened ? m_clrVisited : m_clrNormal);
  setPalette(pal);
  update();
}

void CHyperLink::mouseMoveEvent(QMouseEvent* pEvent)
{
  if (!m_bHot) {
    m_bHot = true;
    if (m_nUnderlineMode == -1)
      setFont(m_fontUnderlined);
    UpdateColors();
    m_hoverTimer.start();
  }
  QLabel::mouseMoveEvent(pEvent);
}

void CHyperLink::OnHoverTimer()
{
  // Looks at the real pointer position, so the hot state also ends when no leave event arrives.
  if (!rect().contains(mapFromGlobal(QCursor::pos())))
    LeaveHot();
}

void CHyperLink::leaveEvent(QEvent* pEvent)
{
  LeaveHot();
  QLabel::leaveEvent(pEvent);
}

void CHyperLink::LeaveHot()
{
  // Stopped before the test because Open clears m_bHot while the timer is still running.
  m_hoverTimer.stop();
  if (!m_bHot)
    return;
  m_bHot = false;
  if (m_nUnderlineMode != 1)
    setFont(m_fontPlain);
  UpdateColors();
  // The underline may reach below the text's box.
  if (parentWidget())
    parentWidget()->update(geometry().adjusted(0, 0, 0, 10));
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* pEvent)
{
  // Releasing outside the link does nothing, so a click can be abandoned by dragging away.
  if (pEvent->button() == Qt::LeftButton && rect().contains(pEvent->position().toPoint()))
    Open();
  QLabel::mouseReleaseEvent(pEvent);
}

void CHyperLink::Open()
{
  m_bHot = false;
  const int nResult = OpenTarget(m_strTarget, 5);
  m_bOpened = nResult > 32;
  if (m_bOpened) {
    SetOpened(true);
  } else {
    UpdateColors();
    QApplication::beep();
    // Nothing to open it with says so as the other openers do.
    if (nResult == SE_ERR_NOASSOC)
      platform::MessageBox(this, platform::NoOpenerText(m_strTarget.trimmed()), QString(),
                           platform::MB_OK | platform::MB_ICONEXCLAMATION);
    else
      ShowOpenError(nResult, this);
  }
}

int CHyperLink::OpenTarget(const QString& strTarget, int nShowCmd)
{
  // The hook gets the target as it stands, before trimming and checks. nShowCmd matters to the
  // hook alone; the desktop path ignores it.
  if (OpenHook())
    return OpenHook()(strTarget, nShowCmd);
  const QString strTrimmed = strTarget.trimmed();
  if (strTrimmed.isEmpty())
    return SE_ERR_FNF;
  const QUrl url = QUrl::fromUserInput(strTrimmed, QString(), QUrl::AssumeLocalFile);
  if (!url.isValid())
    return SE_ERR_FNF;
  // A missing local file is answered with 2 here, without asking the desktop.
  if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
    return SE_ERR_FNF;
  // The desktop says only yes or no; no means nothing would take the target.
  return platform::OpenWithDesktop(url) ? kOpenSucceeded : SE_ERR_NOASSOC;
}

// Without a hook OpenTarget fails with 2 or 31 alone; the other codes can come from a hook or
// another caller. One without a text of its own is shown by number: 6 gives "Unknown Error (6)
// occurred."
QString CHyperLink::OpenErrorText(int nCode)
{
  switch (nCode) {
    case 0:
      return QCoreApplication::translate("CHyperLink",
                                         "The operating system is out\nof memory or resources.");
    case 2:
      return QCoreApplication::translate("CHyperLink", "The specified file was not found.");
    case 3:
      return QCoreApplication::translate("CHyperLink", "The specified path was not found.");
    case 5:
      return QCoreApplication::translate(
          "CHyperLink", "The operating system denied\naccess to the specified file.");
    case 8:
      return QCoreApplication::translate("CHyperLink",
                                         "There was not enough memory to complete the operation.");
    case 11:
      return QCoreApplication::translate(
          "CHyperLink", "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
    case 26:
      return QCoreApplication::translate("CHyperLink", "A sharing violation occurred. ");
    case 27:
      return QCoreApplication::translate("CHyperLink",
                                         "The filename association is\nincomplete or invalid.");
    case 28:
      return QCoreApplication::translate(
          "CHyperLink",
          "The DDE transaction could not\nbe completed because the request timed out.");
    case 29:
      return QCoreApplication::translate("CHyperLink", "The DDE transaction failed.");
    case 30:
      return QCoreApplication::translate(
          "CHyperLink",
          "The DDE transaction could not\nbe completed because other DDE "
          "transactions\nwere being processed.");
    case 31:
      return QCoreApplication::translate(
          "CHyperLink", "There is no application associated\nwith the given filename extension.");
    case 32:
      return QCoreApplication::translate("CHyperLink",
                                         "The specified dynamic-link library was not found.");
    default:
      return QCoreApplication::translate("CHyperLink", "Unknown Error (%1) occurred.").arg(nCode);
  }
}

void CHyperLink::ShowOpenError(int nCode, QWidget* pParent)
{
  platform::MessageBox(pParent,
                       QCoreApplication::translate("CHyperLink", "Unable to open hyperlink:\n\n") +
                           OpenErrorText(nCode),
                       QString(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

void CHyperLink::SetOpenHook(std::function<int(const QString&, int)> hook)
{
  // An empty function makes OpenTarget use the desktop again, for all links, as they share the one
  // hook.
  OpenHook() = std::move(hook);
}
