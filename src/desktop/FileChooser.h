#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

// The open-file chooser. Filters come in the classic bar-separated form
// ("Label|*.a;*.b|Label|*.c||").
namespace platform {

struct OpenFileRequest {
  QString strTitle;
  QString strDefaultExt;
  QString strFilter;  // bar-separated pairs
  bool bMustExist = true;
  // A chooser for a file to write (it asks before replacing one).
  bool bSave = false;
  // The filter (by position) that lists only files with the execute bit,
  // and folders; -1 for none. Names alone cannot tell programs on Linux.
  int nExecutableFilter = -1;
};

// Qt's filter list for a bar-separated filter: each label with its patterns
// in parentheses, blank-separated (the label's own parentheses stay text).
QStringList QtFilters(const QString& strBarFilter);

// The chooser GetOpenFileName runs, not yet shown.
std::unique_ptr<QFileDialog> MakeOpenFileDialog(QWidget* pParent, const OpenFileRequest& request);

// The chosen full path, or the empty string when cancelled.
QString GetOpenFileName(QWidget* pParent, const OpenFileRequest& request);

// The same chooser for a file to write (bSave is set for it).
QString GetSaveFileName(QWidget* pParent, OpenFileRequest request);

// While set, the hook answers instead of the user.
void SetOpenFileHook(std::function<QString(const OpenFileRequest&)> hook);

}  // namespace platform
