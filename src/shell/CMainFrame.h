#pragma once
#include <QMainWindow>

class CRingloxDoc;
class CRingloxView;

// The program's one top-level window; it carries the alarm list view and
// remembers its position between runs.
class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  // Creates the list view for the document as the frame's client.
  explicit CMainFrame(CRingloxDoc* pDoc, QWidget* pParent = nullptr);
  ~CMainFrame() override;

  CRingloxDoc* GetActiveDocument() const { return m_pDoc; }
  CRingloxView* GetActiveView() const { return m_pView; }

  // Shows the window by a show command (0 hide, 1 normal, 2 minimised,
  // 3 maximised, -1 normal or restored).
  void ShowWindow(int nCmdShow);
  // A second start of the program asked this one to come up.
  void OnActivationRequest();

  int m_nShowCmd = 1;  // how the window comes back when reopened
  int m_nSplit = 1;

 protected:
  void dragEnterEvent(QDragEnterEvent* pEvent) override;
  void dropEvent(QDropEvent* pEvent) override;

 private:
  CRingloxDoc* m_pDoc;
  CRingloxView* m_pView;
};
