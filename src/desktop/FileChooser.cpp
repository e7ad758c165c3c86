/*
 * Asks for one file to open or save through a QFileDialog. A request goes from GetSaveFileName,
 * which only marks it as a save, to GetOpenFileName; there an installed hook answers at once,
 * otherwise the dialog is built and run through RunModal. The bar-separated filter becomes Qt's
 * list in the same order, so a request can name its executable-only filter by position.
 */
#include "desktop/FileChooser.h"

#include "desktop/MessageBox.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace platform {
namespace {
std::function<QString(const OpenFileRequest&)>& Hook()
{
  static std::function<QString(const OpenFileRequest&)> hook;
  return hook;
}
// Hides the files without the execute bit while its filter is chosen.
class CExecutableFilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;
  // Rows are judged anew only when the state really changes, since invalidateFilter makes the
  // proxy filter its rows again.
  void SetActive(bool bActive)
  {
    if (bActive == m_bActive)
      return;
    m_bActive = bActive;
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int nRow, const QModelIndex& parent) const override
  {
    if (!m_bActive)
      return true;
    auto* pModel = qobject_cast<QFileSystemModel*>(sourceModel());
    if (!pModel)
      return true;
    const QFileInfo info = pModel->fileInfo(pModel->index(nRow, 0, parent));
    // Folders stay listed whatever their permissions, so the user can still walk to a program
    // further down.
    return info.isDir() || info.isExecutable();
  }

 private:
  bool m_bActive = false;
};

}  // namespace

// Labels sit at even positions, their patterns at odd ones; a last label without patterns is
// dropped. "Programs|*.bin;*.*|All|*.*||" gives "Programs (*.bin *)" and "All (*)", then the empty
// label at position 4 ends the loop.
QStringList QtFilters(const QString& strBarFilter)
{
  const QStringList parts = strBarFilter.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty())
      break;  // "||" ends the list
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString t = p.trimmed();
      // "*.*" means every file, as on Windows; to Qt it would hide the names
      // without a dot, which most programs on Linux have.
      if (t == QLatin1String("*.*"))
        patterns << QStringLiteral("*");
      else if (!t.isEmpty())
        patterns << t;
    }
    filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters;
}

std::unique_ptr<QFileDialog> MakeOpenFileDialog(QWidget* pParent, const OpenFileRequest& request)
{
  auto pDlg = std::make_unique<QFileDialog>(pParent, request.strTitle);
  pDlg->setAcceptMode(request.bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  pDlg->setFileMode(request.bMustExist && !request.bSave ? QFileDialog::ExistingFile
                                                         : QFileDialog::AnyFile);
  const QStringList filters = QtFilters(request.strFilter);
  if (request.nExecutableFilter >= 0 && request.nExecutableFilter < filters.size()) {
    // The desktop's own chooser cannot filter by permission.
    pDlg->setOption(QFileDialog::DontUseNativeDialog);
    // Owned by the dialog. The proxy and the combo box looked up below work only with Qt's own
    // dialog, so the option comes first.
    auto* pProxy = new CExecutableFilter(pDlg.get());
    pDlg->setProxyModel(pProxy);
    pDlg->setNameFilters(filters);
    // The filter list: chosen by the user or by selectNameFilter alike.
    if (auto* pTypes = pDlg->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
      QObject::connect(
          pTypes, &QComboBox::currentIndexChanged, pProxy,
          [pProxy, n = request.nExecutableFilter](int nIndex) { pProxy->SetActive(nIndex == n); });
    // The connection reports only later changes, so the state for the first filter, chosen at the
    // start, is set directly.
    pProxy->SetActive(request.nExecutableFilter == 0);
  }
  pDlg->setNameFilters(filters);
  QString ext = request.strDefaultExt;
  // "*.txt" becomes "txt"; an empty result sets no suffix.
  ext.remove(QLatin1Char('*')).remove(QLatin1Char('.'));
  if (!ext.isEmpty())
    pDlg->setDefaultSuffix(ext);
  return pDlg;
}

QString GetOpenFileName(QWidget* pParent, const OpenFileRequest& request)
{
  if (Hook())
    return Hook()(request);
  const std::unique_ptr<QFileDialog> pDlg = MakeOpenFileDialog(pParent, request);
  if (RunModal(*pDlg) != QDialog::Accepted || pDlg->selectedFiles().isEmpty())
    return QString();
  return pDlg->selectedFiles().front();
}

QString GetSaveFileName(QWidget* pParent, OpenFileRequest request)
{
  request.bSave = true;
  return GetOpenFileName(pParent, request);
}

void SetOpenFileHook(std::function<QString(const OpenFileRequest&)> hook)
{
  Hook() = std::move(hook);
}

}  // namespace platform
