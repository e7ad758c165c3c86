#pragma once

// Command ids of menus, toolbar and accelerators. A QAction carries its id
// as its objectName, so code can find and check it by number. The view
// range ids (ID_VIEW_TODAY ...) are the document's, schedule/CRingloxDoc.h.
enum : unsigned {
  ID_ALWAYS_ON_TOP = 32832,
  ID_NOTES_ONLY = 32851,
  ID_APP_EXIT = 57665,
};
