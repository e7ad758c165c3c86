#include "shell/CMainFrame.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "Strings.h"
#include "model/WindowLayout.h"
#include "platform/Profile.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"

CMainFrame::CMainFrame(CRingloxDoc* pDoc, QWidget* pParent)
    : QMainWindow(pParent), m_pDoc(pDoc), m_pView(new CRingloxView(pDoc, this))
{
  setWindowTitle(LoadString(AFX_IDS_APP_TITLE));
  setCentralWidget(m_pView);
  CLayoutRect rc;
  int nShow = 1;
  LoadWindowPos(rc, nShow, m_nSplit);
  m_nShowCmd = nShow == 3 ? 3 : 1;
  setGeometry(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

CMainFrame::~CMainFrame()
{
  const QRect n = isMaximized() || isMinimized() ? normalGeometry() : geometry();
  SaveWindowPos(CLayoutRect{n.left(), n.top(), n.left() + n.width(), n.top() + n.height()},
                isMaximized() ? 3 : m_nShowCmd, m_nSplit);
}

void CMainFrame::ShowWindow(int nCmdShow)
{
  switch (nCmdShow) {
    case 0:
      hide();
      break;
    case 2:
    case 6:
    case 7:
      showMinimized();
      break;
    case 3:
      showMaximized();
      break;
    case -1:
      if (isMinimized() || !isVisible())
        m_nShowCmd == 3 ? showMaximized() : showNormal();
      else
        show();
      break;
    default:
      showNormal();
      break;
  }
}

void CMainFrame::OnActivationRequest()
{
  ShowWindow(-1);
  raise();
  activateWindow();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* pEvent)
{
  if (pEvent->mimeData()->hasUrls())
    pEvent->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* pEvent)
{
  // As the document framework does: the first dropped file becomes the document.
  const QList<QUrl> urls = pEvent->mimeData()->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile())
    return;
  const QString path = urls.front().toLocalFile();
  if (m_pDoc->OnOpenDocument(path)) {
    m_pDoc->SetPathName(path);
    platform::AddToRecentFileList(path);
  }
  m_pView->FillList(nullptr, 8);
  pEvent->acceptProposedAction();
}
