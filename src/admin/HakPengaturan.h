#pragma once
// What the settings windows share: the settings right and the owner of their dialogs.
class QWidget;

namespace HakPengaturan {

// May the current session use the settings? A session that opened without a login (no user
// existed then) keeps every right until the program restarts, so that its first users can
// be set up one after the other.
bool boleh();
// boleh(), telling the user when not.
bool periksa(QWidget* induk);

}  // namespace HakPengaturan
